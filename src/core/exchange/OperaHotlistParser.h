#pragma once

#include "core/platform/Prompts.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// What reading a hotlist came to.
enum class EHotlistRead {
    Read,       // every line was read
    NotHotlist, // the first line does not begin with "Opera"
    Stopped     // the derived class ended the run
};

// Reads the hotlist file of the Opera browser line by line: folder blocks, link blocks and
// folder ends, reported to the derived class. Only names, addresses and descriptions are
// read; every other field is skipped. Values become valid UTF-8: as written after an
// "Options:" line naming utf8 (or a byte-order mark), otherwise valid UTF-8 is kept and
// anything else is read as Windows-1252.
class COperaHotlistParser {
public:
    virtual ~COperaHotlistParser() = default;

    // Reads the file; false when it is no hotlist ("Invalid Opera file."), cannot be read
    // (the reason is shown) or the run was stopped.
    [[nodiscard]] bool ReadFile(const std::string& path, CPrompts& prompts);
    // Reads bytes already in memory (without a byte-order mark; declaredUtf8 when there was
    // one).
    [[nodiscard]] EHotlistRead Read(std::string_view bytes, bool declaredUtf8 = false);

    // The value of a field line when its key is key exactly: leading white space skipped,
    // key before the first "=", value trimmed. nullopt-like: false when the key differs.
    [[nodiscard]] static bool ReadField(std::string_view line, std::string_view key,
                                        std::string& value);

protected:
    virtual void OnBeginFolder(const std::string& name) {}
    virtual void OnEndFolder() {}
    virtual void OnLink(const std::string& name, const std::string& address,
                        const std::string& description) {}

    void Stop() { Stopped = true; }
    // How far into the bytes the reading is, and how many there are.
    [[nodiscard]] std::size_t BytesRead() const { return Offset; }

    // Called once the bytes to read are known (their size, for progress).
    virtual void OnBegin(std::size_t size) {}

private:
    class CLines;
    void ReadFolder(CLines& lines);
    void ReadLink(CLines& lines);
    [[nodiscard]] std::string Text(std::string_view raw) const;

    bool Utf8 = false;
    bool Stopped = false;
    std::size_t Offset = 0;
    // Per open folder block: whether it was reported. A block without a name is no folder of
    // its own, and its end must not close the folder around it.
    std::vector<bool> Open;
};

// Whether the start of a file is a hotlist's: its first line begins with "Opera".
[[nodiscard]] bool LooksLikeOperaHotlist(std::string_view head);

} // namespace qv
