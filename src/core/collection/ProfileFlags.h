#pragma once

#include "core/platform/Profile.h"

#include <span>

namespace qv {

// A settings record's boolean field and the profile key that stores it. A record lists its
// flags once and reads, writes and compares them through that list, so a key can never be
// read under one name and written under another.
template <class Record> struct CProfileFlag {
    const char* Key;
    bool Record::*Field;
};

// Reads each flag; a missing value yields the flag's value in defaults, any non-zero value
// reads as true.
template <class Record>
void LoadFlags(Record& record, const CProfile& profile, const char* section,
               std::span<const CProfileFlag<Record>> flags, const Record& defaults) {
    for (const CProfileFlag<Record>& flag : flags) {
        record.*flag.Field = profile.GetInt(section, flag.Key, defaults.*flag.Field ? 1 : 0) != 0;
    }
}

// Writes each flag as 0 or 1.
template <class Record>
void SaveFlags(const Record& record, CProfile& profile, const char* section,
               std::span<const CProfileFlag<Record>> flags) {
    for (const CProfileFlag<Record>& flag : flags) {
        profile.SetInt(section, flag.Key, record.*flag.Field ? 1 : 0);
    }
}

template <class Record>
[[nodiscard]] bool EqualFlags(const Record& a, const Record& b,
                              std::span<const CProfileFlag<Record>> flags) {
    for (const CProfileFlag<Record>& flag : flags) {
        if (a.*flag.Field != b.*flag.Field) {
            return false;
        }
    }
    return true;
}

} // namespace qv
