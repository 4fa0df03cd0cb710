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

// Whether stored, folded a character at a time, begins with the folded prefix (UTF-8) and
// only trailing junk follows. A byte that starts no valid sequence counts as U+FFFD, as the
// fold reads it; UTF-8 being a prefix code, matching the prefix's bytes is matching its
// characters.
bool PrefixThenJunk(std::string_view stored, std::string_view prefix, const CCaseFolder& folder) {
    std::size_t at = 0;
    std::size_t pos = 0;
    std::string folded;
    while (at < prefix.size()) {
        if (pos >= stored.size()) {
            return false;
        }
        const auto byte = static_cast<unsigned char>(stored[pos]);
        if (const char32_t c = byte < 0x80 ? folder.Fold(byte) : 0x80; c < 0x80) {
            if (static_cast<unsigned char>(prefix[at]) != c) {
                return false;
            }
            ++at;
            ++pos;
            continue;
        }
        char32_t c = 0;
        std::size_t length = DecodeUtf8At(stored, pos, c);
        if (length == 0) {
            c = 0xFFFD;
            length = 1;
        }
        pos += length;
        folded.clear();
        AppendUtf8(folded, folder.Fold(c));
        if (prefix.substr(at, folded.size()) != folded) {
            return false;
        }
        at += folded.size();
    }
    for (; pos < stored.size(); ++pos) {
        if (!IsAddressTrailingJunk(static_cast<unsigned char>(stored[pos]))) {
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
    FoldedFull = folder.Folded(FullForm);
    FoldedBare = folder.Folded(BareForm);
    // A form without trailing junk (every form but that of a blank address) is its own key.
    const auto keyOf = [&](const std::string& form, const std::string& folded) {
        return WithoutTrailingJunk(form).size() == form.size() ? folded : KeyOf(form);
    };
    KeyForms.push_back(keyOf(FullForm, FoldedFull));
    if (BareForm.size() != FullForm.size()) {
        KeyForms.push_back(keyOf(BareForm, FoldedBare));
    }
}

bool CAddressPattern::IsSimilar(std::string_view storedAddress) const {
    const CCaseFolder& folder = CCaseFolder::Current();
    if (PrefixThenJunk(storedAddress, FoldedFull, folder)) {
        return true;
    }
    return BareForm.size() != FullForm.size() && PrefixThenJunk(storedAddress, FoldedBare, folder);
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
