/*
 * Stores and loads a link as style, address and text, in that order in both branches of Serialize.
 */
#include "core/help/HelpWebLinkElement.h"

#include "core/collection/TextMatcher.h"
#include "core/help/HelpFile.h"

namespace qv {

bool CHelpWebLinkElement::Serialize(CHelpFile& file) {
    if (file.IsStoring()) {
        file.WriteByte(Style);
        file.WriteString(Address);
        file.WriteString(Text);
        return true;
    }
    return file.ReadByte(Style, "web link style") && file.ReadString(Address, "web address") &&
           file.ReadString(Text, "web link text");
}

// The address is not searched, so a term found only there gives no match.
bool CHelpWebLinkElement::Matches(const CTextMatcher& matcher) const {
    return matcher.Matches(Text);
}

} // namespace qv
