#pragma once

#include <QPoint>

class QWidget;

namespace qv {

class CEditPrompts;

// What a pane of the main window asks of the frame around it: to become the active pane (the
// one that receives the pane commands), to pop up one of the context menus 159 to 162 whose
// commands then take the normal route, to run a command as if chosen from the menu, and the
// editing questions the panes' commands ask (the program's dialogs over the frame).
class CPaneHost {
public:
    virtual ~CPaneHost() = default;
    virtual void SetActivePane(QWidget* pane) = 0;
    virtual void PopupContextMenu(int menuId, const QPoint& globalPosition) = 0;
    virtual void SendCommand(int id) = 0;
    [[nodiscard]] virtual CEditPrompts& EditPrompts() = 0;
};

} // namespace qv
