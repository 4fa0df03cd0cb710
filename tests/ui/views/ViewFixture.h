#pragma once

#include "RecordingPrompts.h"

#include "core/collection/Hyperlink.h"
#include "core/collection/Keyword.h"
#include "core/document/CollectionStore.h"
#include "core/document/QuorvantileDoc.h"
#include "core/platform/MemoryProfile.h"
#include "core/platform/Shell.h"
#include "ui/shell/MainFrame.h"

#include <QApplication>
#include <QStandardPaths>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qv::test {

// Records what the desktop was asked to open; fails on request. With Defer, the outcome of an
// opening waits in Pending until the test answers it, as the desktop's opener answers later.
class CFakeShell : public CShell {
public:
    bool OpenAddress(const std::string& address) override {
        Asked.push_back(address);
        return !Fail;
    }
    void OpenAddressThen(const std::string& address, std::function<void(bool)> done) override {
        if (!Defer) {
            done(OpenAddress(address));
            return;
        }
        Asked.push_back(address);
        Pending.push_back(std::move(done));
    }
    [[nodiscard]] std::string FailureReason() const override { return Fail ? Reason : ""; }
    // Answers the oldest waiting opening.
    void Answer(bool opened) {
        auto done = std::move(Pending.front());
        Pending.erase(Pending.begin());
        done(opened);
    }
    std::vector<std::string> Asked;
    std::vector<std::function<void(bool)>> Pending;
    bool Fail = false;
    bool Defer = false;
    std::string Reason; // what FailureReason says while Fail is set
};

// A document in memory with the real main window around it: the tab bar, the category pane
// and the link pane, wired as the program wires them.
class CWindowFixture {
public:
    CWindowFixture() { QStandardPaths::setTestModeEnabled(true); }
    // With a collection file in folder (ending in '/'): opened empty at once; the records the
    // helpers add are saved when the window is built, and every edit saves after that.
    explicit CWindowFixture(const std::string& folder)
        : Store(std::make_unique<CCollectionStore>(folder)) {
        QStandardPaths::setTestModeEnabled(true);
        (void)Doc.OnOpenDocument();
    }

    CKeyword* Keyword(const std::string& name, CKeyword* parent = nullptr, int grouping = 0,
                      std::vector<std::string> synonyms = {}) {
        auto keyword = std::make_unique<CKeyword>();
        keyword->Name = name;
        keyword->Parent = parent;
        keyword->Grouping = grouping;
        keyword->Synonyms = std::move(synonyms);
        return Doc.AddKeyword(std::move(keyword), false);
    }

    CHyperlink* Link(const std::string& name, CKeyword* keyword, int rating = 0,
                     const std::string& address = {}, const std::string& comment = {}) {
        auto link = std::make_unique<CHyperlink>();
        link->Name = name;
        link->Address = address.empty() ? "https://" + name + ".example/" : address;
        link->Description = comment;
        link->Rating = rating;
        link->Keyword = keyword;
        return Doc.AddHyperlink(std::move(link), false);
    }

    // Builds the window once the records are in place.
    CMainFrame& Window() {
        if (!Frame) {
            // What a start with an empty profile shows: the root of the tree.
            const CSelection& current = Doc.CurrentSelection();
            if (!current.Hierarchical && !current.Search && current.Letter == ' ') {
                Doc.SetMode(nullptr, true, ' ', false);
                Doc.SelectKeyword(nullptr, nullptr, true, false, false);
            }
            Doc.SaveCollection();
            Frame = std::make_unique<CMainFrame>(Doc, Profile, Shell);
            Frame->resize(1000, 700);
            Frame->show();
        }
        return *Frame;
    }

    CMemoryProfile Profile;
    CRecordingPrompts Prompts;
    CFakeShell Shell;
    std::unique_ptr<CCollectionStore> Store;
    CQuorvantileDoc Doc{Profile, Prompts, Store.get()};
    std::unique_ptr<CMainFrame> Frame;
};

} // namespace qv::test
