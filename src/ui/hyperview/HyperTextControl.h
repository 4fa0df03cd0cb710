#pragma once

// A dialog control with one flow of text, pictures and links (the About and Welcome dialogs,
// the statistics pages). Links track the mouse and report clicks through OnLinkClicked; an
// element flagged kFlagNoAdvance leaves the cursor where it was, so the next element is drawn
// over it (a picture with text flowing beside it). The optional header band is a light blue
// bar behind the first lines.

#include "ui/hyperview/HyperControl.h"
#include "ui/hyperview/HyperFlowCursor.h"
#include "ui/hyperview/HyperLinkTracker.h"

namespace qv {

class CHyperTextControl : public CHyperControl {
    Q_OBJECT

public:
    explicit CHyperTextControl(QWidget* parent = nullptr);
    ~CHyperTextControl() override;

    CHyperTextElement& AddText(const QString& text, int flags);
    CHyperTextElement& AddTextFromResource(int stringId, int flags);
    CHyperLinkElement& AddLink(const QString& text, int linkId, const QString& target,
                               void* linkData, int flags);
    CHyperBitmapElement& AddBitmap(int bitmapId, int flags);
    CHyperMaskedBitmapElement& AddMaskedBitmap(int bitmapId, int flags);
    // x := line start, y := line bottom; the pending moves are dropped.
    void NewLine();
    void SetIndent(int indent);
    void MoveBy(int dx, int dy);

    void Reflow() override;
    void UpdateScrollSizes() override;
    virtual void DeleteAllItems();

    void SetHeaderBand(bool band) { m_headerBand = band; }
    [[nodiscard]] const CHyperElementList& Elements() const { return m_elements; }
    [[nodiscard]] CHyperElement* HotElement() const { return m_links.Hot(); }
    [[nodiscard]] CHyperLinkTracker& Links() { return m_links; }

    static constexpr ColorRef kHeaderBandColor = 0xFBEDE3;

protected:
    virtual void OnLinkClicked(int linkId, const QString& target, void* linkData,
                               CHyperElement* element);
    void DrawContent(QPainter& painter) override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    template <class T> T& Append(std::unique_ptr<T> element);
    [[nodiscard]] CHyperLinkElement* LinkAt(const QPoint& client) const;

    CHyperElementList m_elements;
    CHyperFlowCursor m_flow;
    CHyperLinkTracker m_links;
    bool m_headerBand = false;
};

} // namespace qv
