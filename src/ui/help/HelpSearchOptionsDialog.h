#pragma once

#include "core/help/HelpSearchOptions.h"
#include "ui/help/HelpDialog.h"

class QCheckBox;

namespace qv {

class CPrompts;

// The help window's "Search Options": search in topics (titles, synonyms, keywords) and in
// the text, whole words, case. OK is refused while there is nowhere to search.
class CHelpSearchOptionsDialog : public CHelpDialog {
    Q_OBJECT
public:
    CHelpSearchOptionsDialog(const CHelpSearchOptions& options, CPrompts& prompts,
                             QWidget* parent = nullptr);

    [[nodiscard]] CHelpSearchOptions Options() const;

    QCheckBox* Topics;
    QCheckBox* Text;
    QCheckBox* WholeWord;
    QCheckBox* MatchCase;

public Q_SLOTS:
    void accept() override;

private:
    CPrompts& Prompts;
};

} // namespace qv
