#pragma once

#include <QString>

namespace qv {

class CHyperTextControl;
class CHyperlink;

// How the existing-link questions show a link in their text controls: the link picture and
// its name in bold, then its address; and a category path line under the category picture.
namespace ExistingLinkText {

void Setup(CHyperTextControl& text);
void AddLink(CHyperTextControl& text, const CHyperlink& link);
void AddLink(CHyperTextControl& text, const QString& name, const QString& address);
void AddPath(CHyperTextControl& text, const QString& path);
// Lays the content out to the control's size.
void Finish(CHyperTextControl& text);

} // namespace ExistingLinkText

} // namespace qv
