#pragma once

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <array>
#include <utility>

namespace qv {

// The program's splitter: a grid of at most 4 x 4 panes. A pane asks for a fixed width or
// height, or 0 to share what the fixed ones leave; a pane may carry a 4-pixel bar on its right
// that the user drags to change its width. No pane is made narrower than 100 pixels by a drag.
class CGridSplitter : public QWidget {
    Q_OBJECT
public:
    static constexpr int MaxCells = 4;
    static constexpr int MinPaneWidth = 100;
    static constexpr int BarWidth = 4;
    static constexpr int FirstPaneId = 0xE900;

    explicit CGridSplitter(QWidget* parent = nullptr);

    // Creates the pane as a child in its cell; null when the cell is outside the grid.
    template <class View, class... Args>
    View* CreatePane(int row, int column, int width, int height, bool withBar, Args&&... args) {
        if (!InGrid(row, column)) {
            return nullptr;
        }
        auto* view = new View(std::forward<Args>(args)..., this);
        Place(row, column, width, height, withBar, view);
        return view;
    }

    [[nodiscard]] QWidget* Pane(int row, int column) const;
    // The wanted size of a cell; (0, 0) outside the grid.
    [[nodiscard]] QSize GetCellSize(int row, int column) const;
    // The child id the pane of a cell carries (the framework's pane numbering).
    [[nodiscard]] static int PaneId(int row, int column) { return FirstPaneId + 4 * row + column; }

    void RecalcLayout(int width, int height);

    // Ends a bar drag without changing the layout (Escape, or the window system cancelling).
    void CancelDrag();
    [[nodiscard]] bool IsDragging() const { return DragRow >= 0; }
    // The rectangle the dragged bar would move to; empty when no drag is going on.
    [[nodiscard]] QRect DragRect() const { return IsDragging() ? Tracking : QRect(); }
    // The bar beside the pane of a cell, in this widget's coordinates; empty without a bar.
    [[nodiscard]] QRect BarRect(int row, int column) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct CCell {
        QWidget* Pane = nullptr;
        int Width = 0;
        int Height = 0;
        int Bar = 0;
    };

    [[nodiscard]] static bool InGrid(int row, int column) {
        return row >= 0 && row < MaxCells && column >= 0 && column < MaxCells;
    }
    void Place(int row, int column, int width, int height, bool withBar, QWidget* pane);
    // The cell whose bar contains the point, or (-1, -1).
    [[nodiscard]] std::pair<int, int> BarAt(const QPoint& point) const;
    void MoveTracker(const QRect& rect);
    void EndDrag();

    std::array<std::array<CCell, MaxCells>, MaxCells> Cells{};
    QWidget* Tracker; // the half-tone frame shown while a bar is dragged
    int DragRow = -1;
    int DragColumn = -1;
    QRect StartBar;
    QRect Tracking;
    int LeftLimit = 0;
    int RightLimit = 0;
    int StartX = 0;
    QPointer<QWidget> FocusBefore;
};

} // namespace qv
