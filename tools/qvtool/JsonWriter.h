#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace qv::tool {

// Writes compact JSON to a stream as it goes, so nothing but the nesting is held in memory
// however long the output. Commas and nesting are kept track of here, so callers only say
// what comes next. Strings are escaped; bytes that are not UTF-8 become U+FFFD, so the output
// is always valid JSON.
class CJsonWriter {
public:
    explicit CJsonWriter(std::FILE* out) : Out(out) {}

    CJsonWriter& BeginObject();
    CJsonWriter& EndObject();
    CJsonWriter& BeginArray();
    CJsonWriter& EndArray();
    // The name of the next member of the object being written.
    CJsonWriter& Key(std::string_view name);
    CJsonWriter& String(std::string_view text);
    // A string already made into a literal by Quote (for texts written many times).
    CJsonWriter& Quoted(std::string_view literal);
    CJsonWriter& Int(std::int64_t value);
    CJsonWriter& Bool(bool value);
    CJsonWriter& Null();
    // An array of strings.
    CJsonWriter& Strings(const std::vector<std::string>& texts);

    // text as a JSON string literal, quotes included.
    [[nodiscard]] static std::string Quote(std::string_view text);

private:
    void BeforeValue();
    void Open(char bracket);
    void Close(char bracket);
    void Put(std::string_view text);

    std::FILE* Out;
    // Per open object or array: whether it has no member yet.
    std::vector<bool> Empty;
    bool AfterKey = false;
};

} // namespace qv::tool
