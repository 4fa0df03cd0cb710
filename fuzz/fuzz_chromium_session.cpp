// Chromium's session commands on any bytes: the replay gives pages or nothing, never a crash,
// and what it gives holds up (see FuzzBrowserPages.h).
#include "FuzzBrowserPages.h"

#include "core/capture/ChromiumSession.h"

#include <cstdint>
#include <string_view>

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    fuzz::CheckPages(ParseChromiumSession(bytes, "Chromium"), "Chromium");
    return 0;
}
