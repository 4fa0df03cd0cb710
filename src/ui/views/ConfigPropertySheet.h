#pragma once

#include "ui/help/HelpPropertySheet.h"

namespace qv {

class CConfigDataPage;
class CConfigDisplayPage;
class CConfigStartupPage;
class CQuorvantileDoc;

// "Settings": the Display, Startup and Recycle Bin pages, opened on the page that was shown
// when the sheet was last closed. Nothing changes before OK; Run then hands the values to the
// document, which stores them, saves and refreshes the link list when the display changed.
class CConfigPropertySheet : public CHelpPropertySheet {
    Q_OBJECT
public:
    CConfigPropertySheet(CQuorvantileDoc& document, QWidget* parent = nullptr);
    ~CConfigPropertySheet() override;

    // The Settings command: the sheet, and after OK the new values applied.
    static void Run(CQuorvantileDoc& document, QWidget* parent);
    // Takes the values over into the document.
    void Apply();

    // The page the next sheet opens on while the program runs.
    [[nodiscard]] static int RememberedPage() { return LastPage; }

    CConfigDisplayPage* Display;
    CConfigStartupPage* Startup;
    CConfigDataPage* Data;

private:
    CQuorvantileDoc& Document;
    static int LastPage;
};

} // namespace qv
