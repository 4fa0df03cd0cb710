#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace qv {

// What a JSON file from outside may hold before it is refused rather than parsed: its size,
// its nesting and the length of one string. Within these a file cannot make the parse, the
// tree it builds or a walk over it exhaust the program.
struct CJsonLimits {
    std::size_t MaxBytes = std::size_t{512} << 20;
    std::size_t MaxDepth = 512;
    std::size_t MaxString = std::size_t{16} << 20;
};

// Why text breaks a limit ("it is nested deeper than 512 levels at byte 1200"), or empty. One pass
// that only counts, run before the parser allocates anything.
[[nodiscard]] std::string JsonLimitError(std::string_view text, const CJsonLimits& limits);

// Parses text within the limits. On failure out is left alone and reason says what is wrong
// and where.
[[nodiscard]] bool ParseBoundedJson(std::string_view text, const CJsonLimits& limits,
                                    nlohmann::json& out, std::string& reason);

// Reads and parses a whole file within the limits; error names the file.
[[nodiscard]] bool ReadBoundedJson(const std::string& path, const CJsonLimits& limits,
                                   nlohmann::json& out, std::string& error);

// A member of an object (null when object is no object or has no such member), and a
// member's text as valid UTF-8 (empty when it is missing or no string).
[[nodiscard]] const nlohmann::json* JsonMember(const nlohmann::json& object, const char* key);
[[nodiscard]] std::string JsonText(const nlohmann::json& object, const char* key);

} // namespace qv
