#pragma once

class QWidget;

namespace qv {

class CKeyword;
class CQuorvantileDoc;

// How the category sheet is opened for New Category and Properties, and what follows its OK.

// Opens New Category for a category below parent (null: at the top level). On OK the
// category is added and the collection saved; on Cancel nothing changes. The added category,
// or null.
CKeyword* EnterNewKeyword(QWidget* parent, CQuorvantileDoc& document, CKeyword* parentKeyword);

// Properties of a live category: on OK the values are stored and the collection saved. True
// when the category was stored; the caller redraws it.
bool EditKeywordProperties(QWidget* parent, CQuorvantileDoc& document, CKeyword& keyword);

} // namespace qv
