/*
 * Streams JSON straight to a file, with commas placed by two pieces of state: a stack with one
 * flag per open bracket, true until something is written inside, and a flag set between a key and
 * its value. Each value passes through BeforeValue, which reads and updates both. Nesting is not
 * checked, so callers must pair begins with ends and follow each key with one value.
 */
#include "JsonWriter.h"

#include "core/collection/Utf8.h"

namespace qv::tool {

void CJsonWriter::Put(std::string_view text) {
    // A failed write shows in the stream's error state, which the caller checks at the end.
    (void)std::fwrite(text.data(), 1, text.size(), Out);
}

// For [1,2] the first number finds the flag true and clears it; the second finds it false and gets
// a comma.
void CJsonWriter::BeforeValue() {
    if (AfterKey) {
        AfterKey = false;
        return;
    }
    if (!Empty.empty()) {
        if (!Empty.back()) {
            Put(",");
        }
        Empty.back() = false;
    }
}

void CJsonWriter::Open(char bracket) {
    // Must precede the push, because the comma belongs to the enclosing container.
    BeforeValue();
    Put(std::string_view(&bracket, 1));
    Empty.push_back(true);
}

void CJsonWriter::Close(char bracket) {
    Put(std::string_view(&bracket, 1));
    if (!Empty.empty()) {
        Empty.pop_back();
    }
}

CJsonWriter& CJsonWriter::BeginObject() {
    Open('{');
    return *this;
}
CJsonWriter& CJsonWriter::EndObject() {
    Close('}');
    return *this;
}
CJsonWriter& CJsonWriter::BeginArray() {
    Open('[');
    return *this;
}
CJsonWriter& CJsonWriter::EndArray() {
    Close(']');
    return *this;
}

CJsonWriter& CJsonWriter::Key(std::string_view name) {
    // The key takes the comma for the pair; AfterKey then keeps its value from getting another.
    BeforeValue();
    Put(Quote(name));
    Put(":");
    AfterKey = true;
    return *this;
}

CJsonWriter& CJsonWriter::String(std::string_view text) {
    BeforeValue();
    Put(Quote(text));
    return *this;
}

// The literal goes out unchanged, so it must already be complete JSON, such as a result of Quote.
CJsonWriter& CJsonWriter::Quoted(std::string_view literal) {
    BeforeValue();
    Put(literal);
    return *this;
}

CJsonWriter& CJsonWriter::Int(std::int64_t value) {
    BeforeValue();
    Put(std::to_string(value));
    return *this;
}

CJsonWriter& CJsonWriter::Bool(bool value) {
    BeforeValue();
    Put(value ? "true" : "false");
    return *this;
}

CJsonWriter& CJsonWriter::Null() {
    BeforeValue();
    Put("null");
    return *this;
}

CJsonWriter& CJsonWriter::Strings(const std::vector<std::string>& texts) {
    BeginArray();
    for (const std::string& text : texts) {
        String(text);
    }
    return EndArray();
}

std::string CJsonWriter::Quote(std::string_view text) {
    // Invalid UTF-8 is rebuilt through wide text.
    const std::string valid = IsValidUtf8(text) ? std::string(text) : NarrowToUtf8(WidenUtf8(text));
    std::string out;
    out.reserve(valid.size() + 2);
    out += '"';
    for (const char c : valid) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                static constexpr char Hex[] = "0123456789abcdef";
                out += "\\u00";
                out += Hex[(c >> 4) & 0x0F];
                out += Hex[c & 0x0F];
            } else {
                out += c;
            }
        }
    }
    out += '"';
    return out;
}

} // namespace qv::tool
