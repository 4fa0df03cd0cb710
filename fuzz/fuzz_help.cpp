// The help file reader on arbitrary bytes: the topic table and every content block it points
// at are read without crashing or running away; whatever was read writes back, reads again and
// writes the same bytes, and every parent chain ends.
#include "core/help/HelpElement.h"
#include "core/help/HelpFile.h"
#include "core/help/HelpFileReader.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "help file round trip broken: %s\n", what);
        std::abort();
    }
}

// Reads the table and the contents; false when the table cannot be read.
bool ReadAll(std::string_view bytes, std::vector<qv::CHelpTopicSource>& sources) {
    qv::CHelpFile file(bytes);
    qv::CHelpTopicList topics;
    if (!qv::ReadTopicTable(file, topics).Ok()) {
        return false;
    }
    for (const auto& topic : topics) {
        std::size_t depth = 0;
        for (const qv::CHelpTopic* walk = topic.get(); walk != nullptr; walk = walk->Parent) {
            Check(++depth <= topics.size(), "parent chain ends");
        }
        qv::CHelpTopicSource source;
        source.Topic = *topic;
        if (topic->HasText()) {
            qv::CHelpFile contentFile(bytes);
            // A damaged block keeps what was read before the damage.
            (void)qv::ReadContent(contentFile, topic->TextOffset, source.Content);
        }
        sources.push_back(std::move(source));
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<qv::CHelpTopicSource> first;
    if (!ReadAll(bytes, first)) {
        return 0;
    }
    const std::string written = qv::WriteHelpFile(first);
    std::vector<qv::CHelpTopicSource> second;
    Check(ReadAll(written, second), "what was written reads");
    Check(second.size() == first.size(), "topic count");
    for (std::size_t i = 0; i < first.size(); ++i) {
        Check(second[i].Content.size() == first[i].Content.size(), "element count");
    }
    Check(qv::WriteHelpFile(second) == written, "writing again gives the same bytes");
    return 0;
}
