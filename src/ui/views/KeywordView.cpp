/*
 * Fills the left pane from the document's records and turns clicks, keys, commands and drags on
 * its items into selections or edits. Activating an item tells the document first, then makes the
 * item's children again from the document's lists; hints come back through OnUpdate, which
 * rebuilds the pane or selects in it. Items hold bare pointers to keyword records that the view
 * never frees, so the items of removed records must go at once. Root and RecycleBin point into the
 * tree and are null in the flat lists. Editing, dropping and finding a stored selection are left
 * to helpers that work on this view.
 */
#include "ui/views/KeywordView.h"

#include "core/collection/Keyword.h"
#include "core/collection/LetterTable.h"
#include "core/collection/StringTable.h"
#include "core/collection/TextCompare.h"
#include "core/document/NamePath.h"
#include "core/document/QuorvantileDoc.h"
#include "core/document/SearchRules.h"
#include "core/platform/Prompts.h"
#include "ui/hyperview/UiText.h"
#include "ui/views/CommandIds.h"
#include "ui/views/KeywordDrops.h"
#include "ui/views/KeywordEdits.h"
#include "ui/views/KeywordSelector.h"
#include "ui/views/KeywordSheetFlow.h"
#include "ui/views/PaneHost.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <unordered_set>

namespace qv {

namespace {

using namespace CommandId;

constexpr ColorRef White = 0xFFFFFF;
constexpr ColorRef RecycleBinText = 0xF0F0F0;
constexpr ColorRef Hover = 0x88E8FF;
constexpr ColorRef SelectedText = 0x20DEFF;
constexpr ColorRef CutText = 0x606060;
// The gap separates groups of siblings and sets off the Recycle Bin. The tree uses the smaller
// margin, the letter list and the search results the larger one.
constexpr int GroupGap = 6;
constexpr int TreeMargin = 5;
constexpr int ListMargin = 11;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Tells whether siblings of this kind are sorted and spaced by Grouping. Deleted categories count
// only when they have a parent, so the top level of the Recycle Bin is sorted by text alone. For
// ValueDeleted this reads the record, so it must not be called with one that is already destroyed.
bool GroupedValue(int value, const CKeyword* keyword) {
    return value == CKeywordView::ValueKeyword || value == CKeywordView::ValueSubName ||
           (value == CKeywordView::ValueDeleted && keyword != nullptr &&
            keyword->Parent != nullptr);
}

} // namespace

CKeywordView::CKeywordView(CQuorvantileDoc& document, CPaneHost& host, QWidget* parent)
    : CHyperTreeView(parent), Document(document), Host(host),
      Drops(std::make_unique<CKeywordDrops>(*this, document)) {
    setObjectName(QStringLiteral("KeywordView"));
    SetBackgroundColor(BackgroundColor);
    SetItemSpacing(1);
    SetTopMargin(14);
    SetLeftMargin(TreeMargin);
    setFrameShape(QFrame::NoFrame);
    viewport()->setAcceptDrops(true);
    // Registering comes last, so that hints find a view that is set up. The destructor takes the
    // view out again, which means the document must outlive it.
    Document.AddView(*this);
}

CKeywordView::~CKeywordView() {
    Document.RemoveView(*this);
}

// Null has two meanings here: no item at all, or an item without a record, which is the root or
// the Recycle Bin. Callers that must tell these apart compare the item itself. The cast holds
// because the items are created with a CKeyword pointer or null as their data.
CKeyword* CKeywordView::KeywordOf(const CHyperTreeItem* item) {
    return item != nullptr ? static_cast<CKeyword*>(item->Data) : nullptr;
}

bool CKeywordView::IsHierarchical() const {
    return Document.CurrentSelection().Hierarchical;
}

// Goes by the document's selection, not by the focused item, so it is true for the Recycle Bin
// itself and for a deleted category selected in it.
bool CKeywordView::RecycleBinShown() const {
    const CSelection& selection = Document.CurrentSelection();
    return selection.Hierarchical && selection.RecycleBin;
}

void CKeywordView::OnFirstUpdate() {
    RestoreState();
    Host.SetActivePane(this);
}

// ---- item content ----

void CKeywordView::FillRoot() {
    SetIndent(8);
    SetBold(true);
    SetTextColor(White);
    SetBkColor(BackgroundColor);
    SetSelBkColor(BackgroundColor);
    SetHoverColor(Hover);
    SetSelTextColor(SelectedText);
    AddLink(UiText(ids::Categories), 0, QString(), nullptr, kFlagFocus);
    ExtendItem(2);
}

void CKeywordView::FillKeywordItem(const QString& text, bool recycleBin) {
    SetBold(recycleBin);
    SetTextColor(recycleBin ? RecycleBinText : White);
    SetBkColor(BackgroundColor);
    SetSelBkColor(BackgroundColor);
    SetHoverColor(Hover);
    SetSelTextColor(SelectedText);
    SetCutColor(CutText);
    // The strip is set 3 lower and the move is then taken back, so the link text after it keeps
    // its own height.
    MoveBy(0, 3);
    AddImageStrip(199, 3, SHyperStripCells{0, 1, 0, 0, 2, 0}, 0);
    MoveBy(0, -3);
    SetIndent(7);
    AddLink(text, 0, QString(), nullptr, kFlagFocus);
}

// The text is used twice: as the item's own text, which sorting and name paths read, and as the
// link that is shown. FillKeywordItem is given no item, so it has to follow the AddItem call
// directly.
CHyperTreeItem* CKeywordView::AddKeywordItem(CKeyword* keyword, const QString& text, int value) {
    CHyperTreeItem* item = AddItem(keyword, text, value);
    FillKeywordItem(text, value == ValueRecycleBin);
    return item;
}

// ---- sibling order ----

bool CKeywordView::CompareItems(void* oldData, const QString& oldText, int oldValue, void* newData,
                                const QString& newText, int newValue) {
    // The result is true when the existing item belongs after the new one.
    if (oldValue == ValueRecycleBin) {
        return true; // the Recycle Bin stays last
    }
    // Equal texts give false, so an existing item is not sorted behind a new one of the same name.
    const auto after = [&] {
        return CompareCollate(oldText.toStdString(), newText.toStdString()) > 0;
    };
    const auto* oldKeyword = static_cast<const CKeyword*>(oldData);
    const auto* newKeyword = static_cast<const CKeyword*>(newData);
    // Grouping counts only between items of the same kind that both have a record; other pairs
    // fall through to the comparison by text.
    if (GroupedValue(oldValue, oldKeyword) && newValue == oldValue && oldKeyword != nullptr &&
        newKeyword != nullptr) {
        // Higher groupings come first: with 1 on the existing item and 3 on the new one, 1 < 3 is
        // true and the new item goes in front.
        if (oldKeyword->Grouping != newKeyword->Grouping) {
            return oldKeyword->Grouping < newKeyword->Grouping;
        }
        return after();
    }
    // A Recycle Bin being added gets false against each sibling, so it goes behind them even where
    // its text would sort earlier.
    return newValue != ValueRecycleBin && after();
}

int CKeywordView::GetItemSpacing(void* previousData, int previousValue, void* itemData,
                                 int value) const {
    if (previousValue == ValueRecycleBin || value == ValueRecycleBin) {
        return GroupGap;
    }
    // This test must stay ahead of the reads below. While RemoveKeywordItems runs, these records
    // may already be destroyed, and reading Grouping or Parent would touch freed memory.
    if (Removing.contains(previousData) || Removing.contains(itemData)) {
        return 0;
    }
    const auto* previous = static_cast<const CKeyword*>(previousData);
    const auto* keyword = static_cast<const CKeyword*>(itemData);
    // Siblings with the groupings 2, 2, 1 get no gap between the first two and a gap of 6 before
    // the third.
    if (previousValue == value && GroupedValue(value, keyword) && previous != nullptr &&
        keyword != nullptr && previous->Grouping != keyword->Grouping) {
        return GroupGap;
    }
    return 0;
}

// Works in three steps: mark the removed records, collect the topmost item of each doomed branch,
// then delete those items. The set stays filled during the deletions because GetItemSpacing
// consults it.
void CKeywordView::RemoveKeywordItems(const std::vector<const CKeyword*>& removed) {
    Removing.insert(removed.begin(), removed.end());
    // The root and the Recycle Bin have null data, so a null in the list must not count as a
    // removed record.
    Removing.erase(nullptr);
    // Every record below a doomed item may be gone as well (a branch sent to the Recycle Bin
    // is destroyed as a whole), so the whole branch counts as removing.
    std::vector<CHyperTreeItem*> doomed;
    // The lambda is handed to itself as an argument because it has no other way to recurse.
    const auto markBranch = [&](const auto& self, const CHyperTreeItemList& list) -> void {
        for (const auto& item : list) {
            if (item->Data != nullptr) {
                Removing.insert(item->Data);
            }
            self(self, item->Children);
        }
    };
    // The walk does not collect below a doomed item, since its children go with it; collecting
    // them too would leave pointers to items already deleted. Several items may share one record,
    // as a name and its synonyms do in a letter list, and each is found.
    const auto collect = [&](const auto& self, const CHyperTreeItemList& list) -> void {
        for (const auto& item : list) {
            if (item->Data != nullptr && Removing.contains(item->Data)) {
                doomed.push_back(item.get());
                markBranch(markBranch, item->Children);
            } else {
                self(self, item->Children);
            }
        }
    };
    collect(collect, Items());
    // Deleting waits until the walk is over because it changes the lists the walk goes through.
    for (CHyperTreeItem* item : doomed) {
        DeleteItem(item);
    }
    // An address left in the set could later belong to a new record, which would then be taken for
    // a removed one.
    Removing.clear();
}

// ---- building ----

void CKeywordView::BuildTree(bool restoring) {
    // Both pointers are cleared before the items they point to are deleted, so nothing that runs
    // in between can follow them.
    Root = nullptr;
    RecycleBin = nullptr;
    SetLeftMargin(TreeMargin);
    DeleteAllItems();
    // Root must be set before Expand below, because Refill compares against it to decide whether
    // to add the Recycle Bin. The item's own text is the fixed "Root"; the caption on screen comes
    // from FillRoot.
    Root = AddItem(nullptr, QStringLiteral("Root"), ValueRoot);
    FillRoot();
    UpdateScrollSizes();
    Expand(*Root);
    // When restoring, the stored selection is still needed to find its item again, so it is left
    // alone.
    if (!restoring) {
        Document.ClearSelection(this);
    }
}

void CKeywordView::Expand(CHyperTreeItem& item) {
    // One branch open per level: the siblings close first.
    CollapseChildren(item.Parent);
    Refill(item);
}

void CKeywordView::Refill(CHyperTreeItem& item) {
    BeginChildren(&item);
    const CKeyword* parent = KeywordOf(&item);
    // The item's kind picks the list and its record picks the level. The root and the Recycle Bin
    // both have a null record, so the same test on Parent finds the top-level categories of either
    // list.
    if (item.Value == ValueRecycleBin || item.Value == ValueDeleted) {
        for (CKeyword* keyword : Document.DeletedKeywords()) {
            if (keyword->Parent == parent) {
                AddKeywordItem(keyword, Q(keyword->Name), ValueDeleted);
            }
        }
    } else {
        for (CKeyword* keyword : Document.Keywords()) {
            if (keyword->Parent == parent) {
                AddKeywordItem(keyword, Q(keyword->Name), ValueKeyword);
            }
        }
        // Each refill of the root makes a new Recycle Bin item, so the pointer has to be set again
        // here.
        if (&item == Root) {
            RecycleBin = AddKeywordItem(nullptr, UiText(ids::RecycleBin), ValueRecycleBin);
        }
    }
    EndChildren();
}

void CKeywordView::BuildLetterList(char letter, bool restoring) {
    Root = nullptr;
    RecycleBin = nullptr;
    SetLeftMargin(ListMargin);
    DeleteAllItems();
    for (const CKeywordName& name :
         NamesUnderLetter(Document.Keywords(), Document.LetterTable(), letter)) {
        AddKeywordItem(name.Keyword, Q(name.Text), ValueName);
    }
    UpdateScrollSizes();
    if (!restoring) {
        Document.ClearSelection(this);
    }
}

// Unlike the other two builders this never clears the document's selection, so it needs no
// restoring flag.
void CKeywordView::ShowSearchResults(const std::string& term) {
    Root = nullptr;
    RecycleBin = nullptr;
    SetLeftMargin(ListMargin);
    DeleteAllItems();
    const CSearchRules rules(term, Document.SearchSettings());
    for (const CSearchRules::CFoundName& found : rules.FindNames(Document)) {
        AddKeywordItem(found.Keyword, Q(found.Text), ValueName);
    }
    UpdateScrollSizes();
}

std::vector<std::string> CKeywordView::NamePathOf(const CHyperTreeItem& item) {
    std::vector<std::string> path;
    for (const CHyperTreeItem* walk = &item; walk != nullptr; walk = walk->Parent) {
        path.push_back(walk->Text.toStdString());
    }
    // The walk goes upwards, so "Jazz" below "Music" is collected as Jazz, Music and turned round
    // to Music, Jazz.
    std::reverse(path.begin(), path.end());
    return path;
}

// With duplicate texts the first sibling wins.
CHyperTreeItem* CKeywordView::ChildWithText(const CHyperTreeItemList& siblings,
                                            const QString& text) {
    for (const auto& item : siblings) {
        if (item->Text == text) {
            return item.get();
        }
    }
    return nullptr;
}

void CKeywordView::ExpandByName(CHyperTreeItem& item, const std::vector<std::string>& path,
                                const CKeywordList& keywords) {
    CollapseChildren(item.Parent);
    BeginChildren(&item);
    // One match gives ValueSubName children, which sort and space by grouping. With none or
    // several they are ValueName items, sorted by text alone.
    const bool single = keywords.GetCount() == 1;
    for (CKeyword* branch : NamePathBranches(Document.Keywords(), path, single)) {
        AddKeywordItem(branch, Q(branch->Name), single ? ValueSubName : ValueName);
    }
    EndChildren();
}

// ---- activating and selecting ----

void CKeywordView::Activate(CHyperTreeItem& item, bool notify) {
    // With notify false the branch opens without the document being told.
    if (IsHierarchical()) {
        if (item.Value == ValueRoot) {
            // The root only closes its open branches here; its own children are not listed again.
            // EditNewKeyword depends on knowing this.
            CollapseChildren(&item);
            if (notify) {
                Document.SelectKeyword(this, nullptr, true, false, true);
            }
        } else if (item.Value == ValueRecycleBin || item.Value == ValueDeleted) {
            if (notify) {
                // For the Recycle Bin itself the keyword is null, as it is for the root; the two
                // flags after it tell the document which one is meant.
                Document.SelectKeyword(this, KeywordOf(&item), false, true, true);
            }
            Expand(item);
        } else if (CKeyword* keyword = KeywordOf(&item)) {
            if (notify) {
                Document.SelectKeyword(this, keyword, false, false, true);
            }
            Expand(item);
        }
        return;
    }
    // In the flat modes the categories are looked up by the texts along the path and not by the
    // item's record, because one name can belong to several categories. The lookup runs even
    // without notify, since ExpandByName needs its result.
    const std::vector<std::string> path = NamePathOf(item);
    CKeywordList keywords;
    Document.FindKeywordsByNamePath(path, keywords);
    if (notify) {
        Document.SelectNames(this, path, keywords, true);
    }
    ExpandByName(item, path, keywords);
}

void CKeywordView::OnLinkClicked(int, const QString&, void*, CHyperTreeItem* item) {
    if (item != nullptr) {
        Activate(*item, true);
    }
}

// Clicking the item that already has the focus does nothing, so a right click on it does not
// rebuild its children.
void CKeywordView::ClickItem(CHyperTreeItem* item) {
    if (item == nullptr || item == FocusItem()) {
        return;
    }
    ActivateItem(*item);
}

void CKeywordView::ActivateItem(CHyperTreeItem& item) {
    Activate(item, true);
    SelectItem(&item);
}

void CKeywordView::RestoreState() {
    Selector().RestoreState();
}

void CKeywordView::LocateKeyword() {
    Selector().LocateKeyword();
}

// A new helper is made for each call, so it keeps no state from one call to the next.
CKeywordSelector CKeywordView::Selector() {
    return CKeywordSelector(*this, Document);
}

// ---- document notifications ----

void CKeywordView::OnUpdate(CDocumentView*, EHint hint, const CHintObject& object) {
    // The hint only says what happened. Mode, letter and search text are read from the selection,
    // which must be up to date before the hint is sent.
    const CSelection& selection = Document.CurrentSelection();
    switch (hint) {
    case EHint::ModeChanged:
        if (selection.Hierarchical) {
            BuildTree(false);
        } else {
            BuildLetterList(selection.Letter, false);
        }
        break;
    case EHint::KeywordSelectionChanged:
        Selector().SelectStored();
        break;
    case EHint::SearchStarted:
        ShowSearchResults(selection.SearchText);
        break;
    case EHint::NewKeyword:
        OnNewKeyword();
        break;
    case EHint::PasteKeyword:
        PasteKeyword();
        break;
    case EHint::RecordsRemoved:
        OnRecordsRemoved(object);
        break;
    case EHint::ClipboardChanged:
        // This only takes the cut mark away. As long as the clipboard holds a cut category, the
        // marked item stays as it is.
        if (Document.ClipboardKeyword() == nullptr || !Document.IsClipboardKeywordCut()) {
            SetCutItem(nullptr);
        }
        break;
    case EHint::ShowSelection:
        RestoreState();
        break;
    case EHint::RecycleBinEmptied:
        // Only the tree has a Recycle Bin item, so the mode is switched first and the pointer
        // tested afterwards.
        if (!IsHierarchical()) {
            Document.SetMode(nullptr, true, ' ', true);
        }
        if (RecycleBin != nullptr) {
            Activate(*RecycleBin, true);
            SelectItem(RecycleBin);
        }
        Host.SetActivePane(this);
        break;
    default:
        break;
    }
}

void CKeywordView::OnScrolled() {
    const QPoint position = ScrollPosition();
    Document.SetKeywordScrollPos(CScrollPos{position.x(), position.y()});
}

// ---- commands ----

bool CKeywordView::HandlesCommand(int id) const {
    switch (id) {
    case Properties:
    case Delete:
    case Cut:
    case Copy:
    case Locate:
    case OpenItem:
        return true;
    default:
        return false;
    }
}

bool CKeywordView::IsCommandEnabled(int id) const {
    const CHyperTreeItem* item = FocusItem();
    // Outside the tree an item stands for the categories its names select; an item that
    // selects none (a stale focus in a letter list or the results) has nothing to act on.
    if (!IsHierarchical() && id != OpenItem && Document.CurrentSelection().Keywords.IsEmpty()) {
        return false;
    }
    // With a deleted category in focus, Delete and Cut stay available while Properties, Copy and
    // Locate do not. In the flat modes Root and RecycleBin are null, so comparing with them
    // excludes no item.
    switch (id) {
    case Properties:
    case Copy:
        return item != nullptr && item != Root && !RecycleBinShown();
    case Delete:
    case Cut:
        return item != nullptr && item != Root && item != RecycleBin;
    case Locate:
        return KeywordOf(item) != nullptr && !RecycleBinShown();
    case OpenItem:
        return item != nullptr;
    default:
        return false;
    }
}

bool CKeywordView::EnsureHierarchical() {
    if (IsHierarchical()) {
        return true;
    }
    if (FocusItem() == nullptr) {
        return false;
    }
    CMessage message;
    message.Text = std::string(LoadString(ids::HierarchicalModeActivated));
    message.Buttons = EButtons::OkCancel;
    message.Icon = EIcon::Information;
    message.HelpId = ids::HierarchicalModeActivated;
    if (Document.Prompts().ShowMessage(message) != EAnswer::Ok) {
        return false;
    }
    // Locating replaces the items of the flat list, so callers must fetch the focused item again.
    // The mode is checked once more because success is not taken for granted.
    LocateKeyword();
    return IsHierarchical();
}

void CKeywordView::OnCommand(int id) {
    if (!IsCommandEnabled(id)) {
        return;
    }
    // Locate and OpenItem work in either mode, so they are handled before the prompt to switch.
    if (id == Locate) {
        LocateKeyword();
        return;
    }
    if (id == OpenItem) {
        if (CHyperTreeItem* item = FocusItem()) {
            Activate(*item, true);
            SelectItem(item);
        }
        return;
    }
    if (!EnsureHierarchical()) {
        return;
    }
    // Fetched only now, because an item taken before EnsureHierarchical could belong to the list
    // it replaced.
    CHyperTreeItem* item = FocusItem();
    if (item == nullptr) {
        return;
    }
    switch (id) {
    case Properties:
        // The check at the top was made for the item focused before a possible switch of mode, so
        // the rules are applied again to the present one.
        if (KeywordOf(item) != nullptr && !RecycleBinShown()) {
            EditProperties(*item);
        }
        break;
    case Delete:
        Edits().Delete(KeywordOf(item));
        break;
    case Cut:
        Edits().Cut(*item);
        break;
    case Copy:
        Edits().Copy(*item);
        break;
    default:
        break;
    }
}

void CKeywordView::OnNewKeyword() {
    if (!EnsureHierarchical()) {
        return;
    }
    CHyperTreeItem* item = FocusItem();
    // The root is allowed: its null record makes the new category a top-level one. This is reached
    // through a hint and not through OnCommand, so it does its own checks.
    if (item == nullptr || RecycleBinShown()) {
        return;
    }
    EditNewKeyword(*item);
}

void CKeywordView::EditProperties(CHyperTreeItem& item) {
    CKeyword* keyword = KeywordOf(&item);
    if (keyword == nullptr) {
        return;
    }
    // The edit changes the record in place, so the old name has to be copied beforehand to notice
    // a renaming.
    const std::string before = keyword->Name;
    if (!EditKeywordProperties(this, Document, *keyword)) {
        return;
    }
    // The item shows the new name and moves to where its name and grouping sort it.
    ClearItem(&item);
    FillKeywordItem(Q(keyword->Name), false);
    UpdateItem(keyword, Q(keyword->Name), ValueKeyword);
    // A change of grouping alone moves the item in this pane but sends no rename hint.
    if (keyword->Name != before) {
        Document.UpdateAllViews(this, EHint::KeywordRenamed, CHintObject{keyword, nullptr});
    }
}

void CKeywordView::EditNewKeyword(CHyperTreeItem& item) {
    if (EnterNewKeyword(this, Document, KeywordOf(&item)) == nullptr) {
        return;
    }
    // Opening the item again lists its children with the new one in its place.
    if (&item == Root) {
        // Activate does not list the root's children, so without this a new top-level category
        // would not appear. For other items Activate does the listing itself.
        Expand(item);
    }
    Activate(item, true);
    SelectItem(&item);
}

CKeywordEdits CKeywordView::Edits() {
    return CKeywordEdits(*this, Document, Host.EditPrompts());
}

// The Recycle Bin is ruled out before the prompt, so nobody is asked to switch modes for a paste
// that would be refused anyway.
void CKeywordView::PasteKeyword() {
    // Paste works in the tree; in another mode it asks first, as the other commands do.
    if (Document.CurrentSelection().RecycleBin || !EnsureHierarchical()) {
        return;
    }
    if (CHyperTreeItem* item = FocusItem()) {
        Edits().Paste(*item);
    }
}

void CKeywordView::OnRecordsRemoved(const CHintObject& object) {
    if (object.RemovedKeywords != nullptr) {
        RemoveKeywordItems(*object.RemovedKeywords);
    }
}

// ---- drag and drop ----

bool CKeywordView::OnBeginDrag(unsigned& format, int& allowedEffects) {
    return Drops->BeginDrag(format, allowedEffects);
}

bool CKeywordView::CanDropOnItem(CHyperTreeItem* item, unsigned format, int& effects) {
    return Drops->CanDropOnItem(item, format, effects);
}

void CKeywordView::OnDragTargetDrop() {
    Drops->TargetDrop();
}

bool CKeywordView::OnDropMove(CHyperView& target) {
    return Drops->DropMove(target);
}

bool CKeywordView::OnDropCopy(CHyperView& target) {
    return Drops->DropCopy(target);
}

void CKeywordView::OnEndDrag() {
    Drops->EndDrag();
}

// Drags from other programs arrive as Qt events and go straight to the drop helper; the base class
// does not see them. The pane's own drags use the toolkit hooks above.
void CKeywordView::dragEnterEvent(QDragEnterEvent* event) {
    Drops->OutsideDragEnter(*event);
}

void CKeywordView::dragMoveEvent(QDragMoveEvent* event) {
    Drops->OutsideDragMove(*event);
}

void CKeywordView::dropEvent(QDropEvent* event) {
    Drops->OutsideDrop(*event);
}

// ---- input ----

void CKeywordView::mousePressEvent(QMouseEvent* event) {
    Host.SetActivePane(this);
    // A right click acts on what it points at: that item becomes the current one before its
    // menu opens (and before a right-button drag of it can start).
    if (event->button() == Qt::RightButton && !DragSource().IsDragging()) {
        // Only the height in the document counts, so a click beside the text still hits its item.
        // ClickItem ignores a miss.
        ClickItem(HitTestItem(ClientToDoc(event->position().toPoint()).y()));
    }
    CHyperTreeView::mousePressEvent(event);
}

void CKeywordView::mouseReleaseEvent(QMouseEvent* event) {
    // Read before the base class handles the release, which may end the drag. Asked afterwards,
    // the end of a right-button drag could look like a plain click and open the menu.
    const bool dragging = DragSource().IsDragging();
    CHyperTreeView::mouseReleaseEvent(event);
    if (event->button() == Qt::RightButton && !dragging && FocusItem() != nullptr) {
        const bool bin = IsHierarchical() && FocusItem() == RecycleBin;
        Host.PopupContextMenu(bin ? 162 : 161, event->globalPosition().toPoint());
    }
}

void CKeywordView::mouseDoubleClickEvent(QMouseEvent* event) {
    // In the flat modes this leads to the prompt to switch to the tree before the properties open.
    // Where Properties is disabled, the base class gets the double click.
    if (event->button() == Qt::LeftButton && IsCommandEnabled(Properties)) {
        OnCommand(Properties);
        return;
    }
    CHyperTreeView::mouseDoubleClickEvent(event);
}

void CKeywordView::keyPressEvent(QKeyEvent* event) {
    // While a drag holds the mouse, Escape leaves the clipboard alone. The key is passed on in
    // either case.
    if (event->key() == Qt::Key_Escape && !DragSource().IsCaptured()) {
        Document.CancelClipboard();
    }
    CHyperTreeView::keyPressEvent(event);
}

void CKeywordView::focusInEvent(QFocusEvent* event) {
    Host.SetActivePane(this);
    CHyperTreeView::focusInEvent(event);
}

} // namespace qv
