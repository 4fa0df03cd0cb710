/*
 * Builds one flow of elements in a scrolling view and keeps the scroll range in step with it. The
 * Add operations create an element and pass it to Append, which stores it and lets the flow cursor
 * place it, so list and cursor have to be cleared together. Adding content leaves the scroll range
 * alone; UpdateView, a resize or a Reflow that moved something works it out again from the element
 * rects.
 */
#include "ui/hyperview/HyperTextBaseView.h"

#include "ui/hyperview/HyperBannerElement.h"
#include "ui/hyperview/HyperBitmapElement.h"
#include "ui/hyperview/HyperDibElement.h"
#include "ui/hyperview/HyperEditElement.h"

#include <algorithm>

namespace qv {

CHyperTextBaseView::CHyperTextBaseView(QWidget* parent) : CHyperView(parent) {
    m_flow.Reset(m_leftMargin, m_topMargin);
}

CHyperTextBaseView::~CHyperTextBaseView() = default;

// The reference is taken before the move because element is empty afterwards. The list holds
// pointers, so the reference survives later additions and ends when DeleteAllItems frees the
// element.
template <class T> T& CHyperTextBaseView::Append(std::unique_ptr<T> element) {
    T& placed = *element;
    m_elements.push_back(std::move(element));
    // No right margin here: x already includes the left one.
    m_flow.Place(placed, m_layoutWidth);
    return placed;
}

CHyperTextElement& CHyperTextBaseView::AddText(const QString& text, int flags) {
    return Append(MakeText(text, flags));
}

CHyperLinkElement& CHyperTextBaseView::AddLink(const QString& text, int linkId,
                                               const QString& target, void* linkData, int flags) {
    return Append(MakeLink(text, linkId, target, linkData, flags));
}

CHyperBannerElement& CHyperTextBaseView::AddBanner(const QString& text, int flags, int gapBelow) {
    return Append(MakeBanner(text, flags, gapBelow));
}

CHyperBitmapElement& CHyperTextBaseView::AddBitmap(int bitmapId) {
    return Append(MakeBitmap(bitmapId, 0));
}

CHyperDibElement& CHyperTextBaseView::AddDib(int width, int height,
                                             std::span<const std::uint8_t> pixels) {
    return Append(std::make_unique<CHyperDibElement>(width, height, pixels, 0));
}

// The id is taken before Append lengthens the list: a field added after three elements gets 1003.
// Clearing the view starts the numbers at 1000 again.
CHyperEditElement& CHyperTextBaseView::AddEditField(int width, int height) {
    const int id = 1000 + static_cast<int>(m_elements.size());
    return Append(std::make_unique<CHyperEditElement>(*this, width, height, id, CurrentFont()));
}

void CHyperTextBaseView::NewLine() {
    m_flow.NewLine(false);
}

// The indent counts from the left margin, not from the indent before it: with a margin of 10,
// calling SetIndent(20) twice gives a line start of 30 both times.
void CHyperTextBaseView::SetIndent(int indent) {
    m_flow.SetIndent(m_leftMargin + indent);
}

void CHyperTextBaseView::MoveBy(int dx, int dy) {
    m_flow.MoveBy(dx, dy, true);
}

void CHyperTextBaseView::Reflow() {
    const auto result =
        CHyperFlowCursor::Reflow(m_elements, m_leftMargin, m_topMargin, m_layoutWidth);
    if (result.Changed) {
        UpdateScrollSizes();
        InvalidateAll();
    }
}

void CHyperTextBaseView::UpdateScrollSizes() {
    if (m_elements.empty()) {
        const QSize line(12, 12);
        // Nothing to scroll to: the bottom margin only pads content, so an empty view is as
        // high as its top margin.
        SetScrollSizes(QSize(1, std::max(m_topMargin, 1)), ClientSize() - line, line);
        return;
    }
    // Every element is looked at because the last one need not reach furthest down, and the widest
    // line can be anywhere.
    int right = 0;
    int bottom = 0;
    for (const auto& element : m_elements) {
        right = std::max(right, element->GetRect().Right);
        bottom = std::max(bottom, element->GetRect().Bottom);
    }
    SetContentExtent(right, bottom);
}

void CHyperTextBaseView::UpdateView() {
    UpdateScrollSizes();
    InvalidateAll();
    // The first pass may have shown or hidden a scroll bar and so changed the client size.
    UpdateScrollSizes();
}

// References handed out by the Add operations dangle after this call, so a derived view that keeps
// element pointers has to drop them first.
void CHyperTextBaseView::DeleteAllItems() {
    m_elements.clear();
    m_flow.Reset(m_leftMargin, m_topMargin);
    if (ScrollPosition() != QPoint(0, 0)) {
        InvalidateAll();
        RepaintNow();
    }
    ScrollTo(0, 0);
}

// Compares addresses only and never reads through the pointer. GetItemRect relies on this check
// before it asks the element for its rect.
bool CHyperTextBaseView::Contains(const CHyperElement* element) const {
    return element != nullptr &&
           std::any_of(m_elements.begin(), m_elements.end(),
                       [element](const auto& e) { return e.get() == element; });
}

CHyperRect CHyperTextBaseView::GetItemRect(const CHyperElement* element) const {
    if (!Contains(element))
        return {};
    return DocToClient(element->GetRect());
}

// Takes document coordinates, so a mouse position must be converted first. Where rects overlap,
// the element added earlier is returned.
CHyperElement* CHyperTextBaseView::HitTest(const QPoint& doc) const {
    for (const auto& element : m_elements) {
        if (element->GetRect().Contains(doc.x(), doc.y()))
            return element.get();
    }
    return nullptr;
}

void CHyperTextBaseView::resizeEvent(QResizeEvent* event) {
    CHyperView::resizeEvent(event);
    UpdateScrollSizes();
}

} // namespace qv
