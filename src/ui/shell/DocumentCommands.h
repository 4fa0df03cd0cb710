#pragma once

#include "ui/views/CommandTarget.h"

#include <functional>

class QWidget;

namespace qv {

class CQuorvantileDoc;

// The commands the document answers for, whichever pane is active: Back, Forward, New Link,
// New Category, Paste, Empty Recycle Bin, Settings, Search Options, Help, Import, Export, and
// the framework's Save and Save As, which do nothing because the collection saves itself.
class CDocumentCommands : public CCommandTarget {
public:
    CDocumentCommands(CQuorvantileDoc& document, QWidget& window);

    [[nodiscard]] bool HandlesCommand(int id) const override;
    [[nodiscard]] bool IsCommandEnabled(int id) const override;
    void OnCommand(int id) override;

    // Dialogs of later work (settings, import, export) plug in here; until then the command
    // is enabled by its rule and does nothing.
    void SetHandler(int id, std::function<void()> handler);

private:
    // Paste with nothing of the program's own on its clipboard takes an address another
    // program put on the desktop's clipboard: New Link opens with it filled in.
    [[nodiscard]] bool CanPasteFromOutside() const;
    void PasteFromOutside();
    void OnSearchOptions();
    void OnContextHelp();

    CQuorvantileDoc& Document;
    QWidget& Window;
    std::function<void()> SettingsHandler;
    std::function<void()> ImportHandler;
    std::function<void()> ExportHandler;
};

} // namespace qv
