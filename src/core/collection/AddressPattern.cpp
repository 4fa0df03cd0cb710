#include "core/collection/AddressPattern.h"

#include "core/collection/CaseFolder.h"
#include "core/collection/Utf8.h"

#include <algorithm>

namespace qv {

namespace {

constexpr std::string_view HttpPrefix = "http://";

// White space as the C library's space test knows it in every locale.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsAsciiOnly(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::wstring Folded(std::string_view text, const CCaseFolder& folder) {
    std::wstring wide = WidenUtf8(text);
    for (wchar_t& c : wide) {
        c = static_cast<wchar_t>(folder.Fold(static_cast<char32_t>(c)));
    }
    return wide;
}

std::string_view WithoutTrailingJunk(std::string_view text) {
    // Every character of the set is ASCII, so a byte-wise scan never splits a UTF-8 sequence.
    while (!text.empty() && IsAddressTrailingJunk(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

bool StartsWithAsciiNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const auto a = static_cast<unsigned char>(text[i]);
        const auto b = static_cast<unsigned char>(prefix[i]);
        if (a != b && !(a >= 'A' && a <= 'Z' && a + ('a' - 'A') == b)) {
            return false;
        }
    }
    return true;
}

// Whether stored (as characters) begins with the folded prefix and only trailing junk follows.
// Stored is either the raw bytes of an ASCII address or its wide form.
template <class Text>
bool PrefixThenJunk(const Text& stored, std::wstring_view prefix, const CCaseFolder& folder) {
    if (stored.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const auto c = static_cast<char32_t>(
            static_cast<std::make_unsigned_t<typename Text::value_type>>(stored[i]));
        if (static_cast<wchar_t>(folder.Fold(c)) != prefix[i]) {
            return false;
        }
    }
    for (std::size_t i = prefix.size(); i < stored.size(); ++i) {
        if (!IsAddressTrailingJunk(static_cast<char32_t>(stored[i]))) {
            return false;
        }
    }
    return true;
}

} // namespace

bool IsAddressTrailingJunk(char32_t c) {
    return c == '/' || c == '\t' || c == '\r' || c == '\n' || c == ' ';
}

CAddressPattern::CAddressPattern(std::string_view address) {
    std::size_t start = 0;
    while (start < address.size() && IsBlank(address[start])) {
        ++start;
    }
    const std::string_view trimmed = WithoutTrailingJunk(address.substr(start));
    FullForm = BareForm = std::string(trimmed);
    if (StartsWithAsciiNoCase(trimmed, HttpPrefix)) {
        BareForm.erase(0, HttpPrefix.size());
    } else if (trimmed.find("//") == std::string_view::npos) {
        FullForm.insert(0, HttpPrefix);
    }
    const CCaseFolder& folder = CCaseFolder::Current();
    FoldedFull = Folded(FullForm, folder);
    FoldedBare = Folded(BareForm, folder);
}

bool CAddressPattern::IsSimilar(std::string_view storedAddress) const {
    const CCaseFolder& folder = CCaseFolder::Current();
    const auto test = [&](const auto& stored) {
        if (PrefixThenJunk(stored, FoldedFull, folder)) {
            return true;
        }
        return FoldedBare.size() != FoldedFull.size() && PrefixThenJunk(stored, FoldedBare, folder);
    };
    // Nearly every address is plain ASCII; those are compared without a wide copy.
    if (IsAsciiOnly(storedAddress)) {
        return test(storedAddress);
    }
    return test(WidenUtf8(storedAddress));
}

std::vector<std::string> CAddressPattern::Keys() const {
    std::vector<std::string> keys{KeyOf(FullForm)};
    if (BareForm.size() != FullForm.size()) {
        keys.push_back(KeyOf(BareForm));
    }
    return keys;
}

std::string CAddressPattern::KeyOf(std::string_view storedAddress) {
    std::string key;
    AppendKeyOf(storedAddress, key);
    return key;
}

void CAddressPattern::AppendKeyOf(std::string_view storedAddress, std::string& out) {
    AppendKeyOf(storedAddress, out, CCaseFolder::Current());
}

void CAddressPattern::AppendKeyOf(std::string_view storedAddress, std::string& out,
                                  const CCaseFolder& folder) {
    folder.AppendFolded(WithoutTrailingJunk(storedAddress), out);
}

} // namespace qv
