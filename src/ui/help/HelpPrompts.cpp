/*
 * Shows a message in a modal warning box with an OK button, whatever icon the message asks for,
 * and answers Ok however the box is closed.
 */
#include "ui/help/HelpPrompts.h"

#include "core/help/HelpTexts.h"

#include <QMessageBox>

namespace qv {

EAnswer CHelpPrompts::ShowMessage(const CMessage& message) {
    QMessageBox box(QMessageBox::Warning,
                    QString::fromUtf8(help::MessageTitle.data(),
                                      static_cast<qsizetype>(help::MessageTitle.size())),
                    QString::fromStdString(message.Text), QMessageBox::Ok, Parent);
    box.setWindowModality(Parent != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
    box.exec();
    return EAnswer::Ok;
}

} // namespace qv
