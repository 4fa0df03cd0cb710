#pragma once

#include "core/collection/FilePieces.h"

#include <functional>
#include <string>
#include <string_view>

namespace qv {

// Replaces a whole file so that it holds, at every moment and after a crash at any moment,
// either its old or its new complete contents: the bytes go to a new file beside the file
// (beside the real file when path is a symbolic link, so the link stays a link), are flushed
// to the disk, take the old file's permissions, and the new file is renamed over the old one;
// then the folder is flushed so the rename itself survives a power cut. On failure the new
// file is removed and the old one is untouched. Returns 0 or the system's error number.
[[nodiscard]] int SaveFileSafely(const std::string& path, std::string_view bytes);

// Makes a file's bytes and hands them on in pieces as they are made; returns 0, or an error
// number that ends the save as a failed write does.
using FFileProducer = std::function<int(const FFilePieces& write)>;

// The same save for bytes that are made while they are written: each piece goes to the disk
// as soon as it is handed on, so the disk works while the rest is made instead of after, and
// the flush at the end has little left to wait for. The file is replaced only when produce
// returns 0.
[[nodiscard]] int SaveFileSafely(const std::string& path, const FFileProducer& produce);

// The file a save of path replaces: path itself, or the file its symbolic links lead to.
[[nodiscard]] std::string SaveTarget(const std::string& path);

// The new file a save by this process writes before the rename: "<target>.new-<process id>".
[[nodiscard]] std::string SaveTemporaryPath(const std::string& path);

// Removes the new files that saves of path by processes that have ended left behind (a run
// killed in the middle of a save). A new file of a live process is never touched, so this is
// safe while another process saves. Returns how many were removed.
int RemoveDeadSaveLeftovers(const std::string& path);

} // namespace qv
