#include "ui/help/HelpDialog.h"

#include "ui/help/HelpRouter.h"

#include <QApplication>
#include <QKeyEvent>

namespace qv {

CHelpDialog::CHelpDialog(unsigned helpContext, QWidget* parent)
    : QDialog(parent), Context(helpContext) {
    // Modal to its own window only: the help window stays usable while a dialog is open.
    if (parent != nullptr) {
        setWindowModality(Qt::WindowModal);
    }
}

namespace {

// Whether widget stands on window: window itself, or a window opened over it.
bool StandsOn(const QWidget* widget, const QWidget& window) {
    for (const QWidget* walk = widget; walk != nullptr; walk = walk->parentWidget()) {
        if (walk == &window) {
            return true;
        }
    }
    return false;
}

} // namespace

bool HasOwnModalOnTop(const QWidget& dialog) {
    const QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && modal != &dialog && StandsOn(modal, dialog);
}

QWidget* TopModalOf(QWidget& window) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || StandsOn(modal, window)) {
        return modal != &window ? modal : nullptr;
    }
    // A modal window of no window's own blocks them all: it is on top of this one too.
    if (modal->parentWidget() == nullptr) {
        return modal;
    }
    // The other window's dialog is on top: climb from window through its own modal windows.
    QWidget* top = nullptr;
    const QWidget* over = &window;
    for (bool deeper = true; deeper;) {
        deeper = false;
        for (QWidget* candidate : QApplication::topLevelWidgets()) {
            if (candidate != over && candidate->isVisible() && candidate->isModal() &&
                candidate->parentWidget() != nullptr &&
                candidate->parentWidget()->window() == over) {
                top = candidate;
                over = candidate;
                deeper = true;
                break;
            }
        }
    }
    return top;
}

void CHelpDialog::OnHelp() {
    // While a message box stands over this dialog, its topic is the one the user asks about.
    auto& router = CHelpRouter::Instance();
    router.ShowHelp(HasOwnModalOnTop(*this) ? router.MessageContext() : Context);
}

void CHelpDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        OnHelp();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace qv
