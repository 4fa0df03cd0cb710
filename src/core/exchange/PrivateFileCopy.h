#pragma once

#include <string>
#include <vector>

namespace qv {

// A copy of a file that another program is writing, with its companion files (a database's
// "-wal" and "-journal"), in a private temporary folder that goes away with this object. The
// original is only ever read. Companions are copied before the file itself, and the copy is
// taken again when any of them changed meanwhile, so the copy is one state of the file rather
// than a mix of two.
class CPrivateFileCopy {
public:
    CPrivateFileCopy() = default;
    ~CPrivateFileCopy();
    CPrivateFileCopy(const CPrivateFileCopy&) = delete;
    CPrivateFileCopy& operator=(const CPrivateFileCopy&) = delete;

    // Copies path and those of its companions (path + suffix) that exist. Returns an error
    // message naming the file, or empty on success.
    [[nodiscard]] std::string Make(const std::string& path,
                                   const std::vector<std::string>& companionSuffixes);
    // The copy of the file, under the same name as the original.
    [[nodiscard]] const std::string& Path() const { return CopyPath; }

private:
    std::string Folder;
    std::string CopyPath;
};

} // namespace qv
