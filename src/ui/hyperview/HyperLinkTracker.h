#pragma once

// Hot-link tracking and link clicks for a widget that shows links: the link under the mouse
// is hot (and shows the hand cursor 105) until the mouse leaves it; timer 10 drops it once the
// mouse has left the widget without a move event to say so; a click is a press and a release
// on the same link. The text views and the text control use it; what "the link under a point"
// is and what to repaint is theirs.

#include <QBasicTimer>
#include <QObject>
#include <QPoint>

#include <functional>

class QWidget;

namespace qv {

class CHyperElement;
class CHyperLinkElement;

class CHyperLinkTracker : public QObject {
public:
    using FLinkAt = std::function<CHyperLinkElement*(const QPoint& client)>;
    using FInvalidate = std::function<void(const CHyperElement& element)>;

    CHyperLinkTracker(QWidget& viewport, FLinkAt linkAt, FInvalidate invalidate);

    void Press(const QPoint& client);
    // The link clicked by this release, or null; the pressed link is forgotten either way.
    [[nodiscard]] CHyperLinkElement* Release(const QPoint& client);
    void Move(const QPoint& client);
    void Leave();
    // Forgets every element (the content is going away).
    void Forget();

    void OnTimer(); // timer 10

    [[nodiscard]] CHyperElement* Hot() const { return m_hot; }
    [[nodiscard]] bool IsTimerActive() const { return m_timer10.isActive(); }

    static constexpr int kHotMs = 100;
    static constexpr int kHandCursor = 105;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void SetHot(CHyperElement* element);

    QWidget& m_viewport;
    FLinkAt m_linkAt;
    FInvalidate m_invalidate;
    CHyperElement* m_hot = nullptr;
    CHyperLinkElement* m_pressed = nullptr;
    QBasicTimer m_timer10;
};

} // namespace qv
