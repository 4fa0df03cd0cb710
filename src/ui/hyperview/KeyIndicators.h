#pragma once

#include <QObject>

class QLabel;
class QStatusBar;

namespace qv {

// The CAP, NUM and SCRL panes of the status bar. Their state is the keyboard's lock lights,
// read from the X server after every key and whenever the window becomes active; without an
// X server (offscreen, Wayland) they stay dark.
class CKeyIndicators : public QObject {
    Q_OBJECT
public:
    explicit CKeyIndicators(QStatusBar& bar);

    // Reads the lights again and updates the panes.
    void Refresh();
    [[nodiscard]] bool CapsLock() const { return Caps; }
    [[nodiscard]] bool NumLock() const { return Num; }
    [[nodiscard]] bool ScrollLock() const { return Scroll; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Show(QLabel* label, bool on);

    QLabel* CapLabel;
    QLabel* NumLabel;
    QLabel* ScrollLabel;
    bool Caps = false;
    bool Num = false;
    bool Scroll = false;
};

} // namespace qv
