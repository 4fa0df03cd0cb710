#pragma once

#include "core/help/HelpView.h"
#include "ui/hyperview/HyperTextView.h"

#include <functional>

namespace qv {

class CHelpDoc;
class CHyperEditElement;

// The bar across the top of the help window: "HELP TOPICS" for the contents, the letters A to
// Z for the index, the search field with "Search" and "Search Options". The highlight shows
// the mode the help document is in.
class CHelpTabView : public CHyperTextView, public CHelpView {
    Q_OBJECT
public:
    static constexpr ColorRef BarColor = 0x993300; // RGB 0, 51, 153

    CHelpTabView(CHelpDoc& document, std::function<void(int command)> sendCommand,
                 QWidget* parent = nullptr);
    ~CHelpTabView() override;

    // Reads the search field and starts the search, or says why not.
    void RunSearch();

    [[nodiscard]] CHyperLinkElement* TopicsLink() const { return Topics; }
    [[nodiscard]] CHyperLinkElement* LetterLink(char letter) const;
    [[nodiscard]] CHyperLinkElement* SearchLink() const { return Search; }
    [[nodiscard]] CHyperLinkElement* SearchOptionsLink() const { return Options; }
    [[nodiscard]] CHyperEditElement* SearchField() const { return Field; }

    void OnHelpUpdate(CHelpView* sender, EHelpHint hint) override;
    void OnLinkClicked(int linkId, const QString& target, void* linkData,
                       CHyperElement* element) override;
    void UpdateScrollSizes() override;

protected:
    void OnFirstUpdate() override;
    void OnDraw(QPainter& painter) override;

private:
    void Build();
    void Highlight();

    CHelpDoc& Document;
    std::function<void(int)> SendCommand;
    CHyperLinkElement* Topics = nullptr;
    CHyperLinkElement* Letters[26] = {};
    CHyperEditElement* Field = nullptr;
    CHyperLinkElement* Search = nullptr;
    CHyperLinkElement* Options = nullptr;
};

} // namespace qv
