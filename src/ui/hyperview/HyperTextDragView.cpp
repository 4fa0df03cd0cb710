/*
 * Turns drag notifications over a tab strip into a highlighted tab and, when the drag rests, a tab
 * switch. OnDragTargetOver records the link that accepted the drop and repaints the old and new
 * tab when it changes; OnDragTargetHover acts on that recorded link, and OnDragTargetLeave clears
 * it.
 */
#include "ui/hyperview/HyperTextDragView.h"

#include "ui/hyperview/HyperLinkElement.h"

namespace qv {

CHyperTextDragView::CHyperTextDragView(QWidget* parent) : CHyperTextSelectView(parent) {}

CHyperTextDragView::~CHyperTextDragView() = default;

void CHyperTextDragView::DeleteAllItems() {
    // The base call frees the elements, and a later drag notification would read the rect through
    // this pointer.
    m_dropElement = nullptr;
    CHyperTextSelectView::DeleteAllItems();
}

bool CHyperTextDragView::CanDropOnItem(CHyperElement*, unsigned, int&) {
    return false;
}

// A gap before a tab belongs to that tab. With right edges at 50 and 120, x 50 finds the first tab
// and 51 to 120 the second; a negative x or one beyond 120 finds none.
CHyperElement* CHyperTextDragView::HitTestX(int docX) const {
    int previousRight = 0;
    for (const auto& element : Elements()) {
        const int right = element->GetRect().Right;
        if (previousRight <= docX && docX <= right)
            return element.get();
        previousRight = right;
    }
    return nullptr;
}

void CHyperTextDragView::OnDragTargetEnter() {
    m_dropMode = true;
}

bool CHyperTextDragView::OnDragTargetOver(int x, int y, unsigned format, int& effects) {
    CHyperElement* element = HitTestX(ClientToDoc(QPoint(x, y)).x());
    if (element == nullptr || !element->IsLink()) {
        if (m_dropElement)
            InvalidateDoc(m_dropElement->GetRect());
        m_dropElement = nullptr;
        return false;
    }
    if (!CanDropOnItem(element, format, effects))
        return false;
    if (element != m_dropElement) {
        if (m_dropElement)
            InvalidateDoc(m_dropElement->GetRect());
        m_dropElement = element;
        InvalidateDoc(m_dropElement->GetRect());
    }
    return true;
}

void CHyperTextDragView::OnDragTargetHover(int, int, unsigned) {
    if (m_dropElement == nullptr || m_dropElement == CurrentElement() || !m_dropElement->IsLink())
        return;
    auto* link = static_cast<CHyperLinkElement*>(m_dropElement);
    OnLinkClicked(link->GetLinkId(), link->GetTarget(), link->GetLinkData(), link);
}

void CHyperTextDragView::OnDragTargetScroll(bool) {}

void CHyperTextDragView::OnDragTargetDrop() {}

void CHyperTextDragView::OnDragTargetLeave() {
    if (m_dropElement)
        InvalidateDoc(m_dropElement->GetRect());
    m_dropElement = nullptr;
    m_dropMode = false;
}

} // namespace qv
