/*
 * Keeps a scrollable area whose bars follow the size of its content. Derived controls report that
 * size, and ApplyScrollBars turns it into bar policies, ranges and steps; the policies then serve
 * as the record of which bars are shown. UpdateView adds a re-flow when the vertical bar comes or
 * goes. Painting and invalidation convert between document and viewport coordinates by the scroll
 * position.
 */
#include "ui/hyperview/HyperControl.h"

#include "ui/hyperview/HyperWheel.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>

namespace qv {

CHyperControl::CHyperControl(QWidget* parent) : QAbstractScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    viewport()->setAutoFillBackground(false);
    // Qt no longer clears the viewport before painting, so paintEvent must fill the whole exposed
    // area itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

CHyperControl::~CHyperControl() = default;

SHyperLinkLook CHyperControl::ElementLook() const {
    // Controls reuse the text and background colours for the cut and selected looks.
    return {{TextColor(), BkColor(), TextColor()}, HoverColor(), TextColor(), BkColor()};
}

void CHyperControl::FitLayoutToClient() {
    m_minLayoutWidth = 0;
    m_layoutWidth = std::max(0, ClientSize().width() - m_rightMargin);
}

QSize CHyperControl::ClientSize() const {
    // Worked out from the frame and the bar policies, because the viewport's own geometry can lag
    // until the widget is laid out.
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const QSize area = contentsRect().size();
    return {std::max(0, area.width() - (HasVerticalBar() ? extent : 0)),
            std::max(0, area.height() - (HasHorizontalBar() ? extent : 0))};
}

bool CHyperControl::HasHorizontalBar() const {
    return horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
}

bool CHyperControl::HasVerticalBar() const {
    return verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
}

void CHyperControl::SetScrollSizes(const QSize& total, const QSize& page, const QSize& line) {
    m_totalSize = total;
    m_pageSize = page;
    m_lineSize = line;
    ApplyScrollBars();
}

void CHyperControl::ApplyScrollBars() {
    bool needV = false;
    bool needH = false;
    if (m_automaticScrollBars) {
        const QSize client = contentsRect().size();
        const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        needV = m_totalSize.height() > client.height();
        needH = m_totalSize.width() > client.width() - (needV ? extent : 0);
        // A horizontal bar takes height and can in turn force a vertical one. With a 200 x 100
        // area, 16 pixel bars and 210 x 90 content, only the width is too large at first, but 90
        // exceeds the 84 pixels left, so both bars appear.
        if (needH && !needV)
            needV = m_totalSize.height() > client.height() - extent;
    }
    setVerticalScrollBarPolicy(needV ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(needH ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // Must come after the policies are set, since ClientSize subtracts the bars they show.
    const QSize client = ClientSize();
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    h->setRange(0, needH ? std::max(0, m_totalSize.width() - client.width()) : 0);
    v->setRange(0, needV ? std::max(0, m_totalSize.height() - client.height()) : 0);
    h->setSingleStep(std::max(1, m_lineSize.width()));
    v->setSingleStep(std::max(1, m_lineSize.height()));
    h->setPageStep(std::max(1, m_pageSize.width()));
    v->setPageStep(std::max(1, m_pageSize.height()));
}

void CHyperControl::SetContentExtent(int right, int bottom) {
    const QSize total(std::max(right + m_rightMargin, 1),
                      std::max({bottom + m_bottomMargin, m_topMargin, 1}));
    const QSize line(12, 12);
    // A page is one line short of the client area, so paging keeps a strip in sight: a height of
    // 300 gives a page of 288.
    SetScrollSizes(total, ClientSize() - line, line);
}

QPoint CHyperControl::GetScrollPosition() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void CHyperControl::ScrollTo(int x, int y) {
    horizontalScrollBar()->setValue(x);
    verticalScrollBar()->setValue(y);
}

void CHyperControl::ScrollBy(int dx, int dy) {
    const QPoint from = GetScrollPosition();
    ScrollTo(HasHorizontalBar() ? from.x() + dx : from.x(),
             HasVerticalBar() ? from.y() + dy : from.y());
}

void CHyperControl::UpdateView() {
    const bool hadVerticalBar = HasVerticalBar();
    UpdateScrollSizes();
    // UpdateScrollSizes may have switched the bar. Only the vertical bar alters the client width,
    // so a change of the horizontal one needs no re-flow.
    if (HasVerticalBar() != hadVerticalBar) {
        BeforeWidthChange();
        SetLayoutWidth(ClientSize().width());
        Reflow();
    }
    viewport()->update();
}

QPoint CHyperControl::ClientToDoc(const QPoint& client) const {
    return client + GetScrollPosition();
}

void CHyperControl::InvalidateDoc(const CHyperRect& doc) {
    const QPoint scroll = GetScrollPosition();
    const CHyperRect client = doc.Shifted(-scroll.x(), -scroll.y());
    if (!client.IsEmpty())
        viewport()->update(client.ToQRect());
}

void CHyperControl::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    // The event's rect and region are in viewport coordinates, so filling and clipping come before
    // the painter is shifted to document coordinates.
    painter.fillRect(event->rect(), ToQColor(BackgroundColor()));
    painter.setClipRegion(event->region());
    const QPoint scroll = GetScrollPosition();
    painter.translate(-scroll.x(), -scroll.y());
    DrawContent(painter);
}

void CHyperControl::wheelEvent(QWheelEvent* event) {
    const int turn = event->angleDelta().y();
    if (!HasVerticalBar() || turn == 0) {
        event->ignore();
        return;
    }
    event->accept();
    // Turns smaller than a notch collect in m_wheelPending. The event is accepted even when
    // nothing scrolls yet, so a parent does not scroll on the same turn.
    const int delta = TakeWholeNotches(m_wheelPending, turn);
    if (delta == 0)
        return;
    const int lines = std::max(1, QApplication::wheelScrollLines());
    ScrollBy(0, WheelDisplacement(delta, m_lineSize.height(), m_pageSize.height(), lines));
}

void CHyperControl::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The client area has changed, so bars and ranges are worked out again from the stored sizes;
    // the content is not re-flowed here.
    ApplyScrollBars();
}

void CHyperControl::scrollContentsBy(int dx, int dy) {
    // Moves the pixels and the viewport's child widgets together, leaving just the uncovered strip
    // to be repainted.
    viewport()->scroll(dx, dy);
}

} // namespace qv
