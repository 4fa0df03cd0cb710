/*
 * Holds the open collection and keeps its name index, clipboard, selection history, drop target
 * and start-up selection in step with it. Methods that change records alter the record lists and
 * the index, drop pointers that no longer fit through ForgetKeywords and ForgetHyperlinks, and end
 * in Changed, which saves when asked. A batch passes false for its steps and saves once at the
 * end. Adding, deleting and restoring records sends no hint, so the caller must tell the views;
 * selection changes and commands go through UpdateAllViews. Saving is refused until a collection
 * has been opened, because PathName is set there.
 */
#include "core/document/QuorvantileDoc.h"

#include "core/document/BranchMap.h"
#include "core/document/CollectionStore.h"
#include "core/document/DocumentIndex.h"
#include "core/document/Forgetting.h"
#include "core/document/NamePath.h"
#include "core/document/RecordTransfers.h"
#include "core/platform/Clock.h"
#include "core/platform/Profile.h"
#include "core/platform/Prompts.h"

#include <algorithm>
#include <unordered_map>

namespace qv {

namespace {

// Converts the Recycle Bin lifespan from days into the unit of Now(): 30 days give 2592000.
constexpr Time SecondsPerDay = 86400;

} // namespace

// The index is created at once, so the other methods use it without a null check. The store may be
// null: opening then fails, and saving and restoring return false.
CQuorvantileDoc::CQuorvantileDoc(CProfile& profile, CPrompts& prompts, CCollectionStore* store)
    : Profile(profile), Prompter(prompts), Store(store), Index(std::make_unique<CDocumentIndex>()),
      Config(std::make_unique<CDocumentSettings>(profile)) {}

// Defined here because destroying the unique_ptr to CDocumentIndex needs the complete type, which
// this file includes.
CQuorvantileDoc::~CQuorvantileDoc() = default;

// ---- loading, saving, closing ----

CLoadResult CQuorvantileDoc::OnOpenDocument() {
    if (Store == nullptr) {
        return {ELoadOutcome::Failed, "There is no collection file to open."};
    }
    // Repair comes first, so Load reads the file in the state Repair left it.
    Store->Repair(Prompter);
    CLoadResult result = Store->Load(Data, Prompter);
    // A first open that fails leaves PathName empty. SaveCollection then refuses, so a file that
    // was not loaded is not overwritten with whatever Data holds.
    if (result.Outcome != ELoadOutcome::Loaded) {
        return result;
    }
    PathName = Store->MainPath();
    // A failure left from an earlier collection would otherwise make OnCloseDocument save this one
    // without need.
    SaveFailed = false;
    AdoptCollection();
    return result;
}

// Rebuilds the working state around the records now in Data, so Data must be filled before the
// call. Both opening a file and restoring a backup end up here. No hint is sent; RestoreBackup
// updates the views itself.
void CQuorvantileDoc::AdoptCollection() {
    // Everything that pointed into the previous collection goes.
    Selection.ResetHistory();
    Clip = CEditClipboard();
    DropKeywords.RemoveAll();
    DropRecycleBin = false;
    // The index holds live records only. Entries in the two Recycle Bin lists are left out, and
    // CheckIndexes relies on that when it compares counts.
    Index->Clear();
    for (CKeyword* keyword : Data.Keywords) {
        Index->AddKeyword(keyword);
    }
    for (CHyperlink* link : Data.Hyperlinks) {
        Index->AddHyperlink(link);
    }
    ApplyStartupSelection(Data, Selection.Replaceable());
}

// Works in the order read, back up, swap, show, save. A failure in the first two steps returns
// false with the collection untouched. The last step returns the result of the save, so false can
// also mean that the backup is in place but could not be written to the file.
bool CQuorvantileDoc::RestoreBackup(const std::string& backupPath) {
    if (Store == nullptr || PathName.empty()) {
        return false;
    }
    // Returns false so that each failure can be told and returned in one statement.
    const auto warn = [this](const std::string& text) {
        (void)Prompter.ShowMessage(CMessage{text, EButtons::Ok, EIcon::Warning, 0});
        return false;
    };
    // Read into a local collection, so a backup that fails halfway leaves Data as it was.
    CCollection restored;
    if (std::string error; !CCollectionBackups::Read(backupPath, restored, error)) {
        return warn("The backup '" + backupPath + "' could not be read (" + error +
                    "). The collection stays as it is.");
    }
    // The collection being replaced is a backup itself first, so a restore can be undone.
    if (const CSaveResult kept = Store->BackUp(Data); !kept) {
        return warn(kept.Error + "\n\nThe collection was not replaced.");
    }
    // A swap instead of an assignment: assigning would destroy the old records at once, while the
    // views still hold pointers to them. The local must therefore live until both updates below
    // have run.
    std::swap(Data, restored);
    AdoptCollection();
    // The views drop their items of the old records (still alive in restored) and show the
    // restored collection from its start-up selection. A tree that is rebuilt clears the
    // selection, so it is taken from the restored collection again after the rebuild.
    UpdateAllViews(nullptr, EHint::ModeChanged);
    ApplyStartupSelection(Data, Selection.Replaceable());
    UpdateAllViews(nullptr, EHint::ShowSelection);
    return SaveCollection();
}

bool CQuorvantileDoc::SaveCollection() {
    if (Store == nullptr || PathName.empty()) {
        return false;
    }
    const CSaveResult result = Store->Save(Data);
    // Remembered so that OnCloseDocument tries again; the next successful save clears it. The
    // early return above leaves the flag as it is, since nothing was attempted.
    SaveFailed = !result;
    if (!result) {
        CMessage message;
        message.Text = "The links could not be saved to the file '" + PathName +
                       "': " + result.Error + "\n\n" + SaveFailureNote;
        message.Buttons = EButtons::Ok;
        message.Icon = EIcon::Warning;
        Prompter.ShowMessage(message);
    }
    return result.Ok;
}

bool CQuorvantileDoc::OnCloseDocument() {
    // The selection is stored whatever an earlier save left behind.
    const bool selectionStored = StoreStartupSelectionOnClose(Data, Selection.Current());
    // Changes made with save false and never followed by a save do not show up in either
    // condition, so a batch has to save by itself before the document closes.
    if (selectionStored || SaveFailed) {
        return SaveCollection();
    }
    return true;
}

// The result of the save is dropped on purpose: SaveCollection has already told the user about a
// failure and kept it in SaveFailed.
void CQuorvantileDoc::Changed(bool save) {
    if (save) {
        SaveCollection();
    }
}

// ---- adding and sending to the Recycle Bin ----

CKeyword* CQuorvantileDoc::AddKeyword(std::unique_ptr<CKeyword> keyword, bool save) {
    // The list takes ownership and the index gets the plain pointer. Parent, name and synonyms
    // must be set before the call, because the index files the category under them; a later change
    // has to go through SetKeywordParent, RenameKeyword or KeywordChanged.
    CKeyword* added = Data.Keywords.AddTail(std::move(keyword));
    Index->AddKeyword(added);
    Changed(save);
    return added;
}

// The Parent is kept as passed in. With a null Parent the category is a top entry, which
// PurgeExpired judges by its own deletion date. Nothing is added to the index.
CKeyword* CQuorvantileDoc::AddDeletedKeyword(std::unique_ptr<CKeyword> keyword, bool save) {
    keyword->SetInRecycleBin(true);
    CKeyword* added = Data.DeletedKeywords.AddTail(std::move(keyword));
    Changed(save);
    return added;
}

// Name and address must be final here, since the index files the link under them; a later change
// needs HyperlinkChanged.
CHyperlink* CQuorvantileDoc::AddHyperlink(std::unique_ptr<CHyperlink> link, bool save) {
    CHyperlink* added = Data.Hyperlinks.AddTail(std::move(link));
    Index->AddHyperlink(added);
    Changed(save);
    return added;
}

// The link's Keyword stays as it is: null makes it an entry of its own, otherwise it belongs to
// the category it names.
CHyperlink* CQuorvantileDoc::AddDeletedHyperlink(std::unique_ptr<CHyperlink> link, bool save) {
    link->SetInRecycleBin(true);
    CHyperlink* added = Data.DeletedHyperlinks.AddTail(std::move(link));
    Changed(save);
    return added;
}

// Takes the link out of whichever list holds it and hands ownership to the caller; null when
// neither does. Its Keyword is not touched, so the caller has to set a fitting one before adding
// the link again.
std::unique_ptr<CHyperlink> CQuorvantileDoc::DetachHyperlink(CHyperlink* link) {
    std::unique_ptr<CHyperlink> owned = Data.Hyperlinks.Detach(link);
    if (owned != nullptr) {
        // Only links from the live list are in the index, so the other branch has nothing to
        // remove there.
        Index->RemoveHyperlink(link);
    } else {
        owned = Data.DeletedHyperlinks.Detach(link);
    }
    if (owned != nullptr) {
        ForgetHyperlinkEverywhere(link);
    }
    return owned;
}

// What happens depends on where the link lies: a live link moves to the Recycle Bin, one already
// there is destroyed. Two calls for the same live link therefore destroy it, so a caller with a
// list must not pass duplicates.
void CQuorvantileDoc::DeleteHyperlink(CHyperlink* link, bool save) {
    if (Data.DeletedHyperlinks.Destroy(link)) {
        // Only the address is left; the forgetting below compares, never follows it.
        ForgetHyperlinkEverywhere(link);
    } else if (std::unique_ptr<CHyperlink> owned = Data.Hyperlinks.Detach(link)) {
        Index->RemoveHyperlink(link);
        // Cleared because the link becomes an entry of its own. It would otherwise point to a live
        // category, and PurgeExpired, which looks for a null Keyword, would pass it over.
        owned->Keyword = nullptr;
        owned->SetInRecycleBin(true);
        Data.DeletedHyperlinks.AddTail(std::move(owned));
        ForgetHyperlinkEverywhere(link);
    } else {
        // A link in neither list changes nothing, so nothing is saved.
        return;
    }
    Changed(save);
}

// Categories are copied and the originals destroyed, while links move as the same records. For A
// with child B holding link L: A is copied, B is copied below it, L moves under the copy of B,
// that copy enters the Recycle Bin, then the copy of A follows and is returned. Afterwards the
// pointer passed in is dangling, so callers must go on with the result. Null means the category
// was not live.
CKeyword* CQuorvantileDoc::TransferKeywordToRecycleBin(CKeyword* keyword, bool save) {
    if (!Data.Keywords.Contains(keyword)) {
        return nullptr;
    }
    const CBranchMap live(Data.Keywords, Data.Hyperlinks);
    std::unordered_map<const CKeyword*, std::unique_ptr<CKeyword>> copies;
    CKeywordList removed;
    CKeyword* top = nullptr;
    // Children are copied before the links of their parent move, and every copy enters the
    // Recycle Bin after its own content: the top entry comes last.
    live.Walk(
        keyword,
        [&](CKeyword* source) {
            auto copy = std::make_unique<CKeyword>();
            copy->CopyFrom(*source);
            // The top copy gets no parent, as the original's parent stays live outside the branch.
            // For the others at() requires that the parent was copied earlier, which holds because
            // a parent is visited before its children.
            copy->Parent = source == keyword ? nullptr : copies.at(source->Parent).get();
            copies.emplace(source, std::move(copy));
        },
        [&](CKeyword* source) {
            // A plain pointer to the copy, which stays valid when the unique_ptr is moved into the
            // Recycle Bin list further down.
            CKeyword* copy = copies.at(source).get();
            for (CHyperlink* link : live.LinksOf(source)) {
                // Detaching also removes the link from the index, the clipboard and the selections
                // before it is filed under the copy.
                std::unique_ptr<CHyperlink> owned = DetachHyperlink(link);
                owned->Keyword = copy;
                AddDeletedHyperlink(std::move(owned), false);
            }
            // The record stays owned by the map until the Recycle Bin takes it; the map entry
            // keeps the key so the copies of children still find their parent.
            CKeyword* added = AddDeletedKeyword(std::move(copies.at(source)), false);
            if (source == keyword) {
                top = added;
            }
            // Only collected here: the originals are still needed during the walk, both as map
            // keys and to find their parents.
            removed.AddTail(source);
        });
    // By now the links have left the originals, so just the emptied categories are destroyed and
    // forgotten.
    DeleteKeywords(removed, false);
    Changed(save);
    return top;
}

// ---- removing categories ----

void CQuorvantileDoc::DeleteKeyword(CKeyword* keyword, bool save) {
    DeleteKeywords(CKeywordList{keyword}, save);
}

void CQuorvantileDoc::DeleteKeywords(const CKeywordList& keywords, bool save) {
    DestroyKeywords(keywords, false);
    Changed(save);
}

void CQuorvantileDoc::DeleteDeletedKeyword(CKeyword* keyword, bool save) {
    DeleteDeletedKeywords(CKeywordList{keyword}, save);
}

void CQuorvantileDoc::DeleteDeletedKeywords(const CKeywordList& keywords, bool save) {
    DestroyKeywords(keywords, true);
    Changed(save);
}

// The set passed on names records that may be gone already, so the forgetting must compare these
// addresses and never follow them.
void CQuorvantileDoc::DestroyKeywords(const CKeywordList& keywords, bool inRecycleBin) {
    ForgetKeywords(Transfers().DestroyKeywords(keywords, inRecycleBin));
}

// Empties a Recycle Bin category but keeps the category itself, which is why the last argument is
// false. A category that is not in the Recycle Bin is left alone.
void CQuorvantileDoc::PurgeDeletedKeywordContents(CKeyword* keyword, bool save) {
    if (!Data.DeletedKeywords.Contains(keyword)) {
        return;
    }
    PurgeDeletedBranches({keyword}, {}, false);
    Changed(save);
}

// Shared by the purge of one category's contents and the purge of expired entries. The records go
// first; the returned sets then tell which pointers to drop.
void CQuorvantileDoc::PurgeDeletedBranches(const std::vector<CKeyword*>& tops,
                                           const std::vector<CHyperlink*>& loneLinks,
                                           bool withTops) {
    const CTransferredRecords purged = Transfers().PurgeDeletedBranches(tops, loneLinks, withTops);
    ForgetHyperlinks(purged.Links);
    ForgetKeywords(purged.Keywords);
}

// Made anew for each call on the current Data and index, so nothing has to be kept in step between
// calls.
CRecordTransfers CQuorvantileDoc::Transfers() {
    return CRecordTransfers(Data, *Index);
}

// ---- restoring ----

void CQuorvantileDoc::RestoreHyperlink(CHyperlink* link, bool save) {
    if (!Transfers().BringBack(link)) {
        return;
    }
    // The category it was filed under may still lie in the Recycle Bin, so the link comes back
    // without one and the caller files it with SetHyperlinkKeyword. Clearing it after BringBack is
    // fine, as links are indexed by name and address, not by category.
    link->Keyword = nullptr;
    ForgetHyperlinkEverywhere(link);
    Changed(save);
}

void CQuorvantileDoc::RestoreKeywordContents(CKeyword* keyword, bool save) {
    if (!Data.DeletedKeywords.Contains(keyword)) {
        return;
    }
    const CTransferredRecords back = Transfers().BringBackContents(keyword);
    ForgetHyperlinks(back.Links);
    ForgetKeywords(back.Keywords);
    Changed(save);
}

void CQuorvantileDoc::RestoreKeyword(CKeyword* keyword, bool save) {
    // The check must come before the Parent is cleared: on a live category that would change its
    // place without updating the index.
    if (!Data.DeletedKeywords.Contains(keyword)) {
        return;
    }
    // Detached from its Recycle Bin parent before it enters the index under its new place.
    keyword->Parent = nullptr;
    Transfers().BringBack(keyword);
    ForgetKeywordEverywhere(keyword);
    Changed(save);
}

// ---- changing records in place ----

void CQuorvantileDoc::SetHyperlinkKeyword(CHyperlink* link, CKeyword* keyword) {
    // Needs no index update, because the link index does not depend on the category. Nothing is
    // saved; that is left to the caller.
    link->Keyword = keyword;
}

void CQuorvantileDoc::SetKeywordParent(CKeyword* keyword, CKeyword* parent) {
    // The parent is set first, as the index reads the new value. The new parent must not be the
    // category itself or lie below it, or the chain of parents would form a loop.
    keyword->Parent = parent;
    Index->UpdateKeyword(keyword);
}

void CQuorvantileDoc::RenameKeyword(CKeyword* keyword, const std::string& name) {
    keyword->Name = name;
    Index->UpdateKeyword(keyword);
}

// To be called after a link's name or address was edited directly; until then look-ups still go by
// the old values.
void CQuorvantileDoc::HyperlinkChanged(const CHyperlink* link) {
    Index->UpdateHyperlink(link);
}

void CQuorvantileDoc::KeywordChanged(const CKeyword* keyword) {
    Index->UpdateKeyword(keyword);
}

// ---- consistency ----

void CQuorvantileDoc::ForgetKeywordEverywhere(const CKeyword* keyword) {
    ForgetKeywords({keyword});
}

void CQuorvantileDoc::ForgetHyperlinkEverywhere(const CHyperlink* link) {
    ForgetHyperlinks({link});
}

// The one place that clears category pointers kept outside the record lists: clipboard,
// selections, start-up selection and drop target. A new member that stores such pointers must be
// cleared here too. Categories in the current selection are dealt with separately, through
// ForgetKeywordInCurrentSelection or RemoveKeywordsFromCurrent.
void CQuorvantileDoc::ForgetKeywords(const std::unordered_set<const CKeyword*>& keywords) {
    if (keywords.empty()) {
        return;
    }
    Clip.ForgetKeywords(keywords);
    Selection.ForgetKeywords(keywords);
    for (const CKeyword* keyword : keywords) {
        Data.StartupSelection.ForgetKeyword(keyword);
        DropKeywords.RemoveEvery(keyword);
    }
}

void CQuorvantileDoc::ForgetHyperlinks(const std::unordered_set<const CHyperlink*>& links) {
    if (links.empty()) {
        return;
    }
    // No selection keeps a pointer to a link that may be destroyed.
    Clip.ForgetHyperlinks(links);
    Selection.ForgetHyperlinks(links);
    // The qualifier is needed because the member function of the same name hides the free one.
    qv::ForgetHyperlinks(Data.StartupSelection, links);
}

void CQuorvantileDoc::ForgetKeywordInCurrentSelection(const CKeyword* keyword) {
    Selection.ForgetKeywordInCurrent(keyword);
}

void CQuorvantileDoc::ForgetHyperlinkInCurrentSelection(const CHyperlink* link) {
    Selection.ForgetHyperlinkInCurrent(link);
}

// ---- the Recycle Bin ----

void CQuorvantileDoc::PurgeExpired(bool save) {
    // With a lifespan of 30 and Now() at 10000000 the threshold is 7408000: an entry deleted at
    // 7407999 goes, one deleted at exactly 7408000 stays. The cast comes before the
    // multiplication, so the product is computed in Time and not in int.
    const Time threshold = Now() - static_cast<Time>(RecycleBinLifespan()) * SecondsPerDay;
    // Collected before anything is purged, since purging takes records out of the lists being
    // looped over.
    std::vector<CKeyword*> tops;
    for (CKeyword* keyword : Data.DeletedKeywords) {
        // Only top entries are judged by date. What lies below one goes with it, whatever its own
        // date.
        if (keyword->Parent == nullptr && keyword->DeletedDate < threshold) {
            tops.push_back(keyword);
        }
    }
    std::vector<CHyperlink*> lone;
    for (CHyperlink* link : Data.DeletedHyperlinks) {
        // A link that still has a category is left to the purge of that category.
        if (link->Keyword == nullptr && link->DeletedDate < threshold) {
            lone.push_back(link);
        }
    }
    PurgeDeletedBranches(tops, lone, true);
    Changed(save);
}

void CQuorvantileDoc::EmptyRecycleBin() {
    // The records go under the wait cursor; the save, which may have to report a failure,
    // comes after it.
    Prompter.SetBusy(true);
    // The addresses have to be gathered before DeleteAll, as the lists cannot name the records
    // afterwards.
    std::unordered_set<const CHyperlink*> links;
    for (CHyperlink* link : Data.DeletedHyperlinks) {
        links.insert(link);
    }
    std::unordered_set<const CKeyword*> keywords;
    for (CKeyword* keyword : Data.DeletedKeywords) {
        keywords.insert(keyword);
    }
    // Links go before categories, so no deleted link is left pointing to a destroyed category in
    // between.
    Data.DeletedHyperlinks.DeleteAll();
    ForgetHyperlinks(links);
    Data.DeletedKeywords.DeleteAll();
    ForgetKeywords(keywords);
    // No pane caused this removal, so no pane brings the current selection up to date before
    // the views hear of it: a category shown inside the Recycle Bin becomes the Recycle Bin
    // itself. A destroyed category left there could alias a record created later.
    Selection.RemoveKeywordsFromCurrent(keywords);
    Prompter.SetBusy(false);
    SaveCollection();
    UpdateAllViews(nullptr, EHint::RecycleBinEmptied);
}

// ---- clipboard and drop target ----

void CQuorvantileDoc::SetClipboardKeyword(CKeyword* keyword, bool cut) {
    Clip.SetKeyword(keyword, cut);
    UpdateAllViews(nullptr, EHint::ClipboardChanged);
}

void CQuorvantileDoc::SetClipboardHyperlinks(const CHyperlinkList& links, bool cut) {
    // The current selection goes along because the clipboard keeps it for a cut.
    Clip.SetHyperlinks(links, cut, Selection.Current());
    UpdateAllViews(nullptr, EHint::ClipboardChanged);
}

void CQuorvantileDoc::ClearClipboard() {
    Clip.Clear();
    UpdateAllViews(nullptr, EHint::ClipboardChanged);
}

void CQuorvantileDoc::CancelClipboard() {
    // A pending copy stays on the clipboard; just a cut is cancelled.
    if (Clip.HoldsCut()) {
        ClearClipboard();
    }
}

void CQuorvantileDoc::SetDropTarget(const CKeywordList& keywords, bool onRecycleBin) {
    // The list is kept until the next call, and ForgetKeywords takes out categories that vanish in
    // the meantime.
    DropKeywords = keywords;
    DropRecycleBin = onRecycleBin;
}

// ---- look-ups ----

void CQuorvantileDoc::FindSimilarLinks(const std::string& name, const std::string& address,
                                       CHyperlinkList& out) const {
    Index->FindSimilarLinks(name, address, out);
}

bool CQuorvantileDoc::HasSimilarLinks(const std::string& name, const std::string& address) const {
    return Index->HasSimilarLinks(name, address);
}

CKeyword* CQuorvantileDoc::FindChildKeyword(const CKeyword* parent, const std::string& name) const {
    return Index->FindChildKeyword(parent, name);
}

// Null both when nothing and when several categories are selected, so null does not mean an empty
// selection.
CKeyword* CQuorvantileDoc::GetSingleSelectedKeyword() const {
    const CKeywordList& keywords = Selection.Current().Keywords;
    return keywords.GetCount() == 1 ? keywords.GetHead() : nullptr;
}

bool CQuorvantileDoc::MatchesNamePath(const CKeyword& keyword,
                                      const std::vector<std::string>& names) {
    return qv::MatchesNamePath(keyword, names);
}

void CQuorvantileDoc::FindKeywordsByNamePath(const std::vector<std::string>& names,
                                             CKeywordList& out) const {
    qv::FindKeywordsByNamePath(*Index, names, out);
}

void CQuorvantileDoc::MakeNamePath(const CKeyword& keyword, std::vector<std::string>& out) const {
    qv::MakeNamePath(*Index, keyword, out);
}

// ---- views and hints ----

void CQuorvantileDoc::AddView(CDocumentView& view) {
    Views.Add(view);
}

void CQuorvantileDoc::RemoveView(CDocumentView& view) {
    Views.Remove(view);
}

void CQuorvantileDoc::UpdateAllViews(CDocumentView* sender, EHint hint, const CHintObject& object) {
    Views.Deliver(sender, hint, object);
}

// ---- selection ----

void CQuorvantileDoc::AfterSelectionChange(CDocumentView* sender, const CSelection& previous,
                                           bool record, EHint hint) {
    // Recorded before the views hear of the change, so a view that changes the selection again in
    // response finds this step already in the history.
    if (record) {
        RecordHistory(previous, Selection.Current());
    }
    UpdateAllViews(sender, hint);
}

void CQuorvantileDoc::SetMode(CDocumentView* sender, bool hierarchical, char letter, bool record) {
    // A copy, not a reference: the next line changes the current selection, and the history needs
    // the state before it. The other recorded changes below do the same.
    const CSelection previous = Selection.Current();
    Selection.SetMode(hierarchical, letter);
    AfterSelectionChange(sender, previous, record, EHint::ModeChanged);
}

void CQuorvantileDoc::SelectKeyword(CDocumentView* sender, CKeyword* keyword, bool root,
                                    bool recycleBin, bool record) {
    const CSelection previous = Selection.Current();
    Selection.SelectKeyword(keyword, root, recycleBin);
    AfterSelectionChange(sender, previous, record, EHint::KeywordSelectionChanged);
}

void CQuorvantileDoc::SelectNames(CDocumentView* sender, const std::vector<std::string>& names,
                                  const CKeywordList& keywords, bool record) {
    const CSelection previous = Selection.Current();
    Selection.SelectNames(names, keywords);
    AfterSelectionChange(sender, previous, record, EHint::KeywordSelectionChanged);
}

// Sends the hint but records nothing, so this change offers no step to go back to.
void CQuorvantileDoc::ClearSelection(CDocumentView* sender) {
    Selection.ClearKeywords();
    UpdateAllViews(sender, EHint::KeywordSelectionChanged);
}

void CQuorvantileDoc::StartSearch(CDocumentView* sender, const std::string& text, bool record) {
    const CSelection previous = Selection.Current();
    Selection.StartSearch(text);
    AfterSelectionChange(sender, previous, record, EHint::SearchStarted);
}

void CQuorvantileDoc::SelectHyperlinks(CDocumentView* sender, const CHyperlinkList& links,
                                       CHyperlink* focus) {
    Selection.SelectHyperlinks(links, focus);
    UpdateAllViews(sender, EHint::HyperlinkSelectionChanged);
}

void CQuorvantileDoc::SetKeywordScrollPos(CScrollPos position) {
    Selection.SetKeywordScrollPos(position);
}

void CQuorvantileDoc::SetHyperlinkScrollPos(CScrollPos position) {
    Selection.SetHyperlinkScrollPos(position);
}

void CQuorvantileDoc::ShowKeyword(CKeyword* keyword) {
    // Read before SetMode changes it, since it is needed again below to decide about recording.
    const bool switchMode = !Selection.Current().Hierarchical;
    if (switchMode) {
        SetMode(nullptr, true, ' ', true);
    }
    // A null category shows the root. After a mode switch this step is not recorded, because
    // SetMode already recorded the old state; switch and selection thus count as one step in the
    // history.
    SelectKeyword(nullptr, keyword, keyword == nullptr, keyword != nullptr && keyword->InRecycleBin,
                  !switchMode);
    UpdateAllViews(nullptr, EHint::ShowSelection);
}

void CQuorvantileDoc::ResetStartupSelection() {
    // Changes memory only; it reaches the file with the next save.
    Data.StartupSelection.Reset();
}

// ---- history ----

bool CQuorvantileDoc::RecordHistory(const CSelection& previous, const CSelection& current) {
    return Selection.Record(previous, current, Data);
}

void CQuorvantileDoc::BeginPendingSelection() {
    Selection.BeginPending();
}

bool CQuorvantileDoc::EndPendingSelection() {
    return Selection.EndPending(Data);
}

void CQuorvantileDoc::DropCurrentFromHistory() {
    Selection.DropCurrentFromHistory();
}

// ---- commands the document handles ----

bool CQuorvantileDoc::CanNewLink() const {
    return !CurrentSelection().RecycleBin;
}

bool CQuorvantileDoc::CanNewKeyword() const {
    const CSelection& current = CurrentSelection();
    // The root is enough here, as a new category can stand at the top level.
    return (!current.Keywords.IsEmpty() || current.RootSelected) && !current.RecycleBin;
}

bool CQuorvantileDoc::CanPaste() const {
    const CSelection& current = CurrentSelection();
    if (current.RecycleBin) {
        return false;
    }
    // A category on the clipboard takes precedence over links and may also go to the root. Links
    // need a category: with just the root selected, a held category can be pasted but held links
    // cannot.
    if (Clip.Keyword() != nullptr) {
        return !current.Keywords.IsEmpty() || current.RootSelected;
    }
    return !Clip.Hyperlinks().IsEmpty() && !current.Keywords.IsEmpty();
}

bool CQuorvantileDoc::OnBack() {
    if (!Selection.Back()) {
        return false;
    }
    UpdateAllViews(nullptr, EHint::ShowSelection);
    return true;
}

bool CQuorvantileDoc::OnForward() {
    if (!Selection.Forward()) {
        return false;
    }
    UpdateAllViews(nullptr, EHint::ShowSelection);
    return true;
}

void CQuorvantileDoc::OnNewLink() {
    if (CanNewLink()) {
        // The document creates nothing itself; the hint asks a view to do it. New categories and
        // pasting work the same way.
        UpdateAllViews(nullptr, EHint::NewHyperlink);
    }
}

void CQuorvantileDoc::OnNewKeyword() {
    if (CanNewKeyword()) {
        UpdateAllViews(nullptr, EHint::NewKeyword);
    }
}

void CQuorvantileDoc::OnPaste() {
    // An accelerator can arrive without the menu's enabling pass having run.
    if (!CanPaste()) {
        return;
    }
    UpdateAllViews(nullptr,
                   Clip.Keyword() != nullptr ? EHint::PasteKeyword : EHint::PasteHyperlinks);
}

void CQuorvantileDoc::OnEmptyRecycleBin() {
    // Tested first, so the user is not asked to confirm a deletion that would do nothing.
    if (Data.DeletedKeywords.IsEmpty() && Data.DeletedHyperlinks.IsEmpty()) {
        Prompter.ShowMessage(
            {"The Recycle Bin is already empty.", EButtons::Ok, EIcon::Information, 0});
        return;
    }
    const EAnswer answer = Prompter.ShowMessage(
        {"Are you sure you want to delete all the entries in the Recycle Bin permanently?",
         EButtons::YesNo, EIcon::Question, 0});
    if (answer == EAnswer::Yes) {
        EmptyRecycleBin();
    }
}

// ---- settings ----

void CQuorvantileDoc::ApplySettings(const CDisplaySettings& display, int lifespan,
                                    bool startWithFixedSelection, bool takeCurrentSelection) {
    const bool displayChanged = Config->SetDisplay(display, Profile);
    Config->SetRecycleBin(CRecycleBinSettings{.Lifespan = lifespan}, Profile);
    // This flag and the start-up selection belong to the collection, unlike the display and
    // Recycle Bin settings, which go to the profile. That is why the collection is saved below.
    Data.StartWithFixedSelection = startWithFixedSelection;
    // With a fixed selection but without taking the current one, the selection stored earlier
    // stays in force.
    if (startWithFixedSelection && takeCurrentSelection) {
        Data.StartupSelection = Selection.Current();
    }
    SaveCollection();
    if (displayChanged) {
        // Positions noted under the old display settings no longer fit, so they are reset before
        // the views redraw.
        Selection.ResetScrollPositions();
        UpdateAllViews(nullptr, EHint::DisplaySettingsChanged);
    }
}

void CQuorvantileDoc::ApplySearchOptions(const CSearchSettings& options) {
    const bool changed = Config->SetSearch(options, Profile);
    const CSelection& current = Selection.Current();
    if (changed && current.Search && !current.SearchText.empty()) {
        // Copied because current refers to the selection that StartSearch is about to rewrite. The
        // search is repeated without recording, as it is the same search with other options.
        const std::string text = current.SearchText;
        StartSearch(nullptr, text, false);
    }
}

// Compares the index with the live lists and changes nothing; an empty result means they agree.
// The counts reveal entries left in the index for records that are gone, which the loops over the
// live records could not notice.
std::vector<std::string> CQuorvantileDoc::CheckIndexes() const {
    std::vector<std::string> problems;
    if (Index->HyperlinkCount() != Data.Hyperlinks.GetCount()) {
        problems.push_back("the link index holds " + std::to_string(Index->HyperlinkCount()) +
                           " links, the list " + std::to_string(Data.Hyperlinks.GetCount()));
    }
    if (Index->KeywordCount() != Data.Keywords.GetCount()) {
        problems.push_back("the category index holds " + std::to_string(Index->KeywordCount()) +
                           " categories, the list " + std::to_string(Data.Keywords.GetCount()));
    }
    for (const CHyperlink* link : Data.Hyperlinks) {
        if (!Index->IsCurrent(link)) {
            problems.push_back("link '" + link->Name +
                               "' is not indexed under its name and address");
        }
    }
    for (const CKeyword* keyword : Data.Keywords) {
        if (!Index->IsCurrent(keyword)) {
            problems.push_back("category '" + keyword->Name +
                               "' is not indexed under its parent, name and synonyms");
        }
    }
    return problems;
}

} // namespace qv
