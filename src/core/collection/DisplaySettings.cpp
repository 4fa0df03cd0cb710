#include "core/collection/DisplaySettings.h"

#include "core/collection/ProfileKeys.h"
#include "core/platform/Profile.h"

namespace qv {

namespace {

// One row per boolean: its key and where it lives in the record. Load and Save walk the same
// table so the two can never disagree about a key.
struct CFlag {
    const char* Key;
    bool CDisplaySettings::*Field;
};

constexpr CFlag Flags[] = {
    {profile::DisplayURL, &CDisplaySettings::DisplayURL},
    {profile::DisplayDescription, &CDisplaySettings::DisplayDescription},
    {profile::DisplayKeywords, &CDisplaySettings::DisplayKeywords},
    {profile::SelectableKeywords, &CDisplaySettings::SelectableKeywords},
    {profile::DisplayRating, &CDisplaySettings::DisplayRating},
    {profile::DisplayCreationDate, &CDisplaySettings::DisplayCreationDate},
    {profile::DisplayModificationDate, &CDisplaySettings::DisplayModificationDate},
    {profile::DisplayLastCalledDate, &CDisplaySettings::DisplayLastCalledDate},
    {profile::DisplayNumberOfCalls, &CDisplaySettings::DisplayNumberOfCalls},
    {profile::DisplayDeletedDate, &CDisplaySettings::DisplayDeletedDate},
};

} // namespace

void CDisplaySettings::Load(const CProfile& profile) {
    const CDisplaySettings defaults;
    for (const CFlag& flag : Flags) {
        this->*flag.Field =
            profile.GetInt(profile::SectionConfig, flag.Key, defaults.*flag.Field ? 1 : 0) != 0;
    }
    SortOrder = profile.GetInt(profile::SectionConfig, profile::SortOrder, defaults.SortOrder);
}

void CDisplaySettings::Save(CProfile& profile) const {
    for (const CFlag& flag : Flags) {
        profile.SetInt(profile::SectionConfig, flag.Key, this->*flag.Field ? 1 : 0);
    }
    profile.SetInt(profile::SectionConfig, profile::SortOrder, SortOrder);
}

bool CDisplaySettings::Equals(const CDisplaySettings& other) const {
    for (const CFlag& flag : Flags) {
        if (this->*flag.Field != other.*flag.Field) {
            return false;
        }
    }
    return SortOrder == other.SortOrder;
}

} // namespace qv
