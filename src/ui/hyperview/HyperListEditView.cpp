/*
 * Supplies only the constructor, which hands on the parent, and the destructor.
 */
#include "ui/hyperview/HyperListEditView.h"

namespace qv {

CHyperListEditView::CHyperListEditView(QWidget* parent) : CHyperListSelectView(parent) {}

CHyperListEditView::~CHyperListEditView() = default;

} // namespace qv
