#pragma once

namespace qv {

class CProfile;

// Where the main window's search looks and how it matches. Section "Config" of the profile;
// one record per process, loaded when the document is constructed, stored on OK of the Search
// Options dialog.
struct CSearchSettings {
    bool SearchInKeywords = true; // category names and synonyms
    bool SearchInName = true;
    bool SearchInDescription = true;
    bool SearchInURL = false;
    bool SearchWholeWordsOnly = false;
    bool SearchCaseSensitive = false;

    // Reads every value; a missing one yields its default, any non-zero value reads true.
    void Load(const CProfile& profile);
    // Writes every value as 0 or 1.
    void Save(CProfile& profile) const;
    // Field-by-field: a running search is repeated when this is false.
    [[nodiscard]] bool Equals(const CSearchSettings& other) const;
    // At least one place to search in; the Search Options dialog refuses to close otherwise.
    [[nodiscard]] bool SearchesAnywhere() const;
};

} // namespace qv
