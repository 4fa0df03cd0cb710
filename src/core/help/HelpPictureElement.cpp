#include "core/help/HelpPictureElement.h"

#include "core/help/HelpFile.h"

namespace qv {

std::uint64_t CHelpPictureElement::RowSize(std::int32_t width) {
    if (width <= 0) {
        return 0;
    }
    return (static_cast<std::uint64_t>(width) * 24 + 31) / 32 * 4;
}

bool CHelpPictureElement::Serialize(CHelpFile& file) {
    if (file.IsStoring()) {
        file.WriteByte(Style);
        file.WriteInt(Width);
        file.WriteInt(Height);
        file.WriteBytes(Pixels);
        return true;
    }
    if (!file.ReadByte(Style, "picture style") || !file.ReadInt(Width, "picture width") ||
        !file.ReadInt(Height, "picture height")) {
        return false;
    }
    // A negative size holds no pixels; a picture without pixels shows as nothing.
    if (Width <= 0 || Height <= 0) {
        Width = 0;
        Height = 0;
        return true;
    }
    // The byte count is checked against what is left before anything is allocated.
    const std::uint64_t size = RowSize(Width) * static_cast<std::uint64_t>(Height);
    if (!file.ReadBytes(size, Pixels, "picture pixels")) {
        Width = 0;
        Height = 0;
        return false;
    }
    return true;
}

bool CHelpPictureElement::Matches(const CTextMatcher&) const {
    return false;
}

} // namespace qv
