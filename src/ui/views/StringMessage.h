#pragma once

#include "core/platform/Prompts.h"

namespace qv {

// A message box with a text of the string table, whose id is also its help context.
void ShowStringMessage(CPrompts& prompts, int stringId, EIcon icon = EIcon::None);

} // namespace qv
