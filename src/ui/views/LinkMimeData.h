#pragma once

#include "core/collection/Hyperlink.h"

#include <memory>

class QMimeData;

namespace qv {

// What other programs receive of copied or dragged links: their addresses as a URI list and
// as plain text, one address a line, so that a browser, an editor or a chat takes them.
[[nodiscard]] std::unique_ptr<QMimeData> MakeLinkMimeData(const CHyperlinkList& links);

} // namespace qv
