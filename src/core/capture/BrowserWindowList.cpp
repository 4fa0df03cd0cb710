#include "core/capture/BrowserWindowList.h"

#include "core/document/LinkEntryCheck.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <unordered_map>

namespace qv {

namespace {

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
    ApplyWindowTitles(titles, pages);
    Entries = Merge(std::move(pages));
    return !Entries.empty();
}

void CBrowserWindowList::ApplyWindowTitles(const std::vector<CBrowserWindowTitle>& titles,
                                           std::vector<CBrowserPage>& pages) {
    std::vector<bool> taken(pages.size(), false);
    const auto useful = [](const CBrowserPage& page) {
        return !page.Title.empty() && page.Title != page.Address;
    };
    for (const CBrowserWindowTitle& window : titles) {
        // The selected tab that already has this title; else the first selected tab of that
        // browser still without a title of its own (the session file lacks titles, or is
        // older than the window).
        std::size_t match = pages.size();
        for (std::size_t i = 0; i < pages.size() && match == pages.size(); ++i) {
            if (!taken[i] && pages[i].Selected && pages[i].Browser == window.Browser &&
                pages[i].Title == window.Title)
                match = i;
        }
        for (std::size_t i = 0; i < pages.size() && match == pages.size(); ++i) {
            if (!taken[i] && pages[i].Selected && pages[i].Browser == window.Browser &&
                !useful(pages[i]))
                match = i;
        }
        if (match == pages.size())
            continue;
        taken[match] = true;
        pages[match].Title = window.Title;
        pages[match].LastActive = std::max(pages[match].LastActive, window.LastActive);
    }
}

bool CBrowserWindowList::GetEntry(int index, std::string& title, std::string& address) const {
    if (index < 0 || index >= GetCount())
        return false;
    const CBrowserPage& page = Entries[static_cast<std::size_t>(index)];
    title = page.Title;
    address = page.Address;
    return true;
}

std::vector<CBrowserPage> CBrowserWindowList::Merge(std::vector<CBrowserPage> pages) {
    std::vector<CBrowserPage> merged;
    std::unordered_map<std::string, std::size_t> byAddress;
    for (CBrowserPage& page : pages) {
        if (!IsProposable(page.Address))
            continue;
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
