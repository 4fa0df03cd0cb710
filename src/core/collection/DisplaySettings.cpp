/*
 * Moves the link-pane settings between the record and one section of a profile, and compares two
 * records. The booleans go through a single table that pairs each profile key with its member,
 * shared by loading, saving and comparing. SortOrder is an integer, so each method handles it
 * separately beside the table.
 */
#include "core/collection/DisplaySettings.h"

#include "core/collection/ProfileFlags.h"
#include "core/collection/ProfileKeys.h"

namespace qv {

namespace {

// A boolean added to the struct needs a row here, or it is neither loaded, saved nor compared.
constexpr CProfileFlag<CDisplaySettings> Flags[] = {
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
    // A fresh record supplies the fallbacks, so the defaults are stated only once, in the struct's
    // initialisers.
    const CDisplaySettings defaults;
    LoadFlags<CDisplaySettings>(*this, profile, profile::SectionConfig, Flags, defaults);
    SortOrder = profile.GetInt(profile::SectionConfig, profile::SortOrder, defaults.SortOrder);
}

void CDisplaySettings::Save(CProfile& profile) const {
    SaveFlags<CDisplaySettings>(*this, profile, profile::SectionConfig, Flags);
    profile.SetInt(profile::SectionConfig, profile::SortOrder, SortOrder);
}

bool CDisplaySettings::Equals(const CDisplaySettings& other) const {
    return EqualFlags<CDisplaySettings>(*this, other, Flags) && SortOrder == other.SortOrder;
}

} // namespace qv
