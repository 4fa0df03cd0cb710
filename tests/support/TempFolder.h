#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#ifdef QT_CORE_LIB
#include <QString>
#endif

namespace qv {

// A fresh folder below the system's temporary folder for one test, removed with everything in
// it afterwards (also when the test took away its permissions). `prefix` becomes part of the
// folder's name, so a test can check that odd characters in paths come through.
class CTempFolder {
public:
    explicit CTempFolder(const std::string& prefix = "qv-test-") {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary folder from " + pattern);
        }
        Path = pattern;
    }
    ~CTempFolder() {
        namespace fs = std::filesystem;
        std::error_code ignored;
        fs::permissions(Path, fs::perms::owner_all, fs::perm_options::add, ignored);
        for (const auto& entry : fs::recursive_directory_iterator(
                 Path, fs::directory_options::skip_permission_denied, ignored)) {
            if (entry.is_directory(ignored)) {
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
            }
        }
        fs::remove_all(Path, ignored);
    }
    CTempFolder(const CTempFolder&) = delete;
    CTempFolder& operator=(const CTempFolder&) = delete;

    [[nodiscard]] std::string operator/(const std::string& name) const { return Path + "/" + name; }
#ifdef QT_CORE_LIB
    [[nodiscard]] QString QtPath() const {
        return QString::fromStdString(Path);
    }
#endif

    std::string Path;
};

} // namespace qv
