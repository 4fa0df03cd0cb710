/*
 * Tells the user that the target category already holds a link of the same name, and shows the
 * incoming link and the existing ones. The id decides between two forms: Several adds a pair of
 * radio buttons with OK, All and Cancel, while the other ids get a plain Yes and No. Copies
 * changes only the wording. The caller takes the button pressed from the dialog's result and the
 * action for the link from Choice.
 */
#include "ui/views/ExistingLinkDialog.h"

#include "core/platform/EditPrompts.h"
#include "ui/views/LinkListControl.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qv {

namespace {

bool Several(int id) {
    return id == dialogs::MoveExistingLinks || id == dialogs::CopyExistingLinks;
}

bool Copies(int id) {
    return id == dialogs::CopyExistingLinks || id == dialogs::CopyExistingLink;
}

QString QuestionOf(int id) {
    switch (id) {
    case dialogs::MoveExistingLink:
        return QStringLiteral("A link with the same name already exists in the category. Do you "
                              "still want to move the link?");
    case dialogs::CopyExistingLink:
        return QStringLiteral("A link with the same name already exists in the category. Do you "
                              "still want to copy the link?");
    // Serves the ids for several links: no question follows the statement, because the radio
    // buttons added by the constructor ask it.
    default:
        return QStringLiteral("A link with the same name already exists in the category.");
    }
}

} // namespace

CExistingLinkDialog::CExistingLinkDialog(int id, const CHyperlink& link,
                                         const CHyperlinkList& existing,
                                         const CDisplaySettings& display, int initialChoice,
                                         QWidget* parent)
    : CEditQuestionDialog(id, QStringLiteral("Existing Link"), EIcon::Exclamation, QuestionOf(id),
                          parent),
      Link(new CLinkListControl(this)), Existing(new CLinkListControl(this)) {
    // Added before the two sections, so the choice comes directly under the question. For a single
    // link this block is skipped and Leave and AllTheSame stay null, which Choice relies on.
    if (Several(id)) {
        // The copy variant asks with a colon, the move variant without.
        auto* group = new QGroupBox(Copies(id) ? QStringLiteral("Please select an action:")
                                               : QStringLiteral("Please select an action"),
                                    this);
        Leave = new QRadioButton(Copies(id) ? QStringLiteral("Do not copy the link")
                                            : QStringLiteral("Do not move the link"),
                                 group);
        AllTheSame = new QRadioButton(Copies(id) ? QStringLiteral("Copy the link all the same")
                                                 : QStringLiteral("Move the link all the same"),
                                      group);
        Leave->setObjectName(QStringLiteral("radio1104"));
        AllTheSame->setObjectName(QStringLiteral("radio1107"));
        // Any initialChoice other than ExistingLinkAllTheSame checks Leave, so one of the two
        // starts checked whatever the caller passes.
        auto* buttons = new QButtonGroup(group);
        buttons->addButton(Leave, ExistingLinkLeave);
        buttons->addButton(AllTheSame, ExistingLinkAllTheSame);
        (initialChoice == ExistingLinkAllTheSame ? AllTheSame : Leave)->setChecked(true);
        auto* column = new QVBoxLayout(group);
        column->addWidget(Leave);
        column->addWidget(AllTheSame);
        AddWidget(group);
    }
    Link->setObjectName(QStringLiteral("link1093"));
    Existing->setObjectName(QStringLiteral("links1094"));
    Link->ShowLink(link, display);
    Existing->ShowLinks(existing, display);
    AddSection(Copies(id) ? QStringLiteral("Link which will be copied:")
                          : QStringLiteral("Link which will be moved:"),
               Link);
    AddSection(QStringLiteral("Existing link:"), Existing);
    // The first button added, OK or Yes, is the default one. Both forms have a button with
    // ResultCancel, so Escape answers a single-link question as No does.
    if (Several(id)) {
        AddButton(QStringLiteral("OK"), ResultOk);
        AddButton(QStringLiteral("&All"), ResultAll);
        AddButton(QStringLiteral("Cancel"), ResultCancel);
    } else {
        // Yes and No end the dialog as OK and Cancel do.
        AddButton(QStringLiteral("&Yes"), ResultOk);
        AddButton(QStringLiteral("&No"), ResultCancel);
    }
    resize(460, 420);
}

// A null Leave marks the single-link form, where Yes already means going on. Look at the dialog's
// result first: after No this still returns ExistingLinkAllTheSame.
int CExistingLinkDialog::Choice() const {
    if (Leave == nullptr) {
        return ExistingLinkAllTheSame;
    }
    return Leave->isChecked() ? ExistingLinkLeave : ExistingLinkAllTheSame;
}

// Null for a single link. With several, a value other than ExistingLinkLeave gives the AllTheSame
// button.
QRadioButton* CExistingLinkDialog::ChoiceButton(int choice) const {
    return choice == ExistingLinkLeave ? Leave : AllTheSame;
}

} // namespace qv
