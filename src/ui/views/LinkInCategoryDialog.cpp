/*
 * Builds the notice that a link cannot be moved because its target category already holds it. The
 * id settles title, wording and buttons during construction, and an embedded list control draws
 * the link with the caller's display settings. The caller then runs the dialog and reads its
 * result code.
 */
#include "ui/views/LinkInCategoryDialog.h"

#include "core/platform/EditPrompts.h"
#include "ui/views/LinkListControl.h"

namespace qv {

CLinkInCategoryDialog::CLinkInCategoryDialog(int id, const CHyperlink& link,
                                             const CDisplaySettings& display, QWidget* parent)
    : CEditQuestionDialog(
          id,
          id == dialogs::LinksInKeyword ? QStringLiteral("Move Links")
                                        : QStringLiteral("Move Link"),
          EIcon::Exclamation,
          id == dialogs::LinksInKeyword
              ? QStringLiteral("The following link already belongs to this category. That's why "
                               "it cannot be moved.")
              : QStringLiteral(
                    "The link already belongs to this category. That's why it cannot be moved."),
          parent),
      Link(new CLinkListControl(this)) {
    Link->setObjectName(QStringLiteral("link1075"));
    Link->ShowLink(link, display);
    AddWidget(Link);
    AddButton(QStringLiteral("OK"), ResultOk);
    // The single-link id leaves nothing further to decide, so All and Cancel exist for the
    // several-links id alone.
    if (id == dialogs::LinksInKeyword) {
        AddButton(QStringLiteral("&All"), ResultAll);
        AddButton(QStringLiteral("Cancel"), ResultCancel);
    }
    resize(440, 260);
}

} // namespace qv
