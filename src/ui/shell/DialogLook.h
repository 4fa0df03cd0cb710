#pragma once

#include <QSize>

class QWidget;

namespace qv {

class CHyperTextControl;

// What the Welcome and About dialogs share: their font and size in dialog units, the look of
// their text control, and the banner with the program's picture at the top.
namespace DialogLook {

// "MS Sans Serif" 8 points, through the font substitution to an installed sans face.
void SetupDialogFont(QWidget& dialog);
// Dialog units of the dialog's font in pixels (a quarter of the average character width, an
// eighth of its height).
[[nodiscard]] QSize FromDialogUnits(const QWidget& dialog, int width, int height);
// Margins of 16 pixels, white everywhere, the header band on.
void SetupTextControl(CHyperTextControl& text);
// The product banner, then the program's icon at the left with the flow indented beside it.
void AddBanner(CHyperTextControl& text);

} // namespace DialogLook

} // namespace qv
