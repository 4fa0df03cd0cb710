#pragma once

#include <QString>

namespace qv {

// A text of the program's string table, ready for a widget.
[[nodiscard]] QString UiText(int id);

} // namespace qv
