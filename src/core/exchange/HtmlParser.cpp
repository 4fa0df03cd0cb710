#include "core/exchange/HtmlParser.h"

#include "core/collection/Encoding.h"
#include "core/collection/Utf8.h"
#include "core/exchange/HtmlEntities.h"
#include "core/exchange/ImportedText.h"
#include "core/exchange/SourcePieces.h"

#include <algorithm>
#include <cstring>

namespace qv {

namespace {

// Into a string the parser keeps, so names need no new string each. Eight bytes at a time: a
// byte below 0x80 gets its 0x20 bit cleared when adding 0x1F carries it past 0x7F (it is at
// least 'a') and adding 0x05 does not (it is at most 'z'); bytes from 0x80 on stay.
void AssignUpperAscii(std::string& out, std::string_view text) {
    constexpr std::uint64_t HighBits = 0x8080808080808080ULL;
    out.clear();
    out.append(text);
    char* at = out.data();
    std::size_t i = 0;
    for (; i + 8 <= out.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, at + i, sizeof word);
        const std::uint64_t low = word & ~HighBits;
        const std::uint64_t lower =
            (low + 0x1F1F1F1F1F1F1F1FULL) & ~(low + 0x0505050505050505ULL) & ~word & HighBits;
        word ^= lower >> 2;
        std::memcpy(at + i, &word, sizeof word);
    }
    for (; i < out.size(); ++i) {
        if (at[i] >= 'a' && at[i] <= 'z') {
            at[i] = static_cast<char>(at[i] - 'a' + 'A');
        }
    }
}

// name itself when it has no small letter, otherwise its upper-cased copy in store.
std::string_view UpperAsciiName(std::string_view name, std::string& store) {
    for (const char c : name) {
        if (c >= 'a' && c <= 'z') {
            AssignUpperAscii(store, name);
            return store;
        }
    }
    return name;
}

std::string UpperAscii(std::string_view text) {
    std::string out;
    AssignUpperAscii(out, text);
    return out;
}

void SkipBlanks(std::string_view bytes, std::size_t& pos) {
    while (pos < bytes.size() && bytes[pos] == ' ') {
        ++pos;
    }
}

} // namespace

bool CHtmlParser::ParseFile(const std::string& path, CPrompts& prompts, std::size_t pieceSize) {
    CSourcePieces source(pieceSize);
    int error = source.Open(path);
    // The byte-order mark, if any, must be whole before it is looked at.
    while (error == 0 && source.Bytes().size() < 4 && !source.AtEnd()) {
        error = source.Next(0);
    }
    if (error == 0) {
        const CByteOrderMark mark = DetectByteOrderMark(source.Bytes());
        if (mark.Encoding == ETextEncoding::Utf16LE || mark.Encoding == ETextEncoding::Utf16BE) {
            // UTF-16 is converted whole first; such files are rare and small.
            while (error == 0 && !source.AtEnd()) {
                error = source.Next(0);
            }
            if (error == 0) {
                const CSourceText text = SourceTextFromBytes(std::string(source.Bytes()));
                OnSourceSize(text.Bytes.size());
                return Parse(text.Bytes, text.DeclaredUtf8);
            }
        } else {
            Begin(mark.Encoding == ETextEncoding::Utf8);
            OnSourceSize(source.Size() - mark.Length);
            std::size_t skip = mark.Length;
            for (;;) {
                const bool last = source.AtEnd();
                const std::size_t used =
                    skip + Tokenize(source.Bytes().substr(skip),
                                    source.Offset() + skip - mark.Length, last);
                skip = 0;
                if (Stopped || last) {
                    break;
                }
                KeepTagName();
                if ((error = source.Next(used)) != 0) {
                    break;
                }
            }
            KeepTagName();
            Bytes = {};
            if (error == 0) {
                return !Stopped;
            }
        }
    }
    Utf8 = Entities = Stopped = false;
    (void)prompts.ShowMessage({FileErrorText(path, error), EButtons::Ok, EIcon::Warning, 0});
    return false;
}

bool CHtmlParser::Parse(std::string_view bytes, bool declaredUtf8) {
    Begin(declaredUtf8);
    (void)Tokenize(bytes, 0, true);
    KeepTagName();
    Bytes = {};
    return !Stopped;
}

void CHtmlParser::Begin(bool declaredUtf8) {
    Utf8 = declaredUtf8;
    Entities = false;
    Stopped = false;
    TagName = {};
    AttributeName.clear();
    TagIsMeta = TagIsDoctype = false;
}

std::size_t CHtmlParser::Tokenize(std::string_view bytes, std::uint64_t offset, bool last) {
    Bytes = bytes;
    BytesOffset = offset;
    std::size_t mark = 0;
    std::size_t pos = 0;
    while (pos < bytes.size() && !Stopped) {
        const std::size_t open = bytes.find('<', pos);
        if (open == std::string_view::npos) {
            if (!last) {
                return mark; // the text may go on in the next piece
            }
            ReportText(bytes.substr(mark));
            return bytes.size();
        }
        ReportText(bytes.substr(mark, open - mark));
        if (Stopped) {
            break;
        }
        pos = open + 1;
        mark = pos;
        // Only the blank ends a tag name; tabs and line breaks belong to it.
        while (pos < bytes.size() && bytes[pos] != '>' && bytes[pos] != ' ') {
            ++pos;
        }
        if (pos >= bytes.size()) {
            // An unfinished tag at the end is dropped.
            return last ? bytes.size() : open;
        }
        const std::string_view name = bytes.substr(mark, pos - mark);
        // The whole tag is scanned before any of it is reported, so a tag the piece cuts
        // short is reported once, whole, from the next piece.
        if (!ScanAttributes(bytes, pos) && !last) {
            return open;
        }
        ReportTag(name);
        for (const CAttribute& attribute : Attributes) {
            if (Stopped) {
                break;
            }
            ReportAttribute(attribute.Name, attribute.Value);
        }
        if (pos < bytes.size() && bytes[pos] == '>') {
            ++pos;
        }
        mark = pos;
    }
    return pos;
}

bool CHtmlParser::ScanAttributes(std::string_view bytes, std::size_t& pos) {
    Attributes.clear();
    while (pos < bytes.size() && bytes[pos] != '>') {
        SkipBlanks(bytes, pos);
        std::size_t mark = pos;
        while (pos < bytes.size() && bytes[pos] != '=' && bytes[pos] != ' ' && bytes[pos] != '>') {
            ++pos;
        }
        CAttribute& attribute = Attributes.emplace_back();
        attribute.Name = bytes.substr(mark, pos - mark);
        SkipBlanks(bytes, pos);
        if (pos < bytes.size() && bytes[pos] == '=') {
            ++pos;
            SkipBlanks(bytes, pos);
            if (pos < bytes.size() && bytes[pos] == '"') {
                ++pos;
                mark = pos;
                pos = std::min(bytes.find('"', pos), bytes.size());
                attribute.Value = bytes.substr(mark, pos - mark);
                if (pos < bytes.size()) {
                    ++pos;
                }
            } else {
                // Single quotation marks mean nothing here: they stay part of the value.
                mark = pos;
                while (pos < bytes.size() && bytes[pos] != ' ' && bytes[pos] != '>') {
                    ++pos;
                }
                attribute.Value = bytes.substr(mark, pos - mark);
            }
        }
        SkipBlanks(bytes, pos);
    }
    return pos < bytes.size();
}

void CHtmlParser::ReportText(std::string_view raw) {
    if (raw.empty()) {
        return;
    }
    // Most runs (the layout between tags, plain names) are valid UTF-8 without a reference:
    // what decoding gives is the bytes themselves.
    if ((!Entities || raw.find('&') == std::string_view::npos) && IsValidUtf8(raw)) {
        OnText(raw);
        return;
    }
    Text = ImportedText(raw, Utf8);
    if (Entities) {
        Text = ReplaceEntities(Text, EUnknownEntity::Blank);
    }
    OnText(Text);
}

void CHtmlParser::ReportTag(std::string_view raw) {
    if (raw.empty()) {
        return;
    }
    if (raw[0] == '/') {
        OnEndTag(UpperAsciiName(raw.substr(1), EndTagName));
        return;
    }
    TagName = UpperAsciiName(raw, TagNameStore);
    // The attributes that follow (an end tag's too) are read against the last start tag.
    TagIsMeta = TagName == "META";
    TagIsDoctype = TagName == "!DOCTYPE";
    OnStartTag(TagName);
}

void CHtmlParser::KeepTagName() {
    if (TagName.data() != TagNameStore.data()) {
        TagNameStore.assign(TagName);
        TagName = TagNameStore;
    }
}

void CHtmlParser::ReportAttribute(std::string_view name, std::string_view value) {
    if (name.empty()) {
        return;
    }
    const std::string_view attribute = UpperAsciiName(name, AttributeName);
    OnAttribute(TagName, attribute, value);
    if (TagIsMeta && attribute == "CONTENT" && !value.empty()) {
        const std::string content = UpperAscii(value);
        if (content.find("UTF-8") != std::string::npos) {
            Utf8 = true;
        }
        if (content.find("TEXT/HTML") != std::string::npos) {
            Entities = true;
        }
    } else if (TagIsDoctype && attribute == "NETSCAPE-BOOKMARK-FILE-1") {
        // Every program that writes this declaration escapes its text, whether or not it
        // also writes the META line (Internet Explorer does not).
        Entities = true;
    }
}

void CHtmlParser::DecodeAddress(std::string_view raw, std::string& out) const {
    // Into the caller's string, which keeps its room from address to address.
    if ((!Entities || raw.find('&') == std::string_view::npos) && IsValidUtf8(raw)) {
        out.assign(raw);
        return;
    }
    out = ImportedText(raw, Utf8);
    if (Entities) {
        out = ReplaceEntities(out, EUnknownEntity::Keep);
    }
}

std::optional<std::uint64_t> CHtmlParser::SourceOffset(std::string_view piece) const {
    if (piece.data() < Bytes.data() || piece.data() > Bytes.data() + Bytes.size()) {
        return std::nullopt;
    }
    return BytesOffset + static_cast<std::uint64_t>(piece.data() - Bytes.data());
}

} // namespace qv
