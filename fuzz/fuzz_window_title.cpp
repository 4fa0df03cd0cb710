// Window classes and titles of other programs on any bytes ("instance\0class\0title"): a
// browser's page title is a non-empty, trimmed piece of the window title, valid UTF-8 when the
// title was.
#include "core/capture/BrowserWindowTitles.h"
#include "core/capture/TitleDecoration.h"
#include "core/collection/Utf8.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t first = bytes.find('\0');
    const std::size_t second =
        first == std::string_view::npos ? first : bytes.find('\0', first + 1);
    CDesktopWindow window;
    window.Instance = std::string(bytes.substr(0, first));
    if (first != std::string_view::npos)
        window.Class = std::string(bytes.substr(
            first + 1, second == std::string_view::npos ? second : second - first - 1));
    window.Title = second == std::string_view::npos ? std::string(bytes)
                                                    : std::string(bytes.substr(second + 1));
    if (const std::optional<CBrowserWindowTitle> title = BrowserTitleOf(window)) {
        if (title->Title.empty() || window.Title.find(title->Title) == std::string::npos ||
            TrimTitle(title->Title) != title->Title ||
            (IsValidUtf8(window.Title) && !IsValidUtf8(title->Title)))
            std::abort();
    }
    const std::string trimmed = TrimTitle(window.Title);
    if (TrimTitle(trimmed) != trimmed || window.Title.find(trimmed) == std::string::npos)
        std::abort();
    return 0;
}
