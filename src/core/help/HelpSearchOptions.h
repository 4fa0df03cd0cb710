#pragma once

namespace qv {

class CProfile;

// How the help window searches; section "Help" of the profile.
struct CHelpSearchOptions {
    bool InTopics = true; // titles, synonyms and keywords
    bool InText = true;   // the topics' texts
    bool WholeWords = false;
    bool CaseSensitive = false;

    void Load(const CProfile& profile);
    void Save(CProfile& profile) const;
    [[nodiscard]] bool operator==(const CHelpSearchOptions&) const = default;
};

} // namespace qv
