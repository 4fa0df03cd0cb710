#pragma once

// A picture compiled into the program, known by its resource id. Bitmaps live in a view's (or
// control's) bitmap cache, which owns them; elements borrow them for their lifetime. A strip
// of cells is one bitmap with all cells side by side.

#include <QPixmap>

namespace qv {

class CHyperBitmap {
public:
    CHyperBitmap(int id, QPixmap pixmap);

    [[nodiscard]] int Id() const { return m_id; }
    [[nodiscard]] int Width() const { return m_width; }
    [[nodiscard]] int Height() const { return m_height; }
    // Null when the program has no picture of this id: such a bitmap is 0 x 0 and draws nothing.
    [[nodiscard]] const QPixmap& Pixmap() const { return m_pixmap; }

private:
    int m_id;
    QPixmap m_pixmap;
    int m_width;
    int m_height;
};

} // namespace qv
