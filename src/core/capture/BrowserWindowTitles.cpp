/*
 * Turns the desktop's window list into ranked page titles. OrderByActivity sorts bare window ids
 * by recent use; from windows described in that order, BrowserWindowTitles drops our own, passes
 * the others to BrowserTitleOf and ranks what comes back by position. BrowserTitleOf picks the
 * browser by window class and has that browser's decoration removed from the title. Nothing is
 * kept between calls, so the ranking is only as good as the order the caller hands in.
 */
#include "core/capture/BrowserWindowTitles.h"

#include "core/capture/TitleDecoration.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <unordered_set>

namespace qv {

namespace {

// The sizes are compared first because std::equal reads b for the whole length of a. The casts
// keep bytes above 127 valid for std::tolower, which must not get a negative char.
bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualNoCase(text.substr(0, prefix.size()), prefix);
}

// Private decorations come first: the ordinary one would also match their text.
constexpr std::array<CTitleDecoration, 4> FirefoxDecorations = {{
    {"", "", " \u2014 Mozilla Firefox Private Browsing"},
    {"", "", " - Mozilla Firefox Private Browsing"},
    {"", "", " \u2014 Mozilla Firefox"},
    {"", "", " - Mozilla Firefox"},
}};
// Must equal the number of private entries at the front of FirefoxDecorations: BrowserTitleOf
// refuses a title whose decoration index is below it.
constexpr int FirefoxPrivateDecorations = 2;
// Chromium and Chrome name an incognito window like any other.
constexpr std::array<CTitleDecoration, 1> ChromiumDecorations = {{{"", "", " - Chromium"}}};
constexpr std::array<CTitleDecoration, 1> ChromeDecorations = {{{"", "", " - Google Chrome"}}};

} // namespace

std::vector<std::uint32_t> OrderByActivity(const std::vector<std::uint32_t>& clients,
                                           const std::vector<std::uint32_t>& stacking,
                                           std::uint32_t active) {
    const std::unordered_set<std::uint32_t> known(clients.begin(), clients.end());
    std::unordered_set<std::uint32_t> placed;
    std::vector<std::uint32_t> order;
    // Takes a window only if it is a client not yet placed. With clients {1, 2, 3, 4}, stacking
    // {3, 1, 9} and active 1, the calls below give 1, 3, 4, 2: 9 is no client, and the repeats of
    // 1 and 3 are dropped.
    const auto place = [&](std::uint32_t window) {
        if (known.contains(window) && placed.insert(window).second)
            order.push_back(window);
    };
    place(active);
    std::for_each(stacking.rbegin(), stacking.rend(), place);
    std::for_each(clients.rbegin(), clients.rend(), place);
    return order;
}

std::optional<CBrowserWindowTitle> BrowserTitleOf(const CDesktopWindow& window) {
    std::span<const CTitleDecoration> decorations;
    int privateDecorations = 0;
    std::string browser;
    // Firefox names its browser windows "Navigator"; its dialogs, library and hidden leader
    // window have other instance names.
    if (StartsWithNoCase(window.Class, "firefox") && window.Instance == "Navigator") {
        decorations = FirefoxDecorations;
        privateDecorations = FirefoxPrivateDecorations;
        browser = "Firefox";
    } else if (EqualNoCase(window.Class, "Chromium") ||
               EqualNoCase(window.Class, "Chromium-browser")) {
        decorations = ChromiumDecorations;
        browser = "Chromium";
    } else if (EqualNoCase(window.Class, "Google-chrome")) {
        decorations = ChromeDecorations;
        browser = "Google Chrome";
    } else {
        return std::nullopt;
    }
    CUndecoratedTitle title = RemoveTitleDecoration(window.Title, decorations);
    if (title.Decoration < privateDecorations || title.Title.empty())
        return std::nullopt;
    return CBrowserWindowTitle{std::move(title.Title), std::move(browser), 0};
}

std::vector<CBrowserWindowTitle> BrowserWindowTitles(const std::vector<CDesktopWindow>& windows,
                                                     std::int64_t nowMs) {
    std::vector<CBrowserWindowTitle> titles;
    for (const CDesktopWindow& window : windows) {
        if (window.Ours)
            continue;
        if (std::optional<CBrowserWindowTitle> title = BrowserTitleOf(window))
            titles.push_back(std::move(*title));
    }
    // Ranks are given once the list is complete, since they count down from its size: three titles
    // at nowMs 1000 get 1003, 1002 and 1001. Windows left out above use up no rank.
    for (std::size_t i = 0; i < titles.size(); ++i)
        titles[i].LastActive = nowMs + static_cast<std::int64_t>(titles.size() - i);
    return titles;
}

bool IsX11Session(const char* display, const char* waylandDisplay, const char* sessionType) {
    const auto given = [](const char* value) { return value != nullptr && *value != '\0'; };
    if (!given(display) || given(waylandDisplay))
        return false;
    // A session type such as "tty" does not rule X11 out; only "wayland", in upper or lower case,
    // does.
    return !given(sessionType) || !EqualNoCase(sessionType, "wayland");
}

} // namespace qv
