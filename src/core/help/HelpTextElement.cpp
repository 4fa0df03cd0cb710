/*
 * Stores and loads one styled text through a single Serialize, whose two branches must keep the
 * style byte before the string, and searches that text.
 */
#include "core/help/HelpTextElement.h"

#include "core/collection/TextMatcher.h"
#include "core/help/HelpFile.h"

namespace qv {

bool CHelpTextElement::Serialize(CHelpFile& file) {
    if (file.IsStoring()) {
        file.WriteByte(Style);
        file.WriteString(Text);
        return true;
    }
    return file.ReadByte(Style, "text style") && file.ReadString(Text, "text");
}

bool CHelpTextElement::Matches(const CTextMatcher& matcher) const {
    return matcher.Matches(Text);
}

} // namespace qv
