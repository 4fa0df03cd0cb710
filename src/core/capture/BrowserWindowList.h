#pragma once

#include "core/capture/BrowserPage.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qv {

// The pages open in the running browsers, as pairs of title and address, offered when a link
// is entered. Scan asks every source and merges what they give by address; the pair the user
// looked at last comes first.
class CBrowserWindowList {
public:
    using CSources = std::vector<std::unique_ptr<CPageSource>>;
    using CSourceFactory = std::function<CSources()>;

    // The sources of this desktop, installed once by the program at start. Without them (tests,
    // tools) a list made with the default constructor finds nothing.
    static void SetDesktopSources(CSourceFactory factory);

    CBrowserWindowList();
    explicit CBrowserWindowList(CSources sources);
    ~CBrowserWindowList();
    CBrowserWindowList(const CBrowserWindowList&) = delete;
    CBrowserWindowList& operator=(const CBrowserWindowList&) = delete;

    // Empties the list and fills it again; true when at least one pair was found.
    bool Scan();
    // The pair at index; false when index is out of range.
    bool GetEntry(int index, std::string& title, std::string& address) const;
    [[nodiscard]] int GetCount() const { return static_cast<int>(Entries.size()); }

    // Merges pages of several sources: one pair per address (the first title that is not
    // empty and not the address itself wins), selected tabs before the others, more recent
    // first, otherwise in the order given. Only web, FTP and file addresses on one line are
    // kept; a page without a title is named by its address.
    [[nodiscard]] static std::vector<CBrowserPage> Merge(std::vector<CBrowserPage> pages);
    // Window titles name and rank the selected tabs they show (see CBrowserWindowTitle).
    static void ApplyWindowTitles(const std::vector<CBrowserWindowTitle>& titles,
                                  std::vector<CBrowserPage>& pages);

private:
    CSources Sources;
    std::vector<CBrowserPage> Entries;
};

} // namespace qv
