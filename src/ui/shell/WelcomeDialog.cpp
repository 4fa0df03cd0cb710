/*
 * Builds a fixed-size dialog from a text area, a check box and two buttons, and fills in the text
 * the first time it is shown. The constructor only creates and arranges the widgets; showEvent
 * calls Fill once, and Filled remembers that. Both button handlers copy the check box into
 * DoNotShow before they end the dialog, so the answer is to be read after it has closed.
 */
#include "ui/shell/WelcomeDialog.h"

#include "core/collection/StringTable.h"
#include "ui/hyperview/HyperFont.h"
#include "ui/hyperview/HyperTextControl.h"
#include "ui/shell/DialogLook.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

CWelcomeDialog::CWelcomeDialog(QWidget* parent)
    : CHelpDialog(0, parent), Content(new CHyperTextControl(this)),
      DoNotShowBox(new QCheckBox(QStringLiteral("Do not show this message again"), this)) {
    setWindowTitle(QStringLiteral("Welcome"));
    // Dialog units are measured by the dialog's font, so the font has to be in place before the
    // size is worked out.
    DialogLook::SetupDialogFont(*this);
    setFixedSize(DialogLook::FromDialogUnits(*this, 350, 211));

    auto* readHelp = new QPushButton(QStringLiteral("Read Help"), this);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    readHelp->setObjectName(QStringLiteral("readHelp"));
    close->setObjectName(QStringLiteral("close"));
    readHelp->setDefault(true);
    connect(readHelp, &QPushButton::clicked, this, [this] {
        DoNotShow = DoNotShowBox->isChecked();
        done(ReadHelp);
    });
    connect(close, &QPushButton::clicked, this, [this] {
        DoNotShow = DoNotShowBox->isChecked();
        done(QDialog::Accepted);
    });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(DoNotShowBox);
    buttons->addStretch();
    buttons->addWidget(readHelp);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Content, 1);
    layout->addLayout(buttons);
    DialogLook::SetupTextControl(*Content);
}

void CWelcomeDialog::showEvent(QShowEvent* event) {
    CHelpDialog::showEvent(event);
    // A dialog that is hidden and shown again keeps the text it has.
    if (!Filled) {
        Filled = true;
        Fill();
    }
}

void CWelcomeDialog::Fill() {
    CHyperTextControl& text = *Content;
    text.FitLayoutToClient();
    text.DeleteAllItems();
    DialogLook::AddBanner(text);
    // Bold is on at the top of each round below: switched on here for the first heading, and at
    // the end of a round for the next one.
    text.SetFont(8, CHyperSettings::kDefaultFace, kFontBold);
    struct CParagraph {
        int Heading;
        int Text;
        int Gap;
    };
    for (const CParagraph& paragraph :
         {CParagraph{ids::WelcomeIntroductionHeading, ids::WelcomeIntroductionText, 18},
          CParagraph{ids::WelcomeOperationHeading, ids::WelcomeOperationText, 12},
          CParagraph{ids::WelcomeHelpHeading, ids::WelcomeHelpText, 12}}) {
        text.NewLine();
        text.MoveBy(0, paragraph.Gap);
        text.AddTextFromResource(paragraph.Heading, 0);
        text.SetBold(false);
        text.NewLine();
        text.MoveBy(0, 3);
        text.AddTextFromResource(paragraph.Text, kFlagWrap);
        text.SetBold(true);
    }
    text.UpdateView();
}

} // namespace qv
