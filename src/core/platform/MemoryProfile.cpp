/*
 * Keeps integers and strings in two separate maps, each keyed by the pair of section and key, so
 * one pair can hold a value of each kind at once.
 */
#include "core/platform/MemoryProfile.h"

namespace qv {

int CMemoryProfile::GetInt(const std::string& section, const std::string& key,
                           int defaultValue) const {
    // find adds no entry, so falling back to the default leaves the result of Has unchanged.
    auto it = Ints.find({section, key});
    return it == Ints.end() ? defaultValue : it->second;
}

void CMemoryProfile::SetInt(const std::string& section, const std::string& key, int value) {
    Ints[{section, key}] = value;
}

std::string CMemoryProfile::GetString(const std::string& section, const std::string& key,
                                      const std::string& defaultValue) const {
    auto it = Strings.find({section, key});
    return it == Strings.end() ? defaultValue : it->second;
}

void CMemoryProfile::SetString(const std::string& section, const std::string& key,
                               const std::string& value) {
    Strings[{section, key}] = value;
}

// A value of either kind counts.
bool CMemoryProfile::Has(const std::string& section, const std::string& key) const {
    return Ints.contains({section, key}) || Strings.contains({section, key});
}

} // namespace qv
