/*
 * Shows one cell of a horizontal picture strip. Layout reserves the width of a single cell and the
 * full bitmap height; Draw turns the state into one of six slots, the slot into a cell number and
 * that number into a source rectangle.
 */
#include "ui/hyperview/HyperImageStripElement.h"

#include "ui/hyperview/HyperBitmap.h"

#include <QPainter>

namespace qv {

CHyperImageStripElement::CHyperImageStripElement(const CHyperBitmap& bitmap, int cellCount,
                                                 const SHyperStripCells& cells, int flags)
    : CHyperBitmapElement(kElementImageStrip, bitmap, flags), m_cellCount(cellCount),
      m_cells(cells) {}

// The division rounds down: a strip 100 wide with 6 cells gives 16, and its last 4 columns are not
// shown.
int CHyperImageStripElement::CellWidth() const {
    // A strip without cells has no width rather than dividing by zero.
    return m_cellCount > 0 ? Bitmap().Width() / m_cellCount : 0;
}

// Cut is tested first, then selected wins over hot, so selected and hot together give kSelected.
CHyperImageStripElement::ECell CHyperImageStripElement::CellForState(int state) {
    const bool selected = (state & kStateSelected) != 0;
    const bool hot = (state & kStateHot) != 0;
    if (state & kStateCut)
        return selected ? kCutSelected : hot ? kCutHot : kCut;
    return selected ? kSelected : hot ? kHot : kNormal;
}

bool CHyperImageStripElement::Layout(int x, int y, int availableWidth, bool force) {
    return LayoutSize(x, y, CellWidth(), Bitmap().Height(), availableWidth, force);
}

void CHyperImageStripElement::Draw(QPainter& painter, int state, int dx, int dy) const {
    const CHyperRect rect = GetRect().Shifted(dx, dy);
    if (!ShouldDraw(painter, rect))
        return;
    const int cell = CellIndexForState(state);
    if (cell < 0 || cell >= m_cellCount)
        return; // a cell index outside the strip shows nothing rather than a neighbour's pixels
    const QPixmap& pixmap = Bitmap().Pixmap();
    const qreal ratio = pixmap.devicePixelRatio();
    const int width = CellWidth();
    // The source is in the pixmap's device pixels, the target in logical units: cell 2 of width 16
    // at ratio 2 starts at 64 and is 32 wide.
    const QRectF source(cell * width * ratio, 0, width * ratio, Bitmap().Height() * ratio);
    painter.drawPixmap(QRectF(rect.Left, rect.Top, width, Bitmap().Height()), pixmap, source);
}

} // namespace qv
