#pragma once

#include <string>

namespace qv {

// The folder of the running executable, ending in '/': where the collection file and the help
// file live. Found through /proc/self/exe; when that cannot be read (no /proc), the current
// working directory is used.
[[nodiscard]] std::string GetProgramFolder();

// Tests and tools point the program at another folder. An empty folder restores the real one.
// A non-empty folder gets a trailing '/' when it has none.
void SetProgramFolderOverride(std::string folder);

// Sets an override for its lifetime and restores the previous one afterwards.
class CScopedProgramFolder {
public:
    explicit CScopedProgramFolder(std::string folder);
    ~CScopedProgramFolder();
    CScopedProgramFolder(const CScopedProgramFolder&) = delete;
    CScopedProgramFolder& operator=(const CScopedProgramFolder&) = delete;

private:
    std::string Previous;
};

} // namespace qv
