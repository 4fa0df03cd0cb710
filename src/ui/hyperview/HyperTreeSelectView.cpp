#include "ui/hyperview/HyperTreeSelectView.h"

#include "ui/hyperview/HyperLinkElement.h"
#include "ui/hyperview/ProgramImages.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>

namespace qv {
namespace {

constexpr int kHandCursorId = 105;
constexpr int kHotTimerMs = 100;
constexpr int kRepaintAbove = 11;

} // namespace

CHyperTreeSelectView::CHyperTreeSelectView(QWidget* parent) : CHyperTreeBaseView(parent) {}

CHyperTreeSelectView::~CHyperTreeSelectView() = default;

void CHyperTreeSelectView::OnLinkClicked(int, const QString&, void*, CHyperTreeItem*) {}

// ---- forgetting ----

void CHyperTreeSelectView::OnDeleteItem(CHyperTreeItem& item) {
    CHyperTreeBaseView::OnDeleteItem(item);
    if (m_focusItem == &item) {
        m_focusItem = nullptr;
        m_frameShown = false;
    }
    if (m_hotItem == &item) {
        m_hotElement = nullptr;
        m_hotItem = nullptr;
        m_timer10.stop();
    }
}

void CHyperTreeSelectView::OnDeleteElement(CHyperElement& element) {
    CHyperTreeBaseView::OnDeleteElement(element);
    if (m_hotElement == &element) {
        m_hotElement = nullptr;
        m_hotItem = nullptr;
        m_timer10.stop();
    }
}

void CHyperTreeSelectView::ForgetBranch(const CHyperTreeItem& root) {
    CHyperTreeBaseView::ForgetBranch(root);
    if (IsInBranch(m_focusItem, root)) {
        ShowFocusFrame(false, false);
        m_focusItem = nullptr;
        m_frameShown = false;
    }
    if (IsInBranch(m_hotItem, root)) {
        m_hotElement = nullptr;
        m_hotItem = nullptr;
        m_timer10.stop();
    }
}

void CHyperTreeSelectView::DeleteAllItems() {
    CHyperTreeBaseView::DeleteAllItems();
    m_hotElement = nullptr;
    m_hotItem = nullptr;
    m_timer10.stop();
    m_focusItem = nullptr;
    m_frameShown = false;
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
    DropHotElement();
}

// ---- focus frame ----

void CHyperTreeSelectView::ShowFocusFrame(bool show, bool force) {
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
    painter.setBrushOrigin(rect.Left, rect.Top);
    const QBrush background(ToQColor(BackgroundColor()));
    const QBrush dots(ToQColor(TextColor()), Qt::Dense4Pattern);
    const int w = rect.Width();
    const int h = rect.Height();
    const QRect edges[] = {QRect(rect.Left, rect.Top, w, 1),
                           QRect(rect.Left, rect.Bottom - 1, w, 1),
                           QRect(rect.Left, rect.Top, 1, h), QRect(rect.Right - 1, rect.Top, 1, h)};
    for (const QRect& edge : edges) {
        painter.fillRect(edge, background);
        painter.fillRect(edge, dots);
    }
    painter.restore();
}

// ---- hot links ----

void CHyperTreeSelectView::TrackHotElement(const QPoint& client) {
    const SHit hit = HitTestElement(ClientToDoc(client));
    if (hit.Element != nullptr && hit.Element->IsLink()) {
        if (hit.Element != m_hotElement) {
            if (m_hotElement != nullptr)
                InvalidateElement(*m_hotItem, *m_hotElement);
            m_hotElement = hit.Element;
            m_hotItem = hit.Item;
            InvalidateElement(*m_hotItem, *m_hotElement);
            m_timer10.start(kHotTimerMs, this);
        }
    } else {
        DropHotElement();
    }
    if (m_hotElement != nullptr)
        viewport()->setCursor(LoadProgramCursor(kHandCursorId));
    else
        viewport()->unsetCursor();
}

void CHyperTreeSelectView::DropHotElement() {
    if (m_hotElement != nullptr)
        InvalidateElement(*m_hotItem, *m_hotElement);
    m_hotElement = nullptr;
    m_hotItem = nullptr;
    m_timer10.stop();
}

void CHyperTreeSelectView::OnHotTimer() {
    const QPoint client = viewport()->mapFromGlobal(QCursor::pos());
    if (!viewport()->rect().contains(client)) {
        DropHotElement();
        viewport()->unsetCursor();
    }
}

void CHyperTreeSelectView::UpdateHotElement() {
    if (QWidget::mouseGrabber() == nullptr)
        TrackHotElement(viewport()->mapFromGlobal(QCursor::pos()));
}

// ---- mouse and focus ----

void CHyperTreeSelectView::LinkPress(const QPoint& client) {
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

void CHyperTreeSelectView::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_timer10.timerId())
        OnHotTimer();
    else
        CHyperTreeBaseView::timerEvent(event);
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
