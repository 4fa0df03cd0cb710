#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

#include <vector>

namespace qv {

// One command of the main window: what the menu calls it, its keys, and, for the toolbar,
// its picture in the strip and the string id of its label.
struct CCommandInfo {
    int Id = 0;
    QString MenuText;
    QList<QKeySequence> Keys;
    int ToolbarImage = -1;
    int ToolbarLabelId = 0;
    bool Checkable = false;
};

// A menu of the menu bar: its title and its commands in order, 0 for a separator.
struct CMenuInfo {
    QString Title;
    std::vector<int> Commands;
};

class CCommandTable {
public:
    // Every command of the main window.
    [[nodiscard]] static const std::vector<CCommandInfo>& Commands();
    [[nodiscard]] static const CCommandInfo* Find(int id);
    // The menu bar, left to right.
    [[nodiscard]] static const std::vector<CMenuInfo>& MenuBar();
    // The toolbar, left to right; 0 stands for a 6-pixel separator.
    [[nodiscard]] static const std::vector<int>& Toolbar();
    // The context menus 159 to 162 of the panes.
    [[nodiscard]] static const std::vector<int>& ContextMenu(int menuId);
};

} // namespace qv
