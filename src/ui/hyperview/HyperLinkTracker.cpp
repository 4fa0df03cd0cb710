/*
 * Follows the link under the mouse and turns a press and release into a click. Move, Leave and the
 * timer go through SetHot, which keeps repainting, cursor and timer in step with m_hot. The
 * element pointers are borrowed, so Forget has to be called when the elements go away, before
 * SetHot next uses them.
 */
#include "ui/hyperview/HyperLinkTracker.h"

#include "ui/hyperview/HyperLinkElement.h"
#include "ui/hyperview/ProgramImages.h"

#include <QCursor>
#include <QTimerEvent>
#include <QWidget>

namespace qv {

CHyperLinkTracker::CHyperLinkTracker(QWidget& viewport, FLinkAt linkAt, FInvalidate invalidate)
    : QObject(&viewport), m_viewport(viewport), m_linkAt(std::move(linkAt)),
      m_invalidate(std::move(invalidate)) {}

void CHyperLinkTracker::Press(const QPoint& client) {
    m_pressed = m_linkAt(client);
}

CHyperLinkElement* CHyperLinkTracker::Release(const QPoint& client) {
    CHyperLinkElement* pressed = m_pressed;
    m_pressed = nullptr;
    return pressed != nullptr && m_linkAt(client) == pressed ? pressed : nullptr;
}

void CHyperLinkTracker::Move(const QPoint& client) {
    SetHot(m_linkAt(client));
}

void CHyperLinkTracker::Leave() {
    SetHot(nullptr);
}

// Bypasses SetHot, which would hand the old element to m_invalidate.
void CHyperLinkTracker::Forget() {
    m_hot = nullptr;
    m_pressed = nullptr;
    m_timer10.stop();
    m_viewport.unsetCursor();
}

void CHyperLinkTracker::SetHot(CHyperElement* element) {
    // Moves within the same link cause no repaint and do not restart the timer.
    if (element == m_hot)
        return;
    if (m_hot)
        m_invalidate(*m_hot);
    m_hot = element;
    if (m_hot) {
        m_invalidate(*m_hot);
        m_timer10.start(kHotMs, this);
        m_viewport.setCursor(LoadProgramCursor(kHandCursor));
    } else {
        m_timer10.stop();
        m_viewport.unsetCursor();
    }
}

// The cursor position is global and is mapped to the viewport first. A change of link inside the
// widget is left to Move.
void CHyperLinkTracker::OnTimer() {
    if (m_viewport.rect().contains(m_viewport.mapFromGlobal(QCursor::pos())))
        m_timer10.start(kHotMs, this);
    else
        SetHot(nullptr);
}

void CHyperLinkTracker::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_timer10.timerId())
        OnTimer();
    else
        QObject::timerEvent(event);
}

} // namespace qv
