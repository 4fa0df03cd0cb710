/*
 * Fills the common question dialog for deleting links. The id alone decides between singular and
 * plural and between the Recycle Bin and permanent deletion; the number of links passed in is not
 * looked at, so the caller must choose the id that fits the list.
 */
#include "ui/views/DeleteLinksDialog.h"

#include "core/platform/EditPrompts.h"
#include "ui/views/LinkListControl.h"

namespace qv {

namespace {

QString TitleOf(int id) {
    return id == dialogs::DeleteHyperlinks || id == dialogs::DeleteDeletedHyperlinks
               ? QStringLiteral("Delete Links")
               : QStringLiteral("Delete Link");
}

QString QuestionOf(int id) {
    switch (id) {
    case dialogs::DeleteHyperlinks:
        return QStringLiteral(
            "Are you sure you want to send the following links to the Recycle Bin?");
    case dialogs::DeleteDeletedHyperlink:
        return QStringLiteral("Are you sure you want to delete the following link permanently?");
    case dialogs::DeleteDeletedHyperlinks:
        return QStringLiteral("Are you sure you want to delete the following links permanently?");
    // Takes the single link bound for the Recycle Bin and also any unknown id, matching the
    // singular title that TitleOf falls back to.
    default:
        return QStringLiteral(
            "Are you sure you want to send the following link to the Recycle Bin?");
    }
}

} // namespace

CDeleteLinksDialog::CDeleteLinksDialog(int id, const CHyperlinkList& links,
                                       const CDisplaySettings& display, QWidget* parent)
    : CEditQuestionDialog(id, TitleOf(id), EIcon::Question, QuestionOf(id), parent),
      List(new CLinkListControl(this)) {
    List->setObjectName(QStringLiteral("links1075"));
    List->ShowLinks(links, display);
    AddWidget(List);
    // The order matters: the first button added becomes the default, and No provides the result of
    // Escape.
    AddButton(QStringLiteral("&Yes"), ResultYes);
    AddButton(QStringLiteral("&No"), ResultNo);
    resize(440, 320);
}

} // namespace qv
