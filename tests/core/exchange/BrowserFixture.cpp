/*
 * Flattens bookmark trees and folder contents into vectors of strings, so that a test can compare
 * a whole result at once and a mismatch prints readably.
 */
#include "BrowserFixture.h"

#include "ExchangeFixture.h"

#include <algorithm>
#include <filesystem>

namespace qv {

std::vector<std::string> PrintBookmarks(const CBrowserBookmarks& bookmarks) {
    std::vector<std::string> lines;
    for (const CBrowserBookmark& entry : bookmarks.Entries) {
        // The parentheses matter: without them the rest of the line would join the "L" branch, and
        // a folder would print as a bare "F".
        std::string line = (entry.Kind == CBrowserBookmark::EKind::Folder ? "F" : "L") +
                           std::to_string(entry.Depth) + " " + entry.Title;
        if (entry.Kind == CBrowserBookmark::EKind::Link) {
            line += " <" + entry.Address + "> " + std::to_string(entry.Added) + "/" +
                    std::to_string(entry.Modified);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::pair<std::string, std::string>> FolderContents(const std::string& folder) {
    std::vector<std::pair<std::string, std::string>> contents;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        contents.emplace_back(entry.path().filename().string(), ReadFile(entry.path().string()));
    }
    // directory_iterator promises no order, so two listings compare reliably only once sorted.
    std::sort(contents.begin(), contents.end());
    return contents;
}

} // namespace qv
