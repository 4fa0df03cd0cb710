/*
 * Turns the bytes of a help file into topics and their content, and back. Reading goes in two
 * stages: ReadTopicTable checks the header, reads the records and links parents, and ReadContent
 * fetches one content block by absolute offset, such as a topic's TextOffset. Failures come back
 * as a CHelpReadResult, which HelpReadMessage turns into text. WriteHelpFile emits the record
 * fields in the order ReadTopic takes them, so a change to one must be matched in the other.
 */
#include "core/help/HelpFileReader.h"

#include "core/help/HelpFile.h"
#include "core/help/HelpTexts.h"

#include <unordered_map>

namespace qv {

namespace {

// Reference, context, title length, parent, order, flags, offset, two list counts.
constexpr std::size_t MinTopicRecordSize = 4 * 8 + 1;
// Kind, style and the shortest field (an int or an empty string).
constexpr std::size_t MinElementSize = 2 + 4;

// The chain stops at the first failed read and leaves the later fields at their defaults; its
// order is the record layout.
bool ReadTopic(CHelpFile& file, CHelpTopic& topic) {
    return file.ReadInt(topic.Reference, "topic reference") &&
           file.ReadInt(topic.Context, "topic context") &&
           file.ReadString(topic.Title, "topic title") &&
           file.ReadInt(topic.ParentReference, "topic parent") &&
           file.ReadInt(topic.Order, "topic order") && file.ReadByte(topic.Flags, "topic flags") &&
           file.ReadInt(topic.TextOffset, "topic text offset") &&
           file.ReadStringList(topic.Synonyms, "topic synonyms") &&
           file.ReadStringList(topic.Keywords, "topic keywords");
}

// Runs after the whole table is read, since a record may name a parent that comes later in it.
void ResolveParents(CHelpTopicList& topics) {
    std::unordered_map<std::int32_t, CHelpTopic*> byReference;
    for (const auto& topic : topics) {
        byReference.emplace(topic->Reference, topic.get()); // the first of equal references
    }
    for (const auto& topic : topics) {
        if (topic->ParentReference == 0) {
            continue;
        }
        const auto found = byReference.find(topic->ParentReference);
        if (found != byReference.end() && found->second != topic.get()) {
            topic->Parent = found->second;
        }
    }
    // A loop of parents would make every walk up the tree endless: the topic where a walk
    // finds itself again becomes a top-level topic.
    for (const auto& topic : topics) {
        // Take two records that name each other: the first finds itself on the second step and
        // loses its parent, the second then ends at the first and keeps its own. The step limit
        // ends the walk from a topic that hangs below a loop without being in it.
        std::size_t steps = 0;
        for (CHelpTopic* walk = topic->Parent; walk != nullptr; walk = walk->Parent) {
            if (walk == topic.get() || ++steps > topics.size()) {
                topic->Parent = nullptr;
                break;
            }
        }
    }
}

CHelpReadResult Damaged(const CHelpFile& file) {
    return {EHelpRead::Damaged, file.Error().Describe()};
}

} // namespace

CHelpReadResult ReadTopicTable(CHelpFile& file, CHelpTopicList& topics) {
    topics.clear();
    std::string magic;
    if (!file.ReadString(magic, "magic") || magic != HelpFileMagic) {
        return {EHelpRead::NotHelpFile, {}};
    }
    std::int32_t version = 0;
    if (!file.ReadInt(version, "version")) {
        return Damaged(file);
    }
    if (version != HelpFileVersion) {
        return {EHelpRead::OtherVersion, {}};
    }
    std::int32_t count = 0;
    if (!file.ReadInt(count, "topic count") ||
        !file.CheckCount(count, MinTopicRecordSize, "topic count")) {
        return Damaged(file);
    }
    // Records gather in a local list, so a failure midway leaves the caller's list empty. Moving
    // the list later does not move the topics, which are held by pointer, so the Parent links stay
    // valid.
    CHelpTopicList read;
    // A negative count would become a huge size in the cast.
    read.reserve(count > 0 ? static_cast<std::size_t>(count) : 0);
    for (std::int32_t i = 0; i < count; ++i) {
        auto topic = std::make_unique<CHelpTopic>();
        if (!ReadTopic(file, *topic)) {
            return Damaged(file);
        }
        read.push_back(std::move(topic));
    }
    ResolveParents(read);
    topics = std::move(read);
    return {};
}

CHelpReadResult ReadContent(CHelpFile& file, std::int64_t offset, CHelpContent& content) {
    content.clear();
    std::int32_t count = 0;
    if (!file.Seek(offset, "content block") || !file.ReadInt(count, "element count") ||
        !file.CheckCount(count, MinElementSize, "element count")) {
        return Damaged(file);
    }
    for (std::int32_t i = 0; i < count; ++i) {
        std::uint8_t kind = 0;
        if (!file.ReadByte(kind, "element kind")) {
            return Damaged(file);
        }
        std::unique_ptr<CHelpElement> element = CHelpElement::Create(kind);
        if (!element->Serialize(file)) {
            return Damaged(file);
        }
        content.push_back(std::move(element));
    }
    return {};
}

// A damaged file leaves the switch and gets the invalid-file text, a blank line and the read
// error.
std::string HelpReadMessage(const CHelpReadResult& result, const std::string& path) {
    switch (result.Result) {
    case EHelpRead::Read:
        return {};
    case EHelpRead::OtherVersion:
        return std::string(help::OtherVersionText);
    case EHelpRead::NotHelpFile:
        return FormatHelpText(help::NotHelpFileText, path);
    case EHelpRead::Damaged:
        break;
    }
    return FormatHelpText(help::NotHelpFileText, path) + "\n\n" + result.Error;
}

std::string WriteHelpFile(const std::vector<CHelpTopicSource>& topics) {
    CHelpFile file;
    file.WriteString(HelpFileMagic);
    file.WriteInt(HelpFileVersion);
    file.WriteInt(static_cast<std::int32_t>(topics.size()));
    std::vector<std::size_t> offsetFields;
    for (const CHelpTopicSource& source : topics) {
        const CHelpTopic& topic = source.Topic;
        file.WriteInt(topic.Reference);
        file.WriteInt(topic.Context);
        file.WriteString(topic.Title);
        file.WriteInt(topic.ParentReference);
        file.WriteInt(topic.Order);
        file.WriteByte(topic.Flags);
        // The position of the content block is not known yet, so a 0 holds its place and the
        // field's position is kept, one per topic in the same order.
        offsetFields.push_back(file.WritePosition());
        file.WriteInt(0);
        file.WriteStringList(topic.Synonyms);
        file.WriteStringList(topic.Keywords);
    }
    for (std::size_t i = 0; i < topics.size(); ++i) {
        // The 0 stays in the table, which HasText takes as no text.
        if (topics[i].Content.empty()) {
            continue;
        }
        // Must come before the count is written: the write position is then still the start of the
        // block, where ReadContent seeks.
        file.PatchInt(offsetFields[i], static_cast<std::int32_t>(file.WritePosition()));
        file.WriteInt(static_cast<std::int32_t>(topics[i].Content.size()));
        for (const auto& element : topics[i].Content) {
            element->Store(file);
        }
    }
    return file.TakeBytes();
}

} // namespace qv
