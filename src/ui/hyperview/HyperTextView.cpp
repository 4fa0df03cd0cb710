/*
 * Draws the flow element by element, each with the state StateOf works out, and sizes the scroll
 * range only after OnFirstUpdate has built the content.
 */
#include "ui/hyperview/HyperTextView.h"

namespace qv {

CHyperTextView::CHyperTextView(QWidget* parent) : CHyperTextDragView(parent) {}

CHyperTextView::~CHyperTextView() = default;

void CHyperTextView::OnInitialUpdate() {
    OnFirstUpdate();
    UpdateScrollSizes();
}

// Selection combines with the rest: a current hot link gives 1 | 2 = 3, a current drop element 1 |
// 8 = 9.
int CHyperTextView::StateOf(const CHyperElement* element) const {
    int state = element == CurrentElement() ? kStateSelected : 0;
    if (InDropMode()) {
        if (element == DropElement())
            state |= kStateDropTarget;
    } else if (element == HotElement()) {
        state |= kStateHot;
    }
    return state;
}

void CHyperTextView::OnDraw(QPainter& painter) {
    for (const auto& element : Elements())
        element->Draw(painter, StateOf(element.get()), 0, 0);
}

} // namespace qv
