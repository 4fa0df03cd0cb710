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

void CHelpDialog::OnHelp() {
    // While a message box stands over this dialog, its topic is the one the user asks about.
    auto& router = CHelpRouter::Instance();
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == this) {
        router.ShowHelp(Context);
    } else {
        router.ShowHelp(router.MessageContext());
    }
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
