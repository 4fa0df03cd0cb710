/*
 * Lays out text, pictures and links in a dialog control, paints them and turns mouse events into
 * link clicks. Append stores an element and places it with the flow cursor. The link tracker asks
 * LinkAt what lies under the mouse, and DrawContent reads the tracker's hot element back to paint
 * it highlighted. Append and Reflow have to use the same right limit, or elements would shift at
 * the first reflow.
 */
#include "ui/hyperview/HyperTextControl.h"

#include "core/collection/StringTable.h"
#include "ui/hyperview/HyperMaskedBitmapElement.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace qv {

// The tracker reaches the control through two callbacks: the lookup gets client coordinates, while
// the repaint passes an element rect, which is in document coordinates. Both capture this. m_links
// is declared after m_elements, so it is destroyed before the elements it may point to.
CHyperTextControl::CHyperTextControl(QWidget* parent)
    : CHyperControl(parent),
      m_links(
          *viewport(), [this](const QPoint& client) { return LinkAt(client); },
          [this](const CHyperElement& element) { InvalidateDoc(element.GetRect()); }) {
    m_flow.Reset(m_leftMargin, m_topMargin);
}

CHyperTextControl::~CHyperTextControl() = default;

template <class T> T& CHyperTextControl::Append(std::unique_ptr<T> element) {
    T& placed = *element;
    m_elements.push_back(std::move(element));
    // The limit is an x position, not a line length: a layout width of 400 with a right margin of
    // 10 lets elements reach x 390, wherever the line starts.
    m_flow.Place(placed, m_layoutWidth - m_rightMargin, !placed.HasFlag(kFlagNoAdvance));
    return placed;
}

CHyperTextElement& CHyperTextControl::AddText(const QString& text, int flags) {
    return Append(MakeText(text, flags));
}

CHyperTextElement& CHyperTextControl::AddTextFromResource(int stringId, int flags) {
    // The length is passed along, so the conversion does not depend on a terminating zero. The
    // resource text is read as UTF-8.
    const std::string_view text = LoadString(stringId);
    return AddText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), flags);
}

CHyperLinkElement& CHyperTextControl::AddLink(const QString& text, int linkId,
                                              const QString& target, void* linkData, int flags) {
    return Append(MakeLink(text, linkId, target, linkData, flags));
}

CHyperBitmapElement& CHyperTextControl::AddBitmap(int bitmapId, int flags) {
    return Append(MakeBitmap(bitmapId, flags));
}

CHyperMaskedBitmapElement& CHyperTextControl::AddMaskedBitmap(int bitmapId, int flags) {
    return Append(MakeMaskedBitmap(bitmapId, flags));
}

// Pending moves are dropped here, so a MoveBy meant for the new line has to come after NewLine.
void CHyperTextControl::NewLine() {
    m_flow.NewLine(true);
}

void CHyperTextControl::SetIndent(int indent) {
    m_flow.SetIndent(m_leftMargin + indent);
}

void CHyperTextControl::MoveBy(int dx, int dy) {
    m_flow.MoveBy(dx, dy);
}

void CHyperTextControl::Reflow() {
    const auto result = CHyperFlowCursor::Reflow(m_elements, m_leftMargin, m_topMargin,
                                                 m_layoutWidth - m_rightMargin, true);
    if (result.Changed)
        UpdateScrollSizes();
}

void CHyperTextControl::UpdateScrollSizes() {
    int right = 0;
    int bottom = 0;
    for (const auto& element : m_elements) {
        right = std::max(right, element->GetRect().Right);
        bottom = std::max(bottom, element->GetRect().Bottom);
    }
    SetContentExtent(right, bottom);
}

void CHyperTextControl::DeleteAllItems() {
    // The tracker may still hold a pointer to one of the elements, so it has to forget it before
    // the list frees them.
    m_links.Forget();
    m_elements.clear();
    m_flow.Reset(m_leftMargin, m_topMargin);
    ScrollTo(0, 0);
}

void CHyperTextControl::OnLinkClicked(int, const QString&, void*, CHyperElement*) {}

// The first element containing the point decides, even when it is no link: plain text or a picture
// added earlier hides a link that overlaps it. The cast rests on the IsLink check.
CHyperLinkElement* CHyperTextControl::LinkAt(const QPoint& client) const {
    const QPoint doc = ClientToDoc(client);
    for (const auto& element : m_elements) {
        if (element->GetRect().Contains(doc.x(), doc.y()))
            return element->IsLink() ? static_cast<CHyperLinkElement*>(element.get()) : nullptr;
    }
    return nullptr;
}

void CHyperTextControl::DrawContent(QPainter& painter) {
    if (m_headerBand) {
        // The band goes first so that the elements are painted over it. A client width of 300
        // gives a bar from x 11 to 289; at 22 or less nothing is left and the fill is skipped.
        const CHyperRect band{11, 11, ClientSize().width() - 11, 48};
        if (!band.IsEmpty())
            painter.fillRect(band.ToQRect(), ToQColor(kHeaderBandColor));
    }
    for (const auto& element : m_elements)
        element->Draw(painter, element.get() == m_links.Hot() ? kStateHot : 0, 0, 0);
}

void CHyperTextControl::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_links.Press(event->position().toPoint());
    CHyperControl::mousePressEvent(event);
    // Accepting comes after the base call, so it has the last word and the press is not passed on
    // to the parent widget.
    event->accept();
}

void CHyperTextControl::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // A null result means that the release completes no click. The link is not used again
        // after the handler returns.
        if (CHyperLinkElement* link = m_links.Release(event->position().toPoint()))
            OnLinkClicked(link->GetLinkId(), link->GetTarget(), link->GetLinkData(), link);
    }
    CHyperControl::mouseReleaseEvent(event);
    event->accept();
}

void CHyperTextControl::mouseMoveEvent(QMouseEvent* event) {
    m_links.Move(event->position().toPoint());
    CHyperControl::mouseMoveEvent(event);
}

void CHyperTextControl::leaveEvent(QEvent* event) {
    // No move event arrives once the mouse is outside, so the tracker needs this call to let go of
    // the hot link.
    m_links.Leave();
    CHyperControl::leaveEvent(event);
}

} // namespace qv
