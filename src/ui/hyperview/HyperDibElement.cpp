/*
 * Converts a bottom-up blue-green-red buffer once, at construction, into an image that Layout
 * reserves room for and Draw paints.
 */
#include "ui/hyperview/HyperDibElement.h"

#include <QPainter>

#include <algorithm>

namespace qv {

std::size_t CHyperDibElement::RowStride(int width) {
    // Adding 3 and clearing the two low bits rounds up to a multiple of 4: width 5 gives 15, then
    // 18, then 16.
    return (static_cast<std::size_t>(std::max(width, 0)) * 3 + 3) & ~std::size_t{3};
}

CHyperDibElement::CHyperDibElement(int width, int height, std::span<const std::uint8_t> pixels,
                                   int flags)
    : CHyperElement(kElementDib, flags), m_width(std::max(width, 0)),
      m_height(std::max(height, 0)) {
    const std::size_t stride = RowStride(m_width);
    // Tested before the copy, which reads stride * height bytes: a 2 by 2 block needs 8 * 2 = 16.
    if (m_width == 0 || m_height == 0 || pixels.size() < stride * m_height)
        return;
    m_image = QImage(m_width, m_height, QImage::Format_RGB888);
    for (int row = 0; row < m_height; ++row) {
        // Image row 0 comes from the last stored row: with height 3 it starts at stride * 2.
        const std::uint8_t* source = pixels.data() + stride * (m_height - 1 - row);
        uchar* target = m_image.scanLine(row);
        for (int column = 0; column < m_width; ++column) {
            target[column * 3 + 0] = source[column * 3 + 2];
            target[column * 3 + 1] = source[column * 3 + 1];
            target[column * 3 + 2] = source[column * 3 + 0];
        }
    }
}

bool CHyperDibElement::Layout(int x, int y, int availableWidth, bool force) {
    // A placeholder is accepted at any width, so it does not cause a wrap.
    if (m_width > availableWidth && !force && !HasFlag(kFlagPlaceholder))
        return false;
    SetRect(x, y, x + m_width, y + m_height);
    return true;
}

void CHyperDibElement::Draw(QPainter& painter, int /*state*/, int dx, int dy) const {
    const CHyperRect rect = GetRect().Shifted(dx, dy);
    if (HasFlag(kFlagPlaceholder) || m_image.isNull() || !IsVisible(painter, rect))
        return;
    painter.drawImage(rect.ToQRect(), m_image);
}

} // namespace qv
