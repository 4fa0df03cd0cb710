/*
 * Looks up a string-table text and converts its UTF-8 bytes to QString.
 */
#include "ui/hyperview/UiText.h"

#include "core/collection/StringTable.h"

namespace qv {

QString UiText(int id) {
    const std::string_view text = LoadString(id);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace qv
