/*
 * Builds the icon and text row as labels owned by the dialog; the returned row has no parent yet,
 * so the caller must add it to a layout.
 */
#include "ui/views/DialogHeader.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QWidget>

namespace qv {

QHBoxLayout* MakeDialogHeader(QWidget& dialog, QStyle::StandardPixmap icon, const QString& text) {
    auto* picture = new QLabel(&dialog);
    picture->setPixmap(dialog.style()->standardIcon(icon).pixmap(32, 32));
    auto* shown = new QLabel(text, &dialog);
    shown->setWordWrap(true);
    auto* row = new QHBoxLayout;
    row->addWidget(picture, 0, Qt::AlignTop);
    row->addWidget(shown, 1);
    return row;
}

} // namespace qv
