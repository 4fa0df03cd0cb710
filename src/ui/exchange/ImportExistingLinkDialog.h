#pragma once

#include "core/collection/DisplaySettings.h"
#include "core/collection/Hyperlink.h"
#include "core/platform/ExchangePrompts.h"
#include "ui/help/HelpDialog.h"

class QPushButton;
class QRadioButton;

namespace qv {

class CLinkListControl;

// "Existing Link": a link to import resembles links already in the collection. The user
// imports it or not, for this link (OK) or every further one of the run (All); Cancel ends
// the import.
class CImportExistingLinkDialog : public CHelpDialog {
    Q_OBJECT
public:
    // The links are drawn as the editing questions draw them, with the display settings.
    CImportExistingLinkDialog(const CHyperlink& link, const CHyperlinkList& similar,
                              int initialChoice, const CDisplaySettings& display,
                              QWidget* parent = nullptr);

    [[nodiscard]] CExistingLinkAnswer Answer() const;

    CLinkListControl* Link;
    CLinkListControl* Similar;
    QRadioButton* Import;
    QRadioButton* Skip;
    QPushButton* All;

private:
    bool ApplyToAll = false;
};

} // namespace qv
