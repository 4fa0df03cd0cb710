#pragma once

#include <string>

namespace qv {

// The file-name form of a category or link name in a favorites folder: the nine characters
// \ / : * ? " < > | (and U+0000) become blanks and white space is removed from both ends.
// A form that would name no file of its own or step out of the folder (empty, "." or "..")
// becomes "_" ("__" for ".."), and a very long one is cut at a character boundary so that
// the name with ".url" still fits a file system's limit.
[[nodiscard]] std::string MakeFileName(const std::string& name);

// Joins two path parts with one "/" unless the first already ends in one.
[[nodiscard]] std::string JoinPath(const std::string& folder, const std::string& name);

} // namespace qv
