/*
 * Keeps one focus item and one hot link on top of the base tree. A left press goes through
 * LinkPress to OnLinkClicked and then to SelectItem, which moves the focus item, repaints the old
 * and new ones and scrolls the new one into view. The frame is only a flag here: changing it
 * invalidates the rectangle, and DrawFocusFrame paints it when the view draws. Both pointers lead
 * into objects the tree owns, so the deletion and ForgetBranch overrides must clear them.
 */
#include "ui/hyperview/HyperTreeSelectView.h"

#include "ui/hyperview/HyperLinkElement.h"

#include <QCursor>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace qv {
namespace {

constexpr int kRepaintAbove = 11;

// A null element belongs to no item, so callers can pass the hot link without checking it first.
bool Owns(const CHyperTreeItem& item, const CHyperElement* element) {
    return element != nullptr &&
           std::any_of(item.Elements.begin(), item.Elements.end(),
                       [&](const auto& entry) { return entry.get() == element; });
}

// The 8 x 8 tile of rows 0xAA and 0x55, leftmost pixel first: the frame's corner pixel takes
// the set colour, so the dots sit the same way on every item whatever its position.
QImage CheckerboardTile(ColorRef set, ColorRef clear) {
    QImage tile(8, 8, QImage::Format_RGB32);
    const QRgb on = ToQColor(set).rgb();
    const QRgb off = ToQColor(clear).rgb();
    for (int y = 0; y < 8; ++y) {
        // In row 0 the mask 0x80 meets 0xAA, so x 0 takes the set colour; in row 1 it misses 0x55
        // and the first set pixel is x 1.
        const unsigned row = (y % 2 == 0) ? 0xAAu : 0x55u;
        for (int x = 0; x < 8; ++x)
            tile.setPixel(x, y, (row & (0x80u >> x)) != 0 ? on : off);
    }
    return tile;
}

} // namespace

CHyperTreeSelectView::CHyperTreeSelectView(QWidget* parent)
    : CHyperTreeBaseView(parent),
      m_hot(
          *viewport(),
          [this](const QPoint& client) -> CHyperLinkElement* {
              // The tracker hands in viewport coordinates, while hit testing works in document
              // coordinates. The cast below depends on IsLink holding only for CHyperLinkElement
              // objects.
              const SHit hit = HitTestElement(ClientToDoc(client));
              return hit.Element != nullptr && hit.Element->IsLink()
                         ? static_cast<CHyperLinkElement*>(hit.Element)
                         : nullptr;
          },
          [this](const CHyperElement& element) { InvalidateClient(GetItemRect(&element)); }) {}

CHyperTreeSelectView::~CHyperTreeSelectView() = default;

void CHyperTreeSelectView::OnLinkClicked(int, const QString&, void*, CHyperTreeItem*) {}

// ---- forgetting ----

void CHyperTreeSelectView::OnDeleteItem(CHyperTreeItem& item) {
    CHyperTreeBaseView::OnDeleteItem(item);
    if (m_focusItem == &item) {
        m_focusItem = nullptr;
        m_frameShown = false;
    }
    if (Owns(item, m_hot.Hot()))
        m_hot.Forget();
}

void CHyperTreeSelectView::OnDeleteElement(CHyperElement& element) {
    CHyperTreeBaseView::OnDeleteElement(element);
    if (m_hot.Hot() == &element)
        m_hot.Forget();
}

void CHyperTreeSelectView::ForgetBranch(const CHyperTreeItem& root) {
    CHyperTreeBaseView::ForgetBranch(root);
    if (IsInBranch(m_focusItem, root)) {
        // Hidden while the pointer is still set, because ShowFocusFrame needs the item to find the
        // rectangle to repaint.
        ShowFocusFrame(false, false);
        m_focusItem = nullptr;
        m_frameShown = false;
    }
    bool hotInBranch = false;
    // The flag is overwritten at each item visited, so the result depends on the walk stopping at
    // the first true.
    Walk([&](const CHyperTreeItem& item, QPoint) {
        hotInBranch = Owns(item, m_hot.Hot()) && IsInBranch(&item, root);
        return hotInBranch;
    });
    if (hotInBranch)
        m_hot.Forget();
}

void CHyperTreeSelectView::DeleteAllItems() {
    // Forgotten before the items go, so that nothing called meanwhile (OnScrolled) meets a
    // pointer into them.
    m_hot.Forget();
    m_focusItem = nullptr;
    m_frameShown = false;
    CHyperTreeBaseView::DeleteAllItems();
}

// ---- selection ----

void CHyperTreeSelectView::EndItemUpdate() {
    CHyperTreeItem* item = CurrentItem();
    if (item == nullptr)
        return;
    InvalidateFrom(item, kRepaintAbove);
    UpdateScrollSizes();
    SelectItem(item);
}

void CHyperTreeSelectView::SelectItem(CHyperTreeItem* item) {
    if (item == nullptr || item == m_focusItem)
        return;
    InvalidateItem(m_focusItem);
    // The frame is hidden before the pointer moves, since its rectangle comes from the old item.
    // The call may return early without focus or under suppression, so the flag is also cleared
    // directly; left set, it would make the later show a no-op.
    ShowFocusFrame(false, false);
    m_focusItem = item;
    m_frameShown = false;
    InvalidateItem(item);
    ShowFocusFrame(true, false);
    EnsureVisible(item);
}

void CHyperTreeSelectView::ResetSelection() {
    InvalidateItem(m_focusItem);
    ShowFocusFrame(false, false);
    m_focusItem = nullptr;
    m_frameShown = false;
    m_hot.Leave();
}

// ---- focus frame ----

void CHyperTreeSelectView::ShowFocusFrame(bool show, bool force) {
    // Suppression wins even over force. The focus events pass force because hasFocus is already
    // false when the focus-out event arrives, and an unforced hide would then be refused.
    if (m_focusItem == nullptr || m_frameShown == show || m_frameSuppressed)
        return;
    if (!force && !hasFocus())
        return;
    m_frameShown = show;
    // The frame is painted with the items, so showing or hiding it repaints its rectangle.
    InvalidateDoc(FocusDocRect(m_focusItem));
}

void CHyperTreeSelectView::DrawFocusFrame(QPainter& painter) const {
    if (!m_frameShown || !hasFocus())
        return;
    const CHyperRect rect = FocusDocRect(m_focusItem);
    if (rect.IsEmpty())
        return;
    // A checkerboard outline: text colour on every other pixel, the view background between,
    // starting with the rectangle's corner.
    painter.save();
    // Anchors the tile at the frame's corner; otherwise the pattern would follow the painter's
    // origin and the corner could fall on a background pixel.
    painter.setBrushOrigin(rect.Left, rect.Top);
    const QBrush dots(CheckerboardTile(TextColor(), BackgroundColor()));
    const int w = rect.Width();
    const int h = rect.Height();
    // Right and Bottom are exclusive, so the far lines sit one pixel inside: with Left 10 and
    // Right 30 the right line is at x 29.
    const QRect edges[] = {QRect(rect.Left, rect.Top, w, 1),
                           QRect(rect.Left, rect.Bottom - 1, w, 1),
                           QRect(rect.Left, rect.Top, 1, h), QRect(rect.Right - 1, rect.Top, 1, h)};
    for (const QRect& edge : edges)
        painter.fillRect(edge, dots);
    painter.restore();
}

// ---- hot links ----

void CHyperTreeSelectView::UpdateHotElement() {
    // While a widget has grabbed the mouse the hot link stays as it is. The position is read from
    // the cursor because no mouse event is at hand.
    if (QWidget::mouseGrabber() == nullptr)
        m_hot.Move(viewport()->mapFromGlobal(QCursor::pos()));
}

// ---- mouse and focus ----

void CHyperTreeSelectView::LinkPress(const QPoint& client) {
    // A press beside a link or on the item already selected does nothing, so OnLinkClicked is not
    // repeated for the focus item.
    const SHit hit = HitTestElement(ClientToDoc(client));
    if (hit.Element == nullptr || !hit.Element->IsLink() || hit.Item == m_focusItem)
        return;
    const auto* link = static_cast<const CHyperLinkElement*>(hit.Element);
    CHyperTreeItem* item = hit.Item;
    OnLinkClicked(link->GetLinkId(), link->GetTarget(), link->GetLinkData(), item);
    // The derived view may have rebuilt the tree around the item.
    if (Contains(item))
        SelectItem(item);
}

void CHyperTreeSelectView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        LinkPress(event->position().toPoint());
    event->accept();
}

void CHyperTreeSelectView::mouseMoveEvent(QMouseEvent* event) {
    if (QWidget::mouseGrabber() == nullptr)
        TrackHotElement(event->position().toPoint());
    event->accept();
}

void CHyperTreeSelectView::focusInEvent(QFocusEvent* event) {
    CHyperTreeBaseView::focusInEvent(event);
    ShowFocusFrame(true, true);
}

void CHyperTreeSelectView::focusOutEvent(QFocusEvent* event) {
    CHyperTreeBaseView::focusOutEvent(event);
    ShowFocusFrame(false, true);
}

} // namespace qv
