#pragma once

// The desktop drag a toolkit drag turns into when the mouse leaves the program's window: the
// dragged data goes to whichever program takes it (a browser, an editor, a file manager),
// always as a copy, so nothing of ours is taken away by a drop elsewhere. While the desktop
// drag runs, its positions over our own window are reported back, so a drag that comes back
// still drops onto the toolkit views as before.
//
// How the drag source uses it: Run() blocks until the drag ends; over() is called with every
// screen position over our window (it says whether a drop there would act), left() when the
// mouse leaves our window again; Run() returns the screen point of a drop on our window.

#include <QObject>
#include <QPoint>

#include <functional>
#include <memory>
#include <optional>

class QMimeData;
class QWidget;

namespace qv {

class CHyperSystemDrag : public QObject {
public:
    // Runs the desktop drag of data from source until it ends (tests replace it).
    using FRun = std::function<void(QWidget& source, std::unique_ptr<QMimeData> data)>;
    using FOver = std::function<bool(const QPoint& screen, Qt::KeyboardModifiers modifiers)>;
    using FLeft = std::function<void()>;

    CHyperSystemDrag();
    ~CHyperSystemDrag() override;

    [[nodiscard]] std::optional<QPoint> Run(QWidget& source, std::unique_ptr<QMimeData> data,
                                            FOver over, FLeft left);
    [[nodiscard]] bool IsRunning() const { return m_data != nullptr; }
    void SetRunner(FRun run) { m_run = std::move(run); }

    // The real desktop drag: copy or link for the other program, never move.
    static void ExecDrag(QWidget& source, std::unique_ptr<QMimeData> data);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FRun m_run;
    FOver m_over;
    FLeft m_left;
    const QMimeData* m_data = nullptr;
    std::optional<QPoint> m_drop;
};

} // namespace qv
