#pragma once

// The menu that asks, at the end of a drag with the right button, whether to move or copy
// (menu 140): "&Move Here", "&Copy Here", a separator and "Cancel", with the items the source
// does not allow greyed.

#include <QPoint>

#include <memory>

class QMenu;

namespace qv {

class CHyperDropMenu {
public:
    static constexpr int kMenuId = 140;
    static constexpr int kMoveCommand = 32784;
    static constexpr int kCopyCommand = 32785;
    static constexpr int kCancelCommand = 32787;

    // The menu, each action carrying its command id as data.
    [[nodiscard]] static std::unique_ptr<QMenu> Build(int allowedEffects);
    // The effect of a command id: move 1, copy 2, anything else 0.
    [[nodiscard]] static int EffectOfCommand(int command);
    // Pops the menu up at a screen point and waits for the choice; 0 when dismissed.
    [[nodiscard]] static int Choose(const QPoint& screen, int allowedEffects);
};

} // namespace qv
