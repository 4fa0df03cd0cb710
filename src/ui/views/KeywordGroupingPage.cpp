/*
 * Offers three radio buttons for a category's place among its siblings and writes the choice
 * straight into the entry it was given. The button ids 0 to 2 are the values of GroupingIndex
 * itself, so nothing is translated either way. The toggle handler keeps a reference to the entry,
 * which must therefore outlive the page.
 */
#include "ui/views/KeywordGroupingPage.h"

#include "core/document/KeywordEntryCheck.h"
#include "ui/hyperview/ProgramImages.h"
#include "ui/views/SheetHelp.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qv {

namespace {

constexpr int GroupingIcon = 185;

} // namespace

CKeywordGroupingPage::CKeywordGroupingPage(CKeywordEntry& entry, QWidget* parent)
    : CHelpPropertyPage(KeywordSheetHelp, QStringLiteral("Grouping"), parent),
      Group(new QButtonGroup(this)) {
    auto* icon = new QLabel(this);
    icon->setPixmap(LoadProgramIcon(GroupingIcon).pixmap(32, 32));
    auto* box = new QGroupBox(QStringLiteral("Grouping"), this);
    auto* buttons = new QVBoxLayout(box);
    const QString texts[] = {QStringLiteral("&top"), QStringLiteral("&normal"),
                             QStringLiteral("&bottom")};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QRadioButton(texts[i], box);
        button->setObjectName(QStringLiteral("grouping%1").arg(i));
        Group->addButton(button, i);
        buttons->addWidget(button);
    }
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(icon, 0, Qt::AlignTop);
    layout->addWidget(box, 1, Qt::AlignTop);
    // Checked before the handler is connected, so showing the stored value does not write to the
    // entry.
    Button(entry.GroupingIndex).setChecked(true);
    // Taken at once, so that it counts however the sheet is closed.
    connect(Group, &QButtonGroup::idToggled, this, [&entry](int index, bool checked) {
        // A change toggles two buttons, the old one off and the new one on; only the latter
        // carries the new index.
        if (checked)
            entry.GroupingIndex = index;
    });
}

QRadioButton& CKeywordGroupingPage::Button(int index) const {
    return *static_cast<QRadioButton*>(Group->button(std::clamp(index, 0, 2)));
}

int CKeywordGroupingPage::CheckedIndex() const {
    // checkedId is -1 when no button is checked; that reads as 0.
    return std::max(0, Group->checkedId());
}

} // namespace qv
