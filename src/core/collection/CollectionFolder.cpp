/*
 * Picks the folder that holds the collection file and, as a separate step, creates it. The choice
 * reads the disk anew on each call and keeps no state, so a changed marker or permission can
 * change the answer.
 */
#include "core/collection/CollectionFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace qv {

namespace {

constexpr const char* CollectionFileName = "QuorvantileLinks.qvd";

std::string WithoutTrailingSlash(std::string folder) {
    // The size check spares the root folder: "/data//" becomes "/data", but "/" stays "/" instead
    // of turning empty.
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    return folder;
}

bool IsAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

} // namespace

bool KeepsCollectionBesideProgram(const std::string& programFolder) {
    const std::filesystem::path folder = WithoutTrailingSlash(programFolder);
    std::error_code error;
    // With an error code passed, a failed lookup counts as absent instead of throwing.
    const bool marked = std::filesystem::exists(folder / CollectionFileName, error) ||
                        std::filesystem::exists(folder / PortableMarkerName, error);
    // Creating a file in a folder takes both write and search permission on it.
    return marked && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

std::string ChooseCollectionFolder(const std::string& programFolder,
                                   const std::string& userDataFolder) {
    return WithoutTrailingSlash(KeepsCollectionBesideProgram(programFolder) ? programFolder
                                                                            : userDataFolder);
}

std::string UserDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    std::string base;
    if (IsAbsolute(dataHome)) {
        base = dataHome;
    } else if (const char* home = std::getenv("HOME"); IsAbsolute(home)) {
        base = std::string(home) + "/.local/share";
    } else {
        return {};
    }
    return WithoutTrailingSlash(base) + "/Pelmorax/Quorvantile";
}

std::string MakeCollectionFolder(const std::string& folder) {
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) {
        return {};
    }
    std::filesystem::create_directories(folder, error);
    // The error decides, not the returned bool, which is also false when the folder already
    // exists.
    if (error) {
        return "The folder '" + folder + "' could not be created: " + error.message();
    }
    return {};
}

} // namespace qv
