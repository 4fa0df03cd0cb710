#pragma once

#include "core/help/HelpElement.h"
#include "core/help/HelpTopic.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

class CHelpFile;

inline constexpr std::string_view HelpFileMagic = "QuorvantileHelp";
inline constexpr std::int32_t HelpFileVersion = 1;
inline constexpr const char* HelpFileName = "QuorvantileHelp.qvh";

enum class EHelpRead { Read, NotHelpFile, OtherVersion, Damaged };

struct CHelpReadResult {
    EHelpRead Result = EHelpRead::Read;
    std::string Error; // where the file is damaged, for Damaged
    [[nodiscard]] bool Ok() const { return Result == EHelpRead::Read; }
};

// Reads the header and the topic table; parents are resolved afterwards. A parent reference of
// 0, one that is not in the file or the record's own makes a top-level topic, and so does one
// that would close a loop of parents. On failure topics is empty.
[[nodiscard]] CHelpReadResult ReadTopicTable(CHelpFile& file, CHelpTopicList& topics);

// Reads the content block at an absolute offset. On failure content keeps the elements read
// before the error and the result carries the error.
[[nodiscard]] CHelpReadResult ReadContent(CHelpFile& file, std::int64_t offset,
                                          CHelpContent& content);

// The message box text for a failed read of the file at path.
[[nodiscard]] std::string HelpReadMessage(const CHelpReadResult& result, const std::string& path);

// One topic and its content, to be written.
struct CHelpTopicSource {
    CHelpTopic Topic; // Parent and TextOffset are ignored; an empty content gives no text
    CHelpContent Content;
};

// Writes a whole help file: header, table, then the content blocks.
[[nodiscard]] std::string WriteHelpFile(const std::vector<CHelpTopicSource>& topics);

} // namespace qv
