#include "core/collection/RecycleBinSettings.h"

#include "core/collection/ProfileKeys.h"
#include "core/platform/Profile.h"

namespace qv {

int CRecycleBinSettings::Sanitize(int storedDays) {
    // A lifespan of zero or less days would purge every Recycle Bin entry at the next start,
    // which no one asks for on purpose: such a value comes from a damaged or hand-edited
    // profile, and the default is the safe reading.
    // A longer lifespan than the Settings sheet offers only keeps entries longer: it is read
    // as stored, since cutting it down would purge entries the user meant to keep.
    return storedDays < MinLifespan ? DefaultLifespan : storedDays;
}

void CRecycleBinSettings::Load(const CProfile& profile) {
    Lifespan = Sanitize(
        profile.GetInt(profile::SectionConfig, profile::RecycleBinLifespan, DefaultLifespan));
}

void CRecycleBinSettings::Save(CProfile& profile) const {
    profile.SetInt(profile::SectionConfig, profile::RecycleBinLifespan, Sanitize(Lifespan));
}

bool CRecycleBinSettings::Equals(const CRecycleBinSettings& other) const {
    return Lifespan == other.Lifespan;
}

int LoadRecycleBinLifespan(const CProfile& profile) {
    CRecycleBinSettings settings;
    settings.Load(profile);
    return settings.Lifespan;
}

void SaveRecycleBinLifespan(CProfile& profile, int days) {
    CRecycleBinSettings{.Lifespan = days}.Save(profile);
}

} // namespace qv
