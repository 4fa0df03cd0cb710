#include "core/exchange/HtmlParser.h"

#include "core/collection/Utf8.h"
#include "core/exchange/HtmlEntities.h"
#include "core/exchange/ImportedText.h"

namespace qv {

namespace {

// Into a string the parser keeps, so names need no new string each.
void AssignUpperAscii(std::string& out, std::string_view text) {
    out.assign(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
}

std::string UpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return out;
}

void SkipBlanks(std::string_view bytes, std::size_t& pos) {
    while (pos < bytes.size() && bytes[pos] == ' ') {
        ++pos;
    }
}

} // namespace

bool CHtmlParser::ParseFile(const std::string& path, CPrompts& prompts) {
    CSourceText source = ReadSourceText(path);
    if (!source.Ok()) {
        Utf8 = Entities = Stopped = false;
        (void)prompts.ShowMessage({source.Error, EButtons::Ok, EIcon::Warning, 0});
        return false;
    }
    return Parse(source.Bytes, source.DeclaredUtf8);
}

bool CHtmlParser::Parse(std::string_view bytes, bool declaredUtf8) {
    Utf8 = declaredUtf8;
    Entities = false;
    Stopped = false;
    TagName.clear();
    AttributeName.clear();

    std::size_t mark = 0;
    std::size_t pos = 0;
    while (pos < bytes.size() && !Stopped) {
        pos = bytes.find('<', pos);
        if (pos == std::string_view::npos) {
            ReportText(bytes.substr(mark));
            break;
        }
        ReportText(bytes.substr(mark, pos - mark));
        if (Stopped) {
            break;
        }
        ++pos;
        mark = pos;
        // Only the blank ends a tag name; tabs and line breaks belong to it.
        while (pos < bytes.size() && bytes[pos] != '>' && bytes[pos] != ' ') {
            ++pos;
        }
        if (pos >= bytes.size()) {
            break; // an unfinished tag at the end is dropped
        }
        ReportTag(bytes.substr(mark, pos - mark));
        ReadAttributes(bytes, pos);
        if (pos < bytes.size() && bytes[pos] == '>') {
            ++pos;
        }
        mark = pos;
    }
    return !Stopped;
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
        AssignUpperAscii(EndTagName, raw.substr(1));
        OnEndTag(EndTagName);
        return;
    }
    AssignUpperAscii(TagName, raw);
    OnStartTag(TagName);
}

void CHtmlParser::ReadAttributes(std::string_view bytes, std::size_t& pos) {
    while (pos < bytes.size() && bytes[pos] != '>' && !Stopped) {
        SkipBlanks(bytes, pos);
        std::size_t mark = pos;
        while (pos < bytes.size() && bytes[pos] != '=' && bytes[pos] != ' ' && bytes[pos] != '>') {
            ++pos;
        }
        AssignUpperAscii(AttributeName, bytes.substr(mark, pos - mark));
        SkipBlanks(bytes, pos);
        if (pos < bytes.size() && bytes[pos] == '=') {
            ++pos;
            SkipBlanks(bytes, pos);
            if (pos < bytes.size() && bytes[pos] == '"') {
                ++pos;
                mark = pos;
                pos = std::min(bytes.find('"', pos), bytes.size());
                ReportAttribute(bytes.substr(mark, pos - mark));
                if (pos < bytes.size()) {
                    ++pos;
                }
            } else {
                // Single quotation marks mean nothing here: they stay part of the value.
                mark = pos;
                while (pos < bytes.size() && bytes[pos] != ' ' && bytes[pos] != '>') {
                    ++pos;
                }
                ReportAttribute(bytes.substr(mark, pos - mark));
            }
        } else {
            ReportAttribute({});
        }
        SkipBlanks(bytes, pos);
    }
}

void CHtmlParser::ReportAttribute(std::string_view value) {
    if (AttributeName.empty()) {
        return;
    }
    OnAttribute(TagName, AttributeName, value);
    if (TagName == "META" && AttributeName == "CONTENT" && !value.empty()) {
        const std::string content = UpperAscii(value);
        if (content.find("UTF-8") != std::string::npos) {
            Utf8 = true;
        }
        if (content.find("TEXT/HTML") != std::string::npos) {
            Entities = true;
        }
    } else if (TagName == "!DOCTYPE" && AttributeName == "NETSCAPE-BOOKMARK-FILE-1") {
        // Every program that writes this declaration escapes its text, whether or not it
        // also writes the META line (Internet Explorer does not).
        Entities = true;
    }
    AttributeName.clear();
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

} // namespace qv
