/*
 * Declares the sheets' prompts, which keep the display settings and the parent widget between
 * questions and pass both to the dialogs.
 */
#pragma once

#include "core/platform/SheetPrompts.h"

#include <QPointer>
#include <QWidget>

namespace qv {

struct CDisplaySettings;

// The property sheets' questions as the program's dialogs over the sheet.
class CQtSheetPrompts : public CSheetPrompts {
public:
    CQtSheetPrompts(const CDisplaySettings& display, QWidget* parent)
        : Display(display), Parent(parent) {}

    bool AskInsertSameNameLink216(const CHyperlinkList& existing) override;
    bool AskUpdateSameNameLink217(const CHyperlinkList& existing) override;
    bool AskInsertSimilarLinks181(const CHyperlinkList& similar) override;
    bool AskUpdateSimilarLinks215(const CHyperlinkList& similar) override;
    void ShowExistingToplevelKeyword218(const CKeyword& existing) override;
    void ShowExistingKeyword219(const CKeyword& existing) override;

private:
    // A reference, so later changes to the settings show in the next question. The settings must
    // outlive this object.
    const CDisplaySettings& Display;
    // Turns null by itself when the sheet is destroyed, so no dangling parent reaches a dialog.
    QPointer<QWidget> Parent;
};

} // namespace qv
