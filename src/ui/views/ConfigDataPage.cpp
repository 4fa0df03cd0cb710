/*
 * Edits the Recycle Bin lifespan as free text in a line edit. The text is checked in OnKillActive,
 * not while typing; Lifespan parses the same trimmed text again without a check, so it relies on
 * OnKillActive having returned true.
 */
#include "ui/views/ConfigDataPage.h"

#include "core/platform/Prompts.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace qv {

namespace {

constexpr unsigned SettingsHelpContext = 17;

} // namespace

CConfigDataPage::CConfigDataPage(int lifespan, CPrompts& prompts, QWidget* parent)
    : CHelpPropertyPage(SettingsHelpContext, QStringLiteral("Recycle Bin"), parent),
      Days(new QLineEdit), Prompts(prompts) {
    Days->setObjectName(QStringLiteral("days"));
    // Four characters leave room for one digit more than 999 has: 1000 can be typed and is then
    // refused with the message that names the range.
    Days->setMaxLength(4);
    Days->setFixedWidth(60);
    Days->setText(QString::number(lifespan));

    auto* group = new QGroupBox(QStringLiteral("Recycle Bin"));
    auto* row = new QHBoxLayout(group);
    auto* label = new QLabel(QStringLiteral("Delete entries &automatically after:"));
    label->setBuddy(Days);
    row->addWidget(label);
    row->addWidget(Days);
    row->addWidget(new QLabel(QStringLiteral("Days")));
    row->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addStretch(1);
}

int CConfigDataPage::Lifespan() const {
    // Text that is no number gives 0 here, which lies below MinimumLifespan.
    return Days->text().trimmed().toInt();
}

bool CConfigDataPage::OnKillActive() {
    bool number = false;
    const int days = Days->text().trimmed().toInt(&number);
    if (number && days >= MinimumLifespan && days <= MaximumLifespan) {
        return true;
    }
    (void)Prompts.ShowMessage({QStringLiteral("Please enter a whole number of days between %1 "
                                              "and %2.")
                                   .arg(MinimumLifespan)
                                   .arg(MaximumLifespan)
                                   .toStdString(),
                               EButtons::Ok, EIcon::Warning, 0});
    // With the old text selected, the next key typed replaces it.
    Days->setFocus();
    Days->selectAll();
    return false;
}

} // namespace qv
