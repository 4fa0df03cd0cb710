/*
 * Builds the help window around one document and turns menu, toolbar, shortcut and help bar
 * commands into calls on it. A single command table feeds the actions, which the menus and the
 * toolbar then share, and all of them end in RunCommand. The frame registers itself as a view of
 * the document, so a change there comes back through OnHelpUpdate and refreshes Back, Forward and
 * Locate. The owner constructs the frame, calls InitialUpdate once and then ShowAsStored; closing
 * the window writes its placement to the profile.
 */
#include "ui/help/HelpFrame.h"

#include "core/help/HelpDoc.h"
#include "core/help/HelpTexts.h"
#include "ui/help/HelpCommands.h"
#include "ui/help/HelpPlacement.h"
#include "ui/help/HelpPrompts.h"
#include "ui/help/HelpRouter.h"
#include "ui/help/HelpSearchOptionsDialog.h"
#include "ui/help/HelpTabView.h"
#include "ui/help/HelpTextView.h"
#include "ui/help/HelpTopicView.h"
#include "ui/hyperview/KeyIndicators.h"
#include "ui/hyperview/ProgramImages.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace qv {

namespace {

constexpr int IconId = 130;
constexpr int ToolbarImages = 255;
constexpr int ToolbarImagesDisabled = 256;
constexpr int TabBandHeight = 32;

// One command of the window. ToolbarText is read just for commands with an image, so it may be
// null when Image is -1.
struct SCommand {
    int Id;
    const char* Text;
    QKeySequence Keys;
    int Image; // toolbar cell, or -1
    const char* ToolbarText;
    const char* Tip;
};

// Toolbar buttons appear in the order of this table, while Image picks the picture, so moving a
// row moves its button but keeps its picture.
const SCommand Commands[] = {
    {helpcmd::Back, "&Back", QKeySequence(Qt::ALT | Qt::Key_Left), 0, "Back",
     "Show the previous topic"},
    {helpcmd::Forward, "&Forward", QKeySequence(Qt::ALT | Qt::Key_Right), 1, "Forward",
     "Show the next topic"},
    {helpcmd::Locate, "&Locate", QKeySequence(Qt::CTRL | Qt::Key_L), 2, "Locate",
     "Show the selected topic in the contents, or its name in the index"},
    {helpcmd::MainWindow, "&Quorvantile", QKeySequence(Qt::CTRL | Qt::Key_Q), 3, "  Quorvantile  ",
     "Switch to the main window"},
    {helpcmd::SearchOptions, "Search &Options...", QKeySequence(), -1, nullptr,
     "Choose where the search looks and how it matches"},
    {helpcmd::Close, "&Close", QKeySequence(Qt::CTRL | Qt::Key_W), -1, nullptr,
     "Close the help window"},
    {helpcmd::ContextHelp, "&Help Topics", QKeySequence(Qt::Key_F1), -1, nullptr,
     "Show the start topic of the help"},
};

// The fallback size serves a session without a primary screen, so that the placement code still
// gets a usable rectangle.
QRect DesktopRect() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// Cuts one picture out of a strip of four equal cells. In a strip 128 pixels wide each cell is 32
// wide, and index 2 copies the columns 64 to 95.
QPixmap Cell(const QPixmap& strip, int index) {
    const int width = strip.width() / 4;
    return strip.copy(index * width, 0, width, strip.height());
}

} // namespace

CHelpFrame::CHelpFrame(std::unique_ptr<CHelpDoc> document, std::unique_ptr<CHelpPrompts> prompts,
                       CProfile& profile, CShell& shell, std::function<void()> showMainWindow)
    : Doc(std::move(document)), Prompts(std::move(prompts)), Profile(profile), Shell(shell),
      ShowMainWindow(std::move(showMainWindow)) {
    setObjectName(QStringLiteral("QuorvantileHelp"));
    setWindowTitle(QString::fromUtf8(help::MessageTitle.data(),
                                     static_cast<qsizetype>(help::MessageTitle.size())));
    setWindowIcon(LoadProgramIcon(IconId));
    Prompts->SetParent(this);
    const CHelpPlacement placement = CHelpPlacement::Load(Profile, DesktopRect());
    // An empty rectangle means that no usable place is stored: only the size is set then, and the
    // window system picks the position.
    if (!placement.Normal.isEmpty()) {
        setGeometry(placement.Normal);
    } else {
        resize(900, 640);
    }
    // The actions come first because the menus, the toolbar and UpdateCommandUI look them up by id
    // and would get null otherwise.
    CreateActions();
    CreateMenus();
    CreateToolBar();
    statusBar()->showMessage(QStringLiteral("Ready"));
    // Caps Lock, Num Lock and Scroll Lock, as in the main window.
    new CKeyIndicators(*statusBar());
    CreatePanes();
    Doc->AddView(this);
    UpdateCommandUI();
}

// The members, Doc among them, are destroyed before the QMainWindow base deletes its child
// widgets. Left to that, the panes would outlive the document they hold a reference to, so they
// are deleted by hand here.
CHelpFrame::~CHelpFrame() {
    Doc->RemoveView(this);
    // The panes refer to the document: they go before it.
    delete takeCentralWidget();
}

QAction* CHelpFrame::Action(int id) const {
    const auto found = Actions.find(id);
    return found != Actions.end() ? found->second : nullptr;
}

void CHelpFrame::CreateActions() {
    for (const SCommand& command : Commands) {
        auto* action = new QAction(QString::fromUtf8(command.Text), this);
        action->setShortcut(command.Keys);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setStatusTip(QString::fromUtf8(command.Tip));
        connect(action, &QAction::triggered, this, [this, id = command.Id] { RunCommand(id); });
        // Adding the action to the window itself keeps its shortcut working independently of the
        // menu or toolbar that also shows it.
        addAction(action);
        Actions[command.Id] = action;
    }
}

void CHelpFrame::CreateMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(Action(helpcmd::Close));
    QMenu* go = menuBar()->addMenu(QStringLiteral("&Go"));
    go->addAction(Action(helpcmd::Back));
    go->addAction(Action(helpcmd::Forward));
    go->addAction(Action(helpcmd::Locate));
    go->addSeparator();
    go->addAction(Action(helpcmd::MainWindow));
    QMenu* search = menuBar()->addMenu(QStringLiteral("&Search"));
    search->addAction(Action(helpcmd::SearchOptions));
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(Action(helpcmd::ContextHelp));
}

void CHelpFrame::CreateToolBar() {
    Tools = new QToolBar(QStringLiteral("Toolbar"), this);
    Tools->setObjectName(QStringLiteral("HelpToolBar"));
    Tools->setMovable(false);
    Tools->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    const QPixmap normal = LoadProgramBitmap(ToolbarImages);
    const QPixmap disabled = LoadProgramBitmap(ToolbarImagesDisabled);
    // The icon size follows the strip, four cells wide, so the pictures are shown unscaled.
    Tools->setIconSize(QSize(normal.width() / 4, normal.height()));
    for (const SCommand& command : Commands) {
        if (command.Image < 0) {
            continue;
        }
        if (command.Id == helpcmd::MainWindow) {
            Tools->addSeparator();
        }
        QAction* action = Action(command.Id);
        QIcon icon;
        // Active gets the same picture as Normal, so a button's picture stays the same under the
        // mouse; the disabled look comes from the second strip instead of one computed by Qt.
        icon.addPixmap(Cell(normal, command.Image), QIcon::Normal);
        icon.addPixmap(Cell(normal, command.Image), QIcon::Active);
        icon.addPixmap(Cell(disabled, command.Image), QIcon::Disabled);
        action->setIcon(icon);
        // The icon text is what the toolbar shows under the picture; the menus keep the action's
        // own text with its mnemonic.
        action->setIconText(QString::fromUtf8(command.ToolbarText));
        Tools->addAction(action);
    }
    addToolBar(Tools);
}

void CHelpFrame::CreatePanes() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Tabs = new CHelpTabView(
        *Doc, [this](int id) { RunCommand(id); }, central);
    Tabs->setFixedHeight(TabBandHeight);
    Split = new QSplitter(Qt::Horizontal, central);
    Split->setObjectName(QStringLiteral("HelpSplitter"));
    Split->setOpaqueResize(false);
    Split->setChildrenCollapsible(false);
    Split->setHandleWidth(4);
    Topics = new CHelpTopicView(*Doc, Split);
    Text = new CHelpTextView(*Doc, Shell, Split);
    Split->addWidget(Topics);
    Split->addWidget(Text);
    // Index 1 is the text pane: it takes the extra room when the window grows, and the topic pane
    // keeps its width.
    Split->setStretchFactor(1, 1);
    const int width = CHelpPlacement::TopicViewWidth(Profile, DesktopRect().width());
    // The text pane gets the rest of the window but is never asked for less than 100. A 900 wide
    // window with a 250 wide topic pane gives 250 and 650; at 300 wide the rest would be 50, so
    // 100 is passed and the splitter scales both to fit.
    Split->setSizes({width, std::max(100, this->width() - width)});
    layout->addWidget(Tabs);
    layout->addWidget(Split, 1);
    setCentralWidget(central);
}

void CHelpFrame::InitialUpdate() {
    Tabs->OnInitialUpdate();
    Topics->OnInitialUpdate();
    Text->OnInitialUpdate();
    // Comes after all three panes have had their initial update, so the text is shown once they
    // are set up.
    Text->ShowContent();
    Topics->setFocus();
    UpdateCommandUI();
}

// Only the maximized flag is used here. The normal rectangle was already applied in the
// constructor, so a window shown maximized has it to return to.
void CHelpFrame::ShowAsStored() {
    const CHelpPlacement placement = CHelpPlacement::Load(Profile, DesktopRect());
    if (placement.Maximized) {
        showMaximized();
    } else {
        showNormal();
    }
    raise();
    activateWindow();
}

void CHelpFrame::ShowContext(int context) {
    Doc->SelectContext(context, true);
}

// Sender and hint are ignored: the three states are cheap to ask for, so any change simply reads
// them again.
void CHelpFrame::OnHelpUpdate(CHelpView*, EHelpHint) {
    UpdateCommandUI();
}

void CHelpFrame::UpdateCommandUI() {
    Action(helpcmd::Back)->setEnabled(Doc->CanGoBack());
    Action(helpcmd::Forward)->setEnabled(Doc->CanGoForward());
    Action(helpcmd::Locate)->setEnabled(Doc->CanLocate());
}

void CHelpFrame::RunCommand(int id) {
    switch (id) {
    case helpcmd::Back:
        Doc->Back();
        break;
    case helpcmd::Forward:
        Doc->Forward();
        break;
    case helpcmd::Locate:
        Doc->Locate();
        break;
    case helpcmd::SearchOptions:
        OnSearchOptions();
        break;
    case helpcmd::MainWindow:
        if (ShowMainWindow) {
            ShowMainWindow();
        }
        break;
    case helpcmd::Close:
        close();
        break;
    case helpcmd::ContextHelp:
        // An open popup, such as a menu, is closed first so that it does not stay over the help.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
        CHelpRouter::Instance().ShowHelp(0);
        break;
    default:
        break;
    }
    // Refreshed after every command, including those for which the document sends no update.
    UpdateCommandUI();
}

// The dialog works on the options handed to it; the document gets the result on OK alone, so
// Cancel leaves the search as it was.
void CHelpFrame::OnSearchOptions() {
    CHelpSearchOptionsDialog dialog(Doc->SearchOptions(), *Prompts, this);
    if (dialog.exec() == QDialog::Accepted) {
        Doc->SetSearchOptions(dialog.Options());
    }
}

// Writes the placement once in the life of the window; the flag makes a repeated close event leave
// the profile alone.
void CHelpFrame::StoreSettings() {
    if (Stored) {
        return;
    }
    Stored = true;
    CHelpPlacement::StoreTopicViewWidth(Profile, Topics->width());
    // For a maximized window this is the rectangle it returns to, not the full-screen one: a 900
    // by 640 window that was maximized stores 900 by 640 together with the maximized flag. The
    // current geometry stands in when Qt has no valid normal one.
    const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
    CHelpPlacement::Store(Profile, isMaximized(), normal);
}

// The settings are stored while the panes still exist, since the topic pane's width is read from
// the widget. The close itself is never refused.
void CHelpFrame::closeEvent(QCloseEvent* event) {
    StoreSettings();
    event->accept();
}

} // namespace qv
