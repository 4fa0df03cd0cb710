/*
 * Turns mouse events into link hovering and link clicks, and keeps one element marked as current.
 * The tracker gets LinkAt to find the link under a point and a callback that repaints an element's
 * rect; the mouse handlers feed it first and then pass the event to the base view. OnLinkClicked
 * runs only when the tracker returns a link for a left-button release.
 */
#include "ui/hyperview/HyperTextSelectView.h"

#include <QMouseEvent>

namespace qv {

CHyperTextSelectView::CHyperTextSelectView(QWidget* parent)
    : CHyperTextBaseView(parent),
      m_links(
          *viewport(), [this](const QPoint& client) { return LinkAt(client); },
          [this](const CHyperElement& element) { InvalidateDoc(element.GetRect()); }) {}

CHyperTextSelectView::~CHyperTextSelectView() = default;

void CHyperTextSelectView::DeleteAllItems() {
    // Neither the current element nor the tracker's links are owned here, so both references are
    // dropped before the base removes the elements they point to.
    m_current = nullptr;
    m_links.Forget();
    CHyperTextBaseView::DeleteAllItems();
}

void CHyperTextSelectView::SetCurrentElement(CHyperElement* element) {
    if (element == m_current)
        return;
    if (m_current)
        InvalidateDoc(m_current->GetRect());
    m_current = element;
    if (m_current)
        InvalidateDoc(m_current->GetRect());
}

void CHyperTextSelectView::OnLinkClicked(int, const QString&, void*, CHyperElement*) {}

CHyperLinkElement* CHyperTextSelectView::LinkAt(const QPoint& client) const {
    CHyperElement* element = HitTest(ClientToDoc(client));
    return element != nullptr && element->IsLink() ? static_cast<CHyperLinkElement*>(element)
                                                   : nullptr;
}

void CHyperTextSelectView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_links.Press(event->position().toPoint());
    CHyperTextBaseView::mousePressEvent(event);
    event->accept();
}

void CHyperTextSelectView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        if (CHyperLinkElement* link = m_links.Release(event->position().toPoint()))
            OnLinkClicked(link->GetLinkId(), link->GetTarget(), link->GetLinkData(), link);
    }
    CHyperTextBaseView::mouseReleaseEvent(event);
    event->accept();
}

void CHyperTextSelectView::mouseMoveEvent(QMouseEvent* event) {
    m_links.Move(event->position().toPoint());
    CHyperTextBaseView::mouseMoveEvent(event);
}

void CHyperTextSelectView::leaveEvent(QEvent* event) {
    m_links.Leave();
    CHyperTextBaseView::leaveEvent(event);
}

} // namespace qv
