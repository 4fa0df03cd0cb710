#pragma once

#include "ui/views/EditQuestionDialog.h"

namespace qv {

class CKeyword;
class CCategoryPathControl;

// "Delete Category": whether to send a category with all its links to the Recycle Bin (214),
// or to delete a Recycle Bin category with all its links for good (245). Yes or No.
class CDeleteCategoryDialog : public CEditQuestionDialog {
    Q_OBJECT
public:
    CDeleteCategoryDialog(int id, const CKeyword& keyword, QWidget* parent);

    [[nodiscard]] const CCategoryPathControl& Path() const { return *Category; }

private:
    CCategoryPathControl* Category;
};

} // namespace qv
