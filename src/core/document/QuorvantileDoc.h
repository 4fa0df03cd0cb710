#pragma once

#include "core/collection/Collection.h"
#include "core/collection/Hyperlink.h"
#include "core/collection/Keyword.h"
#include "core/collection/Selection.h"
#include "core/document/DocumentSelection.h"
#include "core/document/DocumentSettings.h"
#include "core/document/DocumentViews.h"
#include "core/document/EditClipboard.h"
#include "core/platform/DocumentView.h"

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace qv {

class CProfile;
class CPrompts;
class CCollectionStore;
class CDocumentIndex;
class CRecordTransfers;
struct CLoadResult;

// The document: the collection with its Recycle Bin, the selection the main window shows, the
// Back/Forward history, the program's own clipboard and the drop target of a drag. The panes
// never talk to each other; they change the selection through the document, which tells every
// other view with a hint.
//
// Records are owned here and change lists only through these operations, which also forget a
// record everywhere (history, clipboard, start-up and pending selections) when it leaves the
// collection. Through a const document records are read-only; through one that may change,
// callers may edit a record's fields directly, and after changing a link's name or address,
// or a category's name, call HyperlinkChanged / KeywordChanged (or use the setters below) so
// the look-ups stay current. CheckInvariants (DocumentInvariants.h) reports a
// forgotten call.
//
// Every operation that changes the collection takes save: true ends it with SaveCollection;
// callers that chain several pass false and save once at the end.
class CQuorvantileDoc {
public:
    // The store is the collection file; without one nothing is loaded or saved, which is what
    // tests and in-memory tools want. Display, search and Recycle Bin settings are read from
    // the profile here.
    CQuorvantileDoc(CProfile& profile, CPrompts& prompts, CCollectionStore* store = nullptr);
    ~CQuorvantileDoc();
    CQuorvantileDoc(const CQuorvantileDoc&) = delete;
    CQuorvantileDoc& operator=(const CQuorvantileDoc&) = delete;

    // ---- loading, saving, closing ----

    // Repairs the file situation, loads the collection file, empties the history and shows the
    // start-up selection. On failure the collection in memory is left as it was.
    [[nodiscard]] CLoadResult OnOpenDocument();
    // The collection file's path once loaded; empty when nothing was loaded (no saving then).
    [[nodiscard]] const std::string& GetPathName() const { return PathName; }
    // Writes the whole collection. A failure is reported to the user (file and cause) and the
    // collection in memory stays; the next change tries again. Does nothing when nothing was
    // loaded. Returns whether the file now holds the collection.
    bool SaveCollection();
    // What a failed save's message says comes next. By default the collection stays in
    // memory and the next change tries again; a tool that ends after one command says what
    // becomes of its work instead.
    void SetSaveFailureNote(std::string note) { SaveFailureNote = std::move(note); }
    // The last save failed: the collection in memory holds changes that its file does not.
    [[nodiscard]] bool HasUnsavedChanges() const { return SaveFailed; }
    // At closing: unless a fixed start-up selection is configured, the current selection
    // becomes the start-up selection and the collection is saved; it is saved too when an
    // earlier save failed. False when that save failed.
    bool OnCloseDocument();
    // Replaces the collection with a backup (see CCollectionBackups), after keeping the
    // collection as a backup of its own; the views then show the backup's start-up selection.
    // False, with a message, when the backup does not load or nothing could be saved.
    bool RestoreBackup(const std::string& backupPath);

    // ---- the collection ----

    // A reader of a const document sees const records. Through a document it may change,
    // records can be edited in place, but which records a list holds changes only through the
    // operations below.
    [[nodiscard]] const COwningKeywordList& Keywords() const { return Data.Keywords; }
    [[nodiscard]] const COwningHyperlinkList& Hyperlinks() const { return Data.Hyperlinks; }
    [[nodiscard]] const COwningKeywordList& DeletedKeywords() const { return Data.DeletedKeywords; }
    [[nodiscard]] const COwningHyperlinkList& DeletedHyperlinks() const {
        return Data.DeletedHyperlinks;
    }
    [[nodiscard]] CEditableRecords<CKeyword> Keywords() {
        return CEditableRecords<CKeyword>(Data.Keywords);
    }
    [[nodiscard]] CEditableRecords<CHyperlink> Hyperlinks() {
        return CEditableRecords<CHyperlink>(Data.Hyperlinks);
    }
    [[nodiscard]] CEditableRecords<CKeyword> DeletedKeywords() {
        return CEditableRecords<CKeyword>(Data.DeletedKeywords);
    }
    [[nodiscard]] CEditableRecords<CHyperlink> DeletedHyperlinks() {
        return CEditableRecords<CHyperlink>(Data.DeletedHyperlinks);
    }
    [[nodiscard]] const CCollection& Collection() const { return Data; }

    // ---- adding and sending to the Recycle Bin ----

    CKeyword* AddKeyword(std::unique_ptr<CKeyword> keyword, bool save);
    // Marks the category deleted now and appends it to the Recycle Bin categories.
    CKeyword* AddDeletedKeyword(std::unique_ptr<CKeyword> keyword, bool save);
    CHyperlink* AddHyperlink(std::unique_ptr<CHyperlink> link, bool save);
    // Marks the link deleted now and appends it to the Recycle Bin links, keeping its Keyword
    // (which must be null or a Recycle Bin category).
    CHyperlink* AddDeletedHyperlink(std::unique_ptr<CHyperlink> link, bool save);
    // Takes a live (or Recycle Bin) link out of its list and forgets it everywhere; the caller
    // puts it back with AddHyperlink or AddDeletedHyperlink. Null when the document does not
    // hold the link.
    [[nodiscard]] std::unique_ptr<CHyperlink> DetachHyperlink(CHyperlink* link);
    // A live link goes into the Recycle Bin on its own (Keyword cleared); a Recycle Bin link is
    // destroyed. Forgotten everywhere in both cases.
    void DeleteHyperlink(CHyperlink* link, bool save);
    // Sends a live category with its whole branch to the Recycle Bin: fresh Recycle Bin copies
    // of the category (as a top entry) and of every descendant, the links of the branch moved
    // under the copies, the live categories destroyed. Returns the top copy.
    CKeyword* TransferKeywordToRecycleBin(CKeyword* keyword, bool save);

    // ---- removing categories ----

    // Destroys a live category; children and links still under it lose their Parent/Keyword.
    void DeleteKeyword(CKeyword* keyword, bool save);
    void DeleteKeywords(const CKeywordList& keywords, bool save);
    // The same within the Recycle Bin.
    void DeleteDeletedKeyword(CKeyword* keyword, bool save);
    void DeleteDeletedKeywords(const CKeywordList& keywords, bool save);
    // Destroys everything below a Recycle Bin category, but not the category itself.
    void PurgeDeletedKeywordContents(CKeyword* keyword, bool save);

    // ---- restoring ----

    // A Recycle Bin link becomes live with no category; the caller then files it.
    void RestoreHyperlink(CHyperlink* link, bool save);
    // Everything below a Recycle Bin category becomes live in the same shape.
    void RestoreKeywordContents(CKeyword* keyword, bool save);
    // A Recycle Bin category becomes a live toplevel category; the caller then attaches it.
    void RestoreKeyword(CKeyword* keyword, bool save);

    // ---- changing records in place (keeps the look-ups current) ----

    void SetHyperlinkKeyword(CHyperlink* link, CKeyword* keyword);
    void SetKeywordParent(CKeyword* keyword, CKeyword* parent);
    void RenameKeyword(CKeyword* keyword, const std::string& name);
    // After a link's Name or Address (or a category's Name) was changed directly.
    void HyperlinkChanged(const CHyperlink* link);
    void KeywordChanged(const CKeyword* keyword);

    // ---- consistency ----

    void ForgetKeywordEverywhere(const CKeyword* keyword);
    void ForgetHyperlinkEverywhere(const CHyperlink* link);
    // The current selection is the caller's to bring up to date after a removal.
    void ForgetKeywordInCurrentSelection(const CKeyword* keyword);
    void ForgetHyperlinkInCurrentSelection(const CHyperlink* link);

    // ---- the Recycle Bin ----

    // Destroys top entries deleted longer ago than the lifespan, with what hangs under them.
    void PurgeExpired(bool save);
    // Destroys every Recycle Bin record, saves and sends hint 13.
    void EmptyRecycleBin();

    // ---- clipboard and drop target ----

    void SetClipboardKeyword(CKeyword* keyword, bool cut);
    void SetClipboardHyperlinks(const CHyperlinkList& links, bool cut);
    void ClearClipboard();
    // Escape: clears the clipboard only while a cut is pending.
    void CancelClipboard();
    void SetDropTarget(const CKeywordList& keywords, bool onRecycleBin);

    [[nodiscard]] const CEditClipboard& Clipboard() const { return Clip; }
    [[nodiscard]] CKeyword* ClipboardKeyword() const { return Clip.Keyword(); }
    [[nodiscard]] bool IsClipboardKeywordCut() const { return Clip.IsKeywordCut(); }
    [[nodiscard]] const CHyperlinkList& ClipboardHyperlinks() const { return Clip.Hyperlinks(); }
    [[nodiscard]] bool AreClipboardHyperlinksCut() const { return Clip.AreHyperlinksCut(); }
    // The selection at the moment links were cut.
    [[nodiscard]] const CSelection& ClipboardSelection() const { return Clip.CutSelection(); }
    [[nodiscard]] const CKeywordList& DropTargetKeywords() const { return DropKeywords; }
    [[nodiscard]] bool DropOnRecycleBin() const { return DropRecycleBin; }

    // ---- look-ups ----

    // Every live link, in list order, whose name equals name without regard to case or whose
    // address is similar to address.
    void FindSimilarLinks(const std::string& name, const std::string& address,
                          CHyperlinkList& out) const;
    // Whether there is any such link; stops at the first.
    [[nodiscard]] bool HasSimilarLinks(const std::string& name, const std::string& address) const;
    // The first live child of parent (null: toplevel) named name without regard to case.
    [[nodiscard]] CKeyword* FindChildKeyword(const CKeyword* parent, const std::string& name) const;
    // The only selected category, or null.
    [[nodiscard]] CKeyword* GetSingleSelectedKeyword() const;
    [[nodiscard]] static bool MatchesNamePath(const CKeyword& keyword,
                                              const std::vector<std::string>& names);
    void FindKeywordsByNamePath(const std::vector<std::string>& names, CKeywordList& out) const;
    // The shortest name path, from the category upwards, that tells it apart.
    void MakeNamePath(const CKeyword& keyword, std::vector<std::string>& out) const;

    [[nodiscard]] std::size_t GetKeywordCount() const { return Data.Keywords.GetCount(); }
    [[nodiscard]] std::size_t GetHyperlinkCount() const { return Data.Hyperlinks.GetCount(); }
    [[nodiscard]] std::size_t GetRecycleBinCount() const {
        return Data.DeletedKeywords.GetCount() + Data.DeletedHyperlinks.GetCount();
    }

    // ---- views and hints ----

    // Views receive hints in the order they were added.
    void AddView(CDocumentView& view);
    void RemoveView(CDocumentView& view);
    void UpdateAllViews(CDocumentView* sender, EHint hint, const CHintObject& object = {});

    // ---- selection ----

    [[nodiscard]] const CSelection& CurrentSelection() const { return Selection.Current(); }
    [[nodiscard]] const CSelection& StartupSelection() const { return Data.StartupSelection; }
    [[nodiscard]] bool StartWithFixedSelection() const { return Data.StartWithFixedSelection; }

    void SetMode(CDocumentView* sender, bool hierarchical, char letter, bool record);
    void SelectKeyword(CDocumentView* sender, CKeyword* keyword, bool root, bool recycleBin,
                       bool record);
    void SelectNames(CDocumentView* sender, const std::vector<std::string>& names,
                     const CKeywordList& keywords, bool record);
    void ClearSelection(CDocumentView* sender);
    void StartSearch(CDocumentView* sender, const std::string& text, bool record);
    void SelectHyperlinks(CDocumentView* sender, const CHyperlinkList& links, CHyperlink* focus);
    void SetKeywordScrollPos(CScrollPos position);
    void SetHyperlinkScrollPos(CScrollPos position);
    // Shows a category (null: the root) in the hierarchical mode and sends hint 10.
    void ShowKeyword(CKeyword* keyword);
    [[nodiscard]] std::string GetSearchText() const { return Selection.Current().SearchText; }
    void ResetStartupSelection();

    // ---- history ----

    [[nodiscard]] const CSelectionHistory& History() const { return Selection.History(); }
    // Whether previous enters the history now that current is shown; pushes it if so.
    bool RecordHistory(const CSelection& previous, const CSelection& current);
    // A drag begins: selections changed while hovering are not recorded.
    void BeginPendingSelection();
    // The drag ended: records the state from before it once (or, when the drag removed one of
    // its categories, only drops the current state from the stack tops). False when no drag
    // was pending.
    bool EndPendingSelection();
    [[nodiscard]] bool IsSelectionPending() const { return Selection.IsPending(); }
    [[nodiscard]] bool IsPendingSelectionStale() const { return Selection.IsPendingStale(); }
    [[nodiscard]] const CSelection& PendingSelection() const {
        return Selection.PendingSelection();
    }
    void DropCurrentFromHistory();

    // ---- commands the document handles ----

    [[nodiscard]] bool CanGoBack() const { return Selection.History().CanGoBack(); }
    [[nodiscard]] bool CanGoForward() const { return Selection.History().CanGoForward(); }
    [[nodiscard]] bool CanNewLink() const;
    [[nodiscard]] bool CanNewKeyword() const;
    [[nodiscard]] bool CanPaste() const;
    // Back / Forward: hint 10 when the selection moved.
    bool OnBack();
    bool OnForward();
    // Hint 6 / 5 to the panes, which open the editors.
    void OnNewLink();
    void OnNewKeyword();
    // Hint 7 (a category on the clipboard) or 8 (links); the panes paste.
    void OnPaste();
    // Reports an empty Recycle Bin, or asks before emptying it.
    void OnEmptyRecycleBin();

    // ---- settings ----

    [[nodiscard]] const CDocumentSettings& Settings() const { return *Config; }
    [[nodiscard]] const CDisplaySettings& DisplaySettings() const { return Config->Display(); }
    [[nodiscard]] const CSearchSettings& SearchSettings() const { return Config->Search(); }
    [[nodiscard]] const CRecycleBinSettings& RecycleBinSettings() const {
        return Config->RecycleBin();
    }
    [[nodiscard]] int RecycleBinLifespan() const { return Config->RecycleBin().Lifespan; }
    // Built once, by the locale set at start.
    [[nodiscard]] const CLetterTable& LetterTable() const { return Config->Letters(); }
    // OK of the Settings sheet: stores and saves everything; takeCurrentSelection when "Set
    // current selection" was pressed while "Start with:" is chosen. Hint 12 only when the
    // display settings changed.
    void ApplySettings(const CDisplaySettings& display, int lifespan, bool startWithFixedSelection,
                       bool takeCurrentSelection);
    // OK of the Search Options dialog: stores the options and re-runs a running search when
    // they changed.
    void ApplySearchOptions(const CSearchSettings& options);

    // ---- for the windows' own questions and for checks ----

    [[nodiscard]] CPrompts& Prompts() const { return Prompter; }
    // Empty when every look-up index agrees with the lists; otherwise what disagrees.
    [[nodiscard]] std::vector<std::string> CheckIndexes() const;

private:
    void Changed(bool save);
    // After a load or a restore: the index, selection and clipboard start over on Data.
    void AdoptCollection();
    void DestroyKeywords(const CKeywordList& keywords, bool inRecycleBin);
    // Destroys the Recycle Bin branches below tops (and tops themselves when withTops) and the
    // given Recycle Bin links, forgetting all of them.
    void PurgeDeletedBranches(const std::vector<CKeyword*>& tops,
                              const std::vector<CHyperlink*>& loneLinks, bool withTops);
    // Taking records out of the lists and bringing them back, with the index in step.
    [[nodiscard]] CRecordTransfers Transfers();
    void ForgetKeywords(const std::unordered_set<const CKeyword*>& keywords);
    void ForgetHyperlinks(const std::unordered_set<const CHyperlink*>& links);
    void AfterSelectionChange(CDocumentView* sender, const CSelection& previous, bool record,
                              EHint hint);

    CProfile& Profile;
    CPrompts& Prompter;
    CCollectionStore* Store;
    std::string PathName;
    bool SaveFailed = false;
    std::string SaveFailureNote =
        "The collection stays as it is in the program; the next change tries to save it again.";

    CCollection Data;
    std::unique_ptr<CDocumentIndex> Index;

    CDocumentSelection Selection;
    CEditClipboard Clip;
    CKeywordList DropKeywords;
    bool DropRecycleBin = false;

    CDocumentViews Views;

    std::unique_ptr<CDocumentSettings> Config;
};

} // namespace qv
