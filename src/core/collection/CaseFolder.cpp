#include "core/collection/CaseFolder.h"

#include "core/collection/Utf8.h"

#include <algorithm>
#include <atomic>
#include <clocale>
#include <cstdint>
#include <cstring>
#include <cwctype>
#include <memory>
#include <mutex>
#include <vector>

namespace qv {

namespace {

constexpr std::uint64_t HighBits = 0x8080808080808080ULL;

std::uint64_t LoadWord(const char* at) {
    std::uint64_t word = 0;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// How many bytes from the start of text are ASCII, eight at a time where it can.
std::size_t AsciiRunLength(std::string_view text) {
    std::size_t length = 0;
    while (length + 8 <= text.size() && (LoadWord(text.data() + length) & HighBits) == 0) {
        length += 8;
    }
    while (length < text.size() && static_cast<unsigned char>(text[length]) < 0x80) {
        ++length;
    }
    return length;
}

// Eight ASCII bytes with A-Z lowered: a byte gets 0x20 when adding 0x3F carries it past 0x7F
// (it is at least 'A') and adding 0x25 does not (it is at most 'Z'). No byte is above 0x7F,
// so no sum carries into its neighbour.
std::uint64_t LowerAsciiWord(std::uint64_t word) {
    const std::uint64_t atLeastA = word + 0x3F3F3F3F3F3F3F3FULL;
    const std::uint64_t aboveZ = word + 0x2525252525252525ULL;
    return word | ((atLeastA & ~aboveZ & HighBits) >> 2);
}

} // namespace

CCaseFolder::CCaseFolder(CKey, const std::string& locale) : Locale(locale) {
    for (char32_t c = 0; c < 0x80; ++c) {
        Ascii[c] = FoldWide(c);
        AsciiStaysAscii = AsciiStaysAscii && Ascii[c] < 0x80;
        const char32_t lowered = c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
        AsciiLowersOnlyLetters = AsciiLowersOnlyLetters && Ascii[c] == lowered;
    }
    for (char32_t c = 0x80; c < 0x800; ++c) {
        TwoByte[c - 0x80] = FoldWide(c);
    }
}

void CCaseFolder::FoldAsciiInPlace(char* text, std::size_t length) const {
    std::size_t i = 0;
    if (AsciiLowersOnlyLetters) {
        for (; i + 8 <= length; i += 8) {
            const std::uint64_t lowered = LowerAsciiWord(LoadWord(text + i));
            std::memcpy(text + i, &lowered, sizeof lowered);
        }
    }
    for (; i < length; ++i) {
        text[i] = static_cast<char>(Ascii[static_cast<unsigned char>(text[i])]);
    }
}

char32_t CCaseFolder::FoldWide(char32_t c) {
    return static_cast<char32_t>(std::towlower(static_cast<wint_t>(c)));
}

const CCaseFolder& CCaseFolder::Current() {
    // The locale is set once at start; tests switch it now and then. A folder made for an
    // earlier locale stays alive, so a reference taken before a switch never dangles.
    // Every look-up of an import asks, so the usual answer (the locale of the last call) comes
    // without the lock.
    static std::mutex guard;
    static std::vector<std::unique_ptr<CCaseFolder>> folders;
    static std::atomic<const CCaseFolder*> last{nullptr};
    const char* name = std::setlocale(LC_CTYPE, nullptr);
    const std::string_view locale = name != nullptr ? name : "";
    if (const CCaseFolder* seen = last.load(std::memory_order_acquire);
        seen != nullptr && seen->Locale == locale) {
        return *seen;
    }
    const std::lock_guard lock(guard);
    for (const auto& folder : folders) {
        if (folder->Locale == locale) {
            last.store(folder.get(), std::memory_order_release);
            return *folder;
        }
    }
    folders.push_back(std::make_unique<CCaseFolder>(CKey{}, std::string(locale)));
    last.store(folders.back().get(), std::memory_order_release);
    return *folders.back();
}

void CCaseFolder::AppendFolded(std::string_view text, std::string& out) const {
    std::size_t pos = 0;
    if (AsciiLowersOnlyLetters) {
        // Most texts are ASCII from end to end: their ASCII start folds in one pass, into
        // room made once.
        const std::size_t at = out.size();
        out.resize(at + text.size());
        char* to = out.data() + at;
        for (; pos + 8 <= text.size(); pos += 8) {
            const std::uint64_t word = LoadWord(text.data() + pos);
            if ((word & HighBits) != 0) {
                break;
            }
            const std::uint64_t lowered = LowerAsciiWord(word);
            std::memcpy(to + pos, &lowered, sizeof lowered);
        }
        for (; pos < text.size() && static_cast<unsigned char>(text[pos]) < 0x80; ++pos) {
            to[pos] = static_cast<char>(Ascii[static_cast<unsigned char>(text[pos])]);
        }
        out.resize(at + pos);
    }
    out.reserve(out.size() + text.size() - pos);
    while (pos < text.size()) {
        if (AsciiStaysAscii) {
            // A run of ASCII goes in at once and is folded in place.
            const std::size_t run = AsciiRunLength(text.substr(pos));
            if (run > 0) {
                const std::size_t at = out.size();
                out.append(text.substr(pos, run));
                FoldAsciiInPlace(out.data() + at, run);
                pos += run;
                if (pos == text.size()) {
                    break;
                }
            }
        }
        const auto lead = static_cast<unsigned char>(text[pos]);
        if (lead >= 0xC2 && lead <= 0xDF && pos + 1 < text.size() &&
            (static_cast<unsigned char>(text[pos + 1]) & 0xC0) == 0x80) {
            // The common case of a two-byte character, decoded here.
            const char32_t c = (static_cast<char32_t>(lead & 0x1F) << 6) |
                               (static_cast<unsigned char>(text[pos + 1]) & 0x3F);
            const char32_t folded = TwoByte[c - 0x80];
            if (folded >= 0x80 && folded < 0x800) {
                out += static_cast<char>(0xC0 | (folded >> 6));
                out += static_cast<char>(0x80 | (folded & 0x3F));
            } else {
                AppendUtf8(out, folded);
            }
            pos += 2;
            continue;
        }
        char32_t c = 0;
        const std::size_t length = DecodeUtf8At(text, pos, c);
        if (length == 0) {
            c = 0xFFFD;
            ++pos;
        } else {
            pos += length;
        }
        AppendUtf8(out, Fold(c));
    }
}

std::vector<char32_t> CCaseFolder::FoldingTo(char32_t folded) const {
    std::call_once(ChangesFound, [this] {
        for (char32_t c = 0x80; c <= 0x10FFFF; ++c) {
            if (const char32_t fold = FoldWide(c); fold != c) {
                Changes.emplace_back(fold, c);
            }
        }
        std::sort(Changes.begin(), Changes.end());
    });
    std::vector<char32_t> found;
    for (char32_t c = 0; c < 0x80; ++c) {
        if (Ascii[c] == folded) {
            found.push_back(c);
        }
    }
    if (folded >= 0x80 && folded <= 0x10FFFF && Fold(folded) == folded) {
        found.push_back(folded);
    }
    for (auto it = std::lower_bound(Changes.begin(), Changes.end(), std::pair{folded, char32_t{0}});
         it != Changes.end() && it->first == folded; ++it) {
        found.push_back(it->second);
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::string CCaseFolder::Folded(std::string_view text) const {
    std::string out;
    AppendFolded(text, out);
    return out;
}

} // namespace qv
