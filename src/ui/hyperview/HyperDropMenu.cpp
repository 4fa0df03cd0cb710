/*
 * Builds the move-or-copy menu, runs it modally and maps the command id stored in the chosen
 * action back to an effect.
 */
#include "ui/hyperview/HyperDropMenu.h"

#include "ui/hyperview/HyperTypes.h"

#include <QAction>
#include <QMenu>

namespace qv {

std::unique_ptr<QMenu> CHyperDropMenu::Build(int allowedEffects) {
    auto menu = std::make_unique<QMenu>();
    QAction* move = menu->addAction(QStringLiteral("&Move Here"));
    move->setData(kMoveCommand);
    // With only move allowed (1), 1 & 1 enables this item and 1 & 2 greys the copy item below.
    move->setEnabled((allowedEffects & kEffectMove) != 0);
    QAction* copy = menu->addAction(QStringLiteral("&Copy Here"));
    copy->setData(kCopyCommand);
    copy->setEnabled((allowedEffects & kEffectCopy) != 0);
    menu->addSeparator();
    menu->addAction(QStringLiteral("Cancel"))->setData(kCancelCommand);
    return menu;
}

int CHyperDropMenu::EffectOfCommand(int command) {
    switch (command) {
    case kMoveCommand:
        return kEffectMove;
    case kCopyCommand:
        return kEffectCopy;
    default:
        return kEffectNone;
    }
}

int CHyperDropMenu::Choose(const QPoint& screen, int allowedEffects) {
    const std::unique_ptr<QMenu> menu = Build(allowedEffects);
    const QAction* chosen = menu->exec(screen);
    // exec returns null when the menu is dismissed; the action belongs to the menu, so its data is
    // read while the menu still exists.
    return chosen != nullptr ? EffectOfCommand(chosen->data().toInt()) : kEffectNone;
}

} // namespace qv
