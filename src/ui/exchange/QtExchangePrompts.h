#pragma once

#include "core/platform/ExchangePrompts.h"

#include <QPointer>
#include <QWidget>

namespace qv {

struct CDisplaySettings;

// The import and export questions as the program's dialogs over the main window, and the wait
// cursor while the work runs (not while a progress dialog with its Cancel button is up).
class CQtExchangePrompts : public CExchangePrompts {
public:
    // display: how the questions draw the links, as the link pane does.
    CQtExchangePrompts(QWidget* parent, const CDisplaySettings& display)
        : Parent(parent), Display(display) {}
    ~CQtExchangePrompts() override;

    std::optional<CExistingLinkAnswer> AskImportExistingLink(const CHyperlink& link,
                                                             const CHyperlinkList& similar,
                                                             int initialChoice) override;
    std::optional<CExistingLinkAnswer> AskExportExistingLink(const CHyperlink& link,
                                                             const std::string& existingAddress,
                                                             const std::string& relativePath,
                                                             int initialChoice) override;
    void SetBusy(bool busy) override;
    // While a progress dialog shows, the normal cursor stays.
    void SetProgressShown(bool shown);

private:
    void ApplyCursor();

    QPointer<QWidget> Parent;
    const CDisplaySettings& Display;
    bool Busy = false;
    bool ProgressShown = false;
    bool CursorSet = false;
};

} // namespace qv
