#pragma once

#include "core/exchange/ExportTree.h"
#include "core/platform/ExchangePrompts.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>

namespace qv {

class CPrompts;
class CWorkProgress;

// Writes the collection into one new subfolder of the favorites folder: a folder per
// category, a .url file per link, links before subfolders. A favorite that already holds the
// link's address is counted without being rewritten; one with another address is only
// overwritten when the user says so.
class CFavoritesExporter {
public:
    CFavoritesExporter(const CExportTree& tree, CPrompts& prompts, CExchangePrompts& questions);

    // The whole run into favoritesFolder + the file-name form of name; shows its messages.
    // Returns the number of links exported, or nullopt when the export did not complete.
    std::optional<int> Export(const std::string& name,
                              const std::optional<std::string>& favoritesFolder);
    // Where the walk reports each link and learns of a Cancel (which aborts the export).
    void SetProgress(CWorkProgress* progress) { Progress = progress; }

private:
    [[nodiscard]] bool ExportFavoritesFolder(const std::string& target);
    // The file of a link: its name's file-name form with ".url". A file this run already
    // gave another link gets " (2)", " (3)", ... before ".url", so two links whose names have
    // one file-name form (".." and " .. ", or names that differ only in \ / : * ? " < > |)
    // are both exported instead of one finding the other's file.
    [[nodiscard]] std::string ShortcutPath(const std::string& folder, const CHyperlink& link);
    [[nodiscard]] bool ExportShortcutFile(const std::string& folder, const CHyperlink& link);
    [[nodiscard]] bool CreateFavoritesFolder(const std::string& path);
    [[nodiscard]] bool WriteShortcut(const std::string& path, const std::string& address);
    [[nodiscard]] std::string Relative(const std::string& path) const;
    void Warn(const std::string& text);

    const CExportTree& Tree;
    CPrompts& Prompter;
    CExchangePrompts& Ask;
    std::string BasePath;
    int Answer = ExportChoiceSkip;
    bool ApplyToAll = false;
    int Count = 0;
    std::unordered_set<std::string> Claimed;
    CWorkProgress* Progress = nullptr;
    std::uint64_t Handled = 0;
};

} // namespace qv
