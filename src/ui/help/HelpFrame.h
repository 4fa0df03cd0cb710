#pragma once

#include "core/help/HelpView.h"

#include <QMainWindow>

#include <functional>
#include <map>
#include <memory>

class QAction;
class QSplitter;
class QToolBar;

namespace qv {

class CHelpDoc;
class CHelpPrompts;
class CHelpTabView;
class CHelpTextView;
class CHelpTopicView;
class CProfile;
class CShell;

// The help window: menu, toolbar (Back, Forward, Locate, and the way back to the main
// window), the help bar across the top, the topic pane on the left and the text on the right.
// It owns its document; its placement and the topic pane's width are kept across starts.
class CHelpFrame : public QMainWindow, public CHelpView {
    Q_OBJECT
public:
    CHelpFrame(std::unique_ptr<CHelpDoc> document, std::unique_ptr<CHelpPrompts> prompts,
               CProfile& profile, CShell& shell, std::function<void()> showMainWindow);
    ~CHelpFrame() override;

    // Fills the panes from the document's state; once, before the window is first shown.
    void InitialUpdate();
    // Shows the window as stored: maximised or at its normal place.
    void ShowAsStored();
    // Another part of the program asks for a topic: a Back step to what was shown.
    void ShowContext(int context);
    void RunCommand(int id);

    [[nodiscard]] CHelpDoc& Document() const { return *Doc; }
    [[nodiscard]] CHelpTabView* TabView() const { return Tabs; }
    [[nodiscard]] CHelpTopicView* TopicView() const { return Topics; }
    [[nodiscard]] CHelpTextView* TextView() const { return Text; }
    [[nodiscard]] QAction* Action(int id) const;
    [[nodiscard]] QToolBar* ToolBar() const { return Tools; }

    // Keeps the commands' enabled state in step with the document.
    void OnHelpUpdate(CHelpView* sender, EHelpHint hint) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreatePanes();
    void UpdateCommandUI();
    void OnSearchOptions();
    void StoreSettings();

    std::unique_ptr<CHelpDoc> Doc;
    std::unique_ptr<CHelpPrompts> Prompts;
    CProfile& Profile;
    CShell& Shell;
    std::function<void()> ShowMainWindow;
    std::map<int, QAction*> Actions;
    QToolBar* Tools = nullptr;
    QSplitter* Split = nullptr;
    CHelpTabView* Tabs = nullptr;
    CHelpTopicView* Topics = nullptr;
    CHelpTextView* Text = nullptr;
    bool Stored = false;
};

} // namespace qv
