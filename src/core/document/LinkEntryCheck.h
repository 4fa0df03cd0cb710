#pragma once

#include "core/collection/Hyperlink.h"

#include <string>
#include <string_view>

namespace qv {

class CSheetPrompts;

// The values the link sheet edits, taken over into the link only after OK.
struct CLinkEntry {
    std::string Name;
    std::string Address;
    std::string Description;
    int Rating = 0;

    [[nodiscard]] static CLinkEntry Of(const CHyperlink& link);
    // Stores the values through the link's setters: a new link gets its creation date, an
    // existing one its modification date when a value changed.
    void StoreInto(CHyperlink& link, bool isNew) const;
};

// Why an entered address cannot be stored.
enum class EAddressProblem {
    None,
    // A line break or NUL would split the address where the collection, the exchange files
    // and the browser read it, so it is refused rather than cut.
    ControlBreak,
};
[[nodiscard]] EAddressProblem CheckAddressText(std::string_view address);

// The check before a link sheet's OK: links of the new name in the link's category, then
// similar links anywhere (the same name elsewhere, or an equivalent address), each list shown
// once with a question; false when the user did not answer Yes, so the sheet stays open.
class CLinkEntryCheck {
public:
    CLinkEntryCheck(CEditableRecords<CHyperlink> allLinks, CSheetPrompts& prompts);

    [[nodiscard]] bool Confirm(const CHyperlink& link, bool isNew, const std::string& name,
                               const std::string& address);

    // The two lists the questions show, for a given entry.
    [[nodiscard]] CHyperlinkList SameNameInKeyword(const CHyperlink& link,
                                                   const std::string& name) const;
    [[nodiscard]] CHyperlinkList Similar(const CHyperlink& link, bool nameChanged,
                                         bool addressChanged, const std::string& name,
                                         const std::string& address,
                                         const CHyperlinkList& alreadyShown) const;

private:
    CEditableRecords<CHyperlink> All;
    CSheetPrompts& Prompts;
};

} // namespace qv
