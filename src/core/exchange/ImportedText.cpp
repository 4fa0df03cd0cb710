/*
 * Brings bytes from outside files into valid UTF-8 in two steps. SourceTextFromBytes settles the
 * form of the whole source from its byte-order mark, and ImportedText converts single strings,
 * guided by the DeclaredUtf8 flag found in the first step.
 */
#include "core/exchange/ImportedText.h"

#include "core/collection/Encoding.h"
#include "core/collection/FileBytes.h"
#include "core/collection/Utf8.h"
#include "core/exchange/OutputFile.h"

#include <cstring>

namespace qv {

CSourceText ReadSourceText(const std::string& path) {
    std::string bytes;
    if (const int error = ReadWholeFile(path, bytes); error != 0) {
        CSourceText result;
        // This text is never empty, so Ok() is false for every failed read.
        result.Error = FileErrorText(path, error);
        return result;
    }
    return SourceTextFromBytes(std::move(bytes));
}

CSourceText SourceTextFromBytes(std::string bytes) {
    CSourceText result;
    const CByteOrderMark mark = DetectByteOrderMark(bytes);
    switch (mark.Encoding) {
    // The flag stays false here, so ImportedText judges each string by itself.
    case ETextEncoding::Legacy:
        result.Bytes = std::move(bytes);
        break;
    case ETextEncoding::Utf8:
        result.Bytes = bytes.substr(mark.Length);
        result.DeclaredUtf8 = true;
        break;
    case ETextEncoding::Utf16LE:
    case ETextEncoding::Utf16BE:
        result.Bytes = Utf16BytesToUtf8(std::string_view(bytes).substr(mark.Length), mark.Encoding);
        result.DeclaredUtf8 = true;
        break;
    }
    return result;
}

std::string ImportedText(std::string_view raw, bool declaredUtf8) {
    if (!declaredUtf8) {
        return LegacyToUtf8(raw);
    }
    return IsValidUtf8(raw) ? std::string(raw) : NarrowToUtf8(WidenUtf8(raw));
}

// The result views the caller's bytes and must not outlive them; text of white space alone gives
// an empty view.
std::string_view TrimWhiteSpace(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string FileErrorText(const std::string& path, int error) {
    return "The file '" + path + "' cannot be accessed: " + ReadErrorText(error) + ".";
}

} // namespace qv
