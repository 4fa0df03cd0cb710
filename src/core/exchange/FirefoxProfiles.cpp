/*
 * Turns the text of profiles.ini files into browser profiles and keeps those whose folders exist.
 * The search goes through a fixed list of root folders, reads the ini file of each, and hands text
 * and root to the parser, which splits the text into sections and builds one entry per usable
 * profile section. Parsing touches no disk; the size limit, the folder check and the removal of
 * duplicates belong to the search. A root that fails any check is skipped, so the result may be
 * empty.
 */
#include "core/exchange/FirefoxProfiles.h"

#include "core/exchange/ImportedText.h"
#include "core/exchange/OutputFile.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <map>
#include <set>

namespace qv {

namespace {

// profiles.ini is a few hundred bytes; anything far larger is not one.
constexpr std::uintmax_t MaxIniSize = 1 << 20;

struct CIniSection {
    std::string Name;
    std::map<std::string, std::string> Values;
};

// Sections stay in file order, and two with the same name remain separate entries. Without a last
// line break, find gives npos, the rest is taken as one line and text becomes empty, which ends
// the loop.
std::vector<CIniSection> ParseIni(std::string_view text) {
    std::vector<CIniSection> sections;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = TrimWhiteSpace(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line.front() == ';' || line.front() == '#') {
            continue;
        }
        // Both brackets must be there, so the line has at least two characters and size() - 2
        // cannot wrap; "[]" gives an empty name.
        if (line.front() == '[' && line.back() == ']') {
            sections.push_back({std::string(line.substr(1, line.size() - 2)), {}});
            continue;
        }
        // Only the first "=" splits, so "Path=a=b" stores "a=b" under "Path". A key before the
        // first section is dropped, since back() needs a section; a repeated key keeps its last
        // value.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos || sections.empty()) {
            continue;
        }
        sections.back().Values[std::string(TrimWhiteSpace(line.substr(0, equals)))] =
            std::string(TrimWhiteSpace(line.substr(equals + 1)));
    }
    return sections;
}

// The N of "ProfileN", or -1 for any other section.
int ProfileNumber(const std::string& section) {
    constexpr std::string_view prefix = "Profile";
    if (!section.starts_with(prefix) || section.size() == prefix.size()) {
        return -1;
    }
    int number = -1;
    const char* first = section.data() + prefix.size();
    const char* last = section.data() + section.size();
    // The number must reach the end of the name: "Profile12" gives 12, while "Profile1x" and a
    // number too large for int give -1. "Profile-3" does parse as -3, which is why the caller
    // tests for >= 0 and not for -1.
    const auto [end, error] = std::from_chars(first, last, number);
    return error == std::errc() && end == last ? number : -1;
}

// A missing key and an empty value look the same to callers.
std::string Value(const CIniSection& section, const std::string& key) {
    const auto found = section.Values.find(key);
    return found == section.Values.end() ? std::string() : found->second;
}

std::string ProfileFolder(const CIniSection& section, const std::string& base) {
    const std::string path = Value(section, "Path");
    if (path.empty()) {
        return {};
    }
    // Only the exact value "0" makes the path absolute; a section without IsRelative is joined to
    // base.
    return Value(section, "IsRelative") == "0" ? path : base + "/" + path;
}

} // namespace

std::vector<CBrowserProfile> ParseFirefoxProfilesIni(std::string_view text,
                                                     const std::string& base) {
    const std::vector<CIniSection> sections = ParseIni(text);
    std::set<std::string> started; // the Path values the install sections start
    for (const CIniSection& section : sections) {
        if (section.Name.starts_with("Install")) {
            if (std::string path = Value(section, "Default"); !path.empty()) {
                // Kept as written, before base is joined, because it is compared below with the
                // raw Path value.
                started.insert(std::move(path));
            }
        }
    }
    // The pointers stay valid because sections is const and never grows.
    std::vector<std::pair<int, const CIniSection*>> numbered;
    for (const CIniSection& section : sections) {
        if (const int number = ProfileNumber(section.Name); number >= 0) {
            numbered.emplace_back(number, &section);
        }
    }
    // Compares numbers, not names, so Profile10 follows Profile2; equal numbers keep their file
    // order.
    std::stable_sort(numbered.begin(), numbered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<CBrowserProfile> profiles;
    for (const auto& [number, section] : numbered) {
        CBrowserProfile profile;
        profile.Browser = EBrowser::Firefox;
        profile.Product = "Firefox";
        profile.Folder = ProfileFolder(*section, base);
        if (profile.Folder.empty()) {
            continue;
        }
        profile.Name = ImportedText(Value(*section, "Name"), true);
        if (profile.Name.empty()) {
            profile.Name = std::filesystem::path(profile.Folder).filename().string();
        }
        // Once one install section names a path, every Default=1 mark is ignored. With several
        // install sections, more than one profile can be a default.
        profile.IsDefault = started.empty() ? Value(*section, "Default") == "1"
                                            : started.contains(Value(*section, "Path"));
        profiles.push_back(std::move(profile));
    }
    // A profile created with -CreateProfile carries no mark; Firefox starts a sole profile
    // all the same.
    if (profiles.size() == 1) {
        profiles.front().IsDefault = true;
    }
    return profiles;
}

std::vector<CBrowserProfile> FindFirefoxProfiles(const CUserFolders& folders) {
    // Order matters: when two roots lead to the same folder, the earlier one supplies the entry.
    const std::string roots[] = {
        folders.Home + "/.mozilla/firefox",
        folders.Config + "/mozilla/firefox",
        folders.Home + "/snap/firefox/common/.mozilla/firefox",
        folders.Home + "/.var/app/org.mozilla.firefox/.mozilla/firefox",
    };
    std::vector<CBrowserProfile> found;
    std::set<std::filesystem::path> seen;
    for (const std::string& root : roots) {
        const std::string ini = root + "/profiles.ini";
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(ini, error);
        std::string text;
        // The size is tested first, so an oversized file is never loaded; a missing file already
        // sets error.
        if (error || size > MaxIniSize || ReadWholeFile(ini, text) != 0) {
            continue;
        }
        for (CBrowserProfile& profile : ParseFirefoxProfilesIni(text, root)) {
            // Resolving symbolic links and ".." lets two spellings of one folder compare equal in
            // seen. The entry itself keeps its Folder as the parser built it.
            const std::filesystem::path folder =
                std::filesystem::weakly_canonical(profile.Folder, error);
            if (error || !std::filesystem::is_directory(folder, error) ||
                !seen.insert(folder).second) {
                continue;
            }
            found.push_back(std::move(profile));
        }
    }
    return found;
}

} // namespace qv
