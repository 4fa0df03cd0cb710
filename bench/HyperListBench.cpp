// The list view with rows like the link pane's (icon, bold link, two wrapping lines of text,
// a dates line): filling and laying out, re-flowing for a new width, and painting a screenful
// at two list sizes (the cost should follow what is visible, not the length of the list).

#if defined(QV_BENCH_UI)

#include "ui/hyperview/HyperListView.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace qv;

// Widgets need an application object; benchmarks run offscreen, without a display.
void EnsureApplication() {
    static std::unique_ptr<QApplication> app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "qv_bench";
        static char* argv[] = {name, nullptr};
        return std::make_unique<QApplication>(argc, argv);
    }();
}

constexpr int kIcon = 950;
constexpr SHyperStripCells kCells{0, 1, 2, 0, 1, 2};

const QStringList kWords = {"garden",  "tools",   "recipes", "travel", "music",  "news",
                            "weather", "science", "history", "maps",   "photos", "books",
                            "sport",   "health",  "market",  "video",  "radio",  "design"};

QString Words(int seed, int count) {
    QStringList words;
    for (int i = 0; i < count; ++i)
        words << kWords[(seed * 7 + i * 13) % kWords.size()];
    return words.join(' ');
}

// What one row shows, formatted before the list is filled (formatting is the link pane's job).
struct SRow {
    QString Name;
    QString Target;
    QString Comment;
    QString Address;
    QString Dates;
};

std::vector<SRow> MakeRows(int count) {
    std::vector<SRow> rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        rows.push_back({Words(i, 3), QStringLiteral("https://www.example.org/%1").arg(i),
                        Words(i + 1, 14),
                        QStringLiteral("https://www.example.org/%1/%2").arg(Words(i, 2)).arg(i),
                        QStringLiteral("created 12/03/2024, changed 01/04/2024, called %1 times")
                            .arg(i % 50)});
    return rows;
}

class CBenchList : public CHyperListView {
public:
    CBenchList() {
        QPixmap strip(48, 16);
        strip.fill(Qt::darkGreen);
        Bitmaps().Insert(kIcon, strip);
        resize(600, 400);
    }

    void Fill(const std::vector<SRow>& rows) {
        int id = 0;
        for (const SRow& row : rows) {
            AddItem(nullptr);
            AddImageStrip(kIcon, 3, kCells, 0);
            MoveBy(4, 0);
            SetIndent(20);
            SetBold(true);
            AddLink(row.Name, id++, row.Target, nullptr, kFlagFocus | kFlagWrap);
            SetBold(false);
            NewLine();
            AddText(row.Comment, kFlagWrap);
            NewLine();
            AddText(row.Address, kFlagWrap);
            NewLine();
            AddText(row.Dates, 0);
            MoveBy(0, 6);
        }
        UpdateScrollSizes();
    }
};

void BM_ListBuildAndLayout(benchmark::State& state) {
    EnsureApplication();
    const std::vector<SRow> rows = MakeRows(static_cast<int>(state.range(0)));
    CBenchList list;
    for (auto _ : state) {
        state.PauseTiming();
        list.DeleteAllItems();
        state.ResumeTiming();
        list.Fill(rows);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ListBuildAndLayout)->Arg(10000)->Unit(benchmark::kMillisecond);

// The same number of rows with pictures only: what the list itself costs (sorted insertion,
// the flow, the scroll size) without measuring any text.
void BM_ListBuildPicturesOnly(benchmark::State& state) {
    EnsureApplication();
    CBenchList list;
    for (auto _ : state) {
        state.PauseTiming();
        list.DeleteAllItems();
        state.ResumeTiming();
        for (int i = 0; i < state.range(0); ++i) {
            list.AddItem(nullptr);
            for (int j = 0; j < 5; ++j)
                list.AddImageStrip(kIcon, 3, kCells, j == 0 ? kFlagFocus : 0);
        }
        list.UpdateScrollSizes();
    }
}
BENCHMARK(BM_ListBuildPicturesOnly)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ListReflowAfterResize(benchmark::State& state) {
    EnsureApplication();
    CBenchList list;
    list.Fill(MakeRows(static_cast<int>(state.range(0))));
    bool narrow = false;
    for (auto _ : state) {
        narrow = !narrow;
        list.SetLayoutWidth(narrow ? 420 : 600);
        list.Reflow();
    }
}
BENCHMARK(BM_ListReflowAfterResize)->Arg(10000)->Unit(benchmark::kMillisecond);

// One screenful (600 x 400) scrolled to the middle of the list, painted the way the widget
// paints it: clipped to the damaged area.
void BM_ListPaintScreenful(benchmark::State& state) {
    EnsureApplication();
    CBenchList list;
    list.show();
    list.Fill(MakeRows(static_cast<int>(state.range(0))));
    list.ScrollTo(0, list.TotalSize().height() / 2);
    QImage image(list.viewport()->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        list.viewport()->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ListPaintScreenful)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

#endif
