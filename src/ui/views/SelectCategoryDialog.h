#pragma once

#include "core/collection/Keyword.h"
#include "ui/help/HelpDialog.h"
#include "ui/views/CategoryListBox.h"

class QDialogButtonBox;

namespace qv {

class CQuorvantileDoc;

// "Select Category": the user picks one of several categories that share a name. Each row
// shows the category's path from the top level; OK is offered once a row is chosen, and a
// double-click chooses at once.
class CSelectCategoryDialog : public CHelpDialog {
    Q_OBJECT
public:
    CSelectCategoryDialog(const CKeywordList& candidates, QWidget* parent = nullptr);

    // None for an empty list, the only one without asking, else the user's choice (none on
    // Cancel).
    [[nodiscard]] static CKeyword* Choose(const CQuorvantileDoc& document,
                                          const CKeywordList& candidates, QWidget* parent);

    [[nodiscard]] CKeyword* Chosen() const;
    [[nodiscard]] CCategoryListBox& List() const { return *Rows; }

private:
    CCategoryListBox* Rows;
    QDialogButtonBox* Buttons;
};

} // namespace qv
