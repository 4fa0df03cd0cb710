/*
 * Supplies the defaults an element inherits, a full-width strip that paints nothing, and the clip
 * test used before painting.
 */
#include "ui/hyperview/HyperElement.h"

#include <QPainter>

namespace qv {

bool CHyperElement::Layout(int x, int y, int availableWidth, bool /*force*/) {
    m_rect = {x, y, x + availableWidth, y + 10};
    return true;
}

void CHyperElement::Draw(QPainter& /*painter*/, int /*state*/, int /*dx*/, int /*dy*/) const {}

bool CHyperElement::IsVisible(const QPainter& painter, const CHyperRect& shifted) {
    if (shifted.IsEmpty())
        return false;
    // Without clipping, clipBoundingRect is empty and the test below would hide everything.
    if (!painter.hasClipping())
        return true;
    return painter.clipBoundingRect().toAlignedRect().intersects(shifted.ToQRect());
}

} // namespace qv
