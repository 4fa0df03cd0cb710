/*
 * Links the kind byte in a help file to the element classes: Create turns the byte into an empty
 * element to be filled by Serialize, and Store writes it back in front of the fields.
 */
#include "core/help/HelpElement.h"

#include "core/help/HelpFile.h"
#include "core/help/HelpPictureElement.h"
#include "core/help/HelpTextElement.h"
#include "core/help/HelpTopicLinkElement.h"
#include "core/help/HelpWebLinkElement.h"

namespace qv {

std::unique_ptr<CHelpElement> CHelpElement::Create(std::uint8_t kind) {
    // The enum has a fixed byte type, so a value such as 9 converts without trouble and reaches
    // the default branch.
    switch (static_cast<EHelpElementKind>(kind)) {
    case EHelpElementKind::Picture:
        return std::make_unique<CHelpPictureElement>();
    case EHelpElementKind::TopicLink:
        return std::make_unique<CHelpTopicLinkElement>();
    case EHelpElementKind::WebLink:
        return std::make_unique<CHelpWebLinkElement>();
    case EHelpElementKind::Text:
    default:
        return std::make_unique<CHelpTextElement>();
    }
}

void CHelpElement::Store(CHelpFile& file) {
    file.WriteByte(static_cast<std::uint8_t>(Kind()));
    Serialize(file);
}

} // namespace qv
