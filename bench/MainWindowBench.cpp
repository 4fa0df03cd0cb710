// The main window's speed with a large collection: how long until the window is up from the
// collection file, how long selecting a category of 1000 links takes to show them, and how long
// a search takes to show its results. Built with the window block of CMakeLists.txt.
#ifdef QV_BENCH_WINDOW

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

// 100 categories of 1000 links each: names, addresses and comments of everyday lengths.
void Fill(CCollection& collection) {
    for (int c = 0; c < 100; ++c) {
        auto keyword = std::make_unique<CKeyword>();
        keyword->Name = "Category " + std::to_string(c);
        CKeyword* owner = collection.Keywords.AddTail(std::move(keyword));
        for (int l = 0; l < 1000; ++l) {
            auto link = std::make_unique<CHyperlink>();
            link->Name = "Site " + std::to_string(c) + "-" + std::to_string(l) +
                         (l % 100 == 7 ? " needle" : "");
            link->Address =
                "https://www.site" + std::to_string(l) + ".example/page/" + std::to_string(c);
            link->Description = l % 3 == 0 ? "A page worth keeping, with a comment." : "";
            link->Rating = l % 11 - 5;
            link->Keyword = owner;
            collection.Hyperlinks.AddTail(std::move(link));
        }
    }
    collection.StartupSelection.Reset();
}

struct CBigFile {
    CBigFile() {
        CCollection collection;
        Fill(collection);
        CCollectionStore store(Folder.path().toStdString());
        Saved = store.Save(collection).Ok;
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
        state.SkipWithError("could not write the collection");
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
        CCollection collection;
        Fill(collection);
        for (CKeyword* keyword : collection.Keywords) {
            auto copy = std::make_unique<CKeyword>();
            copy->Name = keyword->Name;
            CKeyword* added = Document.AddKeyword(std::move(copy), false);
            for (CHyperlink* link : collection.Hyperlinks) {
                if (link->Keyword == keyword) {
                    auto each = std::make_unique<CHyperlink>();
                    each->CopyFrom(*link);
                    each->Keyword = added;
                    Document.AddHyperlink(std::move(each), false);
                }
            }
        }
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
};

CWindow& Window() {
    EnsureApplication();
    static CWindow window;
    return window;
}

// A category of 1000 links, chosen and painted.
void BM_SelectCategoryOf1000(benchmark::State& state) {
    CWindow& window = Window();
    CKeyword* first = window.Document.Keywords().GetHead();
    CKeyword* second = *std::next(window.Document.Keywords().begin());
    bool flip = false;
    for (auto _ : state) {
        window.Document.SelectKeyword(nullptr, flip ? first : second, false, false, false);
        window.Frame->HyperlinkView().viewport()->repaint();
        flip = !flip;
    }
    state.counters["rows"] = static_cast<double>(window.Frame->HyperlinkView().Items().size());
}
BENCHMARK(BM_SelectCategoryOf1000)->Unit(benchmark::kMillisecond);

// A search over the 100 000 links that finds 1000, shown in both panes.
void BM_SearchShowsResults(benchmark::State& state) {
    CWindow& window = Window();
    for (auto _ : state) {
        window.Document.StartSearch(nullptr, "needle", false);
        window.Frame->HyperlinkView().viewport()->repaint();
    }
    state.counters["rows"] = static_cast<double>(window.Frame->HyperlinkView().Items().size());
}
BENCHMARK(BM_SearchShowsResults)->Unit(benchmark::kMillisecond);

// A letter before any name is chosen: every one of the 100 000 links that has a category, in
// the chosen sort order (0 by name, 1 by rating).
void BM_LetterListsEveryLink(benchmark::State& state) {
    CWindow& window = Window();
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

} // namespace

#endif // QV_BENCH_WINDOW
