#pragma once

// One cell of a strip of equally wide pictures, chosen by the draw state: the six cell indices
// name the cells for normal, selected, hot, cut, cut and selected, cut and hot. The drop-target
// state does not change the cell.

#include "ui/hyperview/HyperBitmapElement.h"

#include <array>

namespace qv {

using SHyperStripCells = std::array<int, 6>;

class CHyperImageStripElement : public CHyperBitmapElement {
public:
    enum ECell { kNormal, kSelected, kHot, kCut, kCutSelected, kCutHot };

    CHyperImageStripElement(const CHyperBitmap& bitmap, int cellCount,
                            const SHyperStripCells& cells, int flags);

    [[nodiscard]] int CellWidth() const;
    // The index (into the six) of the cell shown for a draw state.
    [[nodiscard]] static ECell CellForState(int state);
    // The strip's cell number shown for a draw state.
    [[nodiscard]] int CellIndexForState(int state) const { return m_cells[CellForState(state)]; }

    bool Layout(int x, int y, int availableWidth, bool force) override;
    void Draw(QPainter& painter, int state, int dx, int dy) const override;

private:
    int m_cellCount;
    SHyperStripCells m_cells;
};

} // namespace qv
