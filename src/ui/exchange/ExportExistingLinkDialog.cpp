/*
 * Shows the link to export above the favorite already on disk and offers two radio buttons for
 * what to do. The constructor fills everything in, so the dialog is ready for exec at once. OK and
 * All both accept it, and All sets ApplyToAll first. The caller reads Answer after an accepted
 * exec; Answer itself cannot tell that the dialog was cancelled.
 */
#include "ui/exchange/ExportExistingLinkDialog.h"

#include "ui/exchange/ExistingLinkText.h"
#include "ui/hyperview/HyperTextControl.h"
#include "ui/views/LinkListControl.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace qv {

CExportExistingLinkDialog::CExportExistingLinkDialog(
    const CHyperlink& link, const std::string& existingAddress, const std::string& relativePath,
    int initialChoice, const CDisplaySettings& display, QWidget* parent)
    : CHelpDialog(0, parent), Link(new CLinkListControl), Existing(new CHyperTextControl),
      Skip(new QRadioButton(QStringLiteral("&Do not export the link"))),
      Overwrite(
          new QRadioButton(QStringLiteral("&Export the link and overwrite the existing link"))),
      All(new QPushButton(QStringLiteral("&All"))) {
    setWindowTitle(QStringLiteral("Existing Link"));
    Link->setObjectName(QStringLiteral("link"));
    Existing->setObjectName(QStringLiteral("existing"));
    Skip->setObjectName(QStringLiteral("skip"));
    Overwrite->setObjectName(QStringLiteral("overwrite"));
    All->setObjectName(QStringLiteral("all"));

    auto* icon = new QLabel;
    icon->setPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32));
    auto* text = new QLabel(QStringLiteral("A favorite of the same name already exists with "
                                           "another address."));
    text->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // The action role keeps this button out of the box's accepted signal, so it needs its own
    // handler below.
    buttons->addButton(All, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CExportExistingLinkDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CExportExistingLinkDialog::reject);
    connect(All, &QPushButton::clicked, this, [this] {
        // Set before accept, so the flag is in place when exec returns and the caller asks for the
        // answer.
        ApplyToAll = true;
        accept();
    });

    // Built on the dialog, the layout makes it the parent of every widget added. The two radio
    // buttons thereby share a parent, which is what makes them exclude each other.
    auto* layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0, Qt::AlignTop);
    layout->addWidget(text, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("Link to export:")), 1, 1);
    layout->addWidget(Link, 2, 1);
    layout->addWidget(new QLabel(QStringLiteral("Existing favorite:")), 3, 1);
    layout->addWidget(Existing, 4, 1);
    layout->addWidget(Skip, 5, 1);
    layout->addWidget(Overwrite, 6, 1);
    layout->addWidget(buttons, 7, 0, 1, 2);
    resize(480, 340);

    (initialChoice == ExportChoiceOverwrite ? Overwrite : Skip)->setChecked(true);
    Link->ShowLink(link, display);
    Link->setMaximumHeight(96);
    ExistingLinkText::Setup(*Existing);
    // The link's own name serves for the existing favorite too, since the two clash by name and
    // differ in address.
    ExistingLinkText::AddLink(*Existing, QString::fromStdString(link.Name),
                              QString::fromStdString(existingAddress));
    ExistingLinkText::AddPath(*Existing, QString::fromStdString(relativePath));
    ExistingLinkText::Finish(*Existing);
}

CExistingLinkAnswer CExportExistingLinkDialog::Answer() const {
    // With Overwrite checked and All pressed this gives ExportChoiceOverwrite and true; with OK
    // the second value stays false.
    return {Overwrite->isChecked() ? ExportChoiceOverwrite : ExportChoiceSkip, ApplyToAll};
}

} // namespace qv
