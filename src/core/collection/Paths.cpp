/*
 * Builds paths in place, adding a separator only where one is missing; the by-value forms run the
 * same code on their own copy.
 */
#include "core/collection/Paths.h"

#include <utility>

namespace qv {

void AppendPath(std::string& path, std::string_view name) {
    if (name.empty()) {
        return;
    }
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    path += name;
}

void AppendExtension(std::string& path, std::string_view extension) {
    if (extension.empty()) {
        return;
    }
    // "links" and "adr" give "links.adr"; an empty path takes "adr" unchanged.
    if (extension.front() != '.' && !path.empty() && path.back() != '.') {
        path += '.';
    }
    path += extension;
}

std::string JoinPath(std::string path, std::string_view name) {
    AppendPath(path, name);
    return path;
}

std::string WithExtension(std::string path, std::string_view extension) {
    AppendExtension(path, extension);
    return path;
}

} // namespace qv
