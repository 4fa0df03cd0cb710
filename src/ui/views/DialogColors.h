#pragma once

#include "ui/hyperview/HyperTypes.h"

#include <QApplication>
#include <QPalette>

namespace qv {

// The face of buttons and dialogs in the desktop's palette, which the dialog controls take as
// their background so that they blend into the dialog around them.
[[nodiscard]] inline ColorRef ButtonFaceColor() {
    return FromQColor(QApplication::palette().color(QPalette::Button));
}

} // namespace qv
