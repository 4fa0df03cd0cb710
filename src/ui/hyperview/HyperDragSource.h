#pragma once

// The drag-source side of the toolkit's own drag and drop between toolkit views, shared by
// the tree and list drag views. The source keeps the mouse captured, finds the toolkit view
// under the mouse, asks it what may be dropped, shows the answer by the cursor shape only,
// and on release asks its own view to move or copy onto the target.
//
// How a drag view uses it: own one CHyperDragSource (constructed with the view, the view as
// IClient and the family's drop order) and forward to it:
//   - a press the family accepts (after its own selection handling): Press();
//   - every mouse move: Move(); it returns true while the mouse is captured, so the family
//     then skips its hot-link tracking;
//   - every button release: Release(); it returns false when no drag was in progress, and
//     the family then does its ordinary click handling (the capture is released either way);
//   - key presses and releases: KeyPress()/KeyRelease() before the view's own key handling
//     (KeyPress returns true for keys that must be swallowed);
//   - losing the capture (focus loss, a popup taking over): Cancel().
// Timers 11 (hover, 600 ms, once) and 12 (auto-scroll, every 50 ms) belong to the source;
// their handlers are public so that tests can fire them.
// When the mouse leaves the window and the client has data for other programs
// (OutsideDragData), the drag goes on as a desktop drag (CHyperSystemDrag) until the button is
// released; back over our window it still drops onto the toolkit views, move or copy as before.

#include "ui/hyperview/HyperSystemDrag.h"
#include "ui/hyperview/HyperTypes.h"

#include <QBasicTimer>
#include <QMimeData>
#include <QObject>
#include <QPoint>
#include <QPointer>

#include <functional>
#include <memory>

class QKeyEvent;

namespace qv {

class CHyperView;

// What a family does when the mouse first moves past the threshold.
enum class EDragStart {
    Start,  // the drag begins
    GiveUp, // release the mouse; nothing else happens (the tree, when OnBeginDrag refuses)
    Wait,   // keep the capture, no drag (the list, when nothing is selected)
};

// Where the list and tree differ when dropping.
enum class EDropOrder {
    LeaveBeforeDrop, // list: the target is left before it is asked the last time
    LeaveAfterDrop,  // tree: the target is left after the drop
};

// The cursor the source shows; program cursors 139, 140, 165, 166.
enum class EDragCursor { Unchanged, Arrow, NoEntry, Move, Copy, MoveSeveral, CopySeveral };

class CHyperDragSource : public QObject {
public:
    class IClient {
    public:
        virtual ~IClient() = default;
        // format is 0 and allowedEffects 3 on entry; the family narrows them and says whether
        // the drag starts and whether several items are dragged.
        [[nodiscard]] virtual EDragStart BeginDragFromSource(unsigned& format, int& allowedEffects,
                                                             bool& severalItems) = 0;
        virtual void DropMoveFromSource(CHyperView& target) = 0;
        virtual void DropCopyFromSource(CHyperView& target) = 0;
        virtual void EndDragFromSource() = 0;
        // What other programs get when the drag leaves the window; none keeps it inside.
        [[nodiscard]] virtual std::unique_ptr<QMimeData> OutsideDragData() { return nullptr; }
    };

    // Asks which effect a right-button drop has (menu 140): 0, kEffectMove or kEffectCopy.
    using FDropMenu = std::function<int(const QPoint& screen, int allowedEffects)>;

    CHyperDragSource(CHyperView& view, IClient& client, EDropOrder order);
    ~CHyperDragSource() override;

    void Press(const QPoint& client, bool rightButton);
    [[nodiscard]] bool Move(const QPoint& client, Qt::KeyboardModifiers modifiers);
    [[nodiscard]] bool Release(const QPoint& client);
    [[nodiscard]] bool KeyPress(const QKeyEvent& event);
    void KeyRelease(const QKeyEvent& event);
    void Cancel();

    void OnHoverTimer();  // timer 11
    void OnScrollTimer(); // timer 12

    [[nodiscard]] bool IsCaptured() const { return m_captured; }
    [[nodiscard]] bool IsDragging() const { return m_dragging; }
    [[nodiscard]] unsigned Format() const { return m_format; }
    [[nodiscard]] int Effect() const { return m_effect; }
    [[nodiscard]] int AllowedEffects() const { return m_allowedEffects; }
    [[nodiscard]] bool RightButton() const { return m_rightButton; }
    [[nodiscard]] bool SeveralItems() const { return m_severalItems; }
    [[nodiscard]] QPoint PressPoint() const { return m_pressPoint; }
    [[nodiscard]] CHyperView* CurrentTarget() const { return m_target; }
    [[nodiscard]] EDragCursor Cursor() const { return m_cursor; }
    [[nodiscard]] bool IsHoverTimerActive() const { return m_timer11.isActive(); }
    [[nodiscard]] bool IsScrollTimerActive() const { return m_timer12.isActive(); }

    void SetDropMenu(FDropMenu menu) { m_dropMenu = std::move(menu); }
    void SetSystemDrag(CHyperSystemDrag::FRun run) { m_systemDrag.SetRunner(std::move(run)); }
    // True while the drag goes on as a desktop drag.
    [[nodiscard]] bool IsOutside() const { return m_systemDrag.IsRunning(); }

    // The cursor rule: the effect wanted, the effects allowed by the source and the effects
    // word of a target that accepted.
    [[nodiscard]] static EDragCursor CursorFor(int effect, int allowedEffects, int targetEffects,
                                               bool rightButton, bool severalItems);
    [[nodiscard]] static bool IsPermitted(int effect, int targetEffects);

    static constexpr int kThreshold = 8; // pixels a move must exceed to start a drag
    static constexpr int kHoverMs = 600; // timer 11
    static constexpr int kScrollMs = 50; // timer 12

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    [[nodiscard]] bool Tracking() const;
    // Tracks the mouse at a screen point; true when a drop there would move or copy.
    bool Track(const QPoint& screen);
    [[nodiscard]] bool LeftTheWindow(const QPoint& screen) const;
    [[nodiscard]] bool HandOver();
    void DropAt(const QPoint& screen);
    void LeaveTarget();
    void UpdateCursorAfterKey();
    void SetCursor(EDragCursor cursor);
    void Capture();
    void ReleaseCapture();
    void StopTimers();
    [[nodiscard]] bool AskTarget(const QPoint& screen, int& targetEffects);

    CHyperView& m_view;
    IClient& m_client;
    EDropOrder m_order;
    FDropMenu m_dropMenu;

    bool m_captured = false;
    bool m_dragging = false;
    unsigned m_format = 0;
    int m_effect = kEffectMove;
    int m_allowedEffects = kEffectsMoveCopy;
    bool m_rightButton = false;
    bool m_severalItems = false;
    QPoint m_pressPoint;
    QPointer<CHyperView> m_target;

    bool m_ctrlDown = false;
    QPoint m_lastScreen;
    EDragCursor m_cursor = EDragCursor::Unchanged;
    QBasicTimer m_timer11; // hover
    QBasicTimer m_timer12; // auto-scroll
    CHyperSystemDrag m_systemDrag;
};

} // namespace qv
