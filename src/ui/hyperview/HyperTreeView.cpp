/*
 * Draws the tree and sets its scroll size after the initial update. OnDraw walks the items, passes
 * over those outside the clip, asks DrawState for each element's look and paints the focus frame
 * last, on top.
 */
#include "ui/hyperview/HyperTreeView.h"

#include <QPainter>

namespace qv {

CHyperTreeView::CHyperTreeView(QWidget* parent) : CHyperTreeDragView(parent) {}

CHyperTreeView::~CHyperTreeView() = default;

void CHyperTreeView::OnInitialUpdate() {
    CHyperTreeDragView::OnInitialUpdate();
    UpdateScrollSizes();
}

int CHyperTreeView::DrawState(const CHyperTreeItem& item, const CHyperElement& element) const {
    int state = 0;
    if (CutItem() == &item)
        state |= kStateCut;
    if (FocusItem() == &item)
        state |= kStateSelected;
    // The bits add up, so a cut and selected item gives 4 + 1 = 5; drop mode withholds the hot
    // look altogether.
    if (InDropMode()) {
        if (DropItem() == &item)
            state |= kStateDropTarget;
    } else if (HotElement() == &element) {
        state |= kStateHot;
    }
    return state;
}

void CHyperTreeView::OnDraw(QPainter& painter) {
    const bool clipped = painter.hasClipping();
    // The painter is already translated by the scroll position, so this clip is in document
    // coordinates, like the shifted item rects.
    const CHyperRect clip = CHyperRect::FromQRect(painter.clipBoundingRect().toAlignedRect());
    Walk([&](const CHyperTreeItem& item, QPoint origin) {
        if (clipped && !item.GetRect().Shifted(origin.x(), origin.y()).Intersects(clip))
            return false;
        for (const auto& element : item.Elements)
            element->Draw(painter, DrawState(item, *element), origin.x(), origin.y());
        return false;
    });
    DrawFocusFrame(painter);
}

} // namespace qv
