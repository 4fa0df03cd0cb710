#pragma once

#include "ui/views/EditQuestionDialog.h"

namespace qv {

class CKeyword;
class CCategoryPathControl;

// "Existing Category": the target already holds a category of the moved or copied one's
// name; whether the links go into it (190 and 220 move, 221 and 222 copy; 220 and 222 at the
// top level). Yes or No.
class CExistingCategoryDialog : public CEditQuestionDialog {
    Q_OBJECT
public:
    CExistingCategoryDialog(int id, const CKeyword& source, const CKeyword& existing,
                            QWidget* parent);

    [[nodiscard]] const CCategoryPathControl& SourcePath() const { return *Source; }
    [[nodiscard]] const CCategoryPathControl& ExistingPath() const { return *Existing; }

private:
    CCategoryPathControl* Source;
    CCategoryPathControl* Existing;
};

} // namespace qv
