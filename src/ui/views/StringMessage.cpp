/*
 * Builds a message from a table text, leaving its buttons at their default, and shows it through
 * the caller's prompts.
 */
#include "ui/views/StringMessage.h"

#include "core/collection/StringTable.h"

namespace qv {

void ShowStringMessage(CPrompts& prompts, int stringId, EIcon icon) {
    CMessage message;
    message.Text = std::string(LoadString(stringId));
    message.Icon = icon;
    message.HelpId = stringId;
    prompts.ShowMessage(message);
}

} // namespace qv
