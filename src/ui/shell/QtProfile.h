#pragma once

#include "core/platform/Profile.h"

#include <QSettings>
#include <QString>

namespace qv {

// The per-user profile over QSettings: organisation "Pelmorax", application "Quorvantile",
// one group per section (on Linux ~/.config/Pelmorax/Quorvantile.conf). Keys with blanks
// ("Show Welcome Dialog") are stored as written and read back unchanged.
//
// An integer that is stored as something else than a number (a hand-edited file) reads as the
// default. Failing writes are not reported; Sync pushes pending writes to disk.
class CQtProfile : public CProfile {
public:
    CQtProfile();
    // A profile in the given INI file, for tests and tools.
    explicit CQtProfile(const QString& fileName);

    [[nodiscard]] int GetInt(const std::string& section, const std::string& key,
                             int defaultValue) const override;
    void SetInt(const std::string& section, const std::string& key, int value) override;
    [[nodiscard]] std::string GetString(const std::string& section, const std::string& key,
                                        const std::string& defaultValue) const override;
    void SetString(const std::string& section, const std::string& key,
                   const std::string& value) override;

    void Sync();
    [[nodiscard]] QString FileName() const;

private:
    QSettings Settings;
};

} // namespace qv
