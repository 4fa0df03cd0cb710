/*
 * Tests a document's lists against each other and describes each broken rule in a line of text.
 * The owning lists come first, live before Recycle Bin, then the holders that only refer to
 * records, and last the document's own check of its indexes. A failed check adds its line and the
 * run goes on, so one fault can produce several lines. Nothing in the document is changed.
 */
#include "core/document/DocumentInvariants.h"

#include "core/document/QuorvantileDoc.h"

#include <unordered_set>

namespace qv {

namespace {

// Serves for one run: Run hands its collected lines to the caller. It keeps a reference, so the
// document must outlive it.
class CChecker {
public:
    explicit CChecker(const CQuorvantileDoc& document) : Doc(document) {}

    std::vector<std::string> Run() {
        CheckKeywords(Doc.Keywords(), false);
        CheckKeywords(Doc.DeletedKeywords(), true);
        CheckLinks(Doc.Hyperlinks(), false);
        CheckLinks(Doc.DeletedHyperlinks(), true);
        CheckHolders();
        for (std::string& problem : Doc.CheckIndexes()) {
            Problems.push_back(std::move(problem));
        }
        // A member is not moved on return by itself; without std::move the whole list would be
        // copied.
        return std::move(Problems);
    }

private:
    // Either list will do here, since a selection may show live records or those in the Recycle
    // Bin.
    [[nodiscard]] bool OwnsKeyword(const CKeyword* keyword) const {
        return Doc.Keywords().Contains(keyword) || Doc.DeletedKeywords().Contains(keyword);
    }
    [[nodiscard]] bool OwnsLink(const CHyperlink* link) const {
        return Doc.Hyperlinks().Contains(link) || Doc.DeletedHyperlinks().Contains(link);
    }
    // Parents and link categories are looked up on the record's own side, so a live child of a
    // deleted parent is reported.
    [[nodiscard]] const COwningKeywordList& Side(bool deleted) const {
        return deleted ? Doc.DeletedKeywords() : Doc.Keywords();
    }
    static std::string Where(bool deleted) { return deleted ? "Recycle Bin" : "live"; }

    void CheckKeywords(const COwningKeywordList& list, bool deleted) {
        for (const CKeyword* keyword : list) {
            const std::string name = Where(deleted) + " category '" + keyword->Name + "'";
            if (keyword->InRecycleBin != deleted) {
                Problems.push_back(name + " has the wrong Recycle Bin flag");
            }
            // A date of 0 means not deleted. Live records must have 0 and deleted ones anything
            // else.
            if ((keyword->DeletedDate != 0) != deleted) {
                Problems.push_back(name + " has the wrong deletion date");
            }
            if (keyword->Parent != nullptr && !Side(deleted).Contains(keyword->Parent)) {
                Problems.push_back(name + " has a parent outside its list");
            }
            // Such a category is met in both passes and reported twice, once as live and once as
            // in the Recycle Bin. One of the two passes also finds the flag wrong.
            if (Side(!deleted).Contains(keyword)) {
                Problems.push_back(name + " is held by both category lists");
            }
            // A walk longer than the list has met a loop.
            std::size_t steps = 0;
            for (const CKeyword* walk = keyword->Parent; walk != nullptr; walk = walk->Parent) {
                // The first test catches a loop through this category, the count one further up.
                // With A under B, and B and C under each other, the walk from A never returns to
                // A; in a list of three it stops at the fourth step. A sound chain of n listed
                // categories has at most n - 1 ancestors, so it never reaches the limit.
                if (walk == keyword || ++steps > list.GetCount()) {
                    Problems.push_back(name + " is its own ancestor");
                    break;
                }
            }
        }
    }

    void CheckLinks(const COwningHyperlinkList& list, bool deleted) {
        const COwningHyperlinkList& other = deleted ? Doc.Hyperlinks() : Doc.DeletedHyperlinks();
        for (const CHyperlink* link : list) {
            const std::string name = Where(deleted) + " link '" + link->Name + "'";
            if (link->InRecycleBin != deleted) {
                Problems.push_back(name + " has the wrong Recycle Bin flag");
            }
            if ((link->DeletedDate != 0) != deleted) {
                Problems.push_back(name + " has the wrong deletion date");
            }
            // A link without a category passes; only a category from the other side, or from
            // neither list, is reported.
            if (link->Keyword != nullptr && !Side(deleted).Contains(link->Keyword)) {
                Problems.push_back(name + " is filed under a category outside its side");
            }
            if (other.Contains(link)) {
                Problems.push_back(name + " is held by both link lists");
            }
        }
    }

    // The pointers are only handed to Contains and never followed here, so the messages name the
    // holder (what) and not the record, which may no longer exist.
    void CheckSelection(const CSelection& selection, const std::string& what) {
        for (const CKeyword* keyword : selection.Keywords) {
            if (!OwnsKeyword(keyword)) {
                Problems.push_back(what + " refers to a category the document does not hold");
            }
        }
        for (const CHyperlink* link : selection.Hyperlinks) {
            if (!OwnsLink(link)) {
                Problems.push_back(what + " refers to a link the document does not hold");
            }
        }
        // Checked apart from the list above, because the focus is a separate pointer and may be
        // stale even when the listed links are all held.
        if (selection.FocusHyperlink != nullptr && !OwnsLink(selection.FocusHyperlink)) {
            Problems.push_back(what + " focuses a link the document does not hold");
        }
    }

    // Covers what refers to records without owning them: history, selections, clipboard and drop
    // target. A pointer left in any of these after its record is destroyed would dangle.
    void CheckHolders() {
        const CSelectionHistory& history = Doc.History();
        if (history.BackEntries().size() > CSelectionHistory::Limit) {
            Problems.push_back("the Back stack holds more than its limit");
        }
        for (const CSelection& entry : history.BackEntries()) {
            CheckSelection(entry, "a Back entry");
        }
        for (const CSelection& entry : history.ForwardEntries()) {
            CheckSelection(entry, "a Forward entry");
        }
        CheckSelection(Doc.StartupSelection(), "the start-up selection");
        CheckSelection(Doc.PendingSelection(), "the pending selection");
        CheckSelection(Doc.ClipboardSelection(), "the clipboard selection");
        if (Doc.ClipboardKeyword() != nullptr && !OwnsKeyword(Doc.ClipboardKeyword())) {
            Problems.push_back("the clipboard holds a category the document does not hold");
        }
        // A filled clipboard has either one category or some links; both being empty is fine.
        if (Doc.ClipboardKeyword() != nullptr && !Doc.ClipboardHyperlinks().IsEmpty()) {
            Problems.push_back("the clipboard holds a category and links at once");
        }
        for (const CHyperlink* link : Doc.ClipboardHyperlinks()) {
            if (!OwnsLink(link)) {
                Problems.push_back("the clipboard holds a link the document does not hold");
            }
        }
        for (const CKeyword* keyword : Doc.DropTargetKeywords()) {
            if (!OwnsKeyword(keyword)) {
                Problems.push_back("the drop target holds a category the document does not hold");
            }
        }
    }

    const CQuorvantileDoc& Doc;
    std::vector<std::string> Problems;
};

} // namespace

// Each call builds a new checker, so no lines carry over from an earlier call.
std::vector<std::string> CheckInvariants(const CQuorvantileDoc& document) {
    return CChecker(document).Run();
}

} // namespace qv
