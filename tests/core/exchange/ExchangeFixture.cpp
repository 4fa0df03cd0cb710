/*
 * Reads and writes whole files in binary mode, so that line ends and zero bytes reach the
 * comparisons unchanged.
 */
#include "ExchangeFixture.h"

#include <fstream>
#include <iterator>

namespace qv {

// A file that cannot be opened reads as an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

} // namespace qv
