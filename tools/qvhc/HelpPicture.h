#pragma once

#include <string>

namespace qv {

class CHelpPictureElement;

// Loads a PNG file into a picture element: 24-bit rows in blue, green, red order, padded to 4
// bytes, the bottom row first. Transparent parts are put on white, the text pane's background.
// False with the reason when the file cannot be read as a picture.
[[nodiscard]] bool LoadHelpPicture(const std::string& path, CHelpPictureElement& picture,
                                   std::string& error);

} // namespace qv
