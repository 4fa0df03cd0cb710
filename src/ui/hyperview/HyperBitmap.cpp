/*
 * Pairs a picture with its size in device-independent pixels: 64 pixels at a ratio of 2 count as
 * 32.
 */
#include "ui/hyperview/HyperBitmap.h"

namespace qv {

// The sizes are read from m_pixmap after the move, which relies on it being declared before them.
CHyperBitmap::CHyperBitmap(int id, QPixmap pixmap)
    : m_id(id), m_pixmap(std::move(pixmap)),
      m_width(m_pixmap.isNull() ? 0
                                : static_cast<int>(m_pixmap.width() / m_pixmap.devicePixelRatio())),
      m_height(m_pixmap.isNull()
                   ? 0
                   : static_cast<int>(m_pixmap.height() / m_pixmap.devicePixelRatio())) {}

} // namespace qv
