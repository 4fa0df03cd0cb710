#include "ui/shell/MainFrame.h"

#include "core/document/QuorvantileDoc.h"
#include "ui/hyperview/KeyIndicators.h"
#include "ui/hyperview/ProgramImages.h"
#include "ui/hyperview/UiText.h"
#include "ui/shell/CommandTable.h"
#include "ui/shell/DocumentCommands.h"
#include "ui/shell/FramePlacement.h"
#include "ui/shell/GridSplitter.h"
#include "ui/views/CommandIds.h"
#include "ui/views/HyperlinkView.h"
#include "ui/views/KeywordTabView.h"
#include "ui/views/KeywordView.h"
#include "ui/views/QtEditPrompts.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <algorithm>

namespace qv {

namespace {

using namespace CommandId;

constexpr int ToolbarImagesNormal = 147;
constexpr int ToolbarImagesDisabled = 149;
constexpr int ToolbarImageWidth = 56;
constexpr int ToolbarImageHeight = 24;
constexpr int ToolbarButtonMargin = 6;
constexpr int ToolbarLabelPoints = 8;
constexpr int FrameIconId = 128;
constexpr int IdleTextId = 57345;
// The wanted height of the splitter's first row; the row below has none and takes the rest.
constexpr int TabBandHeight = 32;

QRect DesktopRect() {
    // The virtual geometry spans all monitors joined to the primary screen, so a window stored on
    // a second one still counts as on the desktop.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->virtualGeometry() : QRect(0, 0, 1024, 768);
}

// The part of the screen a window at `rect` lands on that windows may use: the screen under
// its centre, or the primary screen for a window not placed yet.
QRect AvailableRect(const QRect& rect) {
    // screenAt gives null for a centre that lies on no screen, and the primary screen stands in.
    const QScreen* screen = rect.isEmpty() ? nullptr : QGuiApplication::screenAt(rect.center());
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QPixmap StripCell(const QPixmap& strip, int index) {
    if (strip.isNull()) {
        return {};
    }
    // The strip holds its images side by side: index 3 is cut out at x = 3 * 56 = 168.
    return strip.copy(index * ToolbarImageWidth, 0, ToolbarImageWidth, ToolbarImageHeight);
}

} // namespace

CMainFrame::CMainFrame(CQuorvantileDoc& document, CProfile& profile, CShell& shell, QWidget* parent)
    : QMainWindow(parent), Document(document), Profile(profile), Shell(shell),
      DocCommands(std::make_unique<CDocumentCommands>(document, *this)) {
    setObjectName(QStringLiteral("QuorvantileFrame"));
    setWindowTitle(QStringLiteral("Quorvantile"));
    setWindowIcon(LoadProgramIcon(FrameIconId));

    // Placement first, so the window never shows at a size it then leaves.
    const CFramePlacement placement = CFramePlacement::Load(Profile, DesktopRect());
    // An empty stored rectangle leads to the primary screen here and to DefaultRect below.
    const QRect available = AvailableRect(placement.Normal);
    setGeometry(CFramePlacement::FitInto(
        placement.Normal.isEmpty() ? DefaultRect(available) : placement.Normal, available));

    // The order matters: menus and toolbar look up the actions by id, and UpdateCommandUI needs
    // the toolbar and the status bar.
    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    CreatePanes();

    // Any number of starts within one pass of the event loop end in a single update, which runs
    // after the current handler has returned.
    UpdateTimer.setSingleShot(true);
    UpdateTimer.setInterval(0);
    connect(&UpdateTimer, &QTimer::timeout, this, &CMainFrame::UpdateCommandUI);
    connect(qApp, &QApplication::focusChanged, this, &CMainFrame::OnFocusChanged);
    // Sets the first state directly, without waiting for the event loop.
    UpdateCommandUI();
}

CMainFrame::~CMainFrame() {
    // The panes give up the focus while the widget below is destroyed; by then this is no
    // frame any more to hear of it.
    disconnect(qApp, &QApplication::focusChanged, this, &CMainFrame::OnFocusChanged);
    Document.RemoveView(*this);
    // The panes unregister themselves as the splitter destroys them.
}

std::vector<int> CMainFrame::ToolbarButtonWidths(const std::vector<int>& naturalWidths,
                                                 int desktopWidth) {
    // A button is never narrower than its image with a small margin.
    std::vector<int> widths;
    widths.reserve(naturalWidths.size());
    for (const int natural : naturalWidths) {
        // With natural widths 50 and 80 this gives 62 and 80. A desktop of 1024 or more then makes
        // both 80; a narrower one leaves them.
        widths.push_back(std::max(ToolbarImageWidth + ToolbarButtonMargin, natural));
    }
    // On a wide desktop every button takes the width of the widest, which looks calm; on a
    // narrow one each keeps its own, so that all of them fit.
    if (desktopWidth >= 1024 && !widths.empty()) {
        const int widest = *std::max_element(widths.begin(), widths.end());
        std::fill(widths.begin(), widths.end(), widest);
    }
    return widths;
}

QRect CMainFrame::DefaultRect(const QRect& desktop) {
    // Four fifths of the screen, at least 640 by 480 where the screen has room for it.
    const int width = std::min(desktop.width(), std::max(640, desktop.width() * 4 / 5));
    const int height = std::min(desktop.height(), std::max(480, desktop.height() * 4 / 5));
    return {desktop.x() + (desktop.width() - width) / 2,
            desktop.y() + (desktop.height() - height) / 2, width, height};
}

void CMainFrame::CreateActions() {
    for (const CCommandInfo& info : CCommandTable::Commands()) {
        auto* action = new QAction(info.MenuText, this);
        action->setShortcuts(info.Keys);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setStatusTip(UiText(info.Id));
        action->setCheckable(info.Checkable);
        action->setData(info.Id);
        const int id = info.Id;
        // Only the id is captured: the target is looked up when the action is triggered, since it
        // depends on the pane active then.
        connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
        addAction(action); // keys work even for commands no menu shows
        Actions[id] = action;
    }
}

// The toolbar and UpdateCommandUI use the result without a null check, so the ids they name must
// be in CCommandTable::Commands().
QAction* CMainFrame::Action(int id) const {
    const auto found = Actions.find(id);
    return found == Actions.end() ? nullptr : found->second;
}

void CMainFrame::CreateMenus() {
    for (const CMenuInfo& info : CCommandTable::MenuBar()) {
        QMenu* menu = menuBar()->addMenu(info.Title);
        for (const int id : info.Commands) {
            // 0 in a command list stands for a separator; the toolbar and the context menus read
            // it the same way.
            if (id == 0) {
                menu->addSeparator();
            } else {
                menu->addAction(Action(id));
            }
        }
        // Whatever changed without a notice to the frame, such as the desktop's clipboard, is
        // taken in as the menu opens.
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUI);
    }
}

void CMainFrame::CreateToolBar() {
    Tools = new QToolBar(QStringLiteral("Toolbar"), this);
    Tools->setObjectName(QStringLiteral("ToolBar"));
    Tools->setMovable(true); // shows the band's gripper
    Tools->setFloatable(false);
    Tools->setAllowedAreas(Qt::TopToolBarArea);
    Tools->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Tools->setIconSize(QSize(ToolbarImageWidth, ToolbarImageHeight));
    addToolBar(Qt::TopToolBarArea, Tools);

    const QPixmap normal = LoadProgramBitmap(ToolbarImagesNormal);
    const QPixmap disabled = LoadProgramBitmap(ToolbarImagesDisabled);
    std::vector<QToolButton*> buttons;
    for (const int id : CCommandTable::Toolbar()) {
        if (id == 0) {
            auto* gap = new QWidget(Tools);
            gap->setFixedWidth(6);
            Tools->addWidget(gap);
            continue;
        }
        const CCommandInfo* info = CCommandTable::Find(id);
        QAction* action = Action(id);
        QIcon icon;
        icon.addPixmap(StripCell(normal, info->ToolbarImage), QIcon::Normal);
        icon.addPixmap(StripCell(normal, info->ToolbarImage), QIcon::Active);
        icon.addPixmap(StripCell(disabled, info->ToolbarImage), QIcon::Disabled);
        action->setIcon(icon);
        // The pictures are drawn for the toolbar, 56 by 24 pixels: squeezed into a menu's
        // small square they are only specks beside the words.
        action->setIconVisibleInMenu(false);
        action->setIconText(UiText(info->ToolbarLabelId));
        Tools->addAction(action);
        if (auto* button = qobject_cast<QToolButton*>(Tools->widgetForAction(action))) {
            button->setObjectName(QStringLiteral("tool%1").arg(id));
            buttons.push_back(button);
        }
    }
    // Tight padding, and labels in the 8-point size the panes use: with the desktop's larger
    // default the widest label ("New Category") would push the row past 1024 pixels.
    Tools->setStyleSheet(
        QStringLiteral("QToolButton { padding: 1px 2px; margin: 0px; font-size: %1pt; }")
            .arg(ToolbarLabelPoints));
    Tools->layout()->setSpacing(0);
    Tools->layout()->setContentsMargins(1, 1, 1, 1);
    std::vector<int> natural;
    natural.reserve(buttons.size());
    for (QToolButton* button : buttons) {
        button->ensurePolished();
        natural.push_back(QFontMetrics(button->font()).horizontalAdvance(button->text()) +
                          ToolbarButtonMargin);
    }
    const std::vector<int> widths = ToolbarButtonWidths(natural, DesktopRect().width());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->setFixedWidth(widths[i]);
    }
    // The menu's Toolbar item follows the bar however it was hidden.
    connect(Tools, &QToolBar::visibilityChanged, this, [this] { UpdateTimer.start(); });
}

void CMainFrame::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar"));
    bar->showMessage(UiText(IdleTextId));
    // A child of the status bar, which destroys it; the frame only keeps the pointer.
    LockKeys = new CKeyIndicators(*bar);
}

void CMainFrame::CreatePanes() {
    GridSplitter = new CGridSplitter(this);
    GridSplitter->setObjectName(QStringLiteral("GridSplitter"));
    setCentralWidget(GridSplitter);
    // In the calls below, width and height follow row and column, and 0 asks for a share. So the
    // tab bar spans the first row, and the links take what the categories and their bar leave of
    // the second.
    const int paneWidth = CFramePlacement::KeywordViewWidth(Profile, DesktopRect().width());
    // Creation order is the order the document notifies in: tab bar, categories, links.
    TabBar = GridSplitter->CreatePane<CKeywordTabView>(0, 0, 0, TabBandHeight, false, Document,
                                                       static_cast<CPaneHost&>(*this));
    Keywords = GridSplitter->CreatePane<CKeywordView>(1, 0, paneWidth, 0, true, Document,
                                                      static_cast<CPaneHost&>(*this));
    Links = GridSplitter->CreatePane<CHyperlinkView>(1, 1, 0, 0, false, Document,
                                                     static_cast<CPaneHost&>(*this), Shell);
    // The frame registers and the panes fill only once all three exist, so a pane that calls back
    // into the frame meanwhile finds the others in place.
    Document.AddView(*this);
    TabBar->OnInitialUpdate();
    Keywords->OnInitialUpdate();
    Links->OnInitialUpdate();
}

// Meant to be called once the frame is built. For a maximized window the geometry set in the
// constructor remains the one it is restored to.
void CMainFrame::ShowAsStored() {
    const CFramePlacement placement = CFramePlacement::Load(Profile, DesktopRect());
    if (placement.Maximized) {
        showMaximized();
        return;
    }
    // The window has to be shown before its frame can be measured below.
    showNormal();
    // The window manager puts its title bar above the rectangle asked for, and the window does
    // not shrink below what its contents need: the frame as a whole goes onto the screen.
    const QRect available = AvailableRect(geometry());
    const QRect frame = frameGeometry();
    const QRect fitted = CFramePlacement::FitInto(frame, available);
    if (fitted != frame) {
        // resize() counts the contents without the frame, so only the difference is taken off: a
        // frame of 900 fitted into 860 makes contents of 860 into 820. move() places the frame's
        // corner, so the fitted one can be used as it is.
        resize(size() - (frame.size() - fitted.size()));
        move(fitted.topLeft());
    }
}

void CMainFrame::StoreSettings() {
    // A width the user dragged is found here, since the splitter writes it into the cell on
    // release.
    CFramePlacement::StoreKeywordViewWidth(Profile, GridSplitter->GetCellSize(1, 0).width());
    // For a maximized window this is the rectangle it returns to; where none is known, the present
    // one is stored.
    const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
    CFramePlacement::Store(Profile, isMaximized(), isMinimized(), normal);
}

// canClose may refuse the closing; closing runs after it agreed and before the settings are
// stored. Either may be empty.
void CMainFrame::SetCloseHandlers(std::function<bool()> canClose, std::function<void()> closing) {
    CanClose = std::move(canClose);
    Closing = std::move(closing);
}

namespace {

// The first local file a drag carries; empty when it carries none.
QString DroppedFile(const QMimeData* data) {
    if (data == nullptr) {
        return {};
    }
    // Further files in the same drag are ignored, and so are links that are not local.
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) {
            return url.toLocalFile();
        }
    }
    return {};
}

} // namespace

void CMainFrame::SetFileDropHandler(std::function<void(const QString&)> handler) {
    FileDropped = std::move(handler);
    // An empty handler switches drops off again.
    setAcceptDrops(static_cast<bool>(FileDropped));
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (FileDropped && !DroppedFile(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void CMainFrame::dragMoveEvent(QDragMoveEvent* event) {
    if (FileDropped && !DroppedFile(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void CMainFrame::dropEvent(QDropEvent* event) {
    const QString path = DroppedFile(event->mimeData());
    if (!FileDropped || path.isEmpty()) {
        return;
    }
    event->acceptProposedAction();
    // The Import dialog is modal: it opens once the drag source has its answer.
    QTimer::singleShot(0, this, [this, path] {
        // Asked again, because the handler may have been taken away between the drop and this
        // call. Should the frame be destroyed in between, the timer does not fire, as the frame is
        // its context.
        if (FileDropped) {
            FileDropped(path);
        }
    });
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // Once a close has gone through, a further close event neither asks again nor stores the
    // settings twice.
    if (Closed) {
        event->accept();
        return;
    }
    // The question comes before anything is changed, so a refused close leaves the window as it
    // was, and a later one asks anew.
    if (CanClose && !CanClose()) {
        event->ignore();
        return;
    }
    if (Closing) {
        Closing();
    }
    StoreSettings();
    Closed = true;
    event->accept();
}

CCommandTarget* CMainFrame::PaneTarget() const {
    // Null when no pane has been active yet or when the active one takes no commands.
    return dynamic_cast<CCommandTarget*>(Active.data());
}

// The order is active pane, document, frame, application. The first that handles the id gets it
// even when it has the command disabled; the search does not go on. Save thus ends at the
// document's commands unless the active pane handles it, and is greyed there.
CCommandTarget* CMainFrame::RouteOf(int id) const {
    if (CCommandTarget* pane = PaneTarget(); pane != nullptr && pane->HandlesCommand(id)) {
        return pane;
    }
    if (DocCommands->HandlesCommand(id)) {
        return DocCommands.get();
    }
    if (HandlesCommand(id)) {
        // Looking up the route changes nothing, but the target it returns is there to run
        // commands, which needs a frame that is not const.
        return const_cast<CMainFrame*>(this);
    }
    if (Application != nullptr && Application->HandlesCommand(id)) {
        return Application;
    }
    return nullptr;
}

void CMainFrame::RunCommand(int id) {
    CCommandTarget* target = RouteOf(id);
    // Asked afresh, because the action's own state dates from the last update and may be out of
    // date when a key triggers it.
    if (target != nullptr && target->IsCommandEnabled(id)) {
        target->OnCommand(id);
    }
    UpdateTimer.start();
}

void CMainFrame::UpdateCommandUI() {
    for (const auto& [id, action] : Actions) {
        // A command nobody handles is shown disabled.
        const CCommandTarget* target = RouteOf(id);
        action->setEnabled(target != nullptr && target->IsCommandEnabled(id));
    }
    // isHidden tells only of the bar's own hiding; isVisible would also be false while the frame
    // around it is not shown.
    Action(ToggleToolbar)->setChecked(!Tools->isHidden());
    Action(ToggleStatusBar)->setChecked(!statusBar()->isHidden());
}

CEditPrompts& CMainFrame::EditPrompts() {
    // Prompts set from elsewhere take precedence. The frame's own are created on first use and
    // then kept.
    if (EditPromptsInUse != nullptr) {
        return *EditPromptsInUse;
    }
    if (!Dialogs) {
        Dialogs = std::make_unique<CQtEditPrompts>(Document, *this);
    }
    return *Dialogs;
}

void CMainFrame::SetActivePane(QWidget* pane) {
    if (pane == TabBar || pane == Keywords || pane == Links) {
        Active = pane;
        // The keys go where the commands go. Otherwise the pane that had the focus takes it
        // back when a dialog closes (New Link, Locate's choice), and becomes active again
        // under a selection the user sees in the other pane.
        if (!pane->isAncestorOf(QApplication::focusWidget()) && !pane->hasFocus()) {
            pane->setFocus(Qt::OtherFocusReason);
        }
        UpdateTimer.start();
    }
}

void CMainFrame::OnFocusChanged(QWidget*, QWidget* now) {
    // Climbs from the focused widget to the pane that contains it. Focus that goes to nothing or
    // outside the panes leaves the last pane active, so a menu or toolbar command still reaches
    // it.
    for (QWidget* widget = now; widget != nullptr && widget != this;
         widget = widget->parentWidget()) {
        if (widget == TabBar || widget == Keywords || widget == Links) {
            SetActivePane(widget);
            return;
        }
    }
}

void CMainFrame::PopupContextMenu(int menuId, const QPoint& globalPosition) {
    // Done at once rather than by the timer, since the menu opens before control returns to the
    // event loop that would fire it.
    UpdateCommandUI();
    QMenu menu(this);
    for (const int id : CCommandTable::ContextMenu(menuId)) {
        if (id == 0) {
            menu.addSeparator();
        } else {
            // The actions belong to the frame and are only lent to this menu, which is gone once
            // exec returns.
            menu.addAction(Action(id));
        }
    }
    menu.exec(globalPosition);
}

void CMainFrame::OnUpdate(CDocumentView*, EHint, const CHintObject&) {
    // The kind of change does not matter: every notice leads to the same full update.
    UpdateTimer.start();
}

bool CMainFrame::HandlesCommand(int id) const {
    return id == Exit || id == ToggleToolbar || id == ToggleStatusBar;
}

bool CMainFrame::IsCommandEnabled(int) const {
    return true;
}

void CMainFrame::OnCommand(int id) {
    switch (id) {
    case Exit:
        close();
        break;
    case ToggleToolbar:
        // A hidden bar is shown and a shown one hidden, by the same test that sets the check mark
        // in UpdateCommandUI.
        Tools->setVisible(Tools->isHidden());
        break;
    case ToggleStatusBar:
        statusBar()->setVisible(statusBar()->isHidden());
        break;
    default:
        break;
    }
    UpdateCommandUI();
}

void CMainFrame::ComeForward() {
    if (isMinimized()) {
        // Only the minimized bit is cleared, so a window that was maximized before comes back
        // maximized.
        setWindowState(windowState() & ~Qt::WindowMinimized);
        show();
    }
    raise();
    activateWindow();
    // Raised after the frame: otherwise an open modal dialog could end up behind the window whose
    // input it blocks.
    if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal != this) {
        modal->raise();
        modal->activateWindow();
    }
}

} // namespace qv
