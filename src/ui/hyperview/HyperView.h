#pragma once

// The base of every toolkit view: a scroll area in which one logical unit is one pixel, with
// the element look settings (CHyperSettings), scroll sizes, the keys that scroll, the drop
// target side of the toolkit's drag and drop, and the two window lookups drag sources use.
//
// How derived families use it:
// - keep content in document coordinates; draw it in OnDraw, where the painter is already
//   shifted by the scroll position and clipped to the damaged area (so elements draw at their
//   document rects and skip what is outside the clip);
// - convert with ClientToDoc/DocToClient, invalidate with InvalidateDoc/InvalidateClient;
// - report content size with SetScrollSizes (or SetContentExtent, which applies the margin and
//   line-size rules); scroll with ScrollTo, which calls OnScrolled once; scroll bars, the
//   wheel and the keys call OnScrolled after every change of position too;
// - a drag source (CHyperDragSource) asks FindDropTarget for the view under the mouse and
//   calls its OnDragTarget* operations; tree and list targets scroll with DragScrollY.
// Mouse and key events of the viewport arrive in the usual QAbstractScrollArea handlers
// (mousePressEvent etc. of the view), with positions in viewport (client) coordinates.

#include "ui/hyperview/HyperSettings.h"

#include <QAbstractScrollArea>

namespace qv {

class CHyperView : public QAbstractScrollArea, public CHyperSettings {
    Q_OBJECT

public:
    explicit CHyperView(QWidget* parent = nullptr);
    ~CHyperView() override;

    // The toolkit view a widget belongs to: the widget itself, or its parent (one level; the
    // viewport of a view has the view as parent, and a child of the viewport or a scroll bar
    // counts as a child of the view); null for any other widget.
    [[nodiscard]] static CHyperView* FromWidget(QWidget* widget);

    // The toolkit view under a screen point inside this view's top-level window, or null.
    [[nodiscard]] CHyperView* FindDropTarget(const QPoint& screen) const;
    // The nearest scrollable toolkit view of this window that the point is straight above or
    // below (x within its frame, edges included); up tells the direction.
    [[nodiscard]] CHyperView* FindScrollTarget(const QPoint& screen, bool& up) const;

    // ---- drop target side; the base refuses everything ----
    virtual void OnDragTargetEnter();
    // Highlights what is under the client point, fills the effects word (kEffectMove,
    // kEffectCopy, kEffectsActivate) and says whether something may be dropped there.
    [[nodiscard]] virtual bool OnDragTargetOver(int x, int y, unsigned format, int& effects);
    virtual void OnDragTargetHover(int x, int y, unsigned format);
    virtual void OnDragTargetScroll(bool up);
    virtual void OnDragTargetDrop();
    virtual void OnDragTargetLeave();

    // ---- scrolling ----
    void SetScrollSizes(const QSize& total, const QSize& page, const QSize& line);
    // Total size from the content's right and bottom edges with the margin rules: width =
    // right + right margin (at least 1), height = bottom + bottom margin (at least the top
    // margin and 1); page = client size - line size; line 12 x 12.
    void SetContentExtent(int right, int bottom);
    [[nodiscard]] QSize TotalSize() const { return m_totalSize; }
    [[nodiscard]] QSize PageSize() const { return m_pageSize; }
    [[nodiscard]] QSize LineSize() const { return m_lineSize; }
    [[nodiscard]] QPoint ScrollPosition() const;
    // Scrolls (clamped) and calls OnScrolled once, even when the position stays.
    void ScrollTo(int x, int y);
    // The vertical position a drop target scrolls to when a drag rests above or below it:
    // two lines up or down, within the content.
    [[nodiscard]] int DragScrollY(bool up) const;
    [[nodiscard]] QSize ClientSize() const;

    // ---- coordinates and painting ----
    [[nodiscard]] QPoint ClientToDoc(const QPoint& client) const;
    [[nodiscard]] QPoint DocToClient(const QPoint& doc) const;
    [[nodiscard]] CHyperRect DocToClient(const CHyperRect& doc) const;
    void InvalidateDoc(const CHyperRect& doc);
    void InvalidateClient(const CHyperRect& client);
    void InvalidateAll();
    // Paints the damaged area now instead of at the next event-loop pass.
    void RepaintNow();

    // Called once the view is in place: derived views fill their content in OnFirstUpdate;
    // the families then compute their scroll size.
    virtual void OnInitialUpdate();
    // Follows every change of the scroll position.
    virtual void OnScrolled();

protected:
    // Draws the content; the painter works in document coordinates.
    virtual void OnDraw(QPainter& painter);
    virtual void OnFirstUpdate();

    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void UpdateScrollBars();

    QSize m_totalSize{1, 1};
    QSize m_pageSize{0, 0};
    QSize m_lineSize{12, 12};
    int m_scrollBatch = 0;  // while ScrollTo moves both bars, OnScrolled waits for the end
    int m_wheelPending = 0; // parts of a wheel notch not scrolled yet
};

} // namespace qv
