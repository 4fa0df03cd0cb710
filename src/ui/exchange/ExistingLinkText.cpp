/*
 * Writes pictures and text into the control one after another, each piece starting where the last
 * one ended, so the order of the calls is the order on screen: Setup, AddLink, AddPath, then
 * Finish.
 */
#include "ui/exchange/ExistingLinkText.h"

#include "ui/hyperview/HyperFont.h"
#include "ui/hyperview/HyperTextControl.h"

namespace qv {

namespace {

constexpr int LinkPicture = 210;
constexpr int CategoryPicture = 212;

} // namespace

namespace ExistingLinkText {

void Setup(CHyperTextControl& text) {
    text.SetLeftMargin(3);
    text.SetTopMargin(2);
    text.setMinimumHeight(48);
    text.FitLayoutToClient();
}

void AddLink(CHyperTextControl& text, const QString& name, const QString& address) {
    text.MoveBy(0, 2);
    text.AddMaskedBitmap(LinkPicture, 0);
    text.MoveBy(3, 0);
    text.SetFont(8, CHyperSettings::kDefaultFace, kFontBold);
    text.AddText(name, kFlagWrap);
    // Bold is for the name alone; the address goes back to the plain face.
    text.SetFont(8, CHyperSettings::kDefaultFace, 0);
    text.NewLine();
    text.SetIndent(19);
    text.AddText(address, kFlagWrap);
    // The indent is set for the address and cleared again, so that it does not carry over to what
    // is added next.
    text.SetIndent(0);
    text.NewLine();
}

void AddPath(CHyperTextControl& text, const QString& path) {
    text.SetIndent(19);
    text.AddMaskedBitmap(CategoryPicture, 0);
    text.MoveBy(3, 0);
    text.AddText(path, kFlagWrap);
    text.SetIndent(0);
    text.NewLine();
}

void Finish(CHyperTextControl& text) {
    text.UpdateView();
    text.viewport()->update();
}

} // namespace ExistingLinkText

} // namespace qv
