/*
 * Lays out child panes in rows and lets the user drag the bars between them. Each cell keeps the
 * size it wants; RecalcLayout turns these into pane geometry, and the bars are painted and
 * hit-tested from that geometry, so they are right only after a layout. A drag runs from mouse
 * press through moves to release and shows only a tracker frame on the way; the cell's width
 * changes on release. Escape, lost activation or a lost mouse grab end the drag without touching
 * the width.
 */
#include "ui/shell/GridSplitter.h"

#include "ui/hyperview/ProgramImages.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace qv {

namespace {

constexpr QRgb BarColour = 0xFFFFFF;
constexpr int ResizeCursorId = 164;

// The frame that follows the mouse while a bar is dragged: two pixels of half-tone, so the
// content under it stays readable.
class CDragTracker : public QWidget {
public:
    explicit CDragTracker(QWidget* parent) : QWidget(parent) {
        // The tracker lies under the pointer during a drag and must let the mouse through to the
        // splitter; without a background, its unpainted middle shows what is below.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QBrush halftone(QColor(0x40, 0x40, 0x40), Qt::Dense4Pattern);
        const int w = width();
        const int h = height();
        // Four strips of 2 pixels along the edges. On a bar 4 pixels wide the left and right
        // strips meet and cover it whole.
        painter.fillRect(0, 0, w, 2, halftone);
        painter.fillRect(0, h - 2, w, 2, halftone);
        painter.fillRect(0, 0, 2, h, halftone);
        painter.fillRect(w - 2, 0, 2, h, halftone);
    }
};

} // namespace

CGridSplitter::CGridSplitter(QWidget* parent) : QWidget(parent), Tracker(new CDragTracker(this)) {
    setObjectName(QStringLiteral("GridSplitter"));
    setProperty("paneId", FirstPaneId);
    // Without tracking, moves arrive only while a button is down, and the cursor would not change
    // over a bar.
    setMouseTracking(true);
    // The focus moves here only for a drag, and back afterwards.
    setFocusPolicy(Qt::NoFocus);
}

// Records what the pane wants and gives it a provisional geometry at the origin; RecalcLayout puts
// it in its place. The tracker is raised again because a new child is stacked above the older
// ones.
void CGridSplitter::Place(int row, int column, int width, int height, bool withBar, QWidget* pane) {
    // Row 1, column 1 gives 0xE900 + 4 + 1 = 0xE905.
    pane->setProperty("paneId", PaneId(row, column));
    pane->setGeometry(0, 0, std::max(width, 0), std::max(height, 0));
    pane->show();
    Cells[row][column] = CCell{pane, width, height, withBar ? BarWidth : 0};
    Tracker->raise();
}

QWidget* CGridSplitter::Pane(int row, int column) const {
    return InGrid(row, column) ? Cells[row][column].Pane : nullptr;
}

// This is the size asked for, as kept by drags and layouts, not the pane's geometry: a sharing
// cell reports 0.
QSize CGridSplitter::GetCellSize(int row, int column) const {
    if (!InGrid(row, column)) {
        return {0, 0};
    }
    return {Cells[row][column].Width, Cells[row][column].Height};
}

void CGridSplitter::RecalcLayout(int width, int height) {
    // Rows: the tallest wanted height of a row's panes fixes it; rows wanting 0 share the rest.
    std::array<int, MaxCells> rowHeight{};
    std::array<bool, MaxCells> rowUsed{};
    int fixedHeights = 0;
    int sharingRows = 0;
    for (int r = 0; r < MaxCells; ++r) {
        bool first = true;
        for (int c = 0; c < MaxCells; ++c) {
            const CCell& cell = Cells[r][c];
            if (cell.Pane == nullptr) {
                continue;
            }
            rowUsed[r] = true;
            const int wanted = first ? std::max(cell.Height, 0) : cell.Height;
            rowHeight[r] = std::max(rowHeight[r], wanted);
            first = false;
        }
        if (!rowUsed[r]) {
            continue;
        }
        if (rowHeight[r] > 0) {
            fixedHeights += rowHeight[r];
        } else {
            ++sharingRows;
        }
    }
    // With height 732 and a first row fixed at 32, one sharing row gets 700. The result is
    // negative when the fixed rows need more than there is; the pane's height is then held at 0
    // below.
    const int sharedHeight = sharingRows > 0 ? (height - fixedHeights) / sharingRows : 0;

    int y = 0;
    for (int r = 0; r < MaxCells; ++r) {
        if (!rowUsed[r]) {
            continue;
        }
        int fixedWidths = 0;
        int sharingPanes = 0;
        for (const CCell& cell : Cells[r]) {
            if (cell.Pane == nullptr) {
                continue;
            }
            // A fixed pane takes its bar out of the shared space too: in 1000 pixels, a pane of
            // 250 with a bar of 4 leaves 746.
            if (cell.Width > 0) {
                fixedWidths += cell.Width + cell.Bar;
            } else {
                ++sharingPanes;
            }
        }
        const int sharedWidth =
            sharingPanes > 0 ? std::max((width - fixedWidths) / sharingPanes, MinPaneWidth) : 0;
        int x = 0;
        int tallest = 0;
        for (CCell& cell : Cells[r]) {
            if (cell.Pane == nullptr) {
                continue;
            }
            const int w = cell.Width > 0 ? cell.Width : sharedWidth;
            const int h = cell.Height > 0 ? cell.Height : sharedHeight;
            // Only the pane's right edge is cut to the window. x still advances by the full width,
            // so panes after a cut one start past the edge and get width 0.
            const int right = std::min(x + w, width);
            if (cell.Width > 0) {
                // A window narrower than the pane cuts it, and the cut width is what is kept.
                cell.Width = std::max(right - x, MinPaneWidth);
            }
            cell.Pane->setGeometry(x, y, std::max(right - x, 0), std::max(h, 0));
            x += w + cell.Bar;
            tallest = std::max(tallest, h);
        }
        y += tallest;
    }
    // The bars are painted by the splitter itself at places taken from the new geometry.
    update();
}

QRect CGridSplitter::BarRect(int row, int column) const {
    if (!InGrid(row, column)) {
        return {};
    }
    const CCell& cell = Cells[row][column];
    if (cell.Pane == nullptr || cell.Bar == 0) {
        return {};
    }
    // x plus width is the first pixel after the pane; QRect::right() would be one less.
    const QRect pane = cell.Pane->geometry();
    return {pane.x() + pane.width(), pane.y(), cell.Bar, pane.height()};
}

std::pair<int, int> CGridSplitter::BarAt(const QPoint& point) const {
    for (int r = 0; r < MaxCells; ++r) {
        for (int c = 0; c < MaxCells; ++c) {
            if (BarRect(r, c).contains(point)) {
                return {r, c};
            }
        }
    }
    return {-1, -1};
}

void CGridSplitter::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (int r = 0; r < MaxCells; ++r) {
        for (int c = 0; c < MaxCells; ++c) {
            const QRect bar = BarRect(r, c);
            if (!bar.isEmpty()) {
                painter.fillRect(bar, QColor::fromRgb(BarColour));
            }
        }
    }
}

void CGridSplitter::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A layout at zero or minimized size would cut the wanted widths down to the minimum, and the
    // restored window would keep them so.
    if (width() > 0 && height() > 0 && !window()->isMinimized()) {
        RecalcLayout(width(), height());
    }
}

void CGridSplitter::mousePressEvent(QMouseEvent* event) {
    const auto [row, column] = BarAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || row < 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    DragRow = row;
    DragColumn = column;
    StartBar = BarRect(row, column);
    StartX = event->position().toPoint().x();
    const int paneLeft = Cells[row][column].Pane->geometry().x();
    const int barLeft = StartBar.x();
    const int barRight = StartBar.x() + StartBar.width();
    // The bar may go to 100 pixels from the pane's left edge and from the splitter's right edge,
    // here 100 and 900 for a pane at 0 in a width of 1000. Taking the bar's own edges into account
    // lets a bar that already lies beyond a limit stay where it is.
    LeftLimit = std::min(paneLeft + MinPaneWidth, barLeft);
    RightLimit = std::max(width() - MinPaneWidth, barRight);
    // Has to be noted before setFocus below takes the focus, which the drag needs to receive
    // Escape.
    FocusBefore = QApplication::focusWidget();
    grabMouse(LoadProgramCursor(ResizeCursorId));
    setFocus(Qt::MouseFocusReason);
    MoveTracker(StartBar);
}

void CGridSplitter::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (!IsDragging()) {
        if (BarAt(point).first >= 0) {
            setCursor(LoadProgramCursor(ResizeCursorId));
        } else {
            unsetCursor();
        }
        return;
    }
    // Measured from where the drag began, not from the last move, so the bar returns to the
    // pointer after having been held at a limit.
    QRect moved = StartBar.translated(point.x() - StartX, 0);
    if (moved.x() < LeftLimit) {
        moved.moveLeft(LeftLimit);
    }
    if (moved.x() + moved.width() > RightLimit) {
        moved.moveLeft(RightLimit - moved.width());
    }
    MoveTracker(moved);
}

void CGridSplitter::mouseReleaseEvent(QMouseEvent* event) {
    if (!IsDragging() || event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // The distance the bar's right edge moved is what the pane gains: a bar dragged from 250 to
    // 300 turns a width of 250 into 300.
    const int grown = (Tracking.x() + Tracking.width()) - (StartBar.x() + StartBar.width());
    // Taken before EndDrag, which sets both drag indices to -1.
    CCell& cell = Cells[DragRow][DragColumn];
    EndDrag();
    cell.Width += grown;
    RecalcLayout(width(), height());
}

void CGridSplitter::keyPressEvent(QKeyEvent* event) {
    if (IsDragging() && event->key() == Qt::Key_Escape) {
        CancelDrag();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool CGridSplitter::event(QEvent* event) {
    // Losing the mouse or the window's activation to someone else ends a drag as a cancel.
    if (IsDragging() &&
        (event->type() == QEvent::WindowDeactivate || event->type() == QEvent::UngrabMouse)) {
        CancelDrag();
    }
    return QWidget::event(event);
}

void CGridSplitter::CancelDrag() {
    if (IsDragging()) {
        EndDrag();
    }
}

void CGridSplitter::MoveTracker(const QRect& rect) {
    Tracking = rect;
    Tracker->setGeometry(rect);
    Tracker->raise();
    Tracker->show();
    Tracker->update();
}

void CGridSplitter::EndDrag() {
    // Cleared first, so that an UngrabMouse event coming while the mouse is released finds no drag
    // to cancel.
    DragRow = -1;
    DragColumn = -1;
    Tracker->hide();
    releaseMouse();
    // The pointer is null when that widget was destroyed during the drag, or when nothing had the
    // focus.
    if (FocusBefore) {
        FocusBefore->setFocus(Qt::OtherFocusReason);
    }
    FocusBefore = nullptr;
}

} // namespace qv
