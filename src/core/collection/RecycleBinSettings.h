#pragma once

namespace qv {

class CProfile;

// How many days Recycle Bin entries last before they are purged. Section "Config" of the
// profile, value "Recycle Bin Lifespan".
struct CRecycleBinSettings {
    static constexpr int DefaultLifespan = 30;
    static constexpr int MinLifespan = 1; // what the Settings sheet accepts
    static constexpr int MaxLifespan = 999;

    int Lifespan = DefaultLifespan;

    // A stored value below the minimum (which would purge the whole Recycle Bin at once) reads
    // as the default; one above the maximum is kept, as it only keeps entries longer.
    void Load(const CProfile& profile);
    void Save(CProfile& profile) const;
    [[nodiscard]] bool Equals(const CRecycleBinSettings& other) const;

    // Clamps a stored value as Load does.
    [[nodiscard]] static int Sanitize(int storedDays);
};

// The lifespan alone, for callers that keep it as a plain number of days.
[[nodiscard]] int LoadRecycleBinLifespan(const CProfile& profile);
void SaveRecycleBinLifespan(CProfile& profile, int days);

} // namespace qv
