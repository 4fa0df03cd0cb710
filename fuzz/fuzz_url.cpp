// The .url reader on any bytes, and the writer: setting an address and reading it back must
// give that address.
#include "core/exchange/ImportedText.h"
#include "core/exchange/ShortcutFile.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const CSourceText source =
        SourceTextFromBytes(std::string(reinterpret_cast<const char*>(data), size));
    const std::string address = ReadShortcutAddress(source.Bytes, source.DeclaredUtf8);
    const std::string wanted = "http://example.org/?a=1&b=" + std::to_string(size);
    const std::string updated = SetShortcutAddress(source.Bytes, wanted);
    if (ReadShortcutAddress(updated, true) != wanted) {
        std::abort();
    }
    (void)address;
    return 0;
}
