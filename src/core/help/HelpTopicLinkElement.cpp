/*
 * Stores and loads a link as style, context number and text, in that order in both branches of
 * Serialize.
 */
#include "core/help/HelpTopicLinkElement.h"

#include "core/collection/TextMatcher.h"
#include "core/help/HelpFile.h"

namespace qv {

bool CHelpTopicLinkElement::Serialize(CHelpFile& file) {
    if (file.IsStoring()) {
        file.WriteByte(Style);
        file.WriteInt(Context);
        file.WriteString(Text);
        return true;
    }
    return file.ReadByte(Style, "topic link style") &&
           file.ReadInt(Context, "topic link context") && file.ReadString(Text, "topic link text");
}

// Only the link text is searched, not the context number.
bool CHelpTopicLinkElement::Matches(const CTextMatcher& matcher) const {
    return matcher.Matches(Text);
}

} // namespace qv
