#pragma once

#include <QString>

namespace qv {

class CHyperTextControl;

// How the favorites question shows the favorite that is already there: the link picture and
// its name in bold, then its address, then its file under the category picture.
namespace ExistingLinkText {

void Setup(CHyperTextControl& text);
void AddLink(CHyperTextControl& text, const QString& name, const QString& address);
void AddPath(CHyperTextControl& text, const QString& path);
// Lays the content out to the control's size.
void Finish(CHyperTextControl& text);

} // namespace ExistingLinkText

} // namespace qv
