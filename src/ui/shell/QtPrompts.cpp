/*
 * Shows the core's messages as modal boxes and switches the wait cursor. ShowMessage picks a
 * parent window, maps buttons and icon to Qt's values, runs the box and maps the pressed button
 * back to an EAnswer. The message's help context goes both to a filter on the box and to a scope
 * on the help router.
 */
#include "ui/shell/QtPrompts.h"

#include "ui/help/HelpDialog.h"
#include "ui/help/HelpRouter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>

namespace qv {

namespace {

// F1 while a message box has the keyboard: the topic of the message.
class CMessageHelpFilter : public QObject {
public:
    explicit CMessageHelpFilter(unsigned context, QObject* parent)
        : QObject(parent), Context(context) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The focused button gets the key first; F1 reaches the box, and so this filter, because
        // an unhandled key passes on to the parent widget. Returning true ends its delivery here.
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
            CHelpRouter::Instance().ShowHelp(Context);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    unsigned Context;
};

QMessageBox::StandardButtons ButtonsOf(EButtons buttons) {
    switch (buttons) {
    case EButtons::Ok:
        return QMessageBox::Ok;
    case EButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case EButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case EButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon IconOf(EIcon icon) {
    switch (icon) {
    case EIcon::None:
        return QMessageBox::NoIcon;
    case EIcon::Information:
        return QMessageBox::Information;
    case EIcon::Warning:
        return QMessageBox::Warning;
    case EIcon::Question:
        return QMessageBox::Question;
    case EIcon::Error:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

EAnswer AnswerOf(int button) {
    switch (button) {
    case QMessageBox::Ok:
        return EAnswer::Ok;
    case QMessageBox::Yes:
        return EAnswer::Yes;
    case QMessageBox::No:
        return EAnswer::No;
    default:
        return EAnswer::Cancel;
    }
}

} // namespace

EAnswer CQtPrompts::ShowMessage(const CMessage& message) {
    // Over the main window's own dialog, never over one of the help window's.
    QWidget* parent = Parent != nullptr ? TopModalOf(*Parent) : QApplication::activeModalWidget();
    if (parent == nullptr) {
        parent = Parent;
    }
    QMessageBox box(IconOf(message.Icon), QStringLiteral("Quorvantile"),
                    QString::fromStdString(message.Text), ButtonsOf(message.Buttons), parent);
    // Modal to its own window only, like the program's dialogs: the help window that F1 opens
    // over the box stays usable.
    box.setWindowModality(parent != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
    // A HelpId of zero or less becomes context 0; a plain cast would turn -1 into a huge number.
    const unsigned context = message.HelpId > 0 ? static_cast<unsigned>(message.HelpId) : 0U;
    box.installEventFilter(new CMessageHelpFilter(context, &box));
    if (message.Buttons == EButtons::YesNo) {
        // This box has no Cancel button, so Esc or closing it counts as No.
        box.setEscapeButton(QMessageBox::No);
    }
    // A named local, so that it lasts until exec() has returned.
    const CHelpRouter::CMessageScope scope(context);
    return AnswerOf(box.exec());
}

void CQtPrompts::SetBusy(bool busy) {
    // Qt stacks override cursors, and each restore removes just one. Without this check,
    // SetBusy(true) twice and SetBusy(false) once would leave the wait cursor showing.
    if (busy == Busy) {
        return;
    }
    Busy = busy;
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

} // namespace qv
