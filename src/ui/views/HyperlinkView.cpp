/*
 * Fills the link pane from the document and turns clicks, commands, keys and drags into calls on
 * the document. Changes come in through OnUpdate, which refills the list with Show, or with
 * FullRefresh where the selection, focus and scroll position have to survive. Selection and
 * scrolling go back the other way through ReportSelection and OnScrolled. A row's Data is the
 * CHyperlink it stands for and is null for the header and the "no entries" row, so code that walks
 * the rows tests it first. Editing commands run through a CHyperlinkEdits, which updates the rows
 * itself.
 */
#include "ui/views/HyperlinkView.h"

#include "core/collection/DisplaySettings.h"
#include "core/collection/Keyword.h"
#include "core/collection/LetterTable.h"
#include "core/collection/StringTable.h"
#include "core/collection/TextCompare.h"
#include "core/document/QuorvantileDoc.h"
#include "core/document/RecordOrder.h"
#include "core/document/ShownLinks.h"
#include "core/platform/Prompts.h"
#include "core/platform/Shell.h"
#include "ui/hyperview/HyperFont.h"
#include "ui/hyperview/UiText.h"
#include "ui/views/CommandIds.h"
#include "ui/views/HyperlinkEdits.h"
#include "ui/views/HyperlinkRow.h"
#include "ui/views/LinkMimeData.h"
#include "ui/views/LinkSheetFlow.h"
#include "ui/views/OutsideLinks.h"
#include "ui/views/PaneHost.h"
#include "ui/views/ViewFormats.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QResizeEvent>

#include <algorithm>
#include <unordered_map>

namespace qv {

namespace {

using namespace CommandId;

constexpr ColorRef Black = 0x000000;
constexpr ColorRef White = 0xFFFFFF;
constexpr ColorRef HeaderBackground = 0xFBEDE3;
constexpr int ReflowTimerMs = 100;

// The core's std::string texts are read as UTF-8.
QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

CHyperlinkView::CHyperlinkView(CQuorvantileDoc& document, CPaneHost& host, CShell& shell,
                               QWidget* parent)
    : CHyperListView(parent), Document(document), Host(host), Shell(shell) {
    setObjectName(QStringLiteral("HyperlinkView"));
    SetItemSpacing(8);
    SetMinLayoutWidth(200);
    SetLeftMargin(10);
    SetRightMargin(15);
    SetTopMargin(11);
    SetWholeViewDrop(true);
    EnableSelection(true);
    setFrameShape(QFrame::NoFrame);
    viewport()->setAcceptDrops(true);
    // From here on the document can notify this view, so the list is set up first; the destructor
    // takes the view out again.
    Document.AddView(*this);
}

CHyperlinkView::~CHyperlinkView() {
    Document.RemoveView(*this);
}

// The bin flag counts only in hierarchical mode; outside it the answer is false even if the flag
// is still set.
bool CHyperlinkView::RecycleBinShown() const {
    const CSelection& selection = Document.CurrentSelection();
    return selection.Hierarchical && selection.RecycleBin;
}

// ---- what is shown ----

void CHyperlinkView::OnFirstUpdate() {
    // Goes through FullRefresh rather than Show, so that a selection and scroll position the
    // document already holds appear in the new pane.
    FullRefresh();
}

// Rebuilds the list from what CShownLinks says is to be seen. It neither restores nor reports a
// selection; FullRefresh adds that around it.
void CHyperlinkView::Show() {
    DeleteAllItems();
    // The old header row is gone with the other items, so the pointer must not outlive them;
    // HeaderText goes by it.
    Header = nullptr;
    HeaderTitle.clear();
    NoEntries = false;
    SetLayoutWidth(viewport()->width());

    const CShownLinks shown(Document);
    switch (shown.Header()) {
    case CShownLinks::EHeader::Name:
        AddHeader(Q(shown.HeaderName()));
        break;
    case CShownLinks::EHeader::RecycleBin:
        AddHeader(UiText(ids::RecycleBin));
        break;
    case CShownLinks::EHeader::SearchResults:
        AddHeader(UiText(ids::SearchResults));
        break;
    case CShownLinks::EHeader::None:
        break;
    }
    // The notice is an item with null data, so it never turns up in ShownLinks or SelectedLinks.
    if (shown.NoEntriesFound()) {
        AddItem(nullptr);
        SetFont(8, CHyperSettings::kDefaultFace, 0);
        SetTextColor(Black);
        SetBkColor(White);
        AddText(UiText(ids::NoEntriesFound), 0);
        NoEntries = true;
    }
    AddRows(shown.Links());
    UpdateView();
}

void CHyperlinkView::AddHeader(const QString& text) {
    Header = AddItem(nullptr);
    HeaderTitle = text;
    SetFont(10, QStringLiteral("Verdana"), kFontBold);
    SetTextColor(Black);
    SetBkColor(HeaderBackground);
    MoveBy(-1, 0);
    AddBanner(text, 0, 5);
    MoveBy(1, 0);
}

// Writes the row's lines at once, unlike AddRows. The caller ends the update with EndItemUpdate,
// which lets ShowFiled add many rows and lay them out once.
CHyperListItem* CHyperlinkView::AddRow(CHyperlink& link) {
    CHyperListItem* row = AddItem(&link);
    CHyperlinkRow(*this, Document.DisplaySettings()).Fill(link);
    return row;
}

// Expects the links in display order already. While Presorted is set, CompareItems answers false
// without comparing, so thousands of rows go in without a sort. The rows are deferred: their lines
// are written later by FillItem.
void CHyperlinkView::AddRows(const std::vector<CHyperlink*>& links) {
    Presorted = true;
    for (CHyperlink* link : links) {
        AddDeferredItem(link);
    }
    Presorted = false;
}

// Writes the lines of a row that AddRows only announced. Items without a link got their text when
// they were added and are left alone.
void CHyperlinkView::FillItem(CHyperListItem& item) {
    if (item.Data != nullptr) {
        CHyperlinkRow(*this, Document.DisplaySettings()).Fill(*static_cast<CHyperlink*>(item.Data));
    }
}

// Says whether the new row belongs before the old one, hence the swapped arguments to
// HyperlinkBefore. Null data gives false, so a link is never placed ahead of the header.
bool CHyperlinkView::CompareItems(void* oldData, void* newData) {
    if (Presorted || oldData == nullptr || newData == nullptr) {
        return false;
    }
    return HyperlinkBefore(*static_cast<CHyperlink*>(newData), *static_cast<CHyperlink*>(oldData),
                           Document.DisplaySettings().SortOrder);
}

// Refills the list and puts back what the document remembers: selected links, focus, then scroll
// position.
void CHyperlinkView::FullRefresh() {
    const CSelection& selection = Document.CurrentSelection();
    // These are copies because selection refers to the document's live state, which scrolling
    // during the rebuild can overwrite: OnScrolled is not held back by Restoring.
    const CScrollPos position = selection.HyperlinkScrollPos;
    const CHyperlinkList remembered = selection.Hyperlinks;
    CHyperlink* focus = selection.FocusHyperlink;
    // Keeps OnSelChanged from reporting the emptied and half-restored selection, which would
    // replace the remembered one in the document.
    Restoring = true;
    Show();
    SelectOnly(nullptr);
    SelectAlso(remembered);
    if (CHyperListItem* item = RowOf(focus)) {
        SetFocusItem(item);
    }
    Restoring = false;
    InvalidateAll();
    // One report for the whole rebuild. Remembered links that no longer have a row drop out of the
    // document's selection here.
    ReportSelection();
    // Comes last, when the rows that give the list its height are back.
    ScrollTo(position.x, position.y);
}

// Writes one link's row afresh after its values changed. A link that is not shown has no row, and
// nothing happens.
void CHyperlinkView::RebuildRow(CHyperlink& link) {
    CHyperListItem* item = RowOf(&link);
    if (item == nullptr) {
        return;
    }
    ReplaceItem(item, &link);
    CHyperlinkRow(*this, Document.DisplaySettings()).Fill(link);
    EndItemUpdate();
    UpdateScrollSizes();
}

// ---- queries ----

CHyperListItem* CHyperlinkView::RowOf(const CHyperlink* link) const {
    // The null test matters: header and notice rows carry null data, so a search for null could
    // find one of them.
    return link == nullptr ? nullptr : FindItem(link);
}

// Makes one pass over the rows, so that many links can be looked up without searching the list for
// each. The table holds bare pointers and is good only until rows are added, replaced or deleted.
std::unordered_map<const CHyperlink*, CHyperListItem*> CHyperlinkView::RowsByLink() const {
    std::unordered_map<const CHyperlink*, CHyperListItem*> rows;
    for (const auto& item : Items()) {
        if (item->Data != nullptr) {
            rows.emplace(static_cast<const CHyperlink*>(item->Data), item.get());
        }
    }
    return rows;
}

CHyperlinkList CHyperlinkView::ShownLinks() const {
    CHyperlinkList links;
    for (const auto& item : Items()) {
        if (item->Data != nullptr) {
            links.AddTail(static_cast<CHyperlink*>(item->Data));
        }
    }
    return links;
}

CHyperlinkList CHyperlinkView::SelectedLinks() const {
    CHyperlinkList links;
    for (const CHyperListItem* item : GetSelectedItems()) {
        if (item->Data != nullptr) {
            links.AddTail(static_cast<CHyperlink*>(item->Data));
        }
    }
    return links;
}

QString CHyperlinkView::HeaderText() const {
    return Header != nullptr ? HeaderTitle : QString();
}

// A null link, or one without a row, leaves nothing selected.
void CHyperlinkView::SelectRow(CHyperlink* link) {
    SelectOnly(RowOf(link));
}

void CHyperlinkView::SelectRows(const CHyperlinkList& links) {
    SelectOnly(nullptr);
    SelectAlso(links);
}

// Adds to the selection that is there; SelectRows clears it first. Links without a row are
// skipped.
void CHyperlinkView::SelectAlso(const CHyperlinkList& links) {
    // Thousands of links are selected again after Back: their rows are found in one table.
    const auto rows = RowsByLink();
    std::vector<CHyperListItem*> items;
    for (const CHyperlink* link : links) {
        if (const auto found = rows.find(link); found != rows.end()) {
            items.push_back(found->second);
        }
    }
    // The qualification is needed because the SelectAlso of this class hides the base class's one.
    CHyperListSelectView::SelectAlso(items);
}

// ---- selection and scrolling reported to the document ----

void CHyperlinkView::OnSelChanged() {
    if (!Restoring) {
        ReportSelection();
    }
}

// Sends the selected links and the focused one together. If the focus is on the header or the
// notice, its null data is reported as no focused link.
void CHyperlinkView::ReportSelection() {
    CHyperListItem* focus = FocusItem();
    Document.SelectHyperlinks(this, SelectedLinks(),
                              focus != nullptr ? static_cast<CHyperlink*>(focus->Data) : nullptr);
}

void CHyperlinkView::OnScrolled() {
    const QPoint position = ScrollPosition();
    Document.SetHyperlinkScrollPos(CScrollPos{position.x(), position.y()});
}

// ---- document notifications ----

void CHyperlinkView::OnUpdate(CDocumentView*, EHint hint, const CHintObject& object) {
    switch (hint) {
    // Another category or a new search shows other links, so the list is filled without putting
    // the old selection back.
    case EHint::KeywordSelectionChanged:
    case EHint::SearchStarted:
        Show();
        break;
    case EHint::NewHyperlink:
        OnNewLink();
        break;
    case EHint::HyperlinkAdded:
        OnLinkAdded(object.Hyperlink);
        break;
    case EHint::PasteHyperlinks:
        Edits().Paste();
        break;
    case EHint::ClipboardChanged:
        // Cut marks stay only while the clipboard still holds links that were cut; emptying it or
        // copying something else removes them.
        if (Document.ClipboardHyperlinks().IsEmpty() || !Document.AreClipboardHyperlinksCut()) {
            ClearCutMarks();
        }
        break;
    // The same links largely remain, so their selection and scroll position are kept.
    case EHint::ShowSelection:
    case EHint::KeywordRenamed:
    case EHint::DisplaySettingsChanged:
        FullRefresh();
        break;
    default:
        break;
    }
}

// ---- clicks and opening ----

void CHyperlinkView::OnLinkClicked(int linkId, const QString&, void* linkData,
                                   CHyperListItem* item) {
    switch (linkId) {
    case CHyperlinkRow::LinkName:
        // In the recycle bin a click on the name opens nothing.
        if (!RecycleBinShown() && item != nullptr && item->Data != nullptr) {
            SelectOnly(item);
            OpenLink(*static_cast<CHyperlink*>(item->Data));
        }
        break;
    case CHyperlinkRow::LinkCategory: {
        auto* keyword = static_cast<CKeyword*>(linkData);
        if (keyword == nullptr) {
            break;
        }
        const CSelection& selection = Document.CurrentSelection();
        // In hierarchical mode the click stays in that mode and, if the bin is shown, in the bin.
        // Otherwise the mode is switched first, and only then is the category selected.
        if (selection.Hierarchical) {
            Document.SelectKeyword(nullptr, keyword, false, selection.RecycleBin, true);
        } else {
            Document.SetMode(nullptr, true, ' ', true);
            Document.SelectKeyword(nullptr, keyword, false, false, false);
        }
        break;
    }
    case CHyperlinkRow::LinkRecycleBin:
        Document.SelectKeyword(nullptr, nullptr, false, true, true);
        break;
    default:
        break;
    }
}

void CHyperlinkView::OpenLink(CHyperlink& link) {
    if (link.Address.empty()) {
        return;
    }
    // A call counts once the desktop reports the page opened; by then the view or the link
    // may be gone.
    Shell.OpenAddressThen(link.Address,
                          [view = QPointer<CHyperlinkView>(this), called = &link](bool opened) {
                              // QPointer turns null if the view is destroyed meanwhile. The link
                              // has no such guard, so LinkOpened gets its bare pointer and must
                              // check it before use.
                              if (view != nullptr) {
                                  view->LinkOpened(called, opened);
                              }
                          });
}

void CHyperlinkView::LinkOpened(CHyperlink* link, bool opened) {
    if (!opened) {
        CMessage message;
        message.Text = std::string(LoadString(ids::SiteCannotBeOpened));
        // The message asks to check the address; when the desktop has no program to open any
        // address, that is what the user needs to know.
        if (const std::string reason = Shell.FailureReason(); !reason.empty()) {
            message.Text += "\n\n" + reason;
        }
        message.HelpId = ids::SiteCannotBeOpened;
        Document.Prompts().ShowMessage(message);
        return;
    }
    // Until this test succeeds the pointer may refer to a deleted link and must not be
    // dereferenced.
    if (!Document.Hyperlinks().Contains(link)) {
        return; // deleted while the browser started
    }
    // The call is recorded first, so that both the rebuilt row and the saved collection include
    // it. A failed opening returned earlier and does not count.
    link->RecordCall();
    RebuildRow(*link);
    Document.SaveCollection();
}

// ---- commands ----

bool CHyperlinkView::HandlesCommand(int id) const {
    // Tells only which commands belong to this pane; whether one can run now is for
    // IsCommandEnabled.
    switch (id) {
    case OpenAddress:
    case OpenItem:
    case Properties:
    case Delete:
    case Cut:
    case Copy:
    case Locate:
        return true;
    default:
        return false;
    }
}

// Delete and Cut also work in the recycle bin; the others do not. The two open commands stay
// enabled without a selection, and OnCommand then does nothing.
bool CHyperlinkView::IsCommandEnabled(int id) const {
    const bool selected = !SelectedLinks().IsEmpty();
    switch (id) {
    case OpenAddress:
    case OpenItem:
        return !RecycleBinShown();
    case Delete:
    case Cut:
        return selected;
    case Properties:
    case Copy:
    case Locate:
        return selected && !RecycleBinShown();
    default:
        return false;
    }
}

// The one id serves both as the text's string id and as the help id.
void CHyperlinkView::ShowMessage(int id) {
    CMessage message;
    message.Text = std::string(LoadString(id));
    message.HelpId = id;
    Document.Prompts().ShowMessage(message);
}

void CHyperlinkView::OnCommand(int id) {
    // A copy, because deleting rows changes the selection while the command is still using the
    // list.
    const CHyperlinkList selected = SelectedLinks();
    switch (id) {
    case OpenAddress:
    case OpenItem:
        if (selected.GetCount() == 1) {
            OpenLink(*selected.GetHead());
        } else if (selected.GetCount() > 1) {
            ShowMessage(ids::OpenSeveral);
        }
        break;
    case Properties:
        if (selected.GetCount() == 1) {
            EditProperties(*selected.GetHead());
        } else if (selected.GetCount() > 1) {
            ShowMessage(ids::PropertiesOfSeveral);
        }
        break;
    case Locate:
        if (selected.GetCount() == 1) {
            LocateLink(*selected.GetHead());
        } else if (selected.GetCount() > 1) {
            ShowMessage(ids::LocateSeveral);
        }
        break;
    case Delete:
        Edits().Delete(selected);
        break;
    case Cut:
        Edits().Cut(selected);
        break;
    case Copy:
        Edits().Copy(selected);
        break;
    default:
        break;
    }
}

// Shows the link in the mode that is not current: from hierarchical to the letter of its
// category's name, from there to the category in the hierarchy.
void CHyperlinkView::LocateLink(CHyperlink& link) {
    CKeyword* keyword = link.Keyword;
    const CSelection& selection = Document.CurrentSelection();
    if (selection.Hierarchical) {
        // Without a category name there is no letter to go to, so the pane stays as it is.
        if (keyword == nullptr || keyword->Name.empty()) {
            return;
        }
        std::vector<std::string> names;
        Document.MakeNamePath(*keyword, names);
        CKeywordList keywords;
        Document.FindKeywordsByNamePath(names, keywords);
        Document.SetMode(nullptr, false, LetterOf(Document.LetterTable(), keyword->Name), true);
        Document.SelectNames(nullptr, names, keywords, false);
    } else {
        Document.SetMode(nullptr, true, ' ', true);
        Document.SelectKeyword(nullptr, keyword, keyword == nullptr, false, false);
    }
    // Looked up only now, since changing the selection refills the list and earlier row pointers
    // are gone.
    if (CHyperListItem* item = RowOf(&link)) {
        SelectOnly(item);
    }
    Host.SetActivePane(this);
}

void CHyperlinkView::OnNewLink() {
    if (RecycleBinShown()) {
        return;
    }
    if (CKeyword* keyword = ChooseKeywordForNewLink(Document, this)) {
        EditNewLink(*keyword);
    }
}

void CHyperlinkView::EditProperties(CHyperlink& link) {
    if (EditLinkProperties(this, Document, link)) {
        RebuildRow(link);
    }
}

void CHyperlinkView::EditNewLink(CKeyword& keyword) {
    EnterNewLink(this, Document, keyword);
}

void CHyperlinkView::OnLinkAdded(CHyperlink* link) {
    // Refreshing first gives the link its row. If the current selection does not show it, the
    // selection and the active pane stay as they are.
    FullRefresh();
    if (RowOf(link) != nullptr) {
        SelectRow(link);
        Host.SetActivePane(this);
    }
}

CHyperlinkEdits CHyperlinkView::Edits() {
    return CHyperlinkEdits(*this, Document, Host.EditPrompts());
}

// ---- drag and drop ----

void CHyperlinkView::OnBeginDrag(unsigned& format, int& allowedEffects) {
    format = ViewFormats::Hyperlinks;
    // From the bin links can only be moved; elsewhere the caller's allowed effects stand.
    if (RecycleBinShown()) {
        allowedEffects = kEffectMove;
    }
    // The drag works on this copy until OnEndDrag, whatever happens to the selection on the way.
    // BeginPendingSelection is matched by EndPendingSelection there.
    DraggedLinks = SelectedLinks();
    Document.BeginPendingSelection();
}

bool CHyperlinkView::OnDropMove(CHyperView& target) {
    // The middle argument tells whether the links came back to this pane or went to another one.
    Edits().Drop(DraggedLinks, &target == this, false);
    return true;
}

bool CHyperlinkView::OnDropCopy(CHyperView& target) {
    Edits().Drop(DraggedLinks, &target == this, true);
    return true;
}

// Another program gets the same as from Copy; the links stay where they are.
std::unique_ptr<QMimeData> CHyperlinkView::DataForOtherPrograms() {
    return MakeLinkMimeData(DraggedLinks);
}

void CHyperlinkView::OnEndDrag() {
    DraggedLinks.RemoveAll();
    Document.EndPendingSelection();
}

// The item is ignored, as the whole pane is one drop target. Anything but links is refused, and so
// is a drop while the bin is shown.
bool CHyperlinkView::CanDropOnItem(CHyperListItem*, unsigned format, int& effects) {
    if (format != ViewFormats::Hyperlinks || RecycleBinShown()) {
        return false;
    }
    // Links dropped back on the list they came from can only be copied.
    effects = Document.CurrentSelection().Equals(Document.PendingSelection()) ? kEffectCopy
                                                                              : kEffectsMoveCopy;
    return true;
}

// ---- input ----

void CHyperlinkView::mousePressEvent(QMouseEvent* event) {
    Host.SetActivePane(this);
    CHyperListView::mousePressEvent(event);
}

void CHyperlinkView::mouseReleaseEvent(QMouseEvent* event) {
    // Asked before the base class handles the release, which may end the drag; afterwards a
    // right-button drag could look like a plain click and open the menu.
    const bool dragging = DragSource().IsDragging();
    CHyperListView::mouseReleaseEvent(event);
    if (event->button() == Qt::RightButton && !dragging) {
        // One menu is for selected links, the other for the bare pane.
        const bool withLinks = !Document.CurrentSelection().Hyperlinks.IsEmpty();
        Host.PopupContextMenu(withLinks ? 159 : 160, event->globalPosition().toPoint());
    }
}

void CHyperlinkView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && IsCommandEnabled(Properties)) {
        OnCommand(Properties);
        return;
    }
    CHyperListView::mouseDoubleClickEvent(event);
}

void CHyperlinkView::keyPressEvent(QKeyEvent* event) {
    // While the mouse is captured for a drag, Escape leaves the clipboard alone. The base class
    // gets the key either way.
    if (event->key() == Qt::Key_Escape && !DragSource().IsCaptured()) {
        Document.CancelClipboard();
    }
    CHyperListView::keyPressEvent(event);
}

void CHyperlinkView::focusInEvent(QFocusEvent* event) {
    Host.SetActivePane(this);
    CHyperListView::focusInEvent(event);
}

// A category must be selected because dropEvent files the addresses under the selected ones.
bool CHyperlinkView::TakesOutsideDrop(const QMimeData* mime) const {
    return !RecycleBinShown() && !Document.CurrentSelection().Keywords.IsEmpty() &&
           MayHoldOutsideAddresses(mime);
}

void CHyperlinkView::dragEnterEvent(QDragEnterEvent* event) {
    TakesOutsideDrop(event->mimeData()) ? event->acceptProposedAction() : event->ignore();
}

void CHyperlinkView::dragMoveEvent(QDragMoveEvent* event) {
    TakesOutsideDrop(event->mimeData()) ? event->acceptProposedAction() : event->ignore();
}

void CHyperlinkView::dropEvent(QDropEvent* event) {
    event->acceptProposedAction();
    FileOutsideDrop(this, Document, Document.CurrentSelection().Keywords, *event->mimeData());
}

void CHyperlinkView::resizeEvent(QResizeEvent* event) {
    CHyperListView::resizeEvent(event);
    const int width = viewport()->width();
    // A pane squeezed to nothing keeps its last layout width.
    if (width <= 0) {
        return;
    }
    SetLayoutWidth(width);
    // While the user drags a splitter bar or a frame border, re-flowing every step would
    // lag behind the mouse: wait until the dragging pauses.
    if (QWidget::mouseGrabber() != nullptr) {
        // Starting the timer again restarts it, so the re-flow follows the last step: with resizes
        // at 0, 40 and 80 ms it comes at about 180 ms.
        Timer20.start(ReflowTimerMs, this);
    } else {
        Reflow();
    }
}

void CHyperlinkView::timerEvent(QTimerEvent* event) {
    if (event->timerId() == Timer20.timerId()) {
        // The timer repeats by itself; stopping it gives one re-flow for each pause.
        Timer20.stop();
        Reflow();
        return;
    }
    CHyperListView::timerEvent(event);
}

} // namespace qv
