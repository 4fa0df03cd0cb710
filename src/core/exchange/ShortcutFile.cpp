/*
 * Finds and sets the URL key in the [InternetShortcut] section of a shortcut's text. Reading and
 * setting share SplitLines, SectionName and KeyValue, so they agree on what counts as a header or
 * a key. SetShortcutAddress rebuilds the text line by line, replaces the key's line or inserts a
 * new one, and keeps the other lines in their order.
 */
#include "core/exchange/ShortcutFile.h"

#include "core/exchange/ImportedText.h"
#include "core/exchange/OperaHotlistWriter.h"

#include <vector>

namespace qv {

namespace {

constexpr std::string_view Section = "InternetShortcut";
constexpr std::string_view Key = "URL";

bool EqualsAsciiNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if ((a[i] | 0x20) != (b[i] | 0x20)) {
            return false;
        }
    }
    return true;
}

struct CLine {
    std::string_view Text; // without its line end
    std::string_view End;  // "\r\n", "\n" or empty for the last line
};

// The views point into text, which must outlive them. "a\r\nb" gives "a" with "\r\n" and "b" with
// an empty end; joining all parts restores the text byte for byte. A final line end adds no empty
// line.
std::vector<CLine> SplitLines(std::string_view text) {
    std::vector<CLine> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t newline = text.find('\n', pos);
        if (newline == std::string_view::npos) {
            lines.push_back({text.substr(pos), {}});
            break;
        }
        std::size_t end = newline;
        if (end > pos && text[end - 1] == '\r') {
            --end;
        }
        lines.push_back({text.substr(pos, end - pos), text.substr(end, newline + 1 - end)});
        pos = newline + 1;
    }
    return lines;
}

// The section a header line opens, or nullopt-like false for other lines.
bool SectionName(std::string_view line, std::string_view& name) {
    line = TrimWhiteSpace(line);
    if (line.size() < 2 || line.front() != '[') {
        return false;
    }
    // Anything after the first "]" is ignored, and "[]" is a header with an empty name.
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos) {
        return false;
    }
    name = TrimWhiteSpace(line.substr(1, close - 1));
    return true;
}

// The key and value of a key line.
bool KeyValue(std::string_view line, std::string_view& key, std::string_view& value) {
    const std::string_view trimmed = TrimWhiteSpace(line);
    if (trimmed.empty() || trimmed.front() == ';') {
        return false;
    }
    // Splits at the first "=", so an address may hold more of them: URL=a?b=c gives a?b=c.
    const std::size_t equals = trimmed.find('=');
    if (equals == std::string_view::npos) {
        return false;
    }
    key = TrimWhiteSpace(trimmed.substr(0, equals));
    value = TrimWhiteSpace(trimmed.substr(equals + 1));
    // Takes off one pair of quotes; a lone quote is shorter than 2 and stays.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
    }
    return true;
}

} // namespace

std::string ReadShortcutAddress(std::string_view text, bool declaredUtf8) {
    bool inSection = false;
    for (const CLine& line : SplitLines(text)) {
        std::string_view name;
        if (SectionName(line.Text, name)) {
            inSection = EqualsAsciiNoCase(name, Section);
            continue;
        }
        std::string_view key;
        std::string_view value;
        if (inSection && KeyValue(line.Text, key, value) && EqualsAsciiNoCase(key, Key)) {
            // The first URL key ends the search, even when its value is empty.
            return ImportedText(value, declaredUtf8);
        }
    }
    return {};
}

std::string ReadShortcutFileAddress(const std::string& path) {
    const CSourceText source = ReadSourceText(path);
    // An unreadable file and one without the key both give an empty string.
    return source.Ok() ? ReadShortcutAddress(source.Bytes, source.DeclaredUtf8) : std::string();
}

std::string SetShortcutAddress(std::string_view text, const std::string& address) {
    const std::string keyLine = std::string(Key) + "=" + OneLine(address);
    const std::vector<CLine> lines = SplitLines(text);
    std::string out;
    // The longest addition is a new section after a line without an end: 18 bytes of header and
    // three CR LF make 24.
    out.reserve(text.size() + keyLine.size() + 24);
    bool inSection = false;
    bool done = false;
    std::size_t lastKeyEnd = std::string::npos; // where a missing key goes in the section
    for (const CLine& line : lines) {
        std::string_view name;
        std::string_view key;
        std::string_view value;
        if (SectionName(line.Text, name)) {
            // The section ends without the key, which then goes after its last line that is not
            // blank, so blank lines before the next header stay there. After a 20-byte header line
            // and a 13-byte key line it is inserted at 33. lastKeyEnd is set by then, as inSection
            // turns true only at a header.
            if (inSection && !done) {
                out.insert(lastKeyEnd, keyLine + "\r\n");
                done = true;
            }
            inSection = !done && EqualsAsciiNoCase(name, Section);
            out.append(line.Text).append(line.End.empty() ? "\r\n" : line.End);
            lastKeyEnd = out.size();
            continue;
        }
        if (inSection && !done && KeyValue(line.Text, key, value) && EqualsAsciiNoCase(key, Key)) {
            out.append(keyLine).append(line.End.empty() ? "\r\n" : line.End);
            done = true;
            continue;
        }
        out.append(line.Text).append(line.End);
        if (inSection && !TrimWhiteSpace(line.Text).empty()) {
            lastKeyEnd = out.size();
        }
    }
    if (!done && inSection) {
        // The last line has no line end, and without one the new key would run into it.
        if (!out.empty() && out.back() != '\n' && lastKeyEnd == out.size()) {
            out += "\r\n";
            lastKeyEnd = out.size();
        }
        out.insert(lastKeyEnd, keyLine + "\r\n");
        done = true;
    }
    // No such section was met, so one is added at the end; empty text becomes just this section.
    if (!done) {
        if (!out.empty() && out.back() != '\n') {
            out += "\r\n";
        }
        out += "[" + std::string(Section) + "]\r\n" + keyLine + "\r\n";
    }
    return out;
}

} // namespace qv
