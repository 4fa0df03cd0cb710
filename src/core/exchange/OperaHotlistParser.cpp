/*
 * Turns the bytes of a hotlist into calls to the derived class, in file order and in one pass
 * forward. ReadFile loads the bytes and shows failures, Read picks out the lines that open a block
 * or end a folder, and ReadFolder and ReadLink then take lines from the same CLines up to the next
 * empty line. CLines moves Offset as it goes; Utf8, Stopped and Open are set afresh at the start
 * of a run.
 */
#include "core/exchange/OperaHotlistParser.h"

#include "core/exchange/ExchangeTexts.h"
#include "core/exchange/ImportedText.h"

namespace qv {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char a =
            text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] | 0x20) : text[i];
        const char b =
            prefix[i] >= 'A' && prefix[i] <= 'Z' ? static_cast<char>(prefix[i] | 0x20) : prefix[i];
        if (a != b) {
            return false;
        }
    }
    return true;
}

// Opera keeps line breaks inside a description as two bytes 0x02.
std::string LineBreaksFromOpera(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A single 0x02 stays as it is: three in a row give one line break and one 0x02.
        if (value[i] == '\x02' && i + 1 < value.size() && value[i + 1] == '\x02') {
            out += '\n';
            ++i;
        } else {
            out += value[i];
        }
    }
    return out;
}

} // namespace

// The lines of the file without their line ends (LF or CR LF).
class COperaHotlistParser::CLines {
public:
    CLines(std::string_view bytes, std::size_t& pos) : Bytes(bytes), Pos(pos) { Pos = 0; }
    bool Next(std::string_view& line) {
        if (Pos >= Bytes.size()) {
            return false;
        }
        std::size_t end = Bytes.find('\n', Pos);
        if (end == std::string_view::npos) {
            end = Bytes.size();
        }
        line = Bytes.substr(Pos, end - Pos);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // Skips the LF. After a last line without one Pos is one past the size, 6 for the five
        // bytes "Opera", which the >= test above takes as the end.
        Pos = end + 1;
        return true;
    }

private:
    std::string_view Bytes;
    std::size_t& Pos;
};

bool LooksLikeOperaHotlist(std::string_view head) {
    return StartsWithNoCase(head, "Opera");
}

bool COperaHotlistParser::ReadFile(const std::string& path, CPrompts& prompts) {
    const CSourceText source = ReadSourceText(path);
    if (!source.Ok()) {
        (void)prompts.ShowMessage({source.Error, EButtons::Ok, EIcon::Warning, 0});
        return false;
    }
    switch (Read(source.Bytes, source.DeclaredUtf8)) {
    case EHotlistRead::Read:
        return true;
    case EHotlistRead::NotHotlist:
        (void)prompts.ShowMessage({texts::InvalidOperaFile, EButtons::Ok, EIcon::Warning, 0});
        return false;
    case EHotlistRead::Stopped:
        break;
    }
    return false;
}

EHotlistRead COperaHotlistParser::Read(std::string_view bytes, bool declaredUtf8) {
    Utf8 = declaredUtf8;
    Stopped = false;
    Open.clear();
    OnBegin(bytes.size());
    CLines lines(bytes, Offset);
    std::string_view line;
    // Takes the first line off, so the loop starts at the second. Empty input has no first line
    // and comes out as Read with nothing reported.
    if (lines.Next(line) && !StartsWithNoCase(line, "Opera")) {
        return EHotlistRead::NotHotlist;
    }
    while (!Stopped && lines.Next(line)) {
        if (line == "#FOLDER") {
            ReadFolder(lines);
        } else if (line == "-") {
            // A "-" with no block open is still reported, so OnEndFolder must cope with more ends
            // than beginnings. Otherwise the end belongs to the innermost block and is passed on
            // only if that block had a name.
            const bool reported = Open.empty() || Open.back();
            if (!Open.empty()) {
                Open.pop_back();
            }
            if (reported) {
                OnEndFolder();
            }
        } else if (line == "#URL") {
            ReadLink(lines);
        } else if (line.starts_with("Options:") && line.find("utf8") != std::string_view::npos) {
            // Holds for values converted from here on; those already reported keep their reading.
            Utf8 = true;
        }
    }
    return Stopped ? EHotlistRead::Stopped : EHotlistRead::Read;
}

bool COperaHotlistParser::ReadField(std::string_view line, std::string_view key,
                                    std::string& value) {
    std::size_t start = 0;
    while (start < line.size() && IsWhiteSpace(line[start])) {
        ++start;
    }
    line.remove_prefix(start);
    // Without "=" the whole line is the key and the value is empty. "NAME= News " gives "News" for
    // NAME, while "NAME =News" does not match, as the blank before "=" belongs to the key.
    const std::size_t equals = line.find('=');
    if (equals == 0 || line.empty() || line.substr(0, equals) != key) {
        return false;
    }
    if (equals == std::string_view::npos) {
        value.clear();
        return true;
    }
    // A value ends at a line break, but not at any length: long addresses and descriptions
    // must not be cut short.
    std::string_view rest = line.substr(equals + 1);
    rest = rest.substr(0, rest.find_first_of("\r\n"));
    value = std::string(TrimWhiteSpace(rest));
    return true;
}

std::string COperaHotlistParser::Text(std::string_view raw) const {
    return ImportedText(raw, Utf8);
}

void COperaHotlistParser::ReadFolder(CLines& lines) {
    std::string name;
    std::string_view line;
    // A repeated NAME replaces the earlier one, even with an empty value.
    while (!Stopped && lines.Next(line) && !line.empty()) {
        std::string value;
        if (ReadField(line, "NAME", value)) {
            name = std::move(value);
        }
    }
    // Pushed for nameless blocks too, so that the next "-" takes off the right entry.
    Open.push_back(!name.empty());
    if (!name.empty()) {
        OnBeginFolder(Text(name));
    }
}

void COperaHotlistParser::ReadLink(CLines& lines) {
    std::string name;
    std::string address;
    std::string description;
    std::string_view line;
    while (!Stopped && lines.Next(line) && !line.empty()) {
        std::string value;
        if (ReadField(line, "NAME", value)) {
            name = std::move(value);
        } else if (ReadField(line, "URL", value)) {
            address = std::move(value);
        } else if (ReadField(line, "DESCRIPTION", value)) {
            description = std::move(value);
        }
    }
    // A name or an address is enough for a link; a block with only a description is dropped.
    if (!name.empty() || !address.empty()) {
        OnLink(Text(name), Text(address), Text(LineBreaksFromOpera(description)));
    }
}

} // namespace qv
