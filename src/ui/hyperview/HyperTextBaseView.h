#pragma once

// The text family's first level: one flow of elements directly in the view (help text with
// links, banners and pictures; the tab strips). Element rects are document coordinates: the
// first element of an empty view sits at (left margin, top margin).
//
// Content is replaced as a whole: DeleteAllItems, the Add operations with NewLine, SetIndent
// and MoveBy between them, then UpdateView. A resized view calls SetLayoutWidth and Reflow.

#include "ui/hyperview/HyperFlowCursor.h"
#include "ui/hyperview/HyperView.h"

#include <cstdint>
#include <span>

namespace qv {

class CHyperBannerElement;
class CHyperDibElement;
class CHyperEditElement;

class CHyperTextBaseView : public CHyperView {
    Q_OBJECT

public:
    explicit CHyperTextBaseView(QWidget* parent = nullptr);
    ~CHyperTextBaseView() override;

    CHyperTextElement& AddText(const QString& text, int flags);
    CHyperLinkElement& AddLink(const QString& text, int linkId, const QString& target,
                               void* linkData, int flags);
    CHyperBannerElement& AddBanner(const QString& text, int flags, int gapBelow);
    CHyperBitmapElement& AddBitmap(int bitmapId);
    CHyperDibElement& AddDib(int width, int height, std::span<const std::uint8_t> pixels);
    // An edit field with control id 1000 + the number of elements before it.
    CHyperEditElement& AddEditField(int width, int height);

    // x := line start, y := line bottom; the pending moves stay.
    void NewLine();
    // Line start := left margin + indent.
    void SetIndent(int indent);
    void MoveBy(int dx, int dy);

    // Places every element again for the current layout width; repaints when anything moved.
    void Reflow();
    virtual void UpdateScrollSizes();
    void UpdateView();
    // Removes all content and scrolls back to the top.
    virtual void DeleteAllItems();

    [[nodiscard]] const CHyperElementList& Elements() const { return m_elements; }
    [[nodiscard]] const CHyperFlowCursor& Flow() const { return m_flow; }
    // The element's rect in client coordinates; empty when it is not in the view.
    [[nodiscard]] CHyperRect GetItemRect(const CHyperElement* element) const;
    // The first element whose rect contains the document point.
    [[nodiscard]] CHyperElement* HitTest(const QPoint& doc) const;
    [[nodiscard]] bool Contains(const CHyperElement* element) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    template <class T> T& Append(std::unique_ptr<T> element);

    CHyperElementList m_elements;
    CHyperFlowCursor m_flow;
};

} // namespace qv
