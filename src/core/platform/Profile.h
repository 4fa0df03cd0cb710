#pragma once

#include <string>

namespace qv {

// The per-user store of preferences: integers and strings by section and key. The program's
// implementation sits on QSettings; tests use CMemoryProfile.
class CProfile {
public:
    virtual ~CProfile() = default;
    [[nodiscard]] virtual int GetInt(const std::string& section, const std::string& key,
                                     int defaultValue) const = 0;
    virtual void SetInt(const std::string& section, const std::string& key, int value) = 0;
    [[nodiscard]] virtual std::string GetString(const std::string& section, const std::string& key,
                                                const std::string& defaultValue) const = 0;
    virtual void SetString(const std::string& section, const std::string& key,
                           const std::string& value) = 0;
};

} // namespace qv
