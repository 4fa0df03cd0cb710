#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// An address another program handed over by the clipboard or a drop, with the title it came
// with (empty when none).
struct COutsideAddress {
    std::string Address;
    std::string Title;
    bool operator==(const COutsideAddress&) const = default;
};

// What a drop or the clipboard of another program holds for us: the addresses to make links
// of, in order, and how many were refused because opening them would run code instead of
// showing a page (javascript:, vbscript:, data:).
struct COutsideAddresses {
    std::vector<COutsideAddress> Addresses;
    std::size_t Refused = 0;
};

// Reads, in this order of preference, a browser's own link format (address and title lines
// in turn), a URI list (one address a line, '#' lines are comments), or plain text that is one
// address and nothing else (a scheme such as https:, or a host starting with "www."). Text
// that is no address gives nothing. Every input is UTF-8.
[[nodiscard]] COutsideAddresses
ReadOutsideAddresses(std::string_view mozUrl, std::string_view uriList, std::string_view plainText);

// Whether an address would run code when opened.
[[nodiscard]] bool IsScriptAddress(std::string_view address);

} // namespace qv
