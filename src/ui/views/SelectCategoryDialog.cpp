/*
 * Lets the user pick one category when a name fits several. Choose is the entry point: it settles
 * lists of none or one without a dialog and otherwise runs the dialog modally. The dialog fills
 * its list, keeps OK disabled until a row is selected, and Chosen reads the selected row after it
 * closes.
 */
#include "ui/views/SelectCategoryDialog.h"

#include "core/collection/StringTable.h"
#include "core/platform/EditPrompts.h"
#include "ui/hyperview/UiText.h"
#include "ui/views/CategoryListBox.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace qv {

CSelectCategoryDialog::CSelectCategoryDialog(const CKeywordList& candidates, QWidget* parent)
    : CHelpDialog(dialogs::SelectKeyword, parent), Rows(new CCategoryListBox(this)),
      Buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    setObjectName(QStringLiteral("dialog134"));
    setWindowTitle(QStringLiteral("Select Category"));
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    auto* prompt = new QLabel(UiText(ids::KeywordNotUnique), this);
    prompt->setWordWrap(true);
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addWidget(prompt, 1);

    Rows->setObjectName(QStringLiteral("categories"));
    // Filled before the selection signal is connected below, so filling the list cannot enable OK.
    Rows->ShowCategories(candidates);

    QPushButton* ok = Buttons->button(QDialogButtonBox::Ok);
    ok->setEnabled(false);
    // Offered once the user has chosen a row: the row the list marks as current when it takes
    // the focus is not a choice.
    connect(Rows, &QListWidget::itemSelectionChanged, this,
            [this, ok] { ok->setEnabled(Rows->SelectedCategory() != nullptr); });
    // A double-click accepts directly, without going through the OK button.
    connect(Rows, &QListWidget::itemDoubleClicked, this, &CSelectCategoryDialog::accept);
    connect(Buttons, &QDialogButtonBox::accepted, this, &CSelectCategoryDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &CSelectCategoryDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    // The stretch of 1 gives extra height to the list when the dialog grows.
    layout->addWidget(Rows, 1);
    layout->addWidget(Buttons);
    resize(420, 300);
}

CKeyword* CSelectCategoryDialog::Chosen() const {
    return Rows->SelectedCategory();
}

// With no candidates the result is null, with one it is the head of the list, and from two on the
// dialog asks.
CKeyword* CSelectCategoryDialog::Choose(const CQuorvantileDoc&, const CKeywordList& candidates,
                                        QWidget* parent) {
    if (candidates.IsEmpty()) {
        return nullptr;
    }
    if (candidates.GetCount() == 1) {
        return candidates.GetHead();
    }
    CSelectCategoryDialog dialog(candidates, parent);
    // The selection counts only after OK or a double-click: on Cancel the result is null even if a
    // row was selected.
    return dialog.exec() == QDialog::Accepted ? dialog.Chosen() : nullptr;
}

} // namespace qv
