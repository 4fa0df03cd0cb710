#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>

namespace qv {

// Pictures compiled into the program, by the ids the program uses for them.
//
// Every picture comes with an alpha channel, so it is drawn with QPainter::drawPixmap over any
// background: the toolbar strips and the bitmaps once keyed on a transparent colour, and the
// masked bitmaps (207, 210, 212, 245, the dialog rating marks 191 to 195 and 237 to 241),
// whose alpha channel is their mask; they come at the size of the picture, without a mask
// half. The one exception is the product banner 284, which is opaque.

// Bitmaps, rating marks, and strips as one pixmap of all cells side by side, each at its
// native size. An unknown id gives a null pixmap.
[[nodiscard]] QPixmap LoadProgramBitmap(int id);

// One cell of a strip (cell width = strip width / cell count), e.g. a toolbar button's image;
// a null pixmap for an unknown id or a cell out of range.
[[nodiscard]] QPixmap LoadProgramStripCell(int id, int cell);

// Icons at the sizes 16, 24, 32 and 48 pixels; an unknown id gives a null icon.
[[nodiscard]] QIcon LoadProgramIcon(int id);

// Cursors with their hot spot; an unknown id gives the arrow cursor.
[[nodiscard]] QCursor LoadProgramCursor(int id);

// Cells in an image or toolbar strip, 1 for every other picture.
[[nodiscard]] int ProgramStripCellCount(int id);

} // namespace qv
