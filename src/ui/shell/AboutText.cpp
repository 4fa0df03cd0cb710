#include "ui/shell/AboutText.h"

#include "core/platform/Prompts.h"
#include "core/platform/Shell.h"
#include "ui/shell/QtShell.h"

namespace qv {

// Passes a clicked link's target to the shell and shows a message if OpenAddress returns false.
// Shell and prompts are held by reference and must outlive the control.
CAboutText::CAboutText(CShell& shell, CPrompts& prompts, QWidget* parent)
    : CHyperTextControl(parent), Shell(shell), Prompts(prompts) {}

void CAboutText::Open(const QString& target) {
    if (!Shell.OpenAddress(target.toStdString())) {
        Prompts.ShowMessage(CQtShell::OpenFailureMessage());
    }
}

void CAboutText::OnLinkClicked(int, const QString& target, void*, CHyperElement*) {
    Open(target);
}

} // namespace qv
