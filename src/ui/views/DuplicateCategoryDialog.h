#pragma once

#include "ui/help/HelpDialog.h"

namespace qv {

class CCategoryPathControl;
class CKeyword;

// Tells that a sibling of the entered name exists (218 at the top level, 219 below a
// category) and shows its path; OK only, the category sheet then stays open.
class CDuplicateCategoryDialog : public CHelpDialog {
    Q_OBJECT
public:
    CDuplicateCategoryDialog(int dialogId, const CKeyword& existing, QWidget* parent = nullptr);

    [[nodiscard]] QString Message() const { return Text; }
    [[nodiscard]] CCategoryPathControl& Path() const { return *PathControl; }

private:
    QString Text;
    CCategoryPathControl* PathControl;
};

} // namespace qv
