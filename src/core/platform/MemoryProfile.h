#pragma once

#include "core/platform/Profile.h"

#include <map>
#include <utility>

namespace qv {

// A profile held in memory: what tests and the command-line tool use instead of the desktop's
// settings store.
class CMemoryProfile : public CProfile {
public:
    [[nodiscard]] int GetInt(const std::string& section, const std::string& key,
                             int defaultValue) const override;
    void SetInt(const std::string& section, const std::string& key, int value) override;
    [[nodiscard]] std::string GetString(const std::string& section, const std::string& key,
                                        const std::string& defaultValue) const override;
    void SetString(const std::string& section, const std::string& key,
                   const std::string& value) override;

    [[nodiscard]] bool Has(const std::string& section, const std::string& key) const;

private:
    using Key = std::pair<std::string, std::string>;
    std::map<Key, int> Ints;
    std::map<Key, std::string> Strings;
};

} // namespace qv
