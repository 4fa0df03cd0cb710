#include "core/exchange/FileName.h"

#include "core/exchange/ImportedText.h"

#include <string_view>

namespace qv {

namespace {

// Bytes of a file-name form: below the usual limit of 255, with room for ".url".
constexpr std::size_t MaxFileNameBytes = 240;

} // namespace

std::string MakeFileName(const std::string& name) {
    std::string form = name;
    for (char& c : form) {
        if (std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos || c == '\0') {
            c = ' ';
        }
    }
    form = std::string(TrimWhiteSpace(form));
    if (form.size() > MaxFileNameBytes) {
        std::size_t cut = MaxFileNameBytes;
        while (cut > 0 && (static_cast<unsigned char>(form[cut]) & 0xC0) == 0x80) {
            --cut; // never split a UTF-8 sequence
        }
        form.resize(cut);
        form = std::string(TrimWhiteSpace(form));
    }
    if (form.empty() || form == ".") {
        return "_";
    }
    if (form == "..") {
        return "__";
    }
    return form;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (folder.empty() || folder.back() == '/') {
        return folder + name;
    }
    return folder + "/" + name;
}

} // namespace qv
