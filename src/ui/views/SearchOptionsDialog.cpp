/*
 * Runs the search options dialog: the constructor lays out six check boxes and sets them from the
 * given options, and Options reads them back into a new settings object. OK goes through accept,
 * which builds the settings from the boxes and closes the dialog only if they leave somewhere to
 * search. Otherwise it shows a warning and the dialog stays open with the ticks unchanged.
 */
#include "ui/views/SearchOptionsDialog.h"

#include "core/platform/Prompts.h"
#include "ui/hyperview/UiText.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace qv {

namespace {

// Serves both as the string id of the warning's text and as its help topic.
constexpr int NowhereToSearchId = 1655;

} // namespace

// The boxes are made without a parent and get one when their layouts are installed, so the dialog
// deletes them. The shortcut letters C, N, O, A, W and E are distinct, and a further box needs a
// letter of its own.
CSearchOptionsDialog::CSearchOptionsDialog(const CSearchSettings& options, CPrompts& prompts,
                                           QWidget* parent)
    : CHelpDialog(0, parent), Categories(new QCheckBox(QStringLiteral("&Categories"))),
      Name(new QCheckBox(QStringLiteral("&Name"))),
      Comment(new QCheckBox(QStringLiteral("C&omment"))),
      Address(new QCheckBox(QStringLiteral("&Address"))),
      WholeWord(new QCheckBox(QStringLiteral("Match &whole word"))),
      MatchCase(new QCheckBox(QStringLiteral("Match cas&e"))), Prompts(prompts) {
    setWindowTitle(QStringLiteral("Search Options"));
    Categories->setObjectName(QStringLiteral("categories"));
    Name->setObjectName(QStringLiteral("name"));
    Comment->setObjectName(QStringLiteral("comment"));
    Address->setObjectName(QStringLiteral("address"));
    WholeWord->setObjectName(QStringLiteral("wholeWord"));
    MatchCase->setObjectName(QStringLiteral("matchCase"));

    auto* searchIn = new QGroupBox(QStringLiteral("Search in"));
    auto* searchInLayout = new QVBoxLayout(searchIn);
    searchInLayout->addWidget(Categories);
    searchInLayout->addWidget(new QLabel(QStringLiteral("Links:")));
    auto* linksLayout = new QVBoxLayout;
    // The left margin of 16 sets the three link boxes in under their "Links:" label.
    linksLayout->setContentsMargins(16, 0, 0, 0);
    for (QCheckBox* box : {Name, Comment, Address}) {
        linksLayout->addWidget(box);
    }
    searchInLayout->addLayout(linksLayout);
    auto* optionsBox = new QGroupBox(QStringLiteral("Options"));
    auto* optionsLayout = new QVBoxLayout(optionsBox);
    optionsLayout->addWidget(WholeWord);
    optionsLayout->addWidget(MatchCase);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // OK leads to the override below, so the check for somewhere to search cannot be passed by.
    // Cancel goes to reject and is not checked.
    connect(buttons, &QDialogButtonBox::accepted, this, &CSearchOptionsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CSearchOptionsDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(searchIn);
    layout->addWidget(optionsBox);
    layout->addWidget(buttons);

    Categories->setChecked(options.SearchInKeywords);
    Name->setChecked(options.SearchInName);
    Comment->setChecked(options.SearchInDescription);
    Address->setChecked(options.SearchInURL);
    WholeWord->setChecked(options.SearchWholeWordsOnly);
    MatchCase->setChecked(options.SearchCaseSensitive);
}

// Comment stands for SearchInDescription and Address for SearchInURL. The result starts from
// default settings, not from those given to the constructor, so a setting without a box here would
// come back as its default.
CSearchSettings CSearchOptionsDialog::Options() const {
    CSearchSettings options;
    options.SearchInKeywords = Categories->isChecked();
    options.SearchInName = Name->isChecked();
    options.SearchInDescription = Comment->isChecked();
    options.SearchInURL = Address->isChecked();
    options.SearchWholeWordsOnly = WholeWord->isChecked();
    options.SearchCaseSensitive = MatchCase->isChecked();
    return options;
}

void CSearchOptionsDialog::accept() {
    if (!Options().SearchesAnywhere()) {
        CMessage message;
        message.Text = UiText(NowhereToSearchId).toStdString();
        message.Buttons = EButtons::Ok;
        message.Icon = EIcon::Warning;
        message.HelpId = NowhereToSearchId;
        Prompts.ShowMessage(message);
        // Leaves without calling the base class, which is what would close the dialog.
        return;
    }
    CHelpDialog::accept();
}

} // namespace qv
