#pragma once

#include "ui/help/HelpPropertyPage.h"

#include <array>

class QLineEdit;

namespace qv {

class CKeyword;
class CKeywordEntryCheck;
class CPrompts;
struct CKeywordEntry;

// The category sheet's "General" page: the name and five synonyms. Leaving the page takes the
// trimmed fields over, refusing an empty name; OK refuses a name a sibling already has.
class CKeywordGeneralPage : public CHelpPropertyPage {
    Q_OBJECT
public:
    CKeywordGeneralPage(CKeywordEntry& entry, const CKeyword& keyword, CPrompts& prompts,
                        CKeywordEntryCheck& check, QWidget* parent = nullptr);

    bool OnKillActive() override;
    bool OnApply() override;

    [[nodiscard]] QLineEdit& NameField() const { return *Name; }
    [[nodiscard]] QLineEdit& SynonymField(int index) const;

private:
    CKeywordEntry& Entry;
    const CKeyword& Keyword;
    CPrompts& Prompts;
    CKeywordEntryCheck& Check;
    QLineEdit* Name;
    std::array<QLineEdit*, 5> Synonyms{};
};

} // namespace qv
