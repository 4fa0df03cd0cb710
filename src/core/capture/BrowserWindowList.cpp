/*
 * Turns what the page sources report into a ranked list of pages to propose as links. A scan
 * gathers pages and window titles from each source, lets the titles name matching selected tabs,
 * then merges the pages by address into the entries that are read by index. The sources are either
 * handed to the constructor or made by a process-wide factory, which has to be set before a
 * default-constructed list is built.
 */
#include "core/capture/BrowserWindowList.h"

#include "core/document/LinkEntryCheck.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <unordered_map>

namespace qv {

namespace {

// A local static exists from its first use, so the factory can be set at any point of startup;
// until then it is empty.
CBrowserWindowList::CSourceFactory& DesktopSources() {
    static CBrowserWindowList::CSourceFactory factory;
    return factory;
}

// Pages a link can be made of: web, FTP and file addresses on one line. Browser-internal
// pages (about:, chrome:, view-source:, javascript:) are never proposed.
bool IsProposable(const std::string& address) {
    static constexpr std::string_view Prefixes[] = {"http://", "https://", "ftp://", "file://"};
    if (CheckAddressText(address) != EAddressProblem::None)
        return false;
    for (std::string_view prefix : Prefixes) {
        if (address.size() > prefix.size() &&
            std::equal(prefix.begin(), prefix.end(), address.begin(), [](char a, char b) {
                return a == std::tolower(static_cast<unsigned char>(b));
            }))
            return true;
    }
    return false;
}

} // namespace

void CBrowserWindowList::SetDesktopSources(CSourceFactory factory) {
    DesktopSources() = std::move(factory);
}

// The factory runs once, here; setting another later does not change this list. Without a factory
// there are no sources and a scan finds nothing.
CBrowserWindowList::CBrowserWindowList()
    : Sources(DesktopSources() ? DesktopSources()() : CSources{}) {}

CBrowserWindowList::CBrowserWindowList(CSources sources) : Sources(std::move(sources)) {}

CBrowserWindowList::~CBrowserWindowList() = default;

bool CBrowserWindowList::Scan() {
    Entries.clear();
    std::vector<CBrowserPage> pages;
    std::vector<CBrowserWindowTitle> titles;
    for (const auto& source : Sources) {
        std::vector<CBrowserPage> more = source->Pages();
        pages.insert(pages.end(), std::make_move_iterator(more.begin()),
                     std::make_move_iterator(more.end()));
        std::vector<CBrowserWindowTitle> shown = source->WindowTitles();
        titles.insert(titles.end(), std::make_move_iterator(shown.begin()),
                      std::make_move_iterator(shown.end()));
    }
    // Titles go first because merging joins tabs that share an address, even across browsers, and
    // matching needs each tab's own browser and selected flag.
    ApplyWindowTitles(titles, pages);
    Entries = Merge(std::move(pages));
    return !Entries.empty();
}

// Works in two passes, exact titles before leftovers, so that a tab whose title is known is not
// counted among the doubtful ones. Each title and each page is used at most once.
void CBrowserWindowList::ApplyWindowTitles(const std::vector<CBrowserWindowTitle>& titles,
                                           std::vector<CBrowserPage>& pages) {
    std::vector<bool> pageTaken(pages.size(), false);
    std::vector<bool> titleUsed(titles.size(), false);
    const auto take = [&](std::size_t title, std::size_t page) {
        titleUsed[title] = true;
        pageTaken[page] = true;
        pages[page].Title = titles[title].Title;
        pages[page].LastActive = std::max(pages[page].LastActive, titles[title].LastActive);
    };
    const auto candidate = [&](std::size_t page, const std::string& browser) {
        return !pageTaken[page] && pages[page].Selected && pages[page].Browser == browser;
    };
    // A window names the selected tab that already has its title.
    for (std::size_t t = 0; t < titles.size(); ++t) {
        for (std::size_t p = 0; p < pages.size(); ++p) {
            if (candidate(p, titles[t].Browser) && pages[p].Title == titles[t].Title) {
                take(t, p);
                break;
            }
        }
    }
    // A window left over gives its title to the selected tab without one (the session file
    // lacks titles, or is older than the window), but only when both are the single ones left
    // of that browser: windows cannot be told from each other by their titles, and a private
    // window that looks like any other must never name a tab of an ordinary one.
    for (std::size_t t = 0; t < titles.size(); ++t) {
        if (titleUsed[t])
            continue;
        const std::string& browser = titles[t].Browser;
        // The count includes the title at hand, so 1 means it is alone. With two Firefox titles
        // left and one untitled Firefox tab it is 2, and the tab stays unnamed.
        std::size_t leftOver = 0;
        for (std::size_t other = 0; other < titles.size(); ++other)
            leftOver += !titleUsed[other] && titles[other].Browser == browser ? 1 : 0;
        // The start value is no valid index; it is replaced before use, since a page is taken only
        // when exactly one was found.
        std::size_t untitled = pages.size();
        std::size_t untitledCount = 0;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            if (candidate(p, browser) &&
                (pages[p].Title.empty() || pages[p].Title == pages[p].Address)) {
                untitled = p;
                ++untitledCount;
            }
        }
        if (leftOver == 1 && untitledCount == 1)
            take(t, untitled);
    }
}

// A bad index leaves title and address untouched.
bool CBrowserWindowList::GetEntry(int index, std::string& title, std::string& address) const {
    if (index < 0 || index >= GetCount())
        return false;
    const CBrowserPage& page = Entries[static_cast<std::size_t>(index)];
    title = page.Title;
    address = page.Address;
    return true;
}

// Gives one entry per address. An untitled page last active at 5 and a selected one titled "News"
// at 3, both with the same address, become one selected entry "News" at 5. The browser stays that
// of the first page.
std::vector<CBrowserPage> CBrowserWindowList::Merge(std::vector<CBrowserPage> pages) {
    std::vector<CBrowserPage> merged;
    std::unordered_map<std::string, std::size_t> byAddress;
    for (CBrowserPage& page : pages) {
        if (!IsProposable(page.Address))
            continue;
        // The map keeps positions, not pointers, because the vector moves its elements as it
        // grows. A new address gets the index that the push below fills.
        const auto [found, added] = byAddress.try_emplace(page.Address, merged.size());
        if (added) {
            merged.push_back(std::move(page));
            continue;
        }
        CBrowserPage& kept = merged[found->second];
        const bool keptTitleUseful = !kept.Title.empty() && kept.Title != kept.Address;
        if (!keptTitleUseful && !page.Title.empty() && page.Title != page.Address)
            kept.Title = page.Title;
        kept.Selected = kept.Selected || page.Selected;
        kept.LastActive = std::max(kept.LastActive, page.LastActive);
    }
    // Selected pages lead even when older: a selected one at 5 comes before an unselected one at
    // 9. Ties keep the order of the sources.
    std::stable_sort(merged.begin(), merged.end(),
                     [](const CBrowserPage& a, const CBrowserPage& b) {
                         if (a.Selected != b.Selected)
                             return a.Selected;
                         return a.LastActive > b.LastActive;
                     });
    for (CBrowserPage& page : merged) {
        if (page.Title.empty())
            page.Title = page.Address;
    }
    return merged;
}

} // namespace qv
