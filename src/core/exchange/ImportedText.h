#pragma once

#include <string>
#include <string_view>

namespace qv {

// Bytes of an outside file, read whole, with what its start says about the text form.
struct CSourceText {
    std::string Bytes;         // without a byte-order mark; UTF-16 already turned into UTF-8
    bool DeclaredUtf8 = false; // a byte-order mark said the text is Unicode
    std::string Error;         // why the file could not be read; empty on success
    [[nodiscard]] bool Ok() const { return Error.empty(); }
};

// Reads a whole file. A UTF-8 byte-order mark is dropped, a UTF-16 one decides the form and
// the text is converted, so readers only ever see 8-bit text.
[[nodiscard]] CSourceText ReadSourceText(const std::string& path);
// The same for bytes already in memory.
[[nodiscard]] CSourceText SourceTextFromBytes(std::string bytes);

// Any text taken from an outside file as a valid UTF-8 string. Declared UTF-8 is kept, with
// broken sequences marked as U+FFFD; otherwise valid UTF-8 is kept and anything else is read
// as Windows-1252.
[[nodiscard]] std::string ImportedText(std::string_view raw, bool declaredUtf8);

// Text without the ASCII white space (blank, tab, line breaks, form feeds) at both ends.
[[nodiscard]] std::string_view TrimWhiteSpace(std::string_view text);
[[nodiscard]] inline bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The message for a file that cannot be read or written, with the system's text for why.
[[nodiscard]] std::string FileErrorText(const std::string& path, int error);

} // namespace qv
