#pragma once

#include "core/help/HelpFileReader.h"

#include <string>
#include <vector>

namespace qv {

// A mistake in the help source, with the file and line it is on.
struct CSourceError {
    std::string File;
    int Line = 0;
    std::string Message;
    [[nodiscard]] std::string Describe() const;
};

// A link to a topic by its name (the topic's file name without ".txt"), resolved to a context
// number once every topic is read.
struct CPendingLink {
    std::size_t Element = 0; // index into the topic's content
    std::string Target;
    int Line = 0;
};

// One topic file of the help source: a header of "key: value" lines up to a line "---", then
// the text. See resources/help/README.md for the notation.
struct CTopicFile {
    std::string Name; // file name without extension
    std::string Path;
    bool HasContext = false;
    std::string ParentName;
    CHelpTopicSource Source;
    std::vector<CPendingLink> Links;
};

// Reads one topic file; pictures are looked up relative to imageFolder. False with the error
// on the first mistake.
[[nodiscard]] bool ReadTopicFile(const std::string& path, const std::string& imageFolder,
                                 CTopicFile& topic, CSourceError& error);

} // namespace qv
