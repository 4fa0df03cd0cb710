#include "ui/views/SelectCategoryDialog.h"

#include "core/collection/StringTable.h"
#include "core/platform/EditPrompts.h"
#include "ui/hyperview/ProgramImages.h"
#include "ui/hyperview/UiText.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace qv {

namespace {

constexpr int PathBitmap = 212;

QString PathText(CKeyword& keyword, QString* sortKey) {
    CKeywordList path;
    keyword.GetPath(path);
    QStringList names;
    for (const CKeyword* each : path) {
        names << QString::fromStdString(each->Name);
    }
    if (sortKey != nullptr) {
        *sortKey = names.join(QString());
    }
    return names.join(QStringLiteral("  \u203A  "));
}

} // namespace

CSelectCategoryDialog::CSelectCategoryDialog(const CKeywordList& candidates, QWidget* parent)
    : CHelpDialog(dialogs::SelectKeyword, parent), Rows(new QListWidget(this)),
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
    Rows->setStyleSheet(
        QStringLiteral("QListWidget::item:selected { color: white; background: #0A246A; }"));
    const QIcon pathIcon(LoadProgramBitmap(PathBitmap));
    // Sorted by the names along the path, as the rows read.
    std::vector<std::pair<QString, CKeyword*>> sorted;
    for (CKeyword* keyword : candidates) {
        QString key;
        PathText(*keyword, &key);
        sorted.emplace_back(key, keyword);
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return QString::localeAwareCompare(a.first, b.first) < 0;
    });
    for (const auto& [key, keyword] : sorted) {
        auto* row = new QListWidgetItem(pathIcon, PathText(*keyword, nullptr), Rows);
        row->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(keyword)));
    }

    QPushButton* ok = Buttons->button(QDialogButtonBox::Ok);
    ok->setEnabled(false);
    connect(Rows, &QListWidget::currentRowChanged, this,
            [ok](int row) { ok->setEnabled(row >= 0); });
    connect(Rows, &QListWidget::itemDoubleClicked, this, &CSelectCategoryDialog::accept);
    connect(Buttons, &QDialogButtonBox::accepted, this, &CSelectCategoryDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &CSelectCategoryDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Rows, 1);
    layout->addWidget(Buttons);
    resize(420, 300);
}

CKeyword* CSelectCategoryDialog::Chosen() const {
    const QListWidgetItem* row = Rows->currentItem();
    return row != nullptr ? static_cast<CKeyword*>(row->data(Qt::UserRole).value<void*>())
                          : nullptr;
}

CKeyword* CSelectCategoryDialog::Choose(const CQuorvantileDoc&, const CKeywordList& candidates,
                                        QWidget* parent) {
    if (candidates.IsEmpty()) {
        return nullptr;
    }
    if (candidates.GetCount() == 1) {
        return candidates.GetHead();
    }
    CSelectCategoryDialog dialog(candidates, parent);
    return dialog.exec() == QDialog::Accepted ? dialog.Chosen() : nullptr;
}

} // namespace qv
