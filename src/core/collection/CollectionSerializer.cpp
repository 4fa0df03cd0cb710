#include "core/collection/CollectionSerializer.h"

#include "core/collection/FlatKeyMap.h"

#include "core/collection/ByteReader.h"
#include "core/collection/Encoding.h"
#include "core/collection/Utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

namespace qv {

namespace {

constexpr std::string_view Magic = "Quorvantile";
constexpr std::uint32_t Version = 1;

// The smallest a record can be on disk (every string empty, every list empty); a count is only
// believed as far as the remaining bytes could hold that many records.
constexpr std::size_t MinCategoryBytes = 4 + 1 + 4 + 4 + 4;
constexpr std::size_t MinDeletedCategoryBytes = MinCategoryBytes + 4;
constexpr std::size_t MinLinkBytes = 1 + 1 + 1 + 1 + 4 * 3 + 4 + 1 + 4 + 3 * 4;
constexpr std::size_t MinDeletedLinkBytes = MinLinkBytes + 4;

// What the copies of links filed under several categories may take in memory, in all.
constexpr std::size_t MinCopyBudget = 64 << 20;
constexpr std::size_t CopyBudgetPerByte = 16;

constexpr std::array<std::uint8_t, 128> ScrambleTable = {
    0x05, 0x8A, 0x84, 0x53, 0x7F, 0x16, 0x45, 0x8C, 0x79, 0x0C, 0xB0, 0x6F, 0x04, 0x1B, 0x80, 0x24,
    0x81, 0x48, 0xD9, 0x49, 0xB4, 0x4D, 0xE1, 0xF2, 0xF2, 0xD2, 0x64, 0xA9, 0xAC, 0x58, 0xAC, 0xB9,
    0xD1, 0xDA, 0x47, 0xDD, 0xC7, 0x46, 0xCE, 0x16, 0xE5, 0x0A, 0xF2, 0x81, 0x56, 0x34, 0x5A, 0x28,
    0xE6, 0x79, 0x58, 0x15, 0xD7, 0x26, 0x6B, 0x89, 0xCF, 0x92, 0xE2, 0x24, 0xA8, 0x99, 0xF8, 0x72,
    0x9E, 0xC5, 0xA2, 0xBE, 0x4B, 0xA7, 0x00, 0xED, 0x4B, 0x7A, 0x2F, 0x8B, 0x6F, 0xB3, 0x99, 0xED,
    0xD5, 0xF9, 0x57, 0x13, 0xF9, 0xCB, 0xE0, 0xB7, 0xE5, 0x9F, 0x15, 0x66, 0xFE, 0x3D, 0x04, 0xBD,
    0xAF, 0xE6, 0x4B, 0xFF, 0x54, 0x83, 0xBA, 0x26, 0x1C, 0x22, 0x16, 0xE4, 0xCD, 0x10, 0x33, 0xFB,
    0x94, 0xD7, 0x43, 0xA9, 0x84, 0x20, 0xBC, 0xFE, 0x51, 0x73, 0xC6, 0xA7, 0x6F, 0xF1, 0x26, 0x72};

using CIdentifierSpace = CFlatKeyMap<std::uint32_t, CKeyword*>; // identifier 0 is never stored

// ---------------------------------------------------------------------------------------------
// Reading

class CCollectionFileReader {
public:
    explicit CCollectionFileReader(std::string_view bytes)
        : In(bytes), CopyBudget(MinCopyBudget + CopyBudgetPerByte * bytes.size()) {}
    CCollectionFileReader(CByteSource& source, std::uint64_t size, std::size_t windowBytes)
        : In(source, size, windowBytes), CopyBudget(MinCopyBudget + CopyBudgetPerByte * size) {}

    CCollectionReadResult Read(CCollection& into) {
        // Input too short to hold the magic is no collection file either.
        std::string magic;
        if (!ReadString(magic, "magic") || magic != Magic) {
            return {ECollectionRead::WrongMagic, {}};
        }
        std::uint32_t version = 0;
        if (!In.ReadU32(version, "version")) {
            return Damaged();
        }
        if (version != Version) {
            return {ECollectionRead::WrongVersion, {}};
        }
        std::uint32_t scrambled = 0;
        In.ReadU32(scrambled, "address-scrambling flag");
        Scrambled = scrambled != 0;

        CCollection read;
        CIdentifierSpace spaceA;
        CIdentifierSpace spaceB;
        ReadCategories(read.Keywords, spaceA, false);
        ReadLinks(read.Hyperlinks, spaceA, false);
        ReadCategories(read.DeletedKeywords, spaceB, true);
        ReadLinks(read.DeletedHyperlinks, spaceB, true);
        read.StartWithFixedSelection = ReadBool32("start-with-fixed-selection flag");
        ReadSelection(read.StartupSelection, spaceA, spaceB);
        if (In.Failed()) {
            return Damaged();
        }
        std::swap(into, read);
        return {ECollectionRead::Read, {}};
    }

private:
    CCollectionReadResult Damaged() const {
        return {ECollectionRead::Damaged, In.Error().Describe()};
    }

    // A length prefix: one byte below 0xFF, then 16, 32 and 64 bits, each escaped by its
    // all-ones value. 0xFF 0xFFFE announces a wide string, whose own prefix follows.
    bool ReadLength(std::uint64_t& length, bool& wide, const char* what) {
        length = 0;
        std::uint8_t byteLength = 0;
        if (!In.ReadU8(byteLength, what)) {
            return false;
        }
        if (byteLength < 0xFF) {
            length = byteLength;
            return true;
        }
        std::uint16_t wordLength = 0;
        if (!In.ReadU16(wordLength, what)) {
            return false;
        }
        if (wordLength == 0xFFFE && !wide) {
            wide = true;
            return ReadLength(length, wide, what);
        }
        if (wordLength < 0xFFFF) {
            length = wordLength;
            return true;
        }
        std::uint32_t dwordLength = 0;
        if (!In.ReadU32(dwordLength, what)) {
            return false;
        }
        if (dwordLength < 0xFFFFFFFF) {
            length = dwordLength;
            return true;
        }
        return In.ReadU64(length, what);
    }

    bool ReadString(std::string& out, const char* what, bool scrambled = false) {
        out.clear();
        std::uint64_t length = 0;
        bool wide = false;
        if (!ReadLength(length, wide, what)) {
            return false;
        }
        if (!wide) {
            std::string_view bytes;
            if (!In.ReadView(length, bytes, what)) {
                return false;
            }
            // UTF-8 goes straight from the file into the record's string; only scrambled text
            // and text that is not UTF-8 pass through a copy.
            if (!scrambled && IsValidUtf8(bytes)) {
                out.assign(bytes);
                return true;
            }
            out.assign(bytes);
            if (scrambled) {
                ScrambleBytes(out, ScramblePosition);
            }
            if (!IsValidUtf8(out)) {
                out = Windows1252ToUtf8(out);
            }
            return true;
        }
        if (!In.CheckCount(length, 2, what)) {
            return false;
        }
        std::string raw;
        In.ReadBytes(length * 2, raw, what);
        std::u16string units(static_cast<std::size_t>(length), u'\0');
        for (std::size_t i = 0; i < units.size(); ++i) {
            units[i] = static_cast<char16_t>(static_cast<unsigned char>(raw[2 * i]) |
                                             (static_cast<unsigned char>(raw[2 * i + 1]) << 8));
            if (scrambled) {
                // A wide string is unscrambled per character, as an 8-bit one would be.
                units[i] ^= ScrambleTable[ScramblePosition];
                ScramblePosition = (ScramblePosition + 1) & 0x7F;
            }
        }
        out = Utf16ToUtf8(units);
        return true;
    }

    std::vector<std::string> ReadStringList(const char* what, bool scrambled = false) {
        std::vector<std::string> strings;
        std::uint32_t count = 0;
        if (!In.ReadU32(count, what) || !In.CheckCount(count, 1, what)) {
            return strings;
        }
        // No room is reserved up front: an item costs far more in memory than its one byte in
        // the file, so the list grows with the strings actually read.
        for (std::uint32_t i = 0; i < count && !In.Failed(); ++i) {
            std::string text;
            ReadString(text, what, scrambled);
            strings.push_back(std::move(text));
        }
        return strings;
    }

    // The reserved lists carry nothing this program uses; their strings are read (and
    // unscrambled, which moves the scrambling position on) and dropped.
    void SkipStringList(const char* what, bool scrambled = false) {
        std::uint32_t count = 0;
        if (!In.ReadU32(count, what) || !In.CheckCount(count, 1, what)) {
            return;
        }
        std::string text;
        for (std::uint32_t i = 0; i < count && !In.Failed(); ++i) {
            ReadString(text, what, scrambled);
        }
    }

    bool ReadBool32(const char* what) {
        std::uint32_t value = 0;
        In.ReadU32(value, what);
        return value != 0;
    }

    // Times are stored as signed 32-bit seconds.
    Time ReadTime(const char* what) {
        std::int32_t value = 0;
        In.ReadI32(value, what);
        return value;
    }

    void ReadCategories(COwningKeywordList& list, CIdentifierSpace& space, bool deleted) {
        std::uint32_t count = 0;
        const char* what = deleted ? "Recycle Bin category count" : "category count";
        if (!In.ReadU32(count, what) ||
            !In.CheckCount(count, deleted ? MinDeletedCategoryBytes : MinCategoryBytes, what)) {
            return;
        }
        space.Reserve(count);
        list.Reserve(count);
        std::vector<std::pair<CKeyword*, std::uint32_t>> parents;
        parents.reserve(count);
        for (std::uint32_t i = 0; i < count && !In.Failed(); ++i) {
            std::uint32_t id = 0;
            In.ReadU32(id, "category identifier");
            auto keyword = std::make_unique<CKeyword>();
            ReadString(keyword->Name, "category name");
            if (keyword->Name.empty()) {
                keyword->Name = "???";
            }
            std::uint32_t parent = 0;
            In.ReadU32(parent, "parent identifier");
            std::int32_t grouping = 0;
            In.ReadI32(grouping, "category grouping");
            keyword->Grouping =
                std::clamp(grouping, std::int32_t{GroupingBottom}, std::int32_t{GroupingTop});
            if (deleted) {
                keyword->DeletedDate = ReadTime("category deletion date");
                keyword->InRecycleBin = true;
            }
            keyword->Synonyms = ReadStringList("category synonyms");
            if (In.Failed()) {
                return;
            }
            CKeyword* added = list.AddTail(std::move(keyword));
            if (id != 0) {
                space.Set(id, added); // a later duplicate replaces the earlier one
            }
            parents.emplace_back(added, parent);
        }
        for (auto [keyword, parent] : parents) {
            CKeyword* const* found = space.Find(parent);
            keyword->Parent = found == nullptr || *found == keyword ? nullptr : *found;
        }
        BreakParentCycles(list);
    }

    // Parents chains must end: a damaged file can make categories each other's ancestors,
    // which would send every walk up the tree round for ever. The category whose parent
    // closes a loop becomes a toplevel category.
    static void BreakParentCycles(COwningKeywordList& list) {
        enum class EState : std::uint8_t { Walking, Done };
        CFlatKeyMap<const CKeyword*, EState> state;
        state.Reserve(list.GetCount());
        std::vector<CKeyword*> path;
        for (CKeyword* start : list) {
            path.clear();
            CKeyword* walk = start;
            const EState* seen = nullptr;
            while (walk != nullptr && (seen = state.Find(walk)) == nullptr) {
                state.Set(walk, EState::Walking);
                path.push_back(walk);
                walk = walk->Parent;
            }
            if (walk != nullptr && *seen == EState::Walking) {
                path.back()->Parent = nullptr;
            }
            for (CKeyword* visited : path) {
                state.Set(visited, EState::Done);
            }
        }
    }

    void ReadLinks(COwningHyperlinkList& list, const CIdentifierSpace& space, bool deleted) {
        std::uint32_t count = 0;
        const char* what = deleted ? "Recycle Bin link count" : "link count";
        if (!In.ReadU32(count, what) ||
            !In.CheckCount(count, deleted ? MinDeletedLinkBytes : MinLinkBytes, what)) {
            return;
        }
        list.Reserve(count);
        std::vector<CKeyword*> categories;
        for (std::uint32_t i = 0; i < count && !In.Failed(); ++i) {
            auto link = std::make_unique<CHyperlink>();
            ReadString(link->Name, "link name");
            ReadString(link->Address, "link address", Scrambled);
            ReadString(link->Description, "link comment");
            std::uint8_t rating = 0;
            In.ReadU8(rating, "link rating");
            link->Rating = std::clamp<std::int32_t>(static_cast<std::int8_t>(rating), -5, 5);
            link->CreationDate = ReadTime("link creation date");
            link->ModificationDate = ReadTime("link modification date");
            link->LastCalledDate = ReadTime("link last-call date");
            In.ReadI32(link->NumberOfCalls, "link call count");
            std::uint8_t imported = 0;
            In.ReadU8(imported, "link imported flag");
            link->Imported = imported != 0;
            if (deleted) {
                link->DeletedDate = ReadTime("link deletion date");
                link->InRecycleBin = true;
            }
            ReadLinkCategories(space, categories);
            SkipStringList("reserved list");
            SkipStringList("reserved list", Scrambled);
            SkipStringList("reserved list");
            if (categories.size() > 1 && !TakeFromCopyBudget(*link, categories.size() - 1)) {
                return;
            }
            if (In.Failed()) {
                return;
            }
            AddLinkRecords(list, std::move(link), categories);
        }
    }

    // The categories a stored link names, known in its own space, each once.
    void ReadLinkCategories(const CIdentifierSpace& space, std::vector<CKeyword*>& categories) {
        categories.clear();
        std::uint32_t count = 0;
        if (!In.ReadU32(count, "link category count") ||
            !In.CheckCount(count, 4, "link category count")) {
            return;
        }
        // Almost every link names one category; only long sets are worth a hash set.
        const bool useSet = count > 8;
        std::unordered_set<CKeyword*> seen;
        for (std::uint32_t i = 0; i < count && !In.Failed(); ++i) {
            std::uint32_t id = 0;
            In.ReadU32(id, "link category identifier");
            CKeyword* const keyword = Resolve(space, id);
            if (keyword == nullptr) {
                continue;
            }
            const bool repeated = useSet ? !seen.insert(keyword).second
                                         : std::find(categories.begin(), categories.end(),
                                                     keyword) != categories.end();
            if (!repeated) {
                categories.push_back(keyword);
            }
        }
    }

    // The category an identifier names in space, or null. Links of one category mostly follow
    // each other, so the last answer is kept.
    CKeyword* Resolve(const CIdentifierSpace& space, std::uint32_t id) {
        if (&space != LastSpace || id != LastId) {
            CKeyword* const* found = space.Find(id);
            LastSpace = &space;
            LastId = id;
            LastKeyword = found == nullptr ? nullptr : *found;
        }
        return LastKeyword;
    }

    // Every extra category of a stored link costs a whole copy of the link, a few bytes of
    // the file can so ask for a great deal of memory. The copies together may take a generous
    // multiple of the file's size; a file that asks for more is taken as damaged.
    bool TakeFromCopyBudget(const CHyperlink& link, std::size_t copies) {
        const std::size_t each =
            sizeof(CHyperlink) + link.Name.size() + link.Address.size() + link.Description.size();
        if (copies > CopyBudget / each) {
            In.Fail("link categories",
                    "the link '" + link.Name + "' is filed under " + std::to_string(copies + 1) +
                        " categories, more copies than a file of this size can hold");
            return false;
        }
        CopyBudget -= copies * each;
        return true;
    }

    // One record per category; a stored link without a known category stays one record
    // without a category, so such links survive a save and load.
    static void AddLinkRecords(COwningHyperlinkList& list, std::unique_ptr<CHyperlink> link,
                               const std::vector<CKeyword*>& categories) {
        // In the order the file names the categories; the last takes the record read.
        for (std::size_t i = 0; i + 1 < categories.size(); ++i) {
            auto copy = std::make_unique<CHyperlink>();
            copy->CopyFrom(*link);
            copy->Keyword = categories[i];
            list.AddTail(std::move(copy));
        }
        link->Keyword = categories.empty() ? nullptr : categories.back();
        list.AddTail(std::move(link));
    }

    void ReadSelection(CSelection& selection, const CIdentifierSpace& spaceA,
                       const CIdentifierSpace& spaceB) {
        selection = CSelection();
        selection.Hierarchical = ReadBool32("selection mode");
        std::uint8_t letter = 0;
        In.ReadU8(letter, "selection letter");
        // Only the letter tabs and "none" mean something; anything else selects no letter.
        selection.Letter = letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter) : ' ';
        selection.RootSelected = ReadBool32("selection root flag");
        selection.RecycleBin = ReadBool32("selection Recycle Bin flag");
        selection.Search = ReadBool32("selection search flag");
        ReadString(selection.SearchText, "selection search text");
        std::uint32_t count = 0;
        if (!In.ReadU32(count, "selection category count") ||
            !In.CheckCount(count, 4, "selection category count")) {
            return;
        }
        const CIdentifierSpace& space = selection.RecycleBin ? spaceB : spaceA;
        for (std::uint32_t i = 0; i < count && !In.Failed(); ++i) {
            std::uint32_t id = 0;
            In.ReadU32(id, "selection category identifier");
            if (CKeyword* const* found = space.Find(id); found != nullptr) {
                selection.Keywords.AddTail(*found);
            }
        }
        selection.Names = ReadStringList("selection names");
    }

    CByteReader In;
    // The last identifier Resolve looked up; the spaces do not change while links are read.
    const CIdentifierSpace* LastSpace = nullptr;
    std::uint32_t LastId = 0;
    CKeyword* LastKeyword = nullptr;
    std::size_t CopyBudget;
    bool Scrambled = false;
    std::size_t ScramblePosition = 0;
};

// ---------------------------------------------------------------------------------------------
// Writing

using CIdentifiers = CFlatKeyMap<const CKeyword*, std::uint32_t>;

class CCollectionFileWriter {
public:
    explicit CCollectionFileWriter(const FFilePieces* handOn = nullptr) : HandOnPiece(handOn) {}

    CCollectionWriteResult Write(const CCollection& from, std::string& out) {
        out.clear();
        Out.Reserve(SizeEstimate(from));
        WriteString(Magic);
        Out.WriteU32(Version);
        Out.WriteU32(0); // addresses are never scrambled
        const CIdentifiers spaceA = NumberCategories(from.Keywords);
        const CIdentifiers spaceB = NumberCategories(from.DeletedKeywords);
        WriteCategories(from.Keywords, spaceA, false);
        WriteLinks(from.Hyperlinks, spaceA, false);
        WriteCategories(from.DeletedKeywords, spaceB, true);
        WriteLinks(from.DeletedHyperlinks, spaceB, true);
        Out.WriteU32(from.StartWithFixedSelection ? 1 : 0);
        WriteSelection(from.StartupSelection, spaceA, spaceB);
        HandOn();
        if (PieceError != 0) {
            return {false, {}, PieceError};
        }
        if (!Error.empty()) {
            return {false, Error};
        }
        out = Out.TakeBytes();
        return {true, {}};
    }

private:
    // Room for the file as links and categories usually take it, so the bytes rarely have to
    // move while they are written; longer texts make them grow as a string grows. Counted from
    // the lists' sizes alone: going through every record for the lengths of its texts costs as
    // much as writing them, the records being spread over the memory.
    static std::size_t SizeEstimate(const CCollection& from) {
        return 256 +
               BytesPerCategory * (from.Keywords.GetCount() + from.DeletedKeywords.GetCount()) +
               BytesPerLink * (from.Hyperlinks.GetCount() + from.DeletedHyperlinks.GetCount());
    }
    static constexpr std::size_t BytesPerCategory = 96;
    static constexpr std::size_t BytesPerLink = 256;

    // Large enough that handing a piece on costs nothing next to making it, small enough that
    // the disk gets its first piece at once.
    static constexpr std::size_t PieceBytes = std::size_t{1} << 20;

    // Whether writing goes on: a piece that could not be taken ends it.
    [[nodiscard]] bool Writing() const { return PieceError == 0; }

    void HandOnWhenDue() {
        if (HandOnPiece != nullptr && Out.Bytes().size() - HandedOn >= PieceBytes) {
            HandOn();
        }
    }

    // Hands on what was written since the last piece, unless the file is already known to be
    // refused (a time it cannot store) or a piece has failed.
    void HandOn() {
        if (HandOnPiece == nullptr || !Error.empty() || PieceError != 0) {
            return;
        }
        const std::string_view piece = std::string_view(Out.Bytes()).substr(HandedOn);
        HandedOn = Out.Bytes().size();
        PieceError = (*HandOnPiece)(piece);
    }

    void WriteString(std::string_view text) {
        const std::uint64_t length = text.size();
        if (length < 0xFF) {
            Out.WriteU8(static_cast<std::uint8_t>(length));
        } else if (length < 0xFFFE) {
            Out.WriteU8(0xFF);
            Out.WriteU16(static_cast<std::uint16_t>(length));
        } else if (length < 0xFFFFFFFF) {
            Out.WriteU8(0xFF);
            Out.WriteU16(0xFFFF);
            Out.WriteU32(static_cast<std::uint32_t>(length));
        } else {
            Out.WriteU8(0xFF);
            Out.WriteU16(0xFFFF);
            Out.WriteU32(0xFFFFFFFF);
            Out.WriteU64(length);
        }
        Out.WriteBytes(text);
    }

    void WriteStringList(const std::vector<std::string>& strings) {
        Out.WriteU32(static_cast<std::uint32_t>(strings.size()));
        for (const std::string& text : strings) {
            WriteString(text);
        }
    }

    // The file holds signed 32-bit seconds; a time outside that range would come back as
    // another time, so the save is refused instead.
    void WriteTime(Time time, const char* field, const char* record, const std::string& name) {
        if (time < std::numeric_limits<std::int32_t>::min() ||
            time > std::numeric_limits<std::int32_t>::max()) {
            if (Error.empty()) {
                Error = std::string("The ") + field + " " + std::to_string(time) + " of the " +
                        record + " '" + name +
                        "' cannot be stored in a collection file, which holds dates from "
                        "December 1901 to January 2038 only.";
            }
            time = 0;
        }
        Out.WriteI32(static_cast<std::int32_t>(time));
    }

    static CIdentifiers NumberCategories(const COwningKeywordList& list) {
        CIdentifiers ids;
        ids.Reserve(list.GetCount());
        std::uint32_t next = 1;
        for (const CKeyword* keyword : list) {
            if (!ids.Contains(keyword)) {
                ids.Set(keyword, next);
            }
            ++next;
        }
        return ids;
    }

    static std::uint32_t IdOf(const CIdentifiers& ids, const CKeyword* keyword) {
        const std::uint32_t* found = ids.Find(keyword);
        return found == nullptr ? 0 : *found;
    }

    void WriteCategories(const COwningKeywordList& list, const CIdentifiers& ids, bool deleted) {
        Out.WriteU32(static_cast<std::uint32_t>(list.GetCount()));
        for (const CKeyword* keyword : list) {
            HandOnWhenDue();
            if (!Writing()) {
                return;
            }
            Out.WriteU32(IdOf(ids, keyword));
            WriteString(keyword->Name);
            Out.WriteU32(IdOf(ids, keyword->Parent));
            Out.WriteI32(keyword->Grouping);
            if (deleted) {
                WriteTime(keyword->DeletedDate, "deletion date", "category", keyword->Name);
            }
            WriteStringList(keyword->Synonyms);
        }
    }

    void WriteLinks(const COwningHyperlinkList& list, const CIdentifiers& ids, bool deleted) {
        Out.WriteU32(static_cast<std::uint32_t>(list.GetCount()));
        for (const CHyperlink* link : list) {
            HandOnWhenDue();
            if (!Writing()) {
                return;
            }
            WriteString(link->Name);
            WriteString(link->Address);
            WriteString(link->Description);
            Out.WriteU8(static_cast<std::uint8_t>(
                static_cast<std::int8_t>(std::clamp<std::int32_t>(link->Rating, -5, 5))));
            WriteTime(link->CreationDate, "creation date", "link", link->Name);
            WriteTime(link->ModificationDate, "modification date", "link", link->Name);
            WriteTime(link->LastCalledDate, "last-call date", "link", link->Name);
            Out.WriteI32(link->NumberOfCalls);
            Out.WriteU8(link->Imported ? 1 : 0);
            if (deleted) {
                WriteTime(link->DeletedDate, "deletion date", "link", link->Name);
            }
            const std::uint32_t keyword = IdOf(ids, link->Keyword);
            if (keyword == 0) {
                Out.WriteU32(0);
            } else {
                Out.WriteU32(1);
                Out.WriteU32(keyword);
            }
            Out.WriteU32(0); // the three reserved lists
            Out.WriteU32(0);
            Out.WriteU32(0);
        }
    }

    void WriteSelection(const CSelection& selection, const CIdentifiers& spaceA,
                        const CIdentifiers& spaceB) {
        Out.WriteU32(selection.Hierarchical ? 1 : 0);
        Out.WriteU8(static_cast<std::uint8_t>(selection.Letter));
        Out.WriteU32(selection.RootSelected ? 1 : 0);
        Out.WriteU32(selection.RecycleBin ? 1 : 0);
        Out.WriteU32(selection.Search ? 1 : 0);
        WriteString(selection.SearchText);
        const CIdentifiers& ids = selection.RecycleBin ? spaceB : spaceA;
        std::vector<std::uint32_t> keywords;
        for (const CKeyword* keyword : selection.Keywords) {
            if (const std::uint32_t id = IdOf(ids, keyword); id != 0) {
                keywords.push_back(id);
            }
        }
        Out.WriteU32(static_cast<std::uint32_t>(keywords.size()));
        for (const std::uint32_t id : keywords) {
            Out.WriteU32(id);
        }
        WriteStringList(selection.Names);
    }

    const FFilePieces* HandOnPiece;
    std::size_t HandedOn = 0;
    int PieceError = 0;
    CByteWriter Out;
    std::string Error;
};

} // namespace

void ScrambleBytes(std::string& bytes, std::size_t& position) {
    for (char& c : bytes) {
        c = static_cast<char>(static_cast<std::uint8_t>(c) ^ ScrambleTable[position & 0x7F]);
        position = (position + 1) & 0x7F;
    }
}

CCollectionReadResult SerializeCollection(std::string_view bytes, CCollection& into) {
    return CCollectionFileReader(bytes).Read(into);
}

CCollectionReadResult SerializeCollection(CByteSource& source, std::uint64_t size,
                                          CCollection& into, std::size_t windowBytes) {
    return CCollectionFileReader(source, size, windowBytes).Read(into);
}

CCollectionWriteResult SerializeCollection(const CCollection& from, std::string& out) {
    return CCollectionFileWriter().Write(from, out);
}

CCollectionWriteResult SerializeCollection(const CCollection& from, std::string& out,
                                           const FFilePieces& handOn) {
    return CCollectionFileWriter(&handOn).Write(from, out);
}

std::string EmptyCollectionFile() {
    CCollection empty;
    empty.StartupSelection.Reset();
    std::string bytes;
    // An empty collection holds no time, so it always writes.
    (void)SerializeCollection(empty, bytes);
    return bytes;
}

} // namespace qv
