#include "core/document/DocumentViews.h"

#include <algorithm>

namespace qv {

void CDocumentViews::Add(CDocumentView& view) {
    if (std::find(Views.begin(), Views.end(), &view) == Views.end()) {
        Views.push_back(&view);
    }
}

void CDocumentViews::Remove(CDocumentView& view) {
    // The slot is emptied now and the list tidied once no delivery is running, so a delivery
    // in progress neither skips a view nor reaches the one that went.
    std::replace(Views.begin(), Views.end(), &view, static_cast<CDocumentView*>(nullptr));
    if (Delivering == 0) {
        std::erase(Views, nullptr);
    }
}

void CDocumentViews::Deliver(CDocumentView* sender, EHint hint, const CHintObject& object) {
    ++Delivering;
    const std::size_t count = Views.size();
    for (std::size_t i = 0; i < count; ++i) {
        CDocumentView* view = Views[i];
        if (view != nullptr && view != sender) {
            view->OnUpdate(sender, hint, object);
        }
    }
    if (--Delivering == 0) {
        std::erase(Views, nullptr);
    }
}

} // namespace qv
