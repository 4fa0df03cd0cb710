#pragma once

#include "core/collection/SearchSettings.h"
#include "ui/help/HelpDialog.h"

class QCheckBox;

namespace qv {

class CPrompts;

// "Search Options": where the search looks (categories; link names, comments, addresses) and
// how it matches (whole words, case). OK is refused while there is nowhere to search.
class CSearchOptionsDialog : public CHelpDialog {
    Q_OBJECT
public:
    CSearchOptionsDialog(const CSearchSettings& options, CPrompts& prompts,
                         QWidget* parent = nullptr);

    // The options as the boxes stand.
    [[nodiscard]] CSearchSettings Options() const;

    QCheckBox* Categories;
    QCheckBox* Name;
    QCheckBox* Comment;
    QCheckBox* Address;
    QCheckBox* WholeWord;
    QCheckBox* MatchCase;

public Q_SLOTS:
    void accept() override;

private:
    CPrompts& Prompts;
};

} // namespace qv
