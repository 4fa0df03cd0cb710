#include "ui/shell/AboutDialog.h"

#include "core/collection/StringTable.h"
#include "core/document/QuorvantileDoc.h"
#include "ui/hyperview/HyperFont.h"
#include "ui/shell/AboutText.h"
#include "ui/shell/DialogLook.h"

#include <QDialogButtonBox>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace qv {

namespace {

constexpr ColorRef Black = 0x000000;
// Blue sits in the high byte, so 0x800000 is dark blue and not dark red.
constexpr ColorRef DarkBlue = 0x800000;
constexpr int ValueColumn = 180;
constexpr int LabelColumn = 50;

} // namespace

// The document is kept by reference and read again in Fill, so it must outlive the dialog. Content
// has the dialog as its parent, which deletes it.
CAboutDialog::CAboutDialog(const CQuorvantileDoc& document, CShell& shell, QWidget* parent)
    : CHelpDialog(0, parent), Document(document),
      Content(new CAboutText(shell, document.Prompts(), this)) {
    setWindowTitle(QStringLiteral("About Quorvantile"));
    DialogLook::SetupDialogFont(*this);
    setFixedSize(DialogLook::FromDialogUnits(*this, 245, 201));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CAboutDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Content, 1);
    layout->addWidget(buttons);
    DialogLook::SetupTextControl(*Content);
}

CHyperTextControl& CAboutDialog::Text() const {
    return *Content;
}

void CAboutDialog::showEvent(QShowEvent* event) {
    CHelpDialog::showEvent(event);
    if (!Filled) {
        Filled = true;
        Fill();
        FitToContent();
    }
}

void CAboutDialog::FitToContent() {
    // The path of the collection is as long as the user's folders make it, and the box is
    // sized for the lines it always has: it grows by what the text needs beyond the client
    // area and lays the same text out again at the new width, at most a few rounds (a scroll
    // bar that goes away gives a little room back) and never beyond the screen.
    const QScreen* screen = this->screen();
    const QSize most = screen != nullptr ? screen->availableGeometry().size() : QSize(1024, 768);
    for (int round = 0; round < 3; ++round) {
        const QSize client = Content->ClientSize();
        const QSize total = Content->TotalSize();
        const QSize missing(std::max(0, total.width() - client.width()),
                            std::max(0, total.height() - client.height()));
        const QSize wanted = (size() + missing).boundedTo(most);
        if (missing.isNull() || wanted == size()) {
            return;
        }
        setFixedSize(wanted);
        layout()->activate();
        Content->FitLayoutToClient();
        Content->Reflow();
        Content->UpdateView();
    }
}

void CAboutDialog::Fill() {
    CHyperTextControl& text = *Content;
    text.FitLayoutToClient();
    text.DeleteAllItems();
    DialogLook::AddBanner(text);

    text.SetTextColor(Black);
    text.SetBold(true);
    text.AddTextFromResource(ids::Version, 0);
    text.SetBold(false);
    const auto line = [&text](int gap, const QString& words) {
        text.NewLine();
        text.MoveBy(0, gap);
        text.AddText(words, 0);
    };
    line(1, QStringLiteral("Copyright \u00A9 2026 the Quorvantile project."));
    line(1, QStringLiteral("Free to use, copy and share."));

    // The label comes first, then the indent moves to 180 so the numbers line up, and goes back to
    // 50 for the following lines.
    const auto count = [&text](int gap, int label, std::size_t value) {
        text.NewLine();
        text.MoveBy(0, gap);
        text.AddTextFromResource(label, 0);
        text.SetIndent(ValueColumn);
        text.AddText(QString::number(value), 0);
        text.SetIndent(LabelColumn);
    };
    count(10, ids::NumberOfCategoriesLabel, Document.GetKeywordCount());
    count(1, ids::NumberOfLinksLabel, Document.GetHyperlinkCount());
    count(1, ids::RecycleBinEntriesLabel, Document.GetRecycleBinCount());
    // Beside the program or in the user's data folder: the user needs to know which, to back
    // it up.
    line(10, QStringLiteral("The collection is kept in"));
    line(1, QString::fromStdString(Document.GetPathName()));

    line(10, QStringLiteral("Pelmorax, the makers of Quorvantile"));
    line(1, QStringLiteral("A desktop link manager for Linux"));
    line(1, QStringLiteral("built with C++ and Qt"));

    text.NewLine();
    text.MoveBy(0, 10);
    text.SetFont(8, CHyperSettings::kDefaultFace, kFontUnderline);
    text.SetTextColor(DarkBlue);
    text.SetHoverColor(DarkBlue);
    text.SetUnderlineHover(true);
    const QString web = QString::fromLatin1(WebAddress);
    const QString support = QString::fromLatin1(SupportAddress);
    text.AddLink(web, 0, web, nullptr, 0);
    text.NewLine();
    text.MoveBy(0, 1);
    // The visible text is the bare address, while the target needs the mailto scheme to open as
    // mail.
    text.AddLink(support, 0, QStringLiteral("mailto:") + support, nullptr, 0);
    text.NewLine();
    text.UpdateView();
}

} // namespace qv
