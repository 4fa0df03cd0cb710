#pragma once

#include "core/collection/Keyword.h"
#include "core/document/OutsideAddresses.h"

class QMimeData;
class QWidget;

namespace qv {

class CKeyword;
class CQuorvantileDoc;

// Addresses that come from other programs, by the clipboard or a drop, become links.

// What the data holds for us: a browser's link format, a URI list, or plain text that is one
// address.
[[nodiscard]] COutsideAddresses ReadOutsideAddresses(const QMimeData& data);
// Whether the data may hold addresses (cheap enough for every drag move).
[[nodiscard]] bool MayHoldOutsideAddresses(const QMimeData* data);

// Files the addresses under keyword: a single one opens New Link with it filled in; several
// are added as they are after one question; addresses that would run a script are refused
// with a message. Each way saves the collection and tells the views.
void FileOutsideAddresses(QWidget* parent, CQuorvantileDoc& document, CKeyword& keyword,
                          const COutsideAddresses& addresses);
// A drop from another program on one of candidates (asked among several): the addresses it
// holds are filed there as above.
void FileOutsideDrop(QWidget* parent, CQuorvantileDoc& document, const CKeywordList& candidates,
                     const QMimeData& data);

} // namespace qv
