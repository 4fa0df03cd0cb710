/*
 * Runs a drag between toolkit views as a small state machine kept in m_captured and m_dragging.
 * Press captures the mouse, Move turns the capture into a drag once the threshold is passed and
 * the client agrees, and Track then keeps m_target, the cursor and both timers in step with the
 * mouse. Release, or a drop reported by the desktop drag in HandOver, ends in DropAt; Cancel ends
 * the drag without a drop. These endings clear m_dragging before they tell the client through
 * EndDragFromSource. m_target is a QPointer, so it turns null if its view is destroyed during one
 * of the calls made here.
 */
#include "ui/hyperview/HyperDragSource.h"

#include "ui/hyperview/HyperDropMenu.h"
#include "ui/hyperview/HyperView.h"
#include "ui/hyperview/ProgramImages.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTimerEvent>

#include <cstdlib>

namespace qv {
namespace {

constexpr int kCursorMove = 139;
constexpr int kCursorCopy = 140;
constexpr int kCursorMoveSeveral = 165;
constexpr int kCursorCopySeveral = 166;

} // namespace

CHyperDragSource::CHyperDragSource(CHyperView& view, IClient& client, EDropOrder order)
    : QObject(&view), m_view(view), m_client(client), m_order(order),
      m_dropMenu(&CHyperDropMenu::Choose) {}

CHyperDragSource::~CHyperDragSource() = default;

bool CHyperDragSource::IsPermitted(int effect, int targetEffects) {
    // Needs exactly one effect: 0, or move and copy combined, matches neither branch and is
    // refused.
    return (effect == kEffectMove && (targetEffects & kEffectMove)) ||
           (effect == kEffectCopy && (targetEffects & kEffectCopy));
}

EDragCursor CHyperDragSource::CursorFor(int effect, int allowedEffects, int targetEffects,
                                        bool rightButton, bool severalItems) {
    // The source's own limit comes first, then the target's: wanting copy (2) with 3 allowed
    // against a target offering only move (1) passes this test and fails in IsPermitted, giving
    // NoEntry.
    if ((effect & allowedEffects) == 0)
        return EDragCursor::NoEntry;
    if (targetEffects & kEffectsMoveCopy) {
        if (!IsPermitted(effect, targetEffects))
            return EDragCursor::NoEntry;
        // With the right button the effect stays open until the menu is answered, so the move
        // shape stands for both.
        const bool move = effect == kEffectMove || rightButton;
        if (severalItems)
            return move ? EDragCursor::MoveSeveral : EDragCursor::CopySeveral;
        return move ? EDragCursor::Move : EDragCursor::Copy;
    }
    if (targetEffects & kEffectsActivate)
        return EDragCursor::Arrow;
    return EDragCursor::Unchanged;
}

void CHyperDragSource::SetCursor(EDragCursor cursor) {
    if (cursor == EDragCursor::Unchanged)
        return;
    m_cursor = cursor;
    QWidget* viewport = m_view.viewport();
    switch (cursor) {
    case EDragCursor::Arrow:
        viewport->setCursor(Qt::ArrowCursor);
        break;
    case EDragCursor::NoEntry:
        viewport->setCursor(Qt::ForbiddenCursor);
        break;
    case EDragCursor::Move:
        viewport->setCursor(LoadProgramCursor(kCursorMove));
        break;
    case EDragCursor::Copy:
        viewport->setCursor(LoadProgramCursor(kCursorCopy));
        break;
    case EDragCursor::MoveSeveral:
        viewport->setCursor(LoadProgramCursor(kCursorMoveSeveral));
        break;
    case EDragCursor::CopySeveral:
        viewport->setCursor(LoadProgramCursor(kCursorCopySeveral));
        break;
    case EDragCursor::Unchanged:
        break;
    }
}

void CHyperDragSource::Capture() {
    m_captured = true;
    // m_captured is set even for a hidden viewport, so the drag logic works there without a real
    // grab.
    if (m_view.viewport()->isVisible())
        m_view.viewport()->grabMouse();
}

void CHyperDragSource::ReleaseCapture() {
    if (m_captured && QWidget::mouseGrabber() == m_view.viewport())
        m_view.viewport()->releaseMouse();
    if (m_captured && QWidget::keyboardGrabber() == m_view.viewport())
        m_view.viewport()->releaseKeyboard();
    m_captured = false;
}

void CHyperDragSource::StopTimers() {
    m_timer11.stop();
    m_timer12.stop();
}

void CHyperDragSource::Press(const QPoint& client, bool rightButton) {
    Capture();
    m_dragging = false;
    m_effect = kEffectMove;
    m_rightButton = rightButton;
    m_severalItems = false;
    m_pressPoint = client;
    m_target = nullptr;
    m_lastScreen = m_view.viewport()->mapToGlobal(client);
}

bool CHyperDragSource::Move(const QPoint& client, Qt::KeyboardModifiers modifiers) {
    if (!m_captured)
        return false;
    m_ctrlDown = (modifiers & Qt::ControlModifier) != 0;
    m_lastScreen = m_view.viewport()->mapToGlobal(client);
    if (!m_dragging) {
        const QPoint moved = client - m_pressPoint;
        // Either axis alone can start the drag: a move of (8, 8) is still a click, (9, 0) is not.
        if (std::abs(moved.x()) <= kThreshold && std::abs(moved.y()) <= kThreshold)
            return true;
        // Reset before each request, because after Wait the next move asks the client again and
        // must not pass on values narrowed earlier.
        m_format = 0;
        m_allowedEffects = kEffectsMoveCopy;
        bool several = false;
        switch (m_client.BeginDragFromSource(m_format, m_allowedEffects, several)) {
        case EDragStart::Start:
            break;
        case EDragStart::GiveUp:
            ReleaseCapture();
            return true;
        case EDragStart::Wait:
            return true;
        }
        m_dragging = true;
        m_severalItems = several;
        // Keys (Ctrl, Alt, Esc) must reach the source while it drags.
        if (m_view.viewport()->isVisible())
            m_view.viewport()->grabKeyboard();
    }
    // HandOver returns false when the client has nothing for other programs; the drag then goes on
    // by plain tracking.
    if (LeftTheWindow(m_lastScreen) && HandOver())
        return true;
    Track(m_lastScreen);
    return true;
}

bool CHyperDragSource::Tracking() const {
    // HandOver gives up the capture, so during the desktop drag the running flag stands in for it.
    return m_dragging && (m_captured || m_systemDrag.IsRunning());
}

bool CHyperDragSource::LeftTheWindow(const QPoint& screen) const {
    const QWidget* window = m_view.window();
    return window->isVisible() && !window->frameGeometry().contains(screen);
}

void CHyperDragSource::LeaveTarget() {
    if (m_target)
        m_target->OnDragTargetLeave();
    m_target = nullptr;
}

bool CHyperDragSource::HandOver() {
    std::unique_ptr<QMimeData> data = m_client.OutsideDragData();
    if (!data || data->formats().isEmpty())
        return false;
    // The in-window state is wound down before Run, while m_dragging stays true so that the
    // callbacks keep tracking.
    LeaveTarget();
    ReleaseCapture();
    StopTimers();
    m_view.viewport()->unsetCursor();
    m_cursor = EDragCursor::Unchanged;
    // This object may be destroyed while Run is active, so the guard is tested before any member
    // is read afterwards.
    const QPointer<CHyperDragSource> alive(this);
    const auto over = [this](const QPoint& screen, Qt::KeyboardModifiers modifiers) {
        // A Cancel during the desktop drag clears m_dragging, and from then on each point is
        // refused.
        if (!m_dragging)
            return false;
        m_ctrlDown = (modifiers & Qt::ControlModifier) != 0;
        m_lastScreen = screen;
        return Track(screen);
    };
    const auto left = [this] {
        LeaveTarget();
        StopTimers();
    };
    const std::optional<QPoint> drop =
        m_systemDrag.Run(*m_view.viewport(), std::move(data), over, left);
    if (!alive || !m_dragging) // gone, or cancelled while the desktop drag ran
        return true;
    if (drop) {
        DropAt(*drop);
        return true;
    }
    // Taken by another program, or dropped nowhere: for us the drag just ends.
    m_dragging = false;
    StopTimers();
    LeaveTarget();
    m_view.viewport()->unsetCursor();
    m_cursor = EDragCursor::Unchanged;
    m_client.EndDragFromSource();
    return true;
}

bool CHyperDragSource::AskTarget(const QPoint& screen, int& targetEffects) {
    targetEffects = 0;
    if (!m_target)
        return false;
    const QPoint client = m_target->viewport()->mapFromGlobal(screen);
    return m_target->OnDragTargetOver(client.x(), client.y(), m_format, targetEffects);
}

bool CHyperDragSource::Track(const QPoint& screen) {
    // A right-button drag keeps the move effect set by Press, whatever Ctrl says, until the menu
    // replaces it.
    if (!m_rightButton)
        m_effect = m_ctrlDown ? kEffectCopy : kEffectMove;
    CHyperView* target = m_view.FindDropTarget(screen);
    if (target != m_target) {
        if (m_target)
            m_target->OnDragTargetLeave();
        m_target = target;
        if (m_target)
            m_target->OnDragTargetEnter();
    }
    int effects = 0;
    const bool accepted = AskTarget(screen, effects);
    if (accepted)
        SetCursor(CursorFor(m_effect, m_allowedEffects, effects, m_rightButton, m_severalItems));
    else
        SetCursor(EDragCursor::NoEntry);
    // Restarting here means hover fires only when 600 ms have passed since the last tracked point.
    m_timer11.start(kHoverMs, this);
    m_timer12.start(kScrollMs, this);
    // A right-button drop asks the menu first, so only the target's word counts for it.
    return accepted && (effects & kEffectsMoveCopy) &&
           (m_rightButton || ((m_effect & m_allowedEffects) && IsPermitted(m_effect, effects)));
}

void CHyperDragSource::UpdateCursorAfterKey() {
    int effects = 0;
    if (AskTarget(m_lastScreen, effects))
        SetCursor(CursorFor(m_effect, m_allowedEffects, effects, m_rightButton, m_severalItems));
    else
        SetCursor(EDragCursor::NoEntry);
}

bool CHyperDragSource::Release(const QPoint& client) {
    if (!(m_captured && m_dragging)) {
        ReleaseCapture();
        m_dragging = false;
        StopTimers();
        return false;
    }
    // Given back before DropAt, since the right-button menu opened there needs the mouse and
    // keyboard itself.
    ReleaseCapture();
    DropAt(m_view.viewport()->mapToGlobal(client));
    return true;
}

void CHyperDragSource::DropAt(const QPoint& screen) {
    // Cleared first so that a Cancel arriving while the menu is open finds no drag and does not
    // send a second EndDragFromSource.
    m_dragging = false;
    StopTimers();
    m_lastScreen = screen;
    CHyperView* target = m_view.FindDropTarget(screen);
    if (target != m_target && m_target)
        m_target->OnDragTargetLeave();
    m_target = target;
    if (m_target) {
        // Leaving early does not clear m_target: the view is still asked and can still receive the
        // drop.
        if (m_order == EDropOrder::LeaveBeforeDrop)
            m_target->OnDragTargetLeave();
        int effects = 0;
        const bool accepted = AskTarget(screen, effects);
        if (accepted && (effects & kEffectsMoveCopy)) {
            // The menu's answer becomes the effect; kEffectNone, as for a dismissed menu, fails
            // IsPermitted and nothing is dropped.
            if (m_rightButton)
                m_effect = m_dropMenu ? m_dropMenu(screen, m_allowedEffects) : kEffectNone;
            // The menu may have run an event loop: the target may be gone since.
            if (m_target && IsPermitted(m_effect, effects) && (m_effect & m_allowedEffects)) {
                m_target->OnDragTargetDrop();
                if (m_effect == kEffectMove)
                    m_client.DropMoveFromSource(*m_target);
                else
                    m_client.DropCopyFromSource(*m_target);
            }
        }
        if (m_order == EDropOrder::LeaveAfterDrop && m_target)
            m_target->OnDragTargetLeave();
    }
    m_view.viewport()->unsetCursor();
    m_cursor = EDragCursor::Unchanged;
    m_client.EndDragFromSource();
}

bool CHyperDragSource::KeyPress(const QKeyEvent& event) {
    // During a desktop drag the capture is gone, so keys are ignored here and Ctrl comes from the
    // modifiers passed to the callback in HandOver.
    if (!(m_captured && m_dragging))
        return false;
    switch (event.key()) {
    case Qt::Key_Control:
        m_ctrlDown = true;
        if (!m_rightButton) {
            m_effect = kEffectCopy;
            UpdateCursorAfterKey();
        }
        // A held key repeats many times a second; restarting on each repeat would keep pushing the
        // 600 ms hover off.
        if (!event.isAutoRepeat())
            m_timer11.start(kHoverMs, this);
        return false;
    case Qt::Key_Alt:
        UpdateCursorAfterKey();
        if (!event.isAutoRepeat())
            m_timer11.start(kHoverMs, this);
        return false;
    case Qt::Key_Escape:
        Cancel();
        return false;
    default:
        // Alt combinations would open menus under the drag.
        return (event.modifiers() & Qt::AltModifier) != 0;
    }
}

void CHyperDragSource::KeyRelease(const QKeyEvent& event) {
    if (!(m_captured && m_dragging))
        return;
    if (event.key() == Qt::Key_Control) {
        m_ctrlDown = false;
        if (!m_rightButton) {
            m_effect = kEffectMove;
            UpdateCursorAfterKey();
        }
        m_timer11.start(kHoverMs, this);
    } else if (event.key() == Qt::Key_Alt) {
        UpdateCursorAfterKey();
        m_timer11.start(kHoverMs, this);
    }
}

void CHyperDragSource::Cancel() {
    // Remembered because the flag is cleared below; a capture without a drag ends silently, with
    // no call to the target or client.
    const bool wasDragging = m_dragging;
    ReleaseCapture();
    m_dragging = false;
    StopTimers();
    if (!wasDragging)
        return;
    if (m_target)
        m_target->OnDragTargetLeave();
    m_view.viewport()->unsetCursor();
    m_cursor = EDragCursor::Unchanged;
    m_client.EndDragFromSource();
}

void CHyperDragSource::OnHoverTimer() {
    // A stopped timer does not fire.
    if (!m_timer11.isActive() || !Tracking())
        return;
    // QBasicTimer repeats, so it is stopped by hand to make hover fire once per rest.
    m_timer11.stop();
    if (!m_target || (m_effect & m_allowedEffects) == 0)
        return;
    int effects = 0;
    // m_target is tested again after AskTarget, because the call into the view may have led to its
    // destruction.
    if (AskTarget(m_lastScreen, effects) && (effects & kEffectsActivate) && m_target) {
        const QPoint client = m_target->viewport()->mapFromGlobal(m_lastScreen);
        m_target->OnDragTargetHover(client.x(), client.y(), m_format);
    }
}

void CHyperDragSource::OnScrollTimer() {
    // Scrolling happens only where no drop target was found; the timer is left running, so it
    // repeats every 50 ms while the mouse rests.
    if (!m_timer12.isActive() || !m_dragging || m_target)
        return;
    bool up = false;
    if (CHyperView* view = m_view.FindScrollTarget(m_lastScreen, up))
        view->OnDragTargetScroll(up);
}

void CHyperDragSource::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_timer11.timerId())
        OnHoverTimer();
    else if (event->timerId() == m_timer12.timerId())
        OnScrollTimer();
    else
        QObject::timerEvent(event);
}

} // namespace qv
