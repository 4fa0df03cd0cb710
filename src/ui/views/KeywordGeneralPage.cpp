/*
 * Lets the user edit a category's name and synonyms in line edits that are filled from a
 * CKeywordEntry when the page is made. Nothing typed reaches the entry until OnKillActive runs,
 * which trims the fields and writes them back. OnApply then asks the entry check about the name in
 * the entry, so it sees the typed name only after OnKillActive has succeeded.
 */
#include "ui/views/KeywordGeneralPage.h"

#include "core/collection/StringTable.h"
#include "core/document/KeywordEntryCheck.h"
#include "core/platform/Prompts.h"
#include "ui/hyperview/ProgramImages.h"
#include "ui/views/SheetHelp.h"
#include "ui/views/StringMessage.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace qv {

namespace {

constexpr int CategoryIcon = 183;

} // namespace

CKeywordGeneralPage::CKeywordGeneralPage(CKeywordEntry& entry, const CKeyword& keyword,
                                         CPrompts& prompts, CKeywordEntryCheck& check,
                                         QWidget* parent)
    : CHelpPropertyPage(KeywordSheetHelp, QStringLiteral("General"), parent), Entry(entry),
      Keyword(keyword), Prompts(prompts), Check(check), Name(new QLineEdit(this)) {
    auto* icon = new QLabel(this);
    icon->setPixmap(LoadProgramIcon(CategoryIcon).pixmap(32, 32));
    Name->setObjectName(QStringLiteral("name"));
    Name->setText(QString::fromStdString(Entry.Name));
    auto* layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    auto* nameLabel = new QLabel(QStringLiteral("&Name:"), this);
    nameLabel->setBuddy(Name);
    layout->addWidget(nameLabel, 0, 1);
    layout->addWidget(Name, 0, 2);
    auto* synonymsLabel = new QLabel(QStringLiteral("&Synonyms:"), this);
    layout->addWidget(synonymsLabel, 1, 1, Qt::AlignTop);
    // Field i sits in row i + 1, below the name in row 0, and is named from 1: i = 2 gives row 3
    // and the object name synonym3.
    for (std::size_t i = 0; i < Synonyms.size(); ++i) {
        auto* field = new QLineEdit(QString::fromStdString(Entry.Synonyms[i]), this);
        field->setObjectName(QStringLiteral("synonym%1").arg(i + 1));
        Synonyms[i] = field;
        layout->addWidget(field, static_cast<int>(i) + 1, 2);
    }
    synonymsLabel->setBuddy(Synonyms[0]);
    // Typing starts in the name field.
    setFocusProxy(Name);
    Name->setFocus();
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(static_cast<int>(Synonyms.size()) + 1, 1);
}

QLineEdit& CKeywordGeneralPage::SynonymField(int index) const {
    // An index outside 0 to 4 is brought to the nearest end, so 9 gives the last field.
    return *Synonyms.at(static_cast<std::size_t>(std::clamp(index, 0, 4)));
}

bool CKeywordGeneralPage::OnKillActive() {
    const QString name = Name->text().trimmed();
    // An empty or all-blank name returns before any write, so the entry keeps its former name and
    // synonyms.
    if (name.isEmpty()) {
        ShowStringMessage(Prompts, ids::EntryRequired, EIcon::Warning);
        Name->setFocus();
        return false;
    }
    Entry.Name = name.toStdString();
    for (std::size_t i = 0; i < Synonyms.size(); ++i)
        Entry.Synonyms[i] = Synonyms[i]->text().trimmed().toStdString();
    return true;
}

bool CKeywordGeneralPage::OnApply() {
    return Check.Confirm(Keyword, Entry.Name);
}

} // namespace qv
