#pragma once

#include "core/help/HelpElement.h"

#include <cstdint>
#include <string>

namespace qv {

// A link to another topic of the help file, by the target's context number.
class CHelpTopicLinkElement : public CHelpElement {
public:
    [[nodiscard]] EHelpElementKind Kind() const override { return EHelpElementKind::TopicLink; }
    bool Serialize(CHelpFile& file) override;
    [[nodiscard]] bool Matches(const CTextMatcher& matcher) const override;

    std::int32_t Context = 0;
    std::string Text;
};

} // namespace qv
