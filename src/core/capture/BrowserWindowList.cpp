#include "core/capture/BrowserWindowList.h"

#include <algorithm>
#include <unordered_map>

namespace qv {

namespace {

CBrowserWindowList::CSourceFactory& DesktopSources() {
    static CBrowserWindowList::CSourceFactory factory;
    return factory;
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
    for (const auto& source : Sources) {
        std::vector<CBrowserPage> more = source->Pages();
        pages.insert(pages.end(), std::make_move_iterator(more.begin()),
                     std::make_move_iterator(more.end()));
    }
    Entries = Merge(std::move(pages));
    return !Entries.empty();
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
        if (page.Address.empty())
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
