/*
 * Moves the four search switches to and from the help section of the profile as integers, with
 * Load and Save using the same keys.
 */
#include "core/help/HelpSearchOptions.h"

#include "core/collection/ProfileKeys.h"
#include "core/platform/Profile.h"

namespace qv {

void CHelpSearchOptions::Load(const CProfile& profile) {
    // Any nonzero number counts as on. The fallbacks below repeat the member initialisers of the
    // struct, so the two should change together.
    const auto get = [&](const char* key, bool fallback) {
        return profile.GetInt(profile::SectionHelp, key, fallback ? 1 : 0) != 0;
    };
    InTopics = get(profile::SearchInTopics, true);
    InText = get(profile::SearchInText, true);
    WholeWords = get(profile::SearchWholeWordsOnly, false);
    CaseSensitive = get(profile::SearchCaseSensitive, false);
}

void CHelpSearchOptions::Save(CProfile& profile) const {
    profile.SetInt(profile::SectionHelp, profile::SearchInTopics, InTopics ? 1 : 0);
    profile.SetInt(profile::SectionHelp, profile::SearchInText, InText ? 1 : 0);
    profile.SetInt(profile::SectionHelp, profile::SearchWholeWordsOnly, WholeWords ? 1 : 0);
    profile.SetInt(profile::SectionHelp, profile::SearchCaseSensitive, CaseSensitive ? 1 : 0);
}

} // namespace qv
