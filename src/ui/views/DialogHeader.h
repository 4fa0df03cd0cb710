#pragma once

#include <QStyle>

class QHBoxLayout;
class QString;
class QWidget;

namespace qv {

// The top row of the program's question and warning dialogs: the desktop's standard icon at
// the left, the wrapped text beside it.
[[nodiscard]] QHBoxLayout* MakeDialogHeader(QWidget& dialog, QStyle::StandardPixmap icon,
                                            const QString& text);

} // namespace qv
