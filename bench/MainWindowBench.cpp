// The main window's speed with a large collection: how long until the window is up from the
// collection file, how long selecting a category of 1000 links takes to show them, and how long
// a search takes to show its results. Built with the window block of CMakeLists.txt.
#ifdef QV_BENCH_WINDOW

#include "SharedBookmarks.h"

#include "core/collection/Collection.h"
#include "core/collection/DisplaySettings.h"
#include "core/document/CollectionStore.h"
#include "core/document/QuorvantileDoc.h"
#include "core/document/RecordOrder.h"
#include "core/platform/MemoryProfile.h"
#include "core/platform/Prompts.h"
#include "core/platform/Shell.h"
#include "ui/shell/MainFrame.h"
#include "ui/views/HyperlinkView.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <clocale>
#include <memory>
#include <string>

namespace {

using namespace qv;

void EnsureApplication() {
    if (QApplication::instance() != nullptr) {
        return;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "qv_bench";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
    std::setlocale(LC_ALL, "C.UTF-8");
}

class CSilentPrompts : public CPrompts {
public:
    EAnswer ShowMessage(const CMessage&) override { return EAnswer::Ok; }
};

class CNoShell : public CShell {
public:
    bool OpenAddress(const std::string&) override { return true; }
};

// The shared bookmark file of 100 000 links imported, with two sets of 1000 of its links
// (every 100th, and every 100th from the 50th) gathered in categories of their own for the
// selection benchmark.
constexpr std::size_t kLinks = 100'000;
constexpr const char* kThousand = "A thousand links";
constexpr const char* kOtherThousand = "Another thousand links";

bool FillDocument(CQuorvantileDoc& document) {
    const bench::CSharedFile& file = bench::SharedBookmarkFile(kLinks);
    if (!file.Missing.empty()) {
        return false;
    }
    (void)bench::ImportBookmarks(document, "Imported Links", file.Bytes);
    const auto gather = [&document](const char* name, std::size_t offset) {
        auto thousand = std::make_unique<CKeyword>();
        thousand->Name = name;
        CKeyword* category = document.AddKeyword(std::move(thousand), false);
        std::vector<CHyperlink*> picked;
        std::size_t number = 0;
        for (CHyperlink* link : document.Hyperlinks()) {
            if (number++ % 100 == offset) {
                picked.push_back(link);
            }
        }
        for (CHyperlink* link : picked) {
            document.SetHyperlinkKeyword(link, category);
        }
    };
    gather(kThousand, 0);
    gather(kOtherThousand, 50);
    return true;
}

struct CBigFile {
    CBigFile() {
        bench::CImportedDocument imported;
        if (!FillDocument(imported.Doc)) {
            return;
        }
        CCollectionStore store(Folder.path().toStdString());
        Saved = store.Save(imported.Doc.Collection()).Ok;
    }
    QTemporaryDir Folder;
    bool Saved = false;
};

CBigFile& BigFile() {
    static CBigFile file;
    return file;
}

// From the collection file to the shown window.
void BM_WindowUpFromFile(benchmark::State& state) {
    EnsureApplication();
    CBigFile& file = BigFile();
    if (!file.Saved) {
        state.SkipWithError(bench::SharedBookmarkFile(kLinks).Missing.empty()
                                ? "could not write the collection"
                                : bench::SharedBookmarkFile(kLinks).Missing.c_str());
        return;
    }
    for (auto _ : state) {
        CMemoryProfile profile;
        CSilentPrompts prompts;
        CNoShell shell;
        CCollectionStore store(file.Folder.path().toStdString());
        CQuorvantileDoc document(profile, prompts, &store);
        (void)document.OnOpenDocument();
        CMainFrame frame(document, profile, shell);
        frame.resize(1200, 800);
        frame.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(frame.HyperlinkView().Items().size());
        frame.hide();
    }
}
BENCHMARK(BM_WindowUpFromFile)->Unit(benchmark::kMillisecond)->Iterations(5);

struct CWindow {
    CWindow() : Document(Profile, Prompts) {
        Filled = FillDocument(Document);
        Document.SetMode(nullptr, true, ' ', false);
        Frame = std::make_unique<CMainFrame>(Document, Profile, Shell);
        Frame->resize(1200, 800);
        Frame->show();
        QApplication::processEvents();
    }
    CMemoryProfile Profile;
    CSilentPrompts Prompts;
    CNoShell Shell;
    CQuorvantileDoc Document;
    std::unique_ptr<CMainFrame> Frame;
    bool Filled = false;
};

// Null after skipping the benchmark when the shared file is missing.
CWindow* Window(benchmark::State& state) {
    EnsureApplication();
    static CWindow window;
    if (!window.Filled) {
        state.SkipWithError(bench::SharedBookmarkFile(kLinks).Missing.c_str());
        return nullptr;
    }
    return &window;
}

// A category of 1000 links, chosen and painted; two such categories take turns.
void BM_SelectCategoryOf1000(benchmark::State& state) {
    CWindow* shown = Window(state);
    if (shown == nullptr) {
        return;
    }
    CWindow& window = *shown;
    CKeyword* first = window.Document.FindChildKeyword(nullptr, kThousand);
    CKeyword* second = window.Document.FindChildKeyword(nullptr, kOtherThousand);
    bool flip = false;
    for (auto _ : state) {
        window.Document.SelectKeyword(nullptr, flip ? first : second, false, false, false);
        window.Frame->HyperlinkView().viewport()->repaint();
        flip = !flip;
    }
    state.counters["rows"] = static_cast<double>(window.Frame->HyperlinkView().Items().size());
}
BENCHMARK(BM_SelectCategoryOf1000)->Unit(benchmark::kMillisecond);

// A search over the 100 000 links, shown in both panes.
void BM_SearchShowsResults(benchmark::State& state) {
    CWindow* shown = Window(state);
    if (shown == nullptr) {
        return;
    }
    CWindow& window = *shown;
    for (auto _ : state) {
        window.Document.StartSearch(nullptr, "python", false);
        window.Frame->HyperlinkView().viewport()->repaint();
    }
    state.counters["rows"] = static_cast<double>(window.Frame->HyperlinkView().Items().size());
}
BENCHMARK(BM_SearchShowsResults)->Unit(benchmark::kMillisecond);

// A letter before any name is chosen: every one of the 100 000 links that has a category, in
// the chosen sort order (0 by name, 1 by rating).
void BM_LetterListsEveryLink(benchmark::State& state) {
    CWindow* shown = Window(state);
    if (shown == nullptr) {
        return;
    }
    CWindow& window = *shown;
    CQuorvantileDoc& document = window.Document;
    const auto apply = [&](int sortOrder) {
        CDisplaySettings display = document.DisplaySettings();
        display.SortOrder = sortOrder;
        document.ApplySettings(display, document.RecycleBinLifespan(),
                               document.Collection().StartWithFixedSelection, false);
    };
    apply(static_cast<int>(state.range(0)));
    bool flip = false;
    for (auto _ : state) {
        window.Document.SetMode(nullptr, false, flip ? 'C' : 'S', false);
        window.Frame->HyperlinkView().viewport()->repaint();
        flip = !flip;
    }
    state.counters["rows"] = static_cast<double>(window.Frame->HyperlinkView().Items().size());
    apply(SortByName);
    document.SetMode(nullptr, true, ' ', false);
}
BENCHMARK(BM_LetterListsEveryLink)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What the letter list's sort costs alone: the 100 000 links in list order sorted by name (0)
// or by rating (1).
void BM_SortEveryLink(benchmark::State& state) {
    CWindow* shown = Window(state);
    if (shown == nullptr) {
        return;
    }
    std::vector<CHyperlink*> links;
    for (CHyperlink* link : shown->Document.Hyperlinks()) {
        links.push_back(link);
    }
    std::vector<CHyperlink*> sorted;
    for (auto _ : state) {
        sorted = links;
        SortHyperlinks(sorted, static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(sorted.data());
    }
}
BENCHMARK(BM_SortEveryLink)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

#endif // QV_BENCH_WINDOW
