#pragma once

#include <QPoint>

class QWidget;

namespace qv {

// What a pane of the main window asks of the frame around it: to become the active pane (the
// one that receives the pane commands), to pop up one of the context menus 159 to 162 whose
// commands then take the normal route, and to run a command as if chosen from the menu.
class CPaneHost {
public:
    virtual ~CPaneHost() = default;
    virtual void SetActivePane(QWidget* pane) = 0;
    virtual void PopupContextMenu(int menuId, const QPoint& globalPosition) = 0;
    virtual void SendCommand(int id) = 0;
};

} // namespace qv
