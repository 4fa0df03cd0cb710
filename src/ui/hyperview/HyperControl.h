#pragma once

// The base of the dialog controls that show formatted text and small lists with the toolkit's
// elements: a scrollable child widget with its own margins, colours, font and bitmap caches.
// Controls are not views: no document, no selection, no drag and drop, and they never draw
// the selected, cut or drop-target looks (links select and cut in the text colours).
//
// How the two controls use it: they keep their content in document coordinates (which include
// the margins), draw it in DrawContent with the painter already shifted by the scroll
// position, and report its size with SetScrollSizes. With automatic scroll bars on, the bars
// appear exactly when the content is larger than the client area; UpdateView then re-flows to
// the width left beside a vertical bar. A dialog creates the control, calls FitLayoutToClient
// once it has its size, sets the look, fills it and calls UpdateView.

#include "ui/hyperview/HyperSettings.h"

#include <QAbstractScrollArea>

namespace qv {

class CHyperControl : public QAbstractScrollArea, public CHyperSettings {
    Q_OBJECT

public:
    explicit CHyperControl(QWidget* parent = nullptr);
    ~CHyperControl() override;

    // Lays out to the control's own width: minimum layout width 0, layout width = client
    // width - right margin (not below 0).
    void FitLayoutToClient();

    void SetAutomaticScrollBars(bool automatic) { m_automaticScrollBars = automatic; }
    [[nodiscard]] bool AutomaticScrollBars() const { return m_automaticScrollBars; }

    void SetScrollSizes(const QSize& total, const QSize& page, const QSize& line);
    [[nodiscard]] QSize TotalSize() const { return m_totalSize; }
    [[nodiscard]] QSize PageSize() const { return m_pageSize; }
    [[nodiscard]] QSize LineSize() const { return m_lineSize; }
    [[nodiscard]] QPoint GetScrollPosition() const;
    void ScrollTo(int x, int y);
    // Scrolls only along the bars that are shown.
    void ScrollBy(int dx, int dy);
    [[nodiscard]] bool HasHorizontalBar() const;
    [[nodiscard]] bool HasVerticalBar() const;
    // The area the content shows in: the control without its frame and shown bars. Known as
    // soon as the control has its geometry, before it is first shown and laid out.
    [[nodiscard]] QSize ClientSize() const;

    // Content extent to scroll sizes with the margin rules (see the views).
    void SetContentExtent(int right, int bottom);
    virtual void UpdateScrollSizes() = 0;
    virtual void Reflow() = 0;
    // Scroll sizes, then a re-flow to the new width if the vertical bar came or went.
    void UpdateView();

protected:
    [[nodiscard]] SHyperLinkLook ElementLook() const override;
    virtual void DrawContent(QPainter& painter) = 0;
    // Called by UpdateView before re-laying out for a changed client width.
    virtual void BeforeWidthChange() {}
    [[nodiscard]] QPoint ClientToDoc(const QPoint& client) const;
    void InvalidateDoc(const CHyperRect& doc);

    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void ApplyScrollBars();

    bool m_automaticScrollBars = true;
    QSize m_totalSize{0, 0};
    QSize m_pageSize{0, 0};
    QSize m_lineSize{12, 12};
    int m_wheelPending = 0; // parts of a wheel notch not scrolled yet
};

} // namespace qv
