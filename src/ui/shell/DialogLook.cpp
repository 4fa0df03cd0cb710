/*
 * Gives dialogs one font, one text style and one banner; FromDialogUnits measures the font the
 * dialog has at that moment, so SetupDialogFont has to run before it.
 */
#include "ui/shell/DialogLook.h"

#include "ui/hyperview/HyperTextControl.h"

#include <QFontMetrics>
#include <QWidget>

namespace qv::DialogLook {

namespace {

constexpr int BannerBitmap = 284;
constexpr int IconBitmap = 207;
constexpr ColorRef White = 0xFFFFFF;

} // namespace

void SetupDialogFont(QWidget& dialog) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    font.setStyleHint(QFont::SansSerif);
    dialog.setFont(font);
}

QSize FromDialogUnits(const QWidget& dialog, int width, int height) {
    const QFontMetrics metrics(dialog.font());
    // The average width of the alphabet, as the dialog manager measures it.
    const int average = (metrics.horizontalAdvance(QStringLiteral(
                             "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                             26 +
                         1) /
                        2;
    // The 52 letters divided by 26 give twice the average width, and adding 1 before halving
    // rounds it. An advance of 338 gives 13, then 14 / 2 = 7, so 200 units across become 350
    // pixels.
    return {width * average / 4, height * metrics.height() / 8};
}

void SetupTextControl(CHyperTextControl& text) {
    text.SetLeftMargin(16);
    text.SetTopMargin(16);
    text.SetBackgroundColor(White);
    text.SetBkColor(White);
    text.SetHeaderBand(true);
    text.setFrameShape(QFrame::StyledPanel);
}

void AddBanner(CHyperTextControl& text) {
    text.MoveBy(3, 2);
    text.AddBitmap(BannerBitmap, 0);
    text.NewLine();
    text.MoveBy(0, 19);
    text.SetIndent(1);
    // The icon does not advance the flow, so what follows starts beside it at indent 50.
    text.AddMaskedBitmap(IconBitmap, kFlagNoAdvance);
    text.SetIndent(50);
}

} // namespace qv::DialogLook
