#include "ui/hyperview/HyperSystemDrag.h"

#include <QCoreApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QWidget>

namespace qv {

CHyperSystemDrag::CHyperSystemDrag() : m_run(&CHyperSystemDrag::ExecDrag) {}

CHyperSystemDrag::~CHyperSystemDrag() = default;

void CHyperSystemDrag::ExecDrag(QWidget& source, std::unique_ptr<QMimeData> data) {
    // The drag manager deletes the drag object once the drag has ended.
    auto* drag = new QDrag(&source);
    drag->setMimeData(data.release());
    drag->exec(Qt::CopyAction | Qt::LinkAction, Qt::CopyAction);
}

std::optional<QPoint> CHyperSystemDrag::Run(QWidget& source, std::unique_ptr<QMimeData> data,
                                            FOver over, FLeft left) {
    const QPointer<CHyperSystemDrag> alive(this);
    m_over = std::move(over);
    m_left = std::move(left);
    m_data = data.get();
    m_drop.reset();
    // Our own window's widgets would take the drag for addresses from another program: the
    // filter sees the drag's events first and answers them for the toolkit drag.
    QCoreApplication::instance()->installEventFilter(this);
    m_run(source, std::move(data));
    if (!alive)
        return std::nullopt;
    QCoreApplication::instance()->removeEventFilter(this);
    m_data = nullptr;
    m_over = nullptr;
    m_left = nullptr;
    return std::exchange(m_drop, std::nullopt);
}

bool CHyperSystemDrag::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::DragLeave) {
        // A leave names no data; while our drag runs, it can only be ours.
        if (m_left)
            m_left();
        return false;
    }
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto* drop = static_cast<QDropEvent*>(event);
    if (drop->mimeData() != m_data || !watched->isWidgetType())
        return false;
    const QPoint screen = static_cast<QWidget*>(watched)->mapToGlobal(drop->position().toPoint());
    const bool acts = m_over && m_over(screen, drop->modifiers());
    // The toolkit drag decides between move and copy itself; the desktop drag is told "copy",
    // the one action it offers that a drop on us can take.
    drop->setDropAction(Qt::CopyAction);
    if (type == QEvent::Drop) {
        if (acts)
            m_drop = screen;
        drop->setAccepted(acts);
        return true;
    }
    // An entry must be accepted for the moves over the same widget to come.
    drop->setAccepted(acts || type == QEvent::DragEnter);
    return true;
}

} // namespace qv
