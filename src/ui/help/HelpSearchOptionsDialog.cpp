/*
 * Shows the search options as four check boxes and hands them back through Options once the dialog
 * is accepted. The caller's options are only read, to set the boxes at the start; accept keeps the
 * dialog open until there is a place to search.
 */
#include "ui/help/HelpSearchOptionsDialog.h"

#include "core/collection/StringTable.h"
#include "core/platform/Prompts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

namespace {

// The message refusing OK while neither place to search is checked.
constexpr int SelectSearchPlace = ids::SelectSearchField;

} // namespace

// The check boxes start without a parent. Adding them to the group layouts, and the groups to the
// dialog's layout, makes them children of the dialog, which then deletes them.
CHelpSearchOptionsDialog::CHelpSearchOptionsDialog(const CHelpSearchOptions& options,
                                                   CPrompts& prompts, QWidget* parent)
    : CHelpDialog(0, parent), Topics(new QCheckBox(QStringLiteral("&Topics"))),
      Text(new QCheckBox(QStringLiteral("T&ext"))),
      WholeWord(new QCheckBox(QStringLiteral("Match &whole word"))),
      MatchCase(new QCheckBox(QStringLiteral("Match &case"))), Prompts(prompts) {
    setWindowTitle(QStringLiteral("Search Options"));
    Topics->setChecked(options.InTopics);
    Text->setChecked(options.InText);
    WholeWord->setChecked(options.WholeWords);
    MatchCase->setChecked(options.CaseSensitive);

    auto* where = new QGroupBox(QStringLiteral("Search in"));
    auto* whereLayout = new QVBoxLayout(where);
    whereLayout->addWidget(Topics);
    whereLayout->addWidget(Text);
    auto* how = new QGroupBox(QStringLiteral("Options"));
    auto* howLayout = new QVBoxLayout(how);
    howLayout->addWidget(WholeWord);
    howLayout->addWidget(MatchCase);

    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CHelpSearchOptionsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CHelpSearchOptionsDialog::reject);
    // The Help button shares its slot with F1; the context 0 given to the base opens the start
    // topic.
    connect(buttons, &QDialogButtonBox::helpRequested, this, &CHelpDialog::OnHelp);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(where);
    layout->addWidget(how);
    layout->addWidget(buttons);
}

CHelpSearchOptions CHelpSearchOptionsDialog::Options() const {
    // The four values are all bool, so a changed order would still compile: it must match the
    // order CHelpSearchOptions takes them in.
    return {Topics->isChecked(), Text->isChecked(), WholeWord->isChecked(), MatchCase->isChecked()};
}

void CHelpSearchOptionsDialog::accept() {
    // Returning without the base call keeps the dialog running with its boxes unchanged. Either
    // place alone is enough.
    if (!Topics->isChecked() && !Text->isChecked()) {
        CMessage message;
        message.Text = std::string(LoadString(SelectSearchPlace));
        message.Icon = EIcon::Warning;
        // The same id selects the message's text and its help topic.
        message.HelpId = SelectSearchPlace;
        (void)Prompts.ShowMessage(message);
        return;
    }
    CHelpDialog::accept();
}

} // namespace qv
