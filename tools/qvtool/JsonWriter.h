#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv::tool {

// Writes compact JSON into a string. Commas and nesting are kept track of here, so callers
// only say what comes next. Strings are escaped; bytes that are not UTF-8 become U+FFFD, so
// the output is always valid JSON.
class CJsonWriter {
public:
    CJsonWriter& BeginObject();
    CJsonWriter& EndObject();
    CJsonWriter& BeginArray();
    CJsonWriter& EndArray();
    // The name of the next member of the object being written.
    CJsonWriter& Key(std::string_view name);
    CJsonWriter& String(std::string_view text);
    CJsonWriter& Int(std::int64_t value);
    CJsonWriter& Bool(bool value);
    CJsonWriter& Null();
    // An array of strings.
    CJsonWriter& Strings(const std::vector<std::string>& texts);

    [[nodiscard]] const std::string& Text() const { return Out; }

    // text as a JSON string literal, quotes included.
    [[nodiscard]] static std::string Quote(std::string_view text);

private:
    void BeforeValue();
    void Open(char bracket);
    void Close(char bracket);

    std::string Out;
    // Per open object or array: whether it has no member yet.
    std::vector<bool> Empty;
    bool AfterKey = false;
};

} // namespace qv::tool
