#include "core/exchange/ExchangeTexts.h"

namespace qv::texts {

namespace {

void ReplaceFirst(std::string& text, const char* placeholder, const std::string& value) {
    const std::size_t at = text.find(placeholder);
    if (at != std::string::npos) {
        text.replace(at, 2, value);
    }
}

} // namespace

std::string Format(const char* text, long long number) {
    std::string out(text);
    ReplaceFirst(out, "%d", std::to_string(number));
    return out;
}

std::string Format(const char* text, const std::string& name, long long number) {
    // The number first, so a name holding "%d" stays as it is.
    std::string out(text);
    ReplaceFirst(out, "%d", std::to_string(number));
    ReplaceFirst(out, "%s", name);
    return out;
}

} // namespace qv::texts
