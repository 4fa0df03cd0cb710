#pragma once

#include "ui/hyperview/HyperTextControl.h"

namespace qv {

class CPrompts;
class CShell;

// The About box's text: its links open their targets with the desktop, and say so when that
// fails.
class CAboutText : public CHyperTextControl {
    Q_OBJECT
public:
    CAboutText(CShell& shell, CPrompts& prompts, QWidget* parent = nullptr);

    // What a click on a link does; public so the box can be driven without a mouse.
    void Open(const QString& target);

protected:
    void OnLinkClicked(int linkId, const QString& target, void* linkData,
                       CHyperElement* element) override;

private:
    CShell& Shell;
    CPrompts& Prompts;
};

} // namespace qv
