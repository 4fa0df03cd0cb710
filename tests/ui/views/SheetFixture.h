/*
 * Sets up a document backed by a real collection file in a temporary folder, with scripted
 * prompts, a memory profile and a shell that opens nothing. A test adds records, brings up the
 * window through Window() or Select(), and arms WhenModal before it triggers a dialog, because a
 * modal dialog blocks its caller. Saved() and FileBytes() then read from disk, so they show what
 * was written and not what the document holds in memory.
 */
#pragma once

#include "RecordingPrompts.h"

#include "core/capture/BrowserWindowList.h"
#include "core/collection/Collection.h"
#include "core/collection/Hyperlink.h"
#include "core/collection/Keyword.h"
#include "core/document/CollectionStore.h"
#include "core/document/QuorvantileDoc.h"
#include "core/platform/MemoryProfile.h"
#include "core/platform/Shell.h"
#include "ui/shell/MainFrame.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qv::test {

// Pages that "running browsers" show, for the sheets' name lists.
class CFixedPages : public CPageSource {
public:
    explicit CFixedPages(std::vector<CBrowserPage> pages) : Shown(std::move(pages)) {}
    std::vector<CBrowserPage> Pages() override { return Shown; }

private:
    std::vector<CBrowserPage> Shown;
};

inline void ShowBrowserPages(std::vector<CBrowserPage> pages) {
    // The factory keeps its own copy of the pages and builds a new source on each call, so it does
    // not depend on the caller's list.
    CBrowserWindowList::SetDesktopSources([pages] {
        CBrowserWindowList::CSources sources;
        sources.push_back(std::make_unique<CFixedPages>(pages));
        return sources;
    });
}

// Runs answer on the first modal dialog of type T that comes up (within five seconds; then
// whatever modal is up is rejected so that the test fails instead of hanging).
template <class T> void WhenModal(QObject* context, std::function<void(T&)> answer) {
    auto* timer = new QTimer(context);
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(timer, &QTimer::timeout, context, [timer, started, answer] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            // Stopped before answer runs: if the answer opens a further dialog, that dialog's
            // event loop would otherwise fire this timer again. deleteLater is used because the
            // timer is still emitting.
            timer->stop();
            timer->deleteLater();
            answer(*dialog);
        } else if (started->elapsed() > 5000) {
            timer->stop();
            timer->deleteLater();
            if (auto* any = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                any->reject();
        }
    });
    timer->start(10);
}

class CQuietShell : public CShell {
public:
    bool OpenAddress(const std::string&) override { return true; }
};

// A document saved into a temporary folder, with the main window around it, so that a test
// can read back what OK wrote to the collection file.
class CSheetFixture {
public:
    // path() has no slash at its end, and the store is given its folder with one.
    CSheetFixture() : Store(Folder.path().toStdString() + "/") {
        QStandardPaths::setTestModeEnabled(true);
        (void)Doc.OnOpenDocument();
    }

    CKeyword* Keyword(const std::string& name, CKeyword* parent = nullptr,
                      std::vector<std::string> synonyms = {}) {
        auto keyword = std::make_unique<CKeyword>();
        keyword->Name = name;
        keyword->Parent = parent;
        keyword->Synonyms = std::move(synonyms);
        return Doc.AddKeyword(std::move(keyword), true);
    }

    CHyperlink* Link(const std::string& name, CKeyword* keyword, const std::string& address,
                     int rating = 0) {
        auto link = std::make_unique<CHyperlink>();
        link->Name = name;
        link->Address = address;
        link->Rating = rating;
        link->Keyword = keyword;
        return Doc.AddHyperlink(std::move(link), true);
    }

    CMainFrame& Window() {
        if (!Frame) {
            Frame = std::make_unique<CMainFrame>(Doc, Profile, Shell);
            Frame->resize(1000, 700);
            Frame->show();
        }
        return *Frame;
    }

    void Select(CKeyword* keyword) {
        // The window is built first, so that it exists when the selection changes. A null keyword
        // makes the third argument true, which selects the root of the tree.
        Window();
        Doc.SetMode(nullptr, true, ' ', false);
        Doc.SelectKeyword(nullptr, keyword, keyword == nullptr, false, true);
    }

    // What the collection file holds now.
    [[nodiscard]] std::unique_ptr<CCollection> Saved() {
        // A separate recorder takes the messages of this load, so Prompts stays as the test left
        // it. The records are new objects: compare them with the document's by content, not by
        // pointer.
        auto saved = std::make_unique<CCollection>();
        CCollectionStore reader(Folder.path().toStdString() + "/");
        CRecordingPrompts quiet;
        (void)reader.Load(*saved, quiet);
        return saved;
    }
    [[nodiscard]] QByteArray FileBytes() const {
        QFile file(QString::fromStdString(Store.MainPath()));
        // An unreadable file and an empty one both give an empty array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The order of the members matters: Store needs the folder's path, Doc is built from Profile,
    // Prompts and Store, and Frame comes last so that the window is destroyed before the document
    // it shows.
    QTemporaryDir Folder;
    CCollectionStore Store;
    CMemoryProfile Profile;
    CRecordingPrompts Prompts;
    CQuietShell Shell;
    CQuorvantileDoc Doc{Profile, Prompts, &Store};
    std::unique_ptr<CMainFrame> Frame;
};

} // namespace qv::test
