/*
 * Shows the link to import above the similar ones from the collection and asks whether to import
 * it. The constructor sets up the widgets, the starting choice and both lists, so exec can follow
 * directly. OK and All end the dialog in the same way, except that All first marks the answer as
 * valid for the rest of the run. Answer reads the radio buttons and that mark, and has meaning
 * after an accepted exec.
 */
#include "ui/exchange/ImportExistingLinkDialog.h"

#include "ui/views/LinkListControl.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace qv {

CImportExistingLinkDialog::CImportExistingLinkDialog(const CHyperlink& link,
                                                     const CHyperlinkList& similar,
                                                     int initialChoice,
                                                     const CDisplaySettings& display,
                                                     QWidget* parent)
    : CHelpDialog(0, parent), Link(new CLinkListControl), Similar(new CLinkListControl),
      Import(new QRadioButton(QStringLiteral("&Import link"))),
      Skip(new QRadioButton(QStringLiteral("&Do not import link"))),
      All(new QPushButton(QStringLiteral("&All"))) {
    setWindowTitle(QStringLiteral("Existing Link"));
    Link->setObjectName(QStringLiteral("link"));
    Similar->setObjectName(QStringLiteral("similar"));
    Import->setObjectName(QStringLiteral("import"));
    Skip->setObjectName(QStringLiteral("skip"));
    All->setObjectName(QStringLiteral("all"));

    auto* icon = new QLabel;
    icon->setPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32));
    auto* question = new QLabel(QStringLiteral("The same or a similar link already exists in the "
                                               "Quorvantile. Do you still want to import the "
                                               "link?"));
    question->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // With the action role a click does not accept the dialog by itself; the handler below does.
    buttons->addButton(All, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CImportExistingLinkDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CImportExistingLinkDialog::reject);
    connect(All, &QPushButton::clicked, this, [this] {
        // The mark has to be set first, because accept ends the dialog and the caller then reads
        // it through Answer.
        ApplyToAll = true;
        accept();
    });

    auto* layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0, Qt::AlignTop);
    layout->addWidget(question, 0, 1);
    layout->addWidget(Link, 1, 1);
    layout->addWidget(new QLabel(QStringLiteral("Similar links in the collection:")), 2, 1);
    layout->addWidget(Similar, 3, 1);
    layout->addWidget(Import, 4, 1);
    layout->addWidget(Skip, 5, 1);
    layout->addWidget(buttons, 6, 0, 1, 2);
    // Extra height goes to the list of similar links in row 3, which may be long, while the single
    // link above is capped at 96 pixels.
    layout->setRowStretch(3, 1);
    resize(480, 380);

    (initialChoice == ImportChoiceSkip ? Skip : Import)->setChecked(true);
    Link->ShowLink(link, display);
    Link->setMaximumHeight(96);
    Similar->ShowLinks(similar, display);
}

CExistingLinkAnswer CImportExistingLinkDialog::Answer() const {
    // With Skip checked and OK pressed this gives ImportChoiceSkip and false, and the next similar
    // link can be asked about again.
    return {Skip->isChecked() ? ImportChoiceSkip : ImportChoiceImport, ApplyToAll};
}

} // namespace qv
