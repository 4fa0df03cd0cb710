/*
 * A plain text field that hands Return, keypad Enter and Tab to its dialog. Modifiers are not
 * checked, so Shift with Return adds no line break either.
 */
#include "ui/views/DescriptionEditField.h"

#include <QKeyEvent>

namespace qv {

CDescriptionEditField::CDescriptionEditField(QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(QStringLiteral("comment"));
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void CDescriptionEditField::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Left to the dialog, which presses its default button.
        event->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

} // namespace qv
