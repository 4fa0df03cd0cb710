/*
 * Moves a link's editable values out of the record and back, and asks before a name or address
 * that resembles other links is accepted. Confirm puts up to two questions: first about links of
 * the same name in the same category, then about similar links anywhere in the list. The first No
 * ends it. The checks change no link, so storing the entry is left to the caller.
 */
#include "core/document/LinkEntryCheck.h"

#include "core/collection/AddressPattern.h"
#include "core/collection/TextCompare.h"
#include "core/platform/SheetPrompts.h"

#include <algorithm>

namespace qv {

CLinkEntry CLinkEntry::Of(const CHyperlink& link) {
    return {link.Name, link.Address, link.Description, link.Rating};
}

void CLinkEntry::StoreInto(CHyperlink& link, bool isNew) const {
    link.SetName(Name, isNew);
    link.SetAddress(Address, isNew);
    link.SetDescription(Description, isNew);
    // Ratings outside the range are pulled to its ends: 7 is stored as 5 and -9 as -5.
    link.SetRating(std::clamp(Rating, -5, 5), isNew);
}

EAddressProblem CheckAddressText(std::string_view address) {
    // The length 3 is needed because a view built from the bare literal would end at the null
    // character and not search for it.
    return address.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos
               ? EAddressProblem::ControlBreak
               : EAddressProblem::None;
}

CLinkEntryCheck::CLinkEntryCheck(CEditableRecords<CHyperlink> allLinks, CSheetPrompts& prompts)
    : All(allLinks), Prompts(prompts) {}

CHyperlinkList CLinkEntryCheck::SameNameInKeyword(const CHyperlink& link,
                                                  const std::string& name) const {
    CHyperlinkList found;
    for (CHyperlink* other : All) {
        // Two links without a category both have a null Keyword and so count as being in the same
        // place.
        if (other != &link && other->Keyword == link.Keyword && EqualsNoCase(other->Name, name))
            found.AddTail(other);
    }
    return found;
}

CHyperlinkList CLinkEntryCheck::Similar(const CHyperlink& link, bool nameChanged,
                                        bool addressChanged, const std::string& name,
                                        const std::string& address,
                                        const CHyperlinkList& alreadyShown) const {
    CHyperlinkList found;
    const CAddressPattern pattern(address);
    for (CHyperlink* other : All) {
        // Links named in the first question are left out, so the second does not repeat them.
        if (other == &link || alreadyShown.Contains(other))
            continue;
        // Each test applies only if its field changed: a new address alone does not bring up links
        // that share the old name.
        if ((nameChanged && EqualsNoCase(other->Name, name)) ||
            (addressChanged && pattern.IsSimilar(other->Address)))
            found.AddTail(other);
    }
    return found;
}

bool CLinkEntryCheck::Confirm(const CHyperlink& link, bool isNew, const std::string& name,
                              const std::string& address) {
    // Changing "News" to "NEWS" on an existing link is no change here and raises no question; a
    // new link is always checked on both fields.
    const bool nameChanged = isNew || !EqualsNoCase(name, link.Name);
    const bool addressChanged = isNew || !EqualsNoCase(address, link.Address);
    // Stays empty when the name is unchanged, and Similar then leaves out nothing but the link
    // itself.
    CHyperlinkList sameName;
    if (nameChanged) {
        sameName = SameNameInKeyword(link, name);
        if (!sameName.IsEmpty()) {
            const bool yes = isNew ? Prompts.AskInsertSameNameLink216(sameName)
                                   : Prompts.AskUpdateSameNameLink217(sameName);
            if (!yes)
                return false;
        }
    }
    if (nameChanged || addressChanged) {
        const CHyperlinkList similar =
            Similar(link, nameChanged, addressChanged, name, address, sameName);
        if (!similar.IsEmpty()) {
            const bool yes = isNew ? Prompts.AskInsertSimilarLinks181(similar)
                                   : Prompts.AskUpdateSimilarLinks215(similar);
            if (!yes)
                return false;
        }
    }
    return true;
}

} // namespace qv
