// Firefox's session store on any bytes, compressed (mozLz4) or plain JSON: pages or nothing,
// never a crash, and what it gives holds up (see FuzzBrowserPages.h). The compressed layout
// must also give back exactly what it was made of.
#include "FuzzBrowserPages.h"

#include "core/capture/FirefoxSession.h"
#include "core/capture/MozLz4.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace qv;

namespace {

constexpr std::size_t MaxDecoded = std::size_t{1} << 20;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const std::optional<std::string> json = DecodeMozLz4(bytes, MaxDecoded))
        fuzz::CheckPages(ParseFirefoxSession(*json), "Firefox");
    fuzz::CheckPages(ParseFirefoxSession(bytes), "Firefox");
    const std::optional<std::string> again = DecodeMozLz4(EncodeMozLz4(bytes), MaxDecoded);
    if (!again || *again != bytes)
        std::abort();
    return 0;
}
