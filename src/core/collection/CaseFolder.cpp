#include "core/collection/CaseFolder.h"

#include "core/collection/Utf8.h"

#include <clocale>
#include <cwctype>
#include <memory>
#include <mutex>
#include <vector>

namespace qv {

CCaseFolder::CCaseFolder(CKey, const std::string& locale) : Locale(locale) {
    for (char32_t c = 0; c < 0x80; ++c) {
        Ascii[c] = FoldWide(c);
        AsciiStaysAscii = AsciiStaysAscii && Ascii[c] < 0x80;
    }
}

char32_t CCaseFolder::FoldWide(char32_t c) {
    return static_cast<char32_t>(std::towlower(static_cast<wint_t>(c)));
}

const CCaseFolder& CCaseFolder::Current() {
    // The locale is set once at start; tests switch it now and then. A folder made for an
    // earlier locale stays alive, so a reference taken before a switch never dangles.
    static std::mutex guard;
    static std::vector<std::unique_ptr<CCaseFolder>> folders;
    static const CCaseFolder* last = nullptr;
    const char* name = std::setlocale(LC_CTYPE, nullptr);
    const std::string_view locale = name != nullptr ? name : "";
    const std::lock_guard lock(guard);
    if (last != nullptr && last->Locale == locale) {
        return *last;
    }
    for (const auto& folder : folders) {
        if (folder->Locale == locale) {
            last = folder.get();
            return *last;
        }
    }
    folders.push_back(std::make_unique<CCaseFolder>(CKey{}, std::string(locale)));
    last = folders.back().get();
    return *last;
}

void CCaseFolder::AppendFolded(std::string_view text, std::string& out) const {
    out.reserve(out.size() + text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        if (AsciiStaysAscii) {
            // A run of ASCII goes in at once and is folded in place through the table.
            std::size_t end = pos;
            while (end < text.size() && static_cast<unsigned char>(text[end]) < 0x80) {
                ++end;
            }
            if (end > pos) {
                const std::size_t at = out.size();
                out.append(text.substr(pos, end - pos));
                for (std::size_t i = at; i < out.size(); ++i) {
                    out[i] = static_cast<char>(Ascii[static_cast<unsigned char>(out[i])]);
                }
                pos = end;
                if (pos == text.size()) {
                    break;
                }
            }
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

std::string CCaseFolder::Folded(std::string_view text) const {
    std::string out;
    AppendFolded(text, out);
    return out;
}

} // namespace qv
