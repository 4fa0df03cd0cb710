#pragma once

#include "core/help/HelpView.h"
#include "ui/hyperview/HyperTextView.h"

#include <QBasicTimer>

namespace qv {

class CHelpDoc;
class CHelpElement;
class CShell;

// The right pane of the help window: the selected topic's text as banners, headings,
// paragraphs, two-column rows, pictures and links. A topic link shows its topic; a web link
// opens in the browser, and only http and https addresses are opened.
class CHelpTextView : public CHyperTextView, public CHelpView {
    Q_OBJECT
public:
    static constexpr ColorRef LinkColor = 0x67390B;   // RGB 11, 57, 103
    static constexpr ColorRef LinkHover = 0xDC7916;   // RGB 22, 121, 220
    static constexpr ColorRef BannerColor = 0xFBEDE3; // RGB 227, 237, 251
    static constexpr int LinkTopic = 0;
    static constexpr int LinkWeb = 1;

    CHelpTextView(CHelpDoc& document, CShell& shell, QWidget* parent = nullptr);
    ~CHelpTextView() override;

    // Lays the document's content out again from the top.
    void ShowContent();
    [[nodiscard]] bool LayoutPending() const { return RelayoutTimer.isActive(); }

    void OnHelpUpdate(CHelpView* sender, EHelpHint hint) override;
    void OnLinkClicked(int linkId, const QString& target, void* linkData,
                       CHyperElement* element) override;
    void OnScrolled() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void AddElement(const CHelpElement& element, int previousStyle);
    // The widest label of the two-column run that starts at index.
    [[nodiscard]] int LabelColumnWidth(std::size_t index);
    // Moves down so far that at least n pixels stand between the last line and the next.
    void Gap(int n);
    void Down(int n);
    // A new line that starts indent pixels right of the left margin.
    void LineAt(int indent);
    void Link(const QString& text, int linkId, const QString& target, void* data, bool bold);
    void ShowNoTopicsFound();

    CHelpDoc& Document;
    CShell& Shell;
    int LabelWidth = 0;        // 0 while no two-column run is being laid out
    int MovedDown = 0;         // vertical moves since the last element
    QBasicTimer RelayoutTimer; // timer 30: the re-layout after a splitter drag
    int LaidOutWidth = -1;
};

} // namespace qv
