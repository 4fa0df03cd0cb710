#pragma once

#include <QString>

class QWidget;

namespace qv {

class CHyperlink;
class CKeyword;
class CQuorvantileDoc;

// How the link sheet is opened for New Link and Properties, and what follows its OK. Every
// way of entering a link goes through these: the New Link command, an address pasted or
// dropped from outside, and `quorvantile --new-link`.

// The category a new link is filed under: the selected one, or the one chosen among several
// selected ones. Null after telling the user why when the selection holds none (the root, or
// nothing), or when the choice was cancelled.
[[nodiscard]] CKeyword* ChooseKeywordForNewLink(CQuorvantileDoc& document, QWidget* parent);

// Opens New Link for a link filed under keyword, with address and title filled in when an
// address is given (a missing title takes the address), otherwise with the first page open in
// a browser. On OK the link is added, the collection saved and the views told (the link pane
// shows and selects it); on Cancel nothing changes. The added link, or null.
CHyperlink* EnterNewLink(QWidget* parent, CQuorvantileDoc& document, CKeyword& keyword,
                         const QString& address = {}, const QString& title = {});

// Properties of a live link: on OK the values are stored and the collection saved. True when
// the link was stored; the caller redraws it.
bool EditLinkProperties(QWidget* parent, CQuorvantileDoc& document, CHyperlink& link);

} // namespace qv
