/*
 * Checks JSON text against limits on size, nesting and string length before handing it to the
 * parser, and turns each failure into a readable reason. ReadBoundedJson handles the file and
 * passes its text to ParseBoundedJson, which runs JsonLimitError first. Reasons are fragments
 * beginning in lower case, because the file reader sets them into a sentence of its own.
 * JsonMember and JsonText read the parsed tree without throwing on a missing or wrongly typed
 * member.
 */
#include "core/exchange/BoundedJson.h"

#include "core/exchange/ImportedText.h"
#include "core/exchange/OutputFile.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace qv {

namespace {

// Whole megabytes are shortened and anything else is given exactly: 16777216 becomes "16 MB", 1000
// becomes "1000 bytes".
std::string Megabytes(std::size_t bytes) {
    constexpr std::size_t megabyte = std::size_t{1} << 20;
    return bytes % megabyte == 0 ? std::to_string(bytes / megabyte) + " MB"
                                 : std::to_string(bytes) + " bytes";
}

} // namespace

std::string JsonLimitError(std::string_view text, const CJsonLimits& limits) {
    if (text.size() > limits.MaxBytes) {
        return "it is larger than " + Megabytes(limits.MaxBytes);
    }
    std::size_t depth = 0;
    bool inString = false;
    std::size_t stringStart = 0;
    // Brackets inside strings must not count as nesting, so the scan tracks whether it is in one.
    // It does not check that brackets pair up; that is left to the parser.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // The escaped byte is skipped so that \" does not end the string. After a
                // backslash at the very end, i passes the size and the loop stops.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            // The distance is in raw bytes from the opening quote, with escapes not yet decoded.
            // Testing at each step refuses an endless string without looking for its end.
            if (i - stringStart > limits.MaxString) {
                return "it holds a text longer than " + Megabytes(limits.MaxString) + " at byte " +
                       std::to_string(stringStart);
            }
        } else if (c == '"') {
            inString = true;
            stringStart = i;
        } else if (c == '{' || c == '[') {
            // With MaxDepth at 512, the 513th bracket open at once is refused.
            if (++depth > limits.MaxDepth) {
                return "it is nested deeper than " + std::to_string(limits.MaxDepth) +
                       " levels at byte " + std::to_string(i);
            }
        } else if ((c == '}' || c == ']') && depth > 0) {
            --depth;
        }
    }
    return {};
}

bool ParseBoundedJson(std::string_view text, const CJsonLimits& limits, nlohmann::json& out,
                      std::string& reason) {
    reason = JsonLimitError(text, limits);
    if (!reason.empty()) {
        return false;
    }
    // The library reports a syntax error by throwing; it goes no further than here.
    try {
        // The assignment happens only once the parse has returned, which is why out keeps its old
        // value on a syntax error.
        out = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        // "[json.exception.parse_error.101] parse error at line 1, ...": the part after the
        // library's own tag is what a person can act on.
        const std::string_view what = error.what();
        const std::size_t tag = what.starts_with('[') ? what.find("] ") : std::string_view::npos;
        reason = std::string(tag == std::string_view::npos ? what : what.substr(tag + 2));
        return false;
    }
    return true;
}

const nlohmann::json* JsonMember(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) {
        return nullptr;
    }
    // The pointer returned leads into object itself, so it is good only as long as object lives
    // unchanged.
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

std::string JsonText(const nlohmann::json& object, const char* key) {
    const nlohmann::json* value = JsonMember(object, key);
    // get_ref throws on another type, so the string check must come before it.
    return value != nullptr && value->is_string()
               ? ImportedText(value->get_ref<const std::string&>(), true)
               : std::string();
}

bool ReadBoundedJson(const std::string& path, const CJsonLimits& limits, nlohmann::json& out,
                     std::string& error) {
    // Asking for the size first avoids loading an oversized file. If the size cannot be had,
    // reading goes ahead and its own error is reported; the text is measured again before parsing.
    std::error_code sizeError;
    const std::uintmax_t size = std::filesystem::file_size(path, sizeError);
    if (!sizeError && size > limits.MaxBytes) {
        error = "The file '" + path + "' is larger than " + Megabytes(limits.MaxBytes) + ".";
        return false;
    }
    std::string text;
    if (const int readError = ReadWholeFile(path, text); readError != 0) {
        error = FileErrorText(path, readError);
        return false;
    }
    if (text.empty()) {
        error = "The file '" + path + "' is empty.";
        return false;
    }
    std::string reason;
    if (!ParseBoundedJson(text, limits, out, reason)) {
        error = "The file '" + path + "' cannot be read: " + reason + ".";
        return false;
    }
    return true;
}

} // namespace qv
