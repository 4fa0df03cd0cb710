/*
 * Builds a warning with one OK button around the path of the category that is in the way. The id
 * picks the message, which is kept in Text so that Message returns exactly what the header row
 * shows. The category is used during construction to fill the path control.
 */
#include "ui/views/DuplicateCategoryDialog.h"

#include "core/platform/SheetPrompts.h"
#include "ui/views/CategoryPathControl.h"
#include "ui/views/DialogHeader.h"
#include "ui/views/SheetHelp.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace qv {

CDuplicateCategoryDialog::CDuplicateCategoryDialog(int dialogId, const CKeyword& existing,
                                                   QWidget* parent)
    : CHelpDialog(KeywordSheetHelp, parent),
      Text(dialogId == dialogs::ExistingToplevelKeyword
               ? QStringLiteral("A toplevel category with the same name already exists.")
               : QStringLiteral("A category with the same name already exists.")),
      PathControl(new CCategoryPathControl(this)) {
    setWindowTitle(QStringLiteral("Existing Category"));
    // The id is part of the object name, so the two variants can be told apart: 218 gives
    // Dialog218.
    setObjectName(QStringLiteral("Dialog%1").arg(dialogId));
    QHBoxLayout* top = MakeDialogHeader(*this, QStyle::SP_MessageBoxWarning, Text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(new QLabel(QStringLiteral("Existing category:"), this));
    layout->addWidget(PathControl);
    layout->addWidget(buttons);
    PathControl->ShowCategory(&existing);
    // Comes last because the height hint depends on the widgets added above; the width is fixed at
    // 380.
    resize(380, sizeHint().height());
}

} // namespace qv
