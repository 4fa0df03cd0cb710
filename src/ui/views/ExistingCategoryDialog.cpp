/*
 * Asks whether links should go into a category that already bears the same name, and shows both
 * categories. The id alone selects the wording: QuestionOf picks the question passed to the base
 * class, and Copies picks the matching caption above the source path. The constructor does all the
 * work; the answer reaches the caller as the dialog's result.
 */
#include "ui/views/ExistingCategoryDialog.h"

#include "core/platform/EditPrompts.h"
#include "ui/views/CategoryPathControl.h"

namespace qv {

namespace {

QString QuestionOf(int id) {
    switch (id) {
    case dialogs::MoveIntoExistingToplevel:
        return QStringLiteral(
            "A toplevel category with the same name already exists. Do you want to move the "
            "links to the existing toplevel category?");
    case dialogs::CopyIntoExistingKeyword:
        return QStringLiteral("A category with the same name already exists. Do you want to "
                              "copy the links to the existing category?");
    case dialogs::CopyIntoExistingToplevel:
        // The double blank is the program's own text.
        return QStringLiteral(
            "A toplevel category with the same name already exists. Do you  want to copy the "
            "links of the category to the existing toplevel category?");
    // Takes the move below the top level and also any id not listed. Copies is false for such an
    // id too, so the question and the caption both speak of moving.
    default:
        return QStringLiteral("A category with the same name already exists. Do you want to "
                              "move the links to the existing category?");
    }
}

bool Copies(int id) {
    return id == dialogs::CopyIntoExistingKeyword || id == dialogs::CopyIntoExistingToplevel;
}

} // namespace

CExistingCategoryDialog::CExistingCategoryDialog(int id, const CKeyword& source,
                                                 const CKeyword& existing, QWidget* parent)
    : CEditQuestionDialog(id, QStringLiteral("Existing Category"), EIcon::Question, QuestionOf(id),
                          parent),
      Source(new CCategoryPathControl(this)), Existing(new CCategoryPathControl(this)) {
    Source->setObjectName(QStringLiteral("category1098"));
    Existing->setObjectName(QStringLiteral("category1090"));
    Source->ShowCategory(&source);
    Existing->ShowCategory(&existing);
    AddSection(Copies(id) ? QStringLiteral("Category which links will be copied:")
                          : QStringLiteral("Category which links will be moved:"),
               Source);
    AddSection(QStringLiteral("Existing category:"), Existing);
    AddButton(QStringLiteral("&Yes"), ResultYes);
    // There is no Cancel button here, so Escape and the title bar's close button end the dialog as
    // No.
    AddButton(QStringLiteral("&No"), ResultNo);
}

} // namespace qv
