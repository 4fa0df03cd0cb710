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

bool HasOwnModalOnTop(const QWidget& dialog) {
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == &dialog) {
        return false;
    }
    for (const QWidget* walk = modal->parentWidget(); walk != nullptr;
         walk = walk->parentWidget()) {
        if (walk == &dialog) {
            return true;
        }
    }
    return false;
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
