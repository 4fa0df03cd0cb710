#pragma once

#include "core/help/HelpElement.h"

#include <cstdint>
#include <string>

namespace qv {

// A picture: rows of 24-bit pixels in blue, green, red order, each row padded to a multiple of
// 4 bytes, the bottom row first.
class CHelpPictureElement : public CHelpElement {
public:
    [[nodiscard]] EHelpElementKind Kind() const override { return EHelpElementKind::Picture; }
    bool Serialize(CHelpFile& file) override;
    [[nodiscard]] bool Matches(const CTextMatcher& matcher) const override;

    // Bytes of one stored row of a picture this wide.
    [[nodiscard]] static std::uint64_t RowSize(std::int32_t width);

    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::string Pixels; // RowSize(Width) * Height bytes
};

} // namespace qv
