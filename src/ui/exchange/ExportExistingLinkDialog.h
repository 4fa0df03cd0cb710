#pragma once

#include "core/collection/DisplaySettings.h"
#include "core/collection/Hyperlink.h"
#include "core/platform/ExchangePrompts.h"
#include "ui/help/HelpDialog.h"

#include <string>

class QPushButton;
class QRadioButton;

namespace qv {

class CHyperTextControl;
class CLinkListControl;

// The favorites export found a favorite of the link's name that holds another address: keep
// it or overwrite it, for this link (OK) or every further one of the run (All); Cancel ends
// the export.
class CExportExistingLinkDialog : public CHelpDialog {
    Q_OBJECT
public:
    CExportExistingLinkDialog(const CHyperlink& link, const std::string& existingAddress,
                              const std::string& relativePath, int initialChoice,
                              const CDisplaySettings& display, QWidget* parent = nullptr);

    [[nodiscard]] CExistingLinkAnswer Answer() const;

    CLinkListControl* Link;
    CHyperTextControl* Existing;
    QRadioButton* Skip;
    QRadioButton* Overwrite;
    QPushButton* All;

private:
    bool ApplyToAll = false;
};

} // namespace qv
