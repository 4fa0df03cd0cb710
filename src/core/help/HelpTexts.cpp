/*
 * Fills the first %s of a text; a text without one comes back unchanged.
 */
#include "core/help/HelpTexts.h"

namespace qv {

std::string FormatHelpText(std::string_view text, std::string_view value) {
    std::string result(text);
    const std::size_t at = result.find("%s");
    if (at != std::string::npos) {
        result.replace(at, 2, value);
    }
    return result;
}

} // namespace qv
