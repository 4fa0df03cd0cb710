/*
 * Keeps the scroll bars as the only record of the scroll position and builds painting, coordinate
 * conversion and input on it. Derived views report their content size, from which the bar ranges
 * follow; a resize derives the ranges again. Keys, the wheel and the bars themselves change a bar
 * value, which Qt hands to scrollContentsBy, and that shifts the pixels and calls OnScrolled.
 * Painting fills the background, moves the painter by the scroll position and leaves the content
 * to OnDraw. Two static-state-free lookups over the widget tree find the view a drag should drop
 * on or scroll.
 */
#include "ui/hyperview/HyperView.h"

#include "ui/hyperview/HyperWheel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <limits>

namespace qv {

CHyperView::CHyperView(QWidget* parent) : QAbstractScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    viewport()->setAutoFillBackground(false);
    // Promises Qt that each paint covers its whole area; paintEvent keeps this by filling first,
    // otherwise old pixels would stay behind the content.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Move events must arrive with no button held, or hot links could not follow the mouse.
    viewport()->setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    UpdateScrollBars();
}

CHyperView::~CHyperView() = default;

CHyperView* CHyperView::FromWidget(QWidget* widget) {
    if (widget == nullptr)
        return nullptr;
    if (auto* view = qobject_cast<CHyperView*>(widget))
        return view;
    // The parent of a window is its owner, not a view that contains it, so the climb stops here.
    if (widget->isWindow())
        return nullptr;
    QWidget* parent = widget->parentWidget();
    if (auto* view = qobject_cast<CHyperView*>(parent))
        return view;
    // The viewport and the scroll-bar containers are parts of the view, not windows of their
    // own: an edit field in the viewport or a scroll bar is one level below the view.
    if (parent == nullptr || parent->isWindow())
        return nullptr;
    auto* view = qobject_cast<CHyperView*>(parent->parentWidget());
    if (view != nullptr &&
        (parent == view->viewport() || parent == view->verticalScrollBar()->parentWidget() ||
         parent == view->horizontalScrollBar()->parentWidget()))
        return view;
    return nullptr;
}

CHyperView* CHyperView::FindDropTarget(const QPoint& screen) const {
    QWidget* main = window();
    QWidget* under = QApplication::widgetAt(screen);
    // widgetAt looks through all windows of the program, so a widget in another top-level window
    // lying over this one is turned down.
    if (under == nullptr || (under != main && !main->isAncestorOf(under)))
        return nullptr;
    return FromWidget(under);
}

CHyperView* CHyperView::FindScrollTarget(const QPoint& screen, bool& up) const {
    QList<CHyperView*> views = window()->findChildren<CHyperView*>();
    // findChildren leaves out the object it is called on, so a view that is itself the window is
    // added by hand.
    if (auto* self = qobject_cast<CHyperView*>(window()))
        views.prepend(self);
    CHyperView* best = nullptr;
    int bestDistance = std::numeric_limits<int>::max();
    for (CHyperView* view : views) {
        const QScrollBar* bar = view->verticalScrollBar();
        // An empty range means the content fits vertically and a drag has nothing to scroll there.
        if (!view->isVisible() || bar->maximum() <= bar->minimum())
            continue;
        const QPoint topLeft = view->mapToGlobal(QPoint(0, 0));
        // Edges included: the right and bottom edges are the last pixels of the frame.
        const int left = topLeft.x();
        const int right = left + view->width();
        const int top = topLeft.y();
        const int bottom = top + view->height();
        if (screen.x() < left || screen.x() > right)
            continue;
        // For a view from y 100 to 300, a point at y 90 gives distance 10 and up, y 310 gives
        // distance 10 and down, and a point from 100 to 300 skips the view.
        int distance = 0;
        bool above = false;
        if (screen.y() < top) {
            distance = top - screen.y();
            above = true;
        } else if (screen.y() > bottom) {
            distance = screen.y() - bottom;
        } else {
            continue;
        }
        // On equal distances the view found first wins; up is written only together with a hit, so
        // it keeps the caller's value when the result is null.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = view;
            up = above;
        }
    }
    return best;
}

void CHyperView::OnDragTargetEnter() {}
bool CHyperView::OnDragTargetOver(int, int, unsigned, int&) {
    return false;
}
void CHyperView::OnDragTargetHover(int, int, unsigned) {}
void CHyperView::OnDragTargetScroll(bool) {}
void CHyperView::OnDragTargetDrop() {}
void CHyperView::OnDragTargetLeave() {}

void CHyperView::SetScrollSizes(const QSize& total, const QSize& page, const QSize& line) {
    m_totalSize = total;
    m_pageSize = page;
    m_lineSize = line;
    UpdateScrollBars();
}

void CHyperView::SetContentExtent(int right, int bottom) {
    const QSize total(std::max(right + m_rightMargin, 1),
                      std::max({bottom + m_bottomMargin, m_topMargin, 1}));
    const QSize line(12, 12);
    // A page is one line less than the client area, so a line of the old page stays in sight. It
    // is measured now; a later resize refreshes the ranges but not this page size.
    SetScrollSizes(total, ClientSize() - line, line);
}

void CHyperView::UpdateScrollBars() {
    const QSize client = ClientSize();
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    // Content 1000 high in a client area of 300 gives the range 0 to 700. Shrinking a range below
    // the current value makes Qt pull the value back, so OnScrolled can run from inside this call.
    h->setRange(0, std::max(0, m_totalSize.width() - client.width()));
    v->setRange(0, std::max(0, m_totalSize.height() - client.height()));
    h->setSingleStep(std::max(1, m_lineSize.width()));
    v->setSingleStep(std::max(1, m_lineSize.height()));
    // The page size can be zero or negative in a client area smaller than a line, hence the floor
    // of 1.
    h->setPageStep(std::max(1, m_pageSize.width()));
    v->setPageStep(std::max(1, m_pageSize.height()));
}

QSize CHyperView::ClientSize() const {
    return viewport()->size();
}

QPoint CHyperView::ScrollPosition() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void CHyperView::ScrollTo(int x, int y) {
    // Each setValue reaches scrollContentsBy at once; the counter holds back its OnScrolled, which
    // would otherwise see one bar moved and the other not.
    ++m_scrollBatch;
    horizontalScrollBar()->setValue(x);
    verticalScrollBar()->setValue(y);
    --m_scrollBatch;
    OnScrolled();
}

int CHyperView::DragScrollY(bool up) const {
    const int y = ScrollPosition().y();
    const int step = 2 * m_lineSize.height();
    if (up)
        return std::max(0, y - step);
    const int limit = std::max(0, m_totalSize.height() - ClientSize().height());
    // With 12-pixel lines, y 100 goes to 124, and y 690 with limit 700 stops at 700. The outer max
    // keeps a downward scroll from moving up when y is already past the limit.
    return std::max(y, std::min(y + step, limit));
}

QPoint CHyperView::ClientToDoc(const QPoint& client) const {
    return client + ScrollPosition();
}

QPoint CHyperView::DocToClient(const QPoint& doc) const {
    return doc - ScrollPosition();
}

CHyperRect CHyperView::DocToClient(const CHyperRect& doc) const {
    const QPoint scroll = ScrollPosition();
    return doc.Shifted(-scroll.x(), -scroll.y());
}

void CHyperView::InvalidateDoc(const CHyperRect& doc) {
    InvalidateClient(DocToClient(doc));
}

void CHyperView::InvalidateClient(const CHyperRect& client) {
    if (!client.IsEmpty())
        viewport()->update(client.ToQRect());
}

void CHyperView::InvalidateAll() {
    viewport()->update();
}

void CHyperView::RepaintNow() {
    // repaint runs paintEvent before it returns, so the content must be consistent by now, and
    // OnDraw must not call this or painting would recurse.
    if (viewport()->isVisible())
        viewport()->repaint();
}

void CHyperView::OnInitialUpdate() {
    OnFirstUpdate();
}
void CHyperView::OnFirstUpdate() {}
void CHyperView::OnScrolled() {}
void CHyperView::OnDraw(QPainter&) {}

void CHyperView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    // The background is erased here, not by the widget, so nothing flashes between the
    // fill and the content.
    painter.fillRect(event->rect(), ToQColor(BackgroundColor()));
    // The region is in viewport coordinates, so the clip has to be set before the painter is
    // shifted.
    painter.setClipRegion(event->region());
    const QPoint scroll = ScrollPosition();
    painter.translate(-scroll.x(), -scroll.y());
    OnDraw(painter);
}

void CHyperView::keyPressEvent(QKeyEvent* event) {
    // Keys held with Alt belong to the menus and the commands (Alt+Home is Locate); one whose
    // command is off does nothing here either.
    if (event->modifiers().testFlag(Qt::AltModifier)) {
        // The call goes past QAbstractScrollArea, whose own handler would scroll on some keys;
        // QWidget ignores the event, which lets it travel on to the parent.
        QWidget::keyPressEvent(event);
        return;
    }
    QScrollBar* v = verticalScrollBar();
    switch (event->key()) {
    case Qt::Key_Down:
        v->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    case Qt::Key_Up:
        v->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case Qt::Key_PageDown:
        v->triggerAction(QAbstractSlider::SliderPageStepAdd);
        break;
    case Qt::Key_PageUp:
        v->triggerAction(QAbstractSlider::SliderPageStepSub);
        break;
    case Qt::Key_End:
        v->triggerAction(QAbstractSlider::SliderToMaximum);
        break;
    case Qt::Key_Home:
        v->triggerAction(QAbstractSlider::SliderToMinimum);
        break;
    default:
        // Left and Right deliberately do not scroll; other keys go to whoever wants them.
        QWidget::keyPressEvent(event);
        return;
    }
    // Scroll keys count as handled even when the bar is already at its end, so a parent does not
    // react to them.
    event->accept();
}

void CHyperView::wheelEvent(QWheelEvent* event) {
    const int turn = event->angleDelta().y();
    if (turn == 0) {
        event->ignore();
        return;
    }
    // Accepted before the notch check, so that a partial turn is not also passed to a parent that
    // might scroll.
    event->accept();
    // What does not make up a whole notch waits in m_wheelPending, so the small steps of a fine
    // wheel add up over several events.
    const int delta = TakeWholeNotches(m_wheelPending, turn);
    if (delta == 0)
        return;
    const int lines = std::max(1, QApplication::wheelScrollLines());
    const int dy = WheelDisplacement(delta, m_lineSize.height(), m_pageSize.height(), lines);
    // setValue clamps to the range, and OnScrolled follows only if the value really changes.
    verticalScrollBar()->setValue(verticalScrollBar()->value() + dy);
}

void CHyperView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void CHyperView::scrollContentsBy(int dx, int dy) {
    // Qt moves the existing pixels and the viewport's child widgets, then repaints just the strip
    // that comes into view. Scrolling down by 24 arrives here as dy -24.
    viewport()->scroll(dx, dy);
    if (m_scrollBatch == 0)
        OnScrolled();
}

} // namespace qv
