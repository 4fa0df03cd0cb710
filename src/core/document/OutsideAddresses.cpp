/*
 * Turns text from the clipboard or a drop into a list of addresses with titles.
 * ReadOutsideAddresses takes the first of its three inputs that is not blank, and passes what it
 * finds through Offer, which drops empty addresses and counts script addresses as refused. The
 * string views used on the way point into the caller's text; the results are copies.
 */
#include "core/document/OutsideAddresses.h"

#include <algorithm>
#include <cctype>

namespace qv {

namespace {

std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Blank lines stay in as empty entries, because the pairing of address and title goes by position.
// Trim also takes off the '\r' of a "\r\n" ending, and a final line break adds no extra line.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(Trim(text.substr(0, end)));
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    return lines;
}

// The scheme in lower case, or empty when the text does not start with one.
std::string SchemeOf(std::string_view address) {
    const std::size_t colon = address.find(':');
    if (colon == std::string_view::npos || colon == 0) {
        return {};
    }
    std::string scheme;
    for (std::size_t i = 0; i < colon; ++i) {
        const auto c = static_cast<unsigned char>(address[i]);
        // A digit, '+', '-' or '.' counts only after a first letter, so "3com:80" has no scheme.
        const bool allowed = std::isalpha(c) != 0 ||
                             (i > 0 && (std::isdigit(c) != 0 || c == '+' || c == '-' || c == '.'));
        if (!allowed) {
            return {};
        }
        scheme += static_cast<char>(std::tolower(c));
    }
    return scheme;
}

bool HasBlank(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

void Offer(COutsideAddresses& out, std::string_view address, std::string_view title) {
    if (address.empty()) {
        return;
    }
    if (IsScriptAddress(address)) {
        ++out.Refused;
        return;
    }
    out.Addresses.push_back({std::string(address), std::string(title)});
}

} // namespace

bool IsScriptAddress(std::string_view address) {
    // SchemeOf lowers the case, so "JavaScript:" is recognised as well.
    const std::string scheme = SchemeOf(Trim(address));
    return scheme == "javascript" || scheme == "vbscript" || scheme == "data";
}

COutsideAddresses ReadOutsideAddresses(std::string_view mozUrl, std::string_view uriList,
                                       std::string_view plainText) {
    COutsideAddresses out;
    if (!Trim(mozUrl).empty()) {
        const std::vector<std::string_view> lines = Lines(mozUrl);
        for (std::size_t i = 0; i < lines.size(); i += 2) {
            Offer(out, lines[i], i + 1 < lines.size() ? lines[i + 1] : std::string_view());
        }
        // Returns even if every address was refused; the other inputs are not tried as a fallback.
        return out;
    }
    if (!Trim(uriList).empty()) {
        for (std::string_view line : Lines(uriList)) {
            if (!line.empty() && line.front() != '#') {
                Offer(out, line, {});
            }
        }
        return out;
    }
    const std::string_view text = Trim(plainText);
    // A blank inside means a sentence or several addresses, not one address.
    if (text.empty() || HasBlank(text)) {
        return out;
    }
    if (!SchemeOf(text).empty()) {
        // "host:port" and the like read as a scheme too; only addresses with "//" after the
        // scheme, or the few schemes without it, are taken.
        const std::string scheme = SchemeOf(text);
        // For "localhost:8080" the scheme reads as "localhost" and "8080" follows the colon, so it
        // is not taken.
        const bool hierarchical = text.substr(scheme.size() + 1).starts_with("//");
        if (hierarchical || scheme == "mailto" || scheme == "news" || IsScriptAddress(text)) {
            Offer(out, text, {});
        }
    } else if (text.size() > 4 && (text.starts_with("www.") || text.starts_with("WWW."))) {
        out.Addresses.push_back({"http://" + std::string(text), {}});
    }
    return out;
}

} // namespace qv
