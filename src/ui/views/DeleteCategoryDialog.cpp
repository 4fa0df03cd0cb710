/*
 * Fills the common question dialog for deleting one category. The id picks the question and is
 * passed on to the base class; the base supplies the layout and turns the pressed button into the
 * dialog's result.
 */
#include "ui/views/DeleteCategoryDialog.h"

#include "core/platform/EditPrompts.h"
#include "ui/views/CategoryPathControl.h"

namespace qv {

namespace {

// Any id other than DeleteDeletedKeyword gets the Recycle Bin wording.
QString QuestionOf(int id) {
    return id == dialogs::DeleteDeletedKeyword
               ? QStringLiteral("Are you sure you want to delete the following category and all "
                                "its links permanently?")
               : QStringLiteral("Are you sure you want to send the following category and all "
                                "its links to the Recycle Bin?");
}

} // namespace

CDeleteCategoryDialog::CDeleteCategoryDialog(int id, const CKeyword& keyword, QWidget* parent)
    : CEditQuestionDialog(id, QStringLiteral("Delete Category"), EIcon::Question, QuestionOf(id),
                          parent),
      Category(new CCategoryPathControl(this)) {
    Category->setObjectName(QStringLiteral("category1089"));
    Category->ShowCategory(&keyword);
    AddWidget(Category);
    // Added first, Yes becomes the default button; No becomes the result of Escape.
    AddButton(QStringLiteral("&Yes"), ResultYes);
    AddButton(QStringLiteral("&No"), ResultNo);
}

} // namespace qv
