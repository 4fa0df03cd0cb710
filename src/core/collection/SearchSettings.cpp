#include "core/collection/SearchSettings.h"

#include "core/collection/ProfileKeys.h"
#include "core/platform/Profile.h"

namespace qv {

namespace {

struct CFlag {
    const char* Key;
    bool CSearchSettings::*Field;
};

constexpr CFlag Flags[] = {
    {profile::SearchInKeywords, &CSearchSettings::SearchInKeywords},
    {profile::SearchInName, &CSearchSettings::SearchInName},
    {profile::SearchInDescription, &CSearchSettings::SearchInDescription},
    {profile::SearchInURL, &CSearchSettings::SearchInURL},
    {profile::SearchWholeWordsOnly, &CSearchSettings::SearchWholeWordsOnly},
    {profile::SearchCaseSensitive, &CSearchSettings::SearchCaseSensitive},
};

} // namespace

void CSearchSettings::Load(const CProfile& profile) {
    const CSearchSettings defaults;
    for (const CFlag& flag : Flags) {
        this->*flag.Field =
            profile.GetInt(profile::SectionConfig, flag.Key, defaults.*flag.Field ? 1 : 0) != 0;
    }
}

void CSearchSettings::Save(CProfile& profile) const {
    for (const CFlag& flag : Flags) {
        profile.SetInt(profile::SectionConfig, flag.Key, this->*flag.Field ? 1 : 0);
    }
}

bool CSearchSettings::Equals(const CSearchSettings& other) const {
    for (const CFlag& flag : Flags) {
        if (this->*flag.Field != other.*flag.Field) {
            return false;
        }
    }
    return true;
}

bool CSearchSettings::SearchesAnywhere() const {
    return SearchInKeywords || SearchInName || SearchInDescription || SearchInURL;
}

} // namespace qv
