#pragma once

// The list family's third level. Cut marking already lives with the selection (the marks
// follow the selected rows), so this level adds nothing; it keeps the family's chain the same
// shape as the tree's, whose edit level holds the cut item.

#include "ui/hyperview/HyperListSelectView.h"

namespace qv {

class CHyperListEditView : public CHyperListSelectView {
    Q_OBJECT

public:
    explicit CHyperListEditView(QWidget* parent = nullptr);
    ~CHyperListEditView() override;
};

} // namespace qv
