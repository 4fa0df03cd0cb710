#pragma once

#include "core/platform/Prompts.h"

#include <string>
#include <string_view>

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

    // Reads the whole file and tokenizes it. False when the file cannot be read (the reason
    // is shown through prompts) or the derived class stopped the run.
    [[nodiscard]] bool ParseFile(const std::string& path, CPrompts& prompts);
    // Tokenizes bytes already in memory; false when the derived class stopped the run.
    // declaredUtf8 says a byte-order mark was seen.
    [[nodiscard]] bool Parse(std::string_view bytes, bool declaredUtf8 = false);

protected:
    // text views the file's own bytes where they need no change, so it lives only as long as
    // the call.
    virtual void OnText(std::string_view text) {}
    // Names arrive upper-cased; an end tag's name without its slash.
    virtual void OnStartTag(const std::string& name) {}
    virtual void OnEndTag(const std::string& name) {}
    // value is the raw attribute value; DecodeAddress turns an address into program text.
    virtual void OnAttribute(const std::string& tag, const std::string& attribute,
                             std::string_view value) {}

    // Ends the run after the current callback.
    void Stop() { Stopped = true; }
    [[nodiscard]] bool DecodesUtf8() const { return Utf8; }
    [[nodiscard]] bool DecodesEntities() const { return Entities; }
    // An attribute value as text: the file's encoding, and character references replaced when
    // the file declares itself HTML (unknown names are left as written).
    void DecodeAddress(std::string_view raw, std::string& out) const;

private:
    void ReportText(std::string_view raw);
    void ReportTag(std::string_view raw);
    void ReportAttribute(std::string_view value);
    void ReadAttributes(std::string_view bytes, std::size_t& pos);

    std::string TagName;
    std::string EndTagName;
    std::string AttributeName;
    std::string Text; // a text run that needed decoding
    bool Utf8 = false;
    bool Entities = false;
    bool Stopped = false;
};

} // namespace qv
