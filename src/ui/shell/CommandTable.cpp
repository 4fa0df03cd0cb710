/*
 * Holds the program's commands in one table and describes the menu bar, the toolbar and the
 * context menus as lists of command ids. The lists carry no texts or shortcuts; Find turns an id
 * into its table entry. Each table is a function-local static, built on first use and constant
 * afterwards, so the references and pointers handed out stay valid while the program runs.
 */
#include "ui/shell/CommandTable.h"

#include "ui/views/CommandIds.h"

#include <algorithm>
#include <map>

namespace qv {

namespace {

using namespace CommandId;

// Makes a sequence of a single chord. A command with two shortcuts gets two such sequences, either
// of which stands alone, not one sequence of two presses.
QKeySequence Key(QKeyCombination combination) {
    return QKeySequence(combination);
}

std::vector<CCommandInfo> MakeCommands() {
    const auto alt = Qt::AltModifier;
    const auto ctrl = Qt::ControlModifier;
    const auto shift = Qt::ShiftModifier;
    // The number after the shortcuts counts 0 to 10 through the commands in the order Toolbar()
    // lists them, from Back at 0 to Help at 10, and is -1 for commands that are not there. A new
    // toolbar command has to keep the two in step. The closing flag is true only for the two
    // toggles.
    return {
        {OpenAddress, QStringLiteral("&Open Address"), {}, -1, 0, false},
        {Import, QStringLiteral("&Import..."), {}, -1, 0, false},
        {Export, QStringLiteral("&Export..."), {}, -1, 0, false},
        {RestoreBackup, QStringLiteral("&Restore from Backup..."), {}, -1, 0, false},
        {Exit, QStringLiteral("E&xit"), {}, -1, 0, false},
        {Cut,
         QStringLiteral("Cu&t"),
         {Key(ctrl | Qt::Key_X), Key(shift | Qt::Key_Delete)},
         3,
         3202,
         false},
        {Copy,
         QStringLiteral("&Copy"),
         {Key(ctrl | Qt::Key_C), Key(ctrl | Qt::Key_Insert)},
         4,
         3203,
         false},
        {Paste,
         QStringLiteral("&Paste"),
         {Key(ctrl | Qt::Key_V), Key(shift | Qt::Key_Insert)},
         5,
         3204,
         false},
        {Delete, QStringLiteral("&Delete"), {Key(QKeyCombination(Qt::Key_Delete))}, 6, 3206, false},
        // Enter is both the main key and the number pad's, as for opening the current item.
        {Properties,
         QStringLiteral("P&roperties..."),
         {Key(alt | Qt::Key_Return), Key(alt | Qt::Key_Enter)},
         7,
         3207,
         false},
        {ToggleToolbar, QStringLiteral("&Toolbar"), {}, -1, 0, true},
        {ToggleStatusBar, QStringLiteral("&Status Bar"), {}, -1, 0, true},
        {Back, QStringLiteral("&Back"), {Key(alt | Qt::Key_Left)}, 0, 3200, false},
        {Forward, QStringLiteral("&Forward"), {Key(alt | Qt::Key_Right)}, 1, 3201, false},
        {Locate, QStringLiteral("&Locate"), {Key(alt | Qt::Key_Home)}, 2, 3211, false},
        {NewLink,
         QStringLiteral("New &Link..."),
         {Key(QKeyCombination(Qt::Key_Insert))},
         8,
         3208,
         false},
        {NewCategory,
         QStringLiteral("New &Category..."),
         {Key(alt | Qt::Key_Insert)},
         9,
         3213,
         false},
        {EmptyRecycleBin, QStringLiteral("&Empty Recycle Bin"), {}, -1, 0, false},
        {Settings, QStringLiteral("&Settings..."), {}, -1, 0, false},
        {SearchOptions, QStringLiteral("Search &Options..."), {}, -1, 0, false},
        {Help, QStringLiteral("&Help"), {}, 10, 3212, false},
        {ContextHelp,
         QStringLiteral("Help for the current context"),
         {Key(QKeyCombination(Qt::Key_F1))},
         -1,
         0,
         false},
        {About, QStringLiteral("&About Quorvantile..."), {}, -1, 0, false},
        {OpenItem,
         QStringLiteral("Open"),
         {Key(QKeyCombination(Qt::Key_Return)), Key(QKeyCombination(Qt::Key_Enter))},
         -1,
         0,
         false},
        {Save, QStringLiteral("Save"), {}, -1, 0, false},
        {SaveAs, QStringLiteral("Save As"), {}, -1, 0, false},
    };
}

} // namespace

const std::vector<CCommandInfo>& CCommandTable::Commands() {
    static const std::vector<CCommandInfo> commands = MakeCommands();
    return commands;
}

const CCommandInfo* CCommandTable::Find(int id) {
    const auto& commands = Commands();
    const auto found = std::find_if(commands.begin(), commands.end(),
                                    [id](const CCommandInfo& info) { return info.Id == id; });
    // The result points into the static table, so the caller must not delete it. An unknown id
    // gives null, and if an id were entered twice the first entry would win.
    return found == commands.end() ? nullptr : &*found;
}

const std::vector<CMenuInfo>& CCommandTable::MenuBar() {
    // A 0 marks the break between two groups, so no command may have the id 0. The letter after &
    // should be unique within a menu: in Edit, Paste holds P, so Properties marks its r.
    static const std::vector<CMenuInfo> menus{
        {QStringLiteral("&File"), {OpenAddress, 0, Import, Export, 0, RestoreBackup, 0, Exit}},
        {QStringLiteral("&Edit"), {Cut, Copy, Paste, Delete, 0, Properties}},
        {QStringLiteral("&View"), {ToggleToolbar, ToggleStatusBar, 0, Back, Forward, Locate}},
        {QStringLiteral("&Insert"), {NewLink, NewCategory}},
        {QStringLiteral("E&xtras"), {EmptyRecycleBin, 0, SearchOptions, Settings}},
        {QStringLiteral("&Help"), {Help, 0, About}},
    };
    return menus;
}

const std::vector<int>& CCommandTable::Toolbar() {
    // Uses the same 0 breaks as the menus.
    static const std::vector<int> buttons{Back, Forward, Locate,      0, Cut,
                                          Copy, Paste,   Delete,      0, Properties,
                                          0,    NewLink, NewCategory, 0, Help};
    return buttons;
}

const std::vector<int>& CCommandTable::ContextMenu(int menuId) {
    static const std::map<int, std::vector<int>> menus{
        {159, {OpenAddress, 0, Cut, Copy, 0, Delete, 0, Properties}},
        {160, {NewLink, 0, Paste}},
        {161, {NewLink, NewCategory, 0, Cut, Copy, Paste, 0, Delete, 0, Properties}},
        {162, {EmptyRecycleBin}},
    };
    // An unknown menu id yields this shared empty list. It is static because the function returns
    // a reference, which a local list would leave dangling.
    static const std::vector<int> none;
    const auto found = menus.find(menuId);
    return found == menus.end() ? none : found->second;
}

} // namespace qv
