#pragma once

#include "core/platform/DocumentView.h"

#include <string>
#include <vector>

namespace qv {

// A view that writes down every hint it receives. Several views can share one log, which then
// shows the order of delivery across them as "name:hint" entries.
class CRecordingView : public CDocumentView {
public:
    explicit CRecordingView(std::string name = "view",
                            std::vector<std::string>* sharedLog = nullptr)
        : Name(std::move(name)), Log(sharedLog) {}

    void OnUpdate(CDocumentView* sender, EHint hint, const CHintObject& object) override {
        Hints.push_back(static_cast<int>(hint));
        Objects.push_back(object);
        if (Log != nullptr) {
            Log->push_back(Name + ":" + std::to_string(static_cast<int>(hint)));
        }
    }

    std::string Name;
    std::vector<int> Hints;
    std::vector<CHintObject> Objects;

private:
    std::vector<std::string>* Log;
};

} // namespace qv
