/*
 * Derives each element's look at paint time from its row's marks, the drop row and the hot link,
 * so a state change needs only a repaint.
 */
#include "ui/hyperview/HyperListView.h"

namespace qv {

CHyperListView::CHyperListView(QWidget* parent) : CHyperListDragView(parent) {}

CHyperListView::~CHyperListView() = default;

void CHyperListView::OnInitialUpdate() {
    CHyperListDragView::OnInitialUpdate();
    UpdateScrollSizes();
}

int CHyperListView::DrawState(const CHyperListItem& item, const CHyperElement& element) const {
    int state = 0;
    if (item.Cut)
        state |= kStateCut;
    if (item.Selected)
        state |= kStateSelected;
    // Drop mode suppresses the hot look even while no row is the target.
    if (InDropMode()) {
        if (DropItem() == &item)
            state |= kStateDropTarget;
    } else if (HotElement() == &element) {
        state |= kStateHot;
    }
    return state;
}

void CHyperListView::OnDraw(QPainter& painter) {
    DrawItems(painter, [this](const CHyperListItem& item, const CHyperElement& element) {
        return DrawState(item, element);
    });
    // Must follow the rows, because the frame inverts pixels already painted.
    DrawFocusFrame(painter);
}

} // namespace qv
