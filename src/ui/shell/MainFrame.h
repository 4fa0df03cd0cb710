#pragma once

#include "core/platform/DocumentView.h"
#include "ui/views/CommandTarget.h"
#include "ui/views/PaneHost.h"

#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QAction;
class QToolBar;

namespace qv {

class CGridSplitter;
class CHyperlinkView;
class CKeyIndicators;
class CKeywordTabView;
class CKeywordView;
class CProfile;
class CQuorvantileDoc;
class CShell;
class CDocumentCommands;
class CEditPrompts;
class CQtEditPrompts;

// The main window: the menu bar with every command, the toolbar of 15 buttons, the status bar
// with the command prompts and the lock-key panes, and the splitter with the tab bar across
// the top, the category pane on the left and the link pane on the right.
//
// Commands go to the active pane first, then to the document, then to the frame and the
// application; the first that handles a command also decides whether it is enabled. The
// states are brought up to date whenever a menu opens, the focus moves or the document sends
// a hint, so menus, toolbar and keys always follow the rules.
class CMainFrame : public QMainWindow,
                   public CPaneHost,
                   public CDocumentView,
                   public CCommandTarget {
    Q_OBJECT
public:
    CMainFrame(CQuorvantileDoc& document, CProfile& profile, CShell& shell,
               QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Shows the window as the profile says: maximized, or at the stored normal rectangle.
    void ShowAsStored();
    // Writes the category pane width and the placement to the profile.
    void StoreSettings();

    // Closing asks this first (the help window may refuse); then the document stores its
    // start-up selection. Both are the application's.
    void SetCloseHandlers(std::function<bool()> canClose, std::function<void()> closing);
    // The application's own commands (About).
    void SetApplicationTarget(CCommandTarget* target) { Application = target; }
    [[nodiscard]] CDocumentCommands& DocumentCommands() { return *DocCommands; }
    // A file dropped on the window (from a file manager or a browser's download list) goes
    // here, once the drop itself is over.
    void SetFileDropHandler(std::function<void(const QString&)> handler);

    [[nodiscard]] CGridSplitter& Splitter() const { return *GridSplitter; }
    [[nodiscard]] CKeywordTabView& TabView() const { return *TabBar; }
    [[nodiscard]] CKeywordView& KeywordView() const { return *Keywords; }
    [[nodiscard]] CHyperlinkView& HyperlinkView() const { return *Links; }
    [[nodiscard]] QWidget* ActivePane() const { return Active; }
    [[nodiscard]] QAction* Action(int id) const;
    [[nodiscard]] QToolBar* ToolBar() const { return Tools; }
    [[nodiscard]] CKeyIndicators& Indicators() const { return *LockKeys; }

    // Runs a command along the route, if it is enabled.
    void RunCommand(int id);
    // Enables, disables and checks every command by its rule now.
    void UpdateCommandUI();
    // Where the window opens when the profile has no usable rectangle.
    [[nodiscard]] static QRect DefaultRect(const QRect& desktop);
    // The toolbar buttons' widths, from the widths they would take by themselves (image and
    // label), on a desktop this wide.
    [[nodiscard]] static std::vector<int> ToolbarButtonWidths(const std::vector<int>& naturalWidths,
                                                              int desktopWidth);

    // ---- CPaneHost ----
    void SetActivePane(QWidget* pane) override;
    void PopupContextMenu(int menuId, const QPoint& globalPosition) override;
    void SendCommand(int id) override { RunCommand(id); }
    [[nodiscard]] CEditPrompts& EditPrompts() override;
    // Answers the editing questions from elsewhere than the dialogs (a test's script); the
    // prompts must outlive the frame or be replaced before they go.
    void UseEditPrompts(CEditPrompts& prompts) { EditPromptsInUse = &prompts; }

    // ---- CDocumentView: every hint may change what is enabled ----
    void OnUpdate(CDocumentView* sender, EHint hint, const CHintObject& object) override;

    // ---- CCommandTarget: the frame's own commands ----
    [[nodiscard]] bool HandlesCommand(int id) const override;
    [[nodiscard]] bool IsCommandEnabled(int id) const override;
    void OnCommand(int id) override;

    // Brings the window forward for a second start: restored if minimized, and the dialog
    // that is up, if any, on top.
    void ComeForward();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void CreatePanes();
    [[nodiscard]] CCommandTarget* RouteOf(int id) const;
    [[nodiscard]] CCommandTarget* PaneTarget() const;
    void OnFocusChanged(QWidget* old, QWidget* now);

    CQuorvantileDoc& Document;
    CProfile& Profile;
    CShell& Shell;
    std::unique_ptr<CDocumentCommands> DocCommands;
    std::unique_ptr<CQtEditPrompts> Dialogs;
    CEditPrompts* EditPromptsInUse = nullptr;
    CCommandTarget* Application = nullptr;
    std::map<int, QAction*> Actions;
    QToolBar* Tools = nullptr;
    CKeyIndicators* LockKeys = nullptr;
    CGridSplitter* GridSplitter = nullptr;
    CKeywordTabView* TabBar = nullptr;
    CKeywordView* Keywords = nullptr;
    CHyperlinkView* Links = nullptr;
    QPointer<QWidget> Active;
    QTimer UpdateTimer;
    std::function<bool()> CanClose;
    std::function<void()> Closing;
    std::function<void(const QString&)> FileDropped;
    bool Closed = false;
};

} // namespace qv
