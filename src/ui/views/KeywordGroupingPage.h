#pragma once

#include "ui/help/HelpPropertyPage.h"

class QButtonGroup;
class QRadioButton;

namespace qv {

struct CKeywordEntry;

// The category sheet's "Grouping" page: whether the category stands at the top, among the
// others or at the bottom of its siblings.
class CKeywordGroupingPage : public CHelpPropertyPage {
    Q_OBJECT
public:
    explicit CKeywordGroupingPage(CKeywordEntry& entry, QWidget* parent = nullptr);

    // 0 top, 1 normal, 2 bottom.
    [[nodiscard]] QRadioButton& Button(int index) const;
    [[nodiscard]] int CheckedIndex() const;

private:
    QButtonGroup* Group;
};

} // namespace qv
