#pragma once

#include "core/collection/Hyperlink.h"
#include "core/platform/ExchangePrompts.h"
#include "ui/help/HelpDialog.h"

class QPushButton;
class QRadioButton;

namespace qv {

class CHyperTextControl;

// "Existing Link": a link to import resembles links already in the collection. The user
// imports it or not, for this link (OK) or every further one of the run (All); Cancel ends
// the import.
class CImportExistingLinkDialog : public CHelpDialog {
    Q_OBJECT
public:
    CImportExistingLinkDialog(const CHyperlink& link, const CHyperlinkList& similar,
                              int initialChoice, QWidget* parent = nullptr);

    [[nodiscard]] CExistingLinkAnswer Answer() const;

    CHyperTextControl* Link;
    CHyperTextControl* Similar;
    QRadioButton* Import;
    QRadioButton* Skip;
    QPushButton* All;

private:
    bool ApplyToAll = false;
};

} // namespace qv
