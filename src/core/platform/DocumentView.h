#pragma once

#include <vector>

namespace qv {

class CKeyword;
class CHyperlink;

// What the document tells its views. Each hint is sent synchronously to every registered view
// except the sender, in the order the views were registered (tab bar, category pane, link
// pane: the link pane relies on the category pane having handled a search start before it).
enum class EHint : int {
    // SetMode (and ShowKeyword when it switches mode); no object. Rebuild the pane for the
    // new mode and letter.
    ModeChanged = 1,
    // SelectKeyword, SelectNames, ClearSelection; no object. Show the categories now selected.
    KeywordSelectionChanged = 2,
    // SelectHyperlinks; no object. Mark the links now selected and the focus link.
    HyperlinkSelectionChanged = 3,
    // StartSearch; no object. Show the results for CurrentSelection().SearchText.
    SearchStarted = 4,
    // New Category command; no object. The category pane opens a new category for editing.
    NewKeyword = 5,
    // New Link command; no object. The link pane opens a new link for editing.
    NewHyperlink = 6,
    // Paste while a category is on the clipboard; no object. The category pane pastes it.
    PasteKeyword = 7,
    // Paste while links are on the clipboard; no object. The link pane pastes them.
    PasteHyperlinks = 8,
    // Any change of the document's clipboard; no object. Redraw the cut marks.
    ClipboardChanged = 9,
    // Back, Forward, ShowKeyword; no object. Show CurrentSelection() again from scratch.
    ShowSelection = 10,
    // The category pane after renaming; object: the renamed category. Redraw its name
    // wherever it is shown (paths in link rows, the tab bar).
    KeywordRenamed = 11,
    // Settings command when the display settings changed; no object. Lay out again with the
    // new settings (the scroll positions were reset to the top).
    DisplaySettingsChanged = 12,
    // Empty Recycle Bin; no object. Drop every item that showed a Recycle Bin record.
    RecycleBinEmptied = 13,
    // A link was entered (New Link, or an address from outside); object: the new link. The
    // link pane shows it and selects it when it belongs to what is shown.
    HyperlinkAdded = 14,
    // A pane's edit removed records beyond those it shows itself (expired Recycle Bin entries
    // purged on the way); object: the removed records, which may be destroyed already. Drop
    // the items that showed them.
    RecordsRemoved = 15,
};

// The record a hint is about, when it is about one.
struct CHintObject {
    CKeyword* Keyword = nullptr;
    CHyperlink* Hyperlink = nullptr;
    // With RecordsRemoved: the addresses only find items, nothing is read through them.
    const std::vector<const CKeyword*>* RemovedKeywords = nullptr;
    const std::vector<const CHyperlink*>* RemovedHyperlinks = nullptr;
};

// A pane that shows the document. Registered with the document, which outlives it or is told
// when it goes away.
class CDocumentView {
public:
    virtual ~CDocumentView() = default;
    // sender is the view that caused the change, or null; it never receives its own hints.
    virtual void OnUpdate(CDocumentView* sender, EHint hint, const CHintObject& object) = 0;
};

} // namespace qv
