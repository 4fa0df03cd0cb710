#pragma once

#include "core/help/HelpElement.h"

#include <string>

namespace qv {

// A link to a web address, opened in the browser.
class CHelpWebLinkElement : public CHelpElement {
public:
    [[nodiscard]] EHelpElementKind Kind() const override { return EHelpElementKind::WebLink; }
    bool Serialize(CHelpFile& file) override;
    [[nodiscard]] bool Matches(const CTextMatcher& matcher) const override;

    std::string Address;
    std::string Text;
};

} // namespace qv
