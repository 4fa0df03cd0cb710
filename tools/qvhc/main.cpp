// qvhc: compiles the help source (resources/help) into the program's help file.
//
//   qvhc SOURCE_FOLDER OUTPUT_FILE     write the help file
//   qvhc --contexts SOURCE_FOLDER      list the context numbers that have a topic
//
// A mistake in the source is reported as "file:line: error: ..." and ends with exit code 1,
// so the build fails and names the place.
#include "HelpSource.h"
#include "core/help/HelpTopicLinkElement.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

namespace {

namespace fs = std::filesystem;

// Topics without a context of their own get numbers from here on, far above the program's.
constexpr std::int32_t FirstOwnContext = 1000000;

// Messages go to standard error, apart from the list that --contexts prints to standard output.
// The result is false so that callers can return it directly.
bool Fail(const qv::CSourceError& error) {
    std::fprintf(stderr, "%s\n", error.Describe().c_str());
    return false;
}

// Takes the .txt files directly inside the topics folder, not those in subfolders, and stops at
// the first one with a mistake.
bool ReadSource(const fs::path& folder, std::vector<qv::CTopicFile>& topics) {
    std::vector<fs::path> files;
    const fs::path topicFolder = folder / "topics";
    std::error_code error;
    // If the folder cannot be opened, the iterator equals the end, so the loop is skipped and the
    // check below reports the error.
    for (const auto& entry : fs::directory_iterator(topicFolder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".txt") {
            files.push_back(entry.path());
        }
    }
    if (error) {
        return Fail({topicFolder.string(), 0, "cannot read the folder: " + error.message()});
    }
    // A directory is listed in no fixed order. Sorting gives the same files the same references
    // and contexts in Resolve on each run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        qv::CTopicFile topic;
        qv::CSourceError problem;
        if (!qv::ReadTopicFile(file.string(), (folder / "images").string(), topic, problem)) {
            return Fail(problem);
        }
        topics.push_back(std::move(topic));
    }
    if (topics.empty()) {
        return Fail({topicFolder.string(), 0, "no topic files (*.txt)"});
    }
    return true;
}

// Gives every topic its reference and context, resolves parents and links.
bool Resolve(std::vector<qv::CTopicFile>& topics) {
    // The first pass numbers the topics and the second uses the numbers, so a parent or link may
    // name a topic that comes later in the list.
    std::map<std::string, std::size_t> byName;
    std::map<std::int32_t, std::string> byContext;
    std::int32_t next = FirstOwnContext;
    for (std::size_t i = 0; i < topics.size(); ++i) {
        qv::CTopicFile& topic = topics[i];
        topic.Source.Topic.Reference = static_cast<std::int32_t>(i + 1);
        if (!topic.HasContext) {
            // Two topics without a context get 1000000 and 1000001, in file order.
            topic.Source.Topic.Context = next++;
        }
        // Contexts must be unique. This also catches a header that names a number already given
        // out here; the error falls on the later file.
        const auto [at, added] = byContext.emplace(topic.Source.Topic.Context, topic.Path);
        if (!added) {
            return Fail({topic.Path, 1,
                         "context " + std::to_string(topic.Source.Topic.Context) +
                             " is already the context of " + at->second});
        }
        byName.emplace(topic.Name, i);
    }
    for (qv::CTopicFile& topic : topics) {
        if (!topic.ParentName.empty()) {
            const auto parent = byName.find(topic.ParentName);
            // A topic that names itself as its parent gets the same error as an unknown name.
            if (parent == byName.end() || topics[parent->second].Name == topic.Name) {
                return Fail({topic.Path, 1, "no parent topic '" + topic.ParentName + "'"});
            }
            topic.Source.Topic.ParentReference = topics[parent->second].Source.Topic.Reference;
        }
        for (const qv::CPendingLink& pending : topic.Links) {
            const auto target = byName.find(pending.Target);
            if (target == byName.end()) {
                return Fail({topic.Path, pending.Line, "no topic '" + pending.Target + "'"});
            }
            // TopicLink stored the index of exactly this element. The cast throws if another kind
            // of element is found there.
            auto& link =
                dynamic_cast<qv::CHelpTopicLinkElement&>(*topic.Source.Content[pending.Element]);
            link.Context = topics[target->second].Source.Topic.Context;
            // ReadTopicFile rejects an empty title, so the link has a text after this.
            if (link.Text.empty()) {
                link.Text = topics[target->second].Source.Topic.Title;
            }
        }
    }
    return true;
}

// Writes to a second file and then renames it, so a failed write leaves an existing help file as
// it was. For 'help.dat' the second file is 'help.dat.new' in the same folder.
bool WriteFile(const fs::path& path, const std::string& bytes) {
    const fs::path temporary = path.string() + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // This also catches a file that could not be opened, as the stream has then already
        // failed. The end of the block closes the file before the rename.
        if (!out.flush()) {
            return Fail({temporary.string(), 0, "cannot write the help file"});
        }
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    if (error) {
        return Fail({path.string(), 0, "cannot write the help file: " + error.message()});
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const bool listContexts = args.size() == 2 && args[0] == "--contexts";
    if (!listContexts && args.size() != 2) {
        std::fprintf(stderr, "usage: qvhc SOURCE_FOLDER OUTPUT_FILE\n"
                             "       qvhc --contexts SOURCE_FOLDER\n");
        return 2;
    }
    std::vector<qv::CTopicFile> topics;
    // Listing runs the same checks as writing, so a mistake in the source gives exit code 1 and no
    // list.
    if (!ReadSource(listContexts ? args[1] : args[0], topics) || !Resolve(topics)) {
        return 1;
    }
    if (listContexts) {
        for (const qv::CTopicFile& topic : topics) {
            // Numbers given out by Resolve are left out, as they can shift when topics are added
            // or removed.
            if (topic.HasContext) {
                std::printf("%d %s\n", topic.Source.Topic.Context, topic.Name.c_str());
            }
        }
        return 0;
    }
    std::vector<qv::CHelpTopicSource> sources;
    for (qv::CTopicFile& topic : topics) {
        // This empties the topics, so links and parents must be resolved before.
        sources.push_back(std::move(topic.Source));
    }
    return WriteFile(args[1], qv::WriteHelpFile(sources)) ? 0 : 1;
}
