// The toolkit gallery: every element kind in every draw state, the text view family, the
// dialog controls and every picture of the program, so the toolkit can be looked at without
// the rest of the program. With --screenshots DIR it writes one PNG per page and exits;
// without, it shows the pages in tabs.

#include "ui/hyperview/HyperBannerElement.h"
#include "ui/hyperview/HyperBitmapElement.h"
#include "ui/hyperview/HyperDibElement.h"
#include "ui/hyperview/HyperEditElement.h"
#include "ui/hyperview/HyperListControl.h"
#include "ui/hyperview/HyperMaskedBitmapElement.h"
#include "ui/hyperview/HyperTextControl.h"
#include "ui/hyperview/HyperTextView.h"
#include "ui/hyperview/ProgramImages.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QTabWidget>

#include <cstdio>
#include <vector>

using namespace qv;

namespace {

const QString kHelpText = QStringLiteral(
    "Every link is filed under a category. Click a link to open its address in your browser; "
    "the link counts the call and remembers when you last visited it. Drag links onto a "
    "category to move them there, or hold Ctrl to copy them.");

// The states a view passes, with their names.
const std::vector<std::pair<int, const char*>> kStates = {
    {0, "normal"},
    {kStateSelected, "selected"},
    {kStateHot, "hot"},
    {kStateCut, "cut"},
    {kStateCut | kStateSelected, "cut+sel"},
    {kStateCut | kStateHot, "cut+hot"},
    {kStateDropTarget, "drop"},
    {kStateSelected | kStateDropTarget, "sel+drop"}};

std::vector<std::uint8_t> Gradient(int width, int height) {
    const std::size_t stride = CHyperDibElement::RowStride(width);
    std::vector<std::uint8_t> pixels(stride * height);
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = pixels.data() + stride * row + x * 3;
            p[0] = static_cast<std::uint8_t>(255 * x / width);    // blue grows to the right
            p[1] = static_cast<std::uint8_t>(255 * row / height); // green grows upwards
            p[2] = 120;
        }
    return pixels;
}

// Every element kind (rows) in every state (columns), drawn straight onto an image.
QImage ElementStates() {
    CHyperSettings look;
    look.SetUnderlineHover(true);
    look.SetHoverColor(MakeColorRef(0, 0, 255));
    look.SetSelTextColor(MakeColorRef(255, 255, 255));
    look.SetSelBkColor(MakeColorRef(0, 84, 166));
    const SHyperStripCells folderCells{0, 1, 0, 2, 2, 2};
    const std::vector<std::uint8_t> pixels = Gradient(24, 12);
    std::vector<std::pair<QString, std::unique_ptr<CHyperElement>>> rows;
    rows.emplace_back("text", look.MakeText(QStringLiteral("Plain text"), 0));
    rows.emplace_back("link", look.MakeLink(QStringLiteral("Garden & Tools"), 1, {}, nullptr, 0));
    rows.emplace_back("banner", look.MakeBanner(QStringLiteral("Banner"), 0, 2));
    rows.emplace_back("strip 199", look.MakeImageStrip(199, 3, folderCells, 0));
    rows.emplace_back("masked 207", look.MakeMaskedBitmap(207, 0));
    rows.emplace_back("bitmap 284", look.MakeBitmap(284, 0));
    rows.emplace_back("pixels", std::make_unique<CHyperDibElement>(24, 12, pixels, 0));
    rows.emplace_back("placeholder", look.MakeImageStrip(199, 3, folderCells, kFlagPlaceholder));
    const int labelWidth = 90;
    const int column = 110;
    int height = 30;
    for (auto& row : rows) {
        row.second->Layout(0, 0, 100, true);
        height += std::max(24, row.second->GetRect().Height() + 8);
    }
    QImage image(labelWidth + column * static_cast<int>(kStates.size()), height,
                 QImage::Format_RGB32);
    image.fill(QColor(236, 236, 236));
    QPainter painter(&image);
    painter.setFont(look.CurrentFont().Font());
    for (std::size_t i = 0; i < kStates.size(); ++i)
        painter.drawText(labelWidth + static_cast<int>(i) * column, 18, kStates[i].second);
    int y = 30;
    for (auto& row : rows) {
        painter.setPen(Qt::black);
        painter.drawText(4, y + 12, row.first);
        for (std::size_t i = 0; i < kStates.size(); ++i) {
            const int x = labelWidth + static_cast<int>(i) * column;
            painter.fillRect(x - 2, y - 2, 104, row.second->GetRect().Height() + 4, Qt::white);
            row.second->Layout(x, y, 100, true);
            row.second->Draw(painter, kStates[i].first, 0, 0);
        }
        y += std::max(24, row.second->GetRect().Height() + 8);
    }
    return image;
}

// A help page as the text view shows it, with a hot link and a current tab-like link.
class CGalleryTextView : public CHyperTextView {
public:
    CGalleryTextView() {
        SetBackgroundColor(0xFFFFFF);
        SetHoverColor(MakeColorRef(0, 0, 255));
        SetUnderlineHover(true);
        SetSelTextColor(MakeColorRef(0, 0, 0));
        SetSelBkColor(MakeColorRef(255, 230, 150));
    }
    void Fill() {
        DeleteAllItems();
        SetLayoutWidth(ClientSize().width());
        SetBkColor(MakeColorRef(0, 84, 166));
        SetTextColor(0xFFFFFF);
        SetFont(10, QStringLiteral("Verdana"), kFontBold);
        AddBanner(QStringLiteral("Working with links"), 0, 6);
        NewLine();
        SetFont(8, QStringLiteral("Verdana"), 0);
        SetBkColor(0xFFFFFF);
        SetTextColor(0);
        CHyperLinkElement& current = AddLink(QStringLiteral("CATEGORIES"), 1, {}, nullptr, 0);
        MoveBy(8, 0);
        for (const char* letter : {"A", "B", "C", "D", "E"}) {
            AddLink(QString::fromLatin1(letter), 2, {}, nullptr, 0);
            MoveBy(8, 0);
        }
        AddEditField(120, 20).SetText(QStringLiteral("garden"));
        SetCurrentElement(&current);
        NewLine();
        MoveBy(0, 8);
        AddText(kHelpText, kFlagWrap);
        NewLine();
        MoveBy(0, 6);
        AddBitmap(284);
        MoveBy(6, 0);
        CHyperLinkElement& hot =
            AddLink(QStringLiteral("See also: moving and copying"), 3, {}, nullptr, 0);
        NewLine();
        MoveBy(0, 6);
        const std::vector<std::uint8_t> pixels = Gradient(160, 40);
        AddDib(160, 40, pixels);
        NewLine();
        SetIndent(20);
        AddText(QStringLiteral("An indented paragraph that wraps at the layout width just like "
                               "the help window does when it is resized narrower."),
                kFlagWrap);
        UpdateView();
        // Show one link hot, as if the mouse were over it.
        const QPoint over(hot.GetRect().Left + 3, hot.GetRect().Top + 3);
        Links().Move(DocToClient(over));
    }
};

QWidget* TextControls() {
    auto* page = new QWidget;
    page->resize(640, 300);
    page->setAutoFillBackground(true);
    auto* about = new CHyperTextControl(page);
    about->setGeometry(10, 10, 300, 280);
    about->SetHeaderBand(true);
    about->SetUnderlineHover(true);
    about->SetHoverColor(MakeColorRef(0, 0, 255));
    about->FitLayoutToClient();
    about->SetFont(12, QStringLiteral("Verdana"), kFontBold);
    about->SetBkColor(0xFBEDE3);
    about->MoveBy(8, 10);
    about->AddText(QStringLiteral("Quorvantile"), 0);
    about->NewLine();
    about->SetFont(8, QStringLiteral("Verdana"), 0);
    about->SetBkColor(0xFFFFFF);
    about->MoveBy(0, 20);
    about->AddMaskedBitmap(207, kFlagNoAdvance);
    about->SetIndent(50);
    about->AddText(QStringLiteral("Keeps your links in categories and opens them in your "
                                  "browser. This text flows beside the picture and the control "
                                  "gains a scroll bar when it no longer fits."),
                   kFlagWrap);
    about->NewLine();
    about->AddLink(QStringLiteral("Visit the home page"), 1, {}, nullptr, 0);
    about->NewLine();
    about->AddText(kHelpText, kFlagWrap);
    about->UpdateView();

    auto* list = new CHyperListControl(page);
    list->setGeometry(330, 10, 300, 280);
    list->FitLayoutToClient();
    list->SetItemSpacing(4);
    static const char* names[] = {"Garden",  "Garden > Tools",
                                  "Kitchen", "Kitchen > Knives",
                                  "Travel",  "Travel > Maps",
                                  "Music",   "Books",
                                  "Films",   "Recipes",
                                  "Sport",   "Weather",
                                  "News",    "Work"};
    for (const char* name : names) {
        list->AddItem(nullptr);
        list->AddMaskedBitmap(193, 0);
        list->MoveBy(6, 0);
        list->AddText(QString::fromUtf8(name), 0);
    }
    list->UpdateView();
    return page;
}

// Every picture with its id: bitmaps and strips, rating marks, icons, cursors.
QImage Pictures() {
    std::vector<int> ids = {147, 149, 255, 256, 189, 199, 201, 246, 259,
                            138, 170, 178, 207, 210, 212, 245, 284, 285};
    for (int id = 180; id <= 188; ++id)
        ids.push_back(id);
    for (int id = 191; id <= 195; ++id)
        ids.push_back(id);
    for (int id = 232; id <= 241; ++id)
        ids.push_back(id);
    const int icons[] = {128, 130, 182, 183, 185, 216, 217, 218};
    const int cursors[] = {105, 139, 140, 164, 165, 166};
    QImage image(820, 1200, QImage::Format_RGB32);
    image.fill(QColor(236, 236, 236));
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(8);
    painter.setFont(font);
    int x = 10;
    int y = 10;
    int rowHeight = 0;
    auto place = [&](int width, int height) {
        if (x + width > image.width() - 10) {
            x = 10;
            y += rowHeight + 22;
            rowHeight = 0;
        }
        rowHeight = std::max(rowHeight, height);
    };
    for (int id : ids) {
        const QPixmap pixmap = LoadProgramBitmap(id);
        const int width = std::max(pixmap.width(), 30);
        place(width, pixmap.height());
        painter.setPen(Qt::black);
        painter.drawText(x, y + 10,
                         QStringLiteral("%1 (%2)").arg(id).arg(ProgramStripCellCount(id)));
        painter.fillRect(x, y + 14, pixmap.width(), pixmap.height(), Qt::white);
        painter.drawPixmap(x, y + 14, pixmap);
        x += width + 16;
    }
    for (int id : icons) {
        const QIcon icon = LoadProgramIcon(id);
        place(60, 32);
        painter.drawText(x, y + 10, QStringLiteral("icon %1").arg(id));
        icon.paint(&painter, QRect(x, y + 14, 16, 16));
        icon.paint(&painter, QRect(x + 20, y + 14, 32, 32));
        x += 70;
    }
    for (int id : cursors) {
        const QCursor cursor = LoadProgramCursor(id);
        const QPixmap pixmap = cursor.pixmap();
        place(60, 32);
        painter.drawText(x, y + 10, QStringLiteral("cursor %1").arg(id));
        painter.fillRect(x, y + 14, 32, 32, Qt::white);
        painter.drawPixmap(x, y + 14, pixmap);
        x += 70;
    }
    painter.end();
    return image.copy(0, 0, image.width(), std::min(image.height(), y + rowHeight + 60));
}

bool Save(const QImage& image, const QString& dir, const char* name) {
    const QString path = QDir(dir).filePath(QString::fromLatin1(name));
    if (!image.save(path)) {
        std::fprintf(stderr, "gallery: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int at = static_cast<int>(args.indexOf(QStringLiteral("--screenshots")));

    CGalleryTextView text;
    text.resize(520, 420);
    QWidget* controls = TextControls();

    if (at >= 0 && at + 1 < args.size()) {
        const QString dir = args.at(at + 1);
        QDir().mkpath(dir);
        text.show();
        controls->show();
        text.Fill();
        app.processEvents();
        bool ok = Save(ElementStates(), dir, "elements.png");
        ok = Save(text.grab().toImage(), dir, "textview.png") && ok;
        // The same page re-flowed narrower.
        text.resize(300, 420);
        text.SetLayoutWidth(text.ClientSize().width());
        text.Reflow();
        app.processEvents();
        ok = Save(text.grab().toImage(), dir, "textview-narrow.png") && ok;
        ok = Save(controls->grab().toImage(), dir, "controls.png") && ok;
        ok = Save(Pictures(), dir, "pictures.png") && ok;
        delete controls;
        return ok ? 0 : 1;
    }

    QTabWidget tabs;
    auto addImage = [&](const QImage& image, const QString& title) {
        auto* label = new QLabel;
        label->setPixmap(QPixmap::fromImage(image));
        auto* scroll = new QScrollArea;
        scroll->setWidget(label);
        tabs.addTab(scroll, title);
    };
    addImage(ElementStates(), QStringLiteral("Elements"));
    tabs.addTab(&text, QStringLiteral("Text view"));
    tabs.addTab(controls, QStringLiteral("Controls"));
    addImage(Pictures(), QStringLiteral("Pictures"));
    tabs.resize(900, 600);
    tabs.show();
    text.Fill();
    return app.exec();
}
