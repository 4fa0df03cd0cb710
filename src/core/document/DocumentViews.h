#pragma once

#include "core/platform/DocumentView.h"

#include <vector>

namespace qv {

// The views of a document, in the order they were added, and the delivery of its hints.
class CDocumentViews {
public:
    void Add(CDocumentView& view);
    // A view may go away while a hint is being delivered to it or to another view.
    void Remove(CDocumentView& view);
    // To every view but the sender; views added during a delivery receive the next hint.
    void Deliver(CDocumentView* sender, EHint hint, const CHintObject& object);

private:
    std::vector<CDocumentView*> Views;
    int Delivering = 0; // nesting depth of Deliver
};

} // namespace qv
