#pragma once

#include <string>
#include <string_view>

namespace qv {

// Path building with '/' as the separator.

// Appends name to path: nothing happens when name is empty; otherwise a '/' goes between them
// unless path is empty or already ends in one.
void AppendPath(std::string& path, std::string_view name);

// Appends extension to path: nothing happens when extension is empty; when it does not begin
// with '.', a '.' goes between them unless path is empty or already ends in one. A leading
// dot of the extension is always kept, so "name." + ".adr" gives "name..adr".
void AppendExtension(std::string& path, std::string_view extension);

// The same as values, for building a path in one expression.
[[nodiscard]] std::string JoinPath(std::string path, std::string_view name);
[[nodiscard]] std::string WithExtension(std::string path, std::string_view extension);

} // namespace qv
