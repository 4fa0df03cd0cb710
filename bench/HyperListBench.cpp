// The list view with rows like the link pane's (icon, bold link, two wrapping lines of text,
// a dates line) made from the links of the shared bookmark file: filling and laying out, re-flowing
// for a new width, and painting a screenful at two list sizes (the cost should follow what is
// visible, not the length of the list).

#if defined(QV_BENCH_UI)

#include "SharedBookmarks.h"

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

// What one row shows, formatted before the list is filled (formatting is the link pane's job).
struct SRow {
    QString Name;
    QString Target;
    QString Comment;
    QString Address;
    QString Dates;
};

// The rows of the first count links of the shared bookmark file, imported; empty when the file
// is missing.
std::vector<SRow> MakeRows(int count) {
    std::vector<SRow> rows;
    const auto imported = bench::ImportSharedFile(static_cast<std::size_t>(count));
    if (!imported) {
        return rows;
    }
    rows.reserve(static_cast<std::size_t>(count));
    int i = 0;
    for (const CHyperlink* link : imported->Doc.Hyperlinks()) {
        const QString address = QString::fromStdString(link->Address);
        rows.push_back({QString::fromStdString(link->Name), address,
                        QString::fromStdString(link->Description), address,
                        QStringLiteral("created 12/03/2024, changed 01/04/2024, called %1 times")
                            .arg(i++ % 50)});
    }
    return rows;
}

bool SkipWithoutRows(benchmark::State& state, const std::vector<SRow>& rows) {
    if (rows.empty()) {
        state.SkipWithError(
            bench::SharedBookmarkFile(static_cast<std::size_t>(state.range(0))).Missing.c_str());
        return true;
    }
    return false;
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
            WriteRow(row, id++);
        }
        UpdateScrollSizes();
    }

protected:
    void WriteRow(const SRow& row, int id) {
        AddImageStrip(kIcon, 3, kCells, 0);
        MoveBy(4, 0);
        SetIndent(20);
        SetBold(true);
        AddLink(row.Name, id, row.Target, nullptr, kFlagFocus | kFlagWrap);
        SetBold(false);
        NewLine();
        AddText(row.Comment, kFlagWrap);
        NewLine();
        AddText(row.Address, kFlagWrap);
        NewLine();
        AddText(row.Dates, 0);
        MoveBy(0, 6);
    }
};

// The same rows written only when they come near the screen.
class CDeferredBenchList : public CBenchList {
public:
    explicit CDeferredBenchList(const std::vector<SRow>& rows) : Rows(rows) {}

    void FillDeferred() {
        for (const SRow& row : Rows)
            AddDeferredItem(const_cast<SRow*>(&row));
        UpdateView();
    }

protected:
    void FillItem(CHyperListItem& item) override {
        const SRow& row = *static_cast<const SRow*>(item.Data);
        WriteRow(row, static_cast<int>(&row - Rows.data()));
    }

private:
    const std::vector<SRow>& Rows;
};

void BM_ListBuildAndLayout(benchmark::State& state) {
    EnsureApplication();
    const std::vector<SRow> rows = MakeRows(static_cast<int>(state.range(0)));
    if (SkipWithoutRows(state, rows)) {
        return;
    }
    CBenchList list;
    for (auto _ : state) {
        state.PauseTiming();
        list.DeleteAllItems();
        state.ResumeTiming();
        list.Fill(rows);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ListBuildAndLayout)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Deferred rows: filling the list and showing its first screen, then its last one. The cost
// should follow the screen: about the same at 10 000 and 100 000 rows apart from the rows'
// bookkeeping.
void BM_ListDeferredShowFirstAndLast(benchmark::State& state) {
    EnsureApplication();
    const std::vector<SRow> rows = MakeRows(static_cast<int>(state.range(0)));
    if (SkipWithoutRows(state, rows)) {
        return;
    }
    CDeferredBenchList list(rows);
    list.show();
    QImage image(list.viewport()->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        state.PauseTiming();
        list.DeleteAllItems();
        state.ResumeTiming();
        list.FillDeferred();
        list.viewport()->render(&image);
        list.ScrollTo(0, list.TotalSize().height());
        list.viewport()->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ListDeferredShowFirstAndLast)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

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
    const std::vector<SRow> rows = MakeRows(static_cast<int>(state.range(0)));
    if (SkipWithoutRows(state, rows)) {
        return;
    }
    CBenchList list;
    list.Fill(rows);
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
    const std::vector<SRow> rows = MakeRows(static_cast<int>(state.range(0)));
    if (SkipWithoutRows(state, rows)) {
        return;
    }
    list.show();
    list.Fill(rows);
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
