#pragma once

#include "core/platform/Prompts.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// A small tokenizer for bookmark files that knows nothing of bookmarks: it reports text runs,
// start tags, end tags and attributes, in file order, to the derived class. It is forgiving
// by design: there is no tree, no nesting check and no error, so any bytes give some sequence
// of callbacks, in one pass and without recursion.
//
// Text is reported as valid UTF-8: as written when a META CONTENT value names UTF-8 (or the
// file starts with a byte-order mark), otherwise valid UTF-8 is kept and anything else is read
// as Windows-1252. When the file declares itself HTML (a META CONTENT value naming text/html,
// or the Netscape bookmark DOCTYPE), character references in text are replaced.
class CHtmlParser {
public:
    virtual ~CHtmlParser() = default;

    // Reads the file and tokenizes it, piece by piece: the callbacks are the same as for the
    // whole file in memory, which is never needed. pieceSize is for tests. False when the
    // file cannot be read (the reason is shown through prompts) or the derived class stopped
    // the run.
    [[nodiscard]] bool ParseFile(const std::string& path, CPrompts& prompts,
                                 std::size_t pieceSize = 256 * 1024);
    // Tokenizes bytes already in memory; false when the derived class stopped the run.
    // declaredUtf8 says a byte-order mark was seen.
    [[nodiscard]] bool Parse(std::string_view bytes, bool declaredUtf8 = false);

protected:
    // text views the file's own bytes where they need no change, so it lives only as long as
    // the call.
    virtual void OnText(std::string_view text) {}
    // Names arrive upper-cased; an end tag's name without its slash. Like text, names live
    // only as long as the call.
    virtual void OnStartTag(std::string_view name) {}
    virtual void OnEndTag(std::string_view name) {}
    // value is the raw attribute value; DecodeAddress turns an address into program text.
    virtual void OnAttribute(std::string_view tag, std::string_view attribute,
                             std::string_view value) {}
    // The size of the source ParseFile reads, told before its first callback.
    virtual void OnSourceSize(std::uint64_t size) {}

    // Ends the run after the current callback.
    void Stop() { Stopped = true; }
    [[nodiscard]] bool DecodesUtf8() const { return Utf8; }
    [[nodiscard]] bool DecodesEntities() const { return Entities; }
    // An attribute value as text: the file's encoding, and character references replaced when
    // the file declares itself HTML (unknown names are left as written).
    void DecodeAddress(std::string_view raw, std::string& out) const;
    // How far into the source (after a byte-order mark) a view handed to a callback begins;
    // nothing for text decoded into a string of the tokenizer's own.
    [[nodiscard]] std::optional<std::uint64_t> SourceOffset(std::string_view piece) const;

private:
    struct CAttribute {
        std::string_view Name;
        std::string_view Value;
    };

    void Begin(bool declaredUtf8);
    // Tokenizes bytes (which start offset bytes into the source) as far as they hold whole
    // tokens, or to their end when last; returns how many bytes were used.
    std::size_t Tokenize(std::string_view bytes, std::uint64_t offset, bool last);
    // Scans the attributes of a tag from pos into Attributes; false when the bytes end before
    // the tag does.
    bool ScanAttributes(std::string_view bytes, std::size_t& pos);
    void ReportText(std::string_view raw);
    void ReportTag(std::string_view raw);
    void ReportAttribute(std::string_view name, std::string_view value);
    // Makes TagName independent of the bytes, which the next piece replaces.
    void KeepTagName();

    // Names as the file writes them where they have no small letter (nearly all), otherwise
    // upper-cased into the strings beside them.
    std::string_view TagName;
    std::string TagNameStore;
    std::string EndTagName;
    std::string AttributeName;
    std::string Text; // a text run that needed decoding
    std::vector<CAttribute> Attributes;
    bool TagIsMeta = false;
    bool TagIsDoctype = false;
    bool Utf8 = false;
    bool Entities = false;
    bool Stopped = false;
    // The bytes being tokenized and where they start in the source.
    std::string_view Bytes;
    std::uint64_t BytesOffset = 0;
};

} // namespace qv
