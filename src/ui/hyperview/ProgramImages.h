#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>

namespace qv {

// Pictures compiled into the program, by the ids the program uses for them.

// Bitmaps, rating marks, and strips as one pixmap of all cells side by side, each at its
// native size. Pictures drawn over a transparent or mask colour come with an alpha channel.
// An unknown id gives a null pixmap.
[[nodiscard]] QPixmap LoadProgramBitmap(int id);

// Icons at their usual sizes (16 and 32 pixels); an unknown id gives a null icon.
[[nodiscard]] QIcon LoadProgramIcon(int id);

// Cursors with their hot spot; an unknown id gives the arrow cursor.
[[nodiscard]] QCursor LoadProgramCursor(int id);

// Cells in an image or toolbar strip, 1 for every other picture.
[[nodiscard]] int ProgramStripCellCount(int id);

} // namespace qv
