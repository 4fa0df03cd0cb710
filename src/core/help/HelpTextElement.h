#pragma once

#include "core/help/HelpElement.h"

#include <string>

namespace qv {

// A paragraph (or a term or a heading, by its style) of one font.
class CHelpTextElement : public CHelpElement {
public:
    [[nodiscard]] EHelpElementKind Kind() const override { return EHelpElementKind::Text; }
    bool Serialize(CHelpFile& file) override;
    [[nodiscard]] bool Matches(const CTextMatcher& matcher) const override;

    std::string Text;
};

} // namespace qv
