/*
 * Answers where the program's files live from one process-wide override string, falling back to
 * the executable's folder, then the working directory, then "./". The scoped class swaps that same
 * string and puts it back.
 */
#include "core/collection/ProgramFolder.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace qv {

namespace {

std::string& Override() {
    static std::string folder;
    return folder;
}

std::string WithTrailingSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

} // namespace

std::string GetProgramFolder() {
    if (!Override().empty()) {
        return Override();
    }
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error && exe.has_parent_path()) {
        return WithTrailingSlash(exe.parent_path().string());
    }
    const std::filesystem::path current = std::filesystem::current_path(error);
    // A successful current_path clears any error left by read_symlink.
    return error ? std::string("./") : WithTrailingSlash(current.string());
}

void SetProgramFolderOverride(std::string folder) {
    Override() = WithTrailingSlash(std::move(folder));
}

// Previous is copied before the body replaces the override; nested scopes must end in reverse
// order of creation.
CScopedProgramFolder::CScopedProgramFolder(std::string folder) : Previous(Override()) {
    SetProgramFolderOverride(std::move(folder));
}

CScopedProgramFolder::~CScopedProgramFolder() {
    Override() = Previous;
}

} // namespace qv
