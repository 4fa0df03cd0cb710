#include "core/exchange/HtmlEntities.h"

#include "core/collection/Encoding.h"
#include "core/collection/Utf8.h"
#include "core/exchange/ImportedText.h"

#include <array>
#include <unordered_map>

namespace qv {

namespace {

// The names for 0xA1 to 0xFF in code order. 0xA6 and 0xAF carry the older names brkbar and
// hibar that bookmark files of the time used.
constexpr std::array<std::string_view, 95> Latin1Names = {
    "iexcl",  "cent",   "pound",  "curren", "yen",    "brkbar", "sect",   "uml",    "copy",
    "ordf",   "laquo",  "not",    "shy",    "reg",    "hibar",  "deg",    "plusmn", "sup2",
    "sup3",   "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",
    "frac14", "frac12", "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",
    "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute",
    "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",
    "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",
    "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil", "egrave",
    "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",   "eth",    "ntilde",
    "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave", "uacute",
    "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};

const std::unordered_map<std::string_view, char32_t>& EntityTable() {
    static const auto table = [] {
        std::unordered_map<std::string_view, char32_t> map = {{"quot", 0x22}, {"amp", 0x26},
                                                              {"lt", 0x3C},   {"gt", 0x3E},
                                                              {"nbsp", 0x20}, {"COPY", 0xA9}};
        for (std::size_t i = 0; i < Latin1Names.size(); ++i) {
            map.emplace(Latin1Names[i], static_cast<char32_t>(0xA1 + i));
        }
        return map;
    }();
    return table;
}

bool IsDigit(char c, bool hex) {
    return (c >= '0' && c <= '9') || (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
}

// "#N" as the C library reads a number (blanks, a sign, the digits as far as they go; what
// follows them does not matter), or "#xH" in hexadecimal; false when the name is neither.
// A negative number is no character and gives one out of range.
bool ParseNumeric(std::string_view name, char32_t& value) {
    if (name.size() < 2 || name[0] != '#') {
        return false;
    }
    std::size_t pos = 1;
    const bool hex = name[pos] == 'x' || name[pos] == 'X';
    bool negative = false;
    if (hex) {
        ++pos;
    } else {
        while (pos < name.size() && IsWhiteSpace(name[pos])) {
            ++pos;
        }
        if (pos < name.size() && (name[pos] == '+' || name[pos] == '-')) {
            negative = name[pos++] == '-';
        }
    }
    const std::size_t first = pos;
    std::uint32_t number = 0;
    for (; pos < name.size() && IsDigit(name[pos], hex); ++pos) {
        const char c = name[pos];
        const std::uint32_t digit = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
        number = number * (hex ? 16 : 10) + digit;
        if (number > 0x10FFFF) {
            number = 0x110000; // out of range, stays out of range
        }
    }
    if (pos == first) {
        return false;
    }
    value = negative && number != 0 ? 0x110000 : number;
    return true;
}

void AppendNumeric(std::string& out, char32_t value) {
    if (value == 160) {
        out += ' ';
    } else if (value >= 0x80 && value <= 0x9F) {
        out += Windows1252ToUtf8(std::string(1, static_cast<char>(value)));
    } else if (value == 0) {
        AppendUtf8(out, 0xFFFD);
    } else {
        AppendUtf8(out, value);
    }
}

} // namespace

char32_t LookUpEntity(std::string_view name) {
    const auto& table = EntityTable();
    const auto found = table.find(name);
    return found == table.end() ? 0 : found->second;
}

std::string ReplaceEntities(std::string_view text, EUnknownEntity unknown) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t amp = text.find('&', pos);
        if (amp == std::string_view::npos) {
            out.append(text.substr(pos));
            break;
        }
        out.append(text.substr(pos, amp - pos));
        // The name: one to nine characters up to the first ";".
        const std::string_view window = text.substr(amp + 1, 10);
        const std::size_t semicolon = window.find(';');
        std::string_view name;
        if (semicolon != std::string_view::npos && semicolon >= 1) {
            name = window.substr(0, semicolon);
        }
        // In addresses a second "&" means the first one was a plain separator.
        if (name.empty() ||
            (unknown == EUnknownEntity::Keep && name.find('&') != std::string_view::npos)) {
            out += '&';
            pos = amp + 1;
            continue;
        }
        char32_t value = 0;
        if (ParseNumeric(name, value)) {
            AppendNumeric(out, value);
        } else if (const char32_t named = LookUpEntity(name); named != 0) {
            AppendUtf8(out, named);
        } else if (unknown == EUnknownEntity::Blank) {
            out += ' ';
        } else {
            out.append(text.substr(amp, name.size() + 2));
        }
        pos = amp + name.size() + 2;
    }
    return out;
}

} // namespace qv
