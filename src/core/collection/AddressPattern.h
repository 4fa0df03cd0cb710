#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv {

class CCaseFolder;

// Decides whether a stored address is "the same" as an entered one: the same apart from letter
// case, a missing "http://" and trailing slashes or blanks. Built once per entered address and
// tested against every live link, so each test is a prefix comparison plus a scan of the rest.
//
// The entered address is normalised: leading white space and the trailing run of "/\t\r\n "
// go; Full is the address with a scheme ("http://" put in front when it contains no "//" at
// all) and Bare the address without a leading "http://". A stored address S is similar when,
// ignoring case, it begins with Full, or with Bare when that is shorter, and nothing but
// characters of "/\t\r\n " follows. S itself is not trimmed, so leading blanks in S never
// match.
//
// For an index of stored addresses: KeyOf(S) is S without its trailing run of "/\t\r\n ",
// case-folded. IsSimilar(S) implies that KeyOf(S) is one of Keys(), so an index from KeyOf to
// links finds every similar link by looking up at most two keys. The converse holds whenever
// the entered address is not blank; for a blank one a candidate must still be confirmed with
// IsSimilar. Keys depend on the case rules of the current locale, which is set once at start.
class CAddressPattern {
public:
    explicit CAddressPattern(std::string_view address);

    [[nodiscard]] bool IsSimilar(std::string_view storedAddress) const;

    [[nodiscard]] const std::string& Full() const { return FullForm; }
    [[nodiscard]] const std::string& Bare() const { return BareForm; }

    // The index keys of the addresses this pattern finds: one, or two when Bare differs from
    // Full.
    [[nodiscard]] const std::vector<std::string>& Keys() const { return KeyForms; }
    [[nodiscard]] static std::string KeyOf(std::string_view storedAddress);
    static void AppendKeyOf(std::string_view storedAddress, std::string& out);
    static void AppendKeyOf(std::string_view storedAddress, std::string& out,
                            const CCaseFolder& folder);

private:
    std::string FullForm;
    std::string BareForm;
    // The case-folded forms in UTF-8, which a stored address, folded a character at a time,
    // is compared with.
    std::string FoldedFull;
    std::string FoldedBare;
    std::vector<std::string> KeyForms;
};

// The characters an address may end in without changing what it names.
[[nodiscard]] bool IsAddressTrailingJunk(char32_t c);

} // namespace qv
