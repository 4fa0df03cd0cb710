/*
 * Loads, saves and compares the search options through one table that pairs each profile key with
 * a member, so the three operations cover the same fields.
 */
#include "core/collection/SearchSettings.h"

#include "core/collection/ProfileFlags.h"
#include "core/collection/ProfileKeys.h"

namespace qv {

namespace {

// A new option needs a row here; without one it is neither loaded, stored nor noticed by Equals.
constexpr CProfileFlag<CSearchSettings> Flags[] = {
    {profile::SearchInKeywords, &CSearchSettings::SearchInKeywords},
    {profile::SearchInName, &CSearchSettings::SearchInName},
    {profile::SearchInDescription, &CSearchSettings::SearchInDescription},
    {profile::SearchInURL, &CSearchSettings::SearchInURL},
    {profile::SearchWholeWordsOnly, &CSearchSettings::SearchWholeWordsOnly},
    {profile::SearchCaseSensitive, &CSearchSettings::SearchCaseSensitive},
};

} // namespace

void CSearchSettings::Load(const CProfile& profile) {
    LoadFlags<CSearchSettings>(*this, profile, profile::SectionConfig, Flags, CSearchSettings{});
}

void CSearchSettings::Save(CProfile& profile) const {
    SaveFlags<CSearchSettings>(*this, profile, profile::SectionConfig, Flags);
}

bool CSearchSettings::Equals(const CSearchSettings& other) const {
    return EqualFlags<CSearchSettings>(*this, other, Flags);
}

// Whole words and case are left out, since they say how to match and not where.
bool CSearchSettings::SearchesAnywhere() const {
    return SearchInKeywords || SearchInName || SearchInDescription || SearchInURL;
}

} // namespace qv
