/*
 * Answers menu, toolbar and key commands by passing them on to the document, the help router or a
 * handler plugged in from outside. A caller first asks whether the id is handled, then whether it
 * is enabled, and only then runs it. Paste is the one command with two sources: the program's own
 * clipboard is tried first, and the desktop's clipboard serves only when the document has nothing
 * to paste.
 */
#include "ui/shell/DocumentCommands.h"

#include "core/collection/SearchSettings.h"
#include "core/document/QuorvantileDoc.h"
#include "ui/help/HelpRouter.h"
#include "ui/views/CommandIds.h"
#include "ui/views/LinkSheetFlow.h"
#include "ui/views/OutsideLinks.h"
#include "ui/views/SearchOptionsDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QWidget>

#include <algorithm>
#include <array>
#include <utility>

namespace qv {

namespace {

using namespace CommandId;

// Save and SaveAs are listed although they stay disabled: an id missing here would be offered to
// the next command target instead.
constexpr std::array Handled{Back,     Forward,       NewLink, NewCategory, Paste,  EmptyRecycleBin,
                             Settings, SearchOptions, Help,    ContextHelp, Import, Export,
                             Save,     SaveAs};

} // namespace

CDocumentCommands::CDocumentCommands(CQuorvantileDoc& document, QWidget& window)
    : Document(document), Window(window) {}

bool CDocumentCommands::CanPasteFromOutside() const {
    // Only while the program's own clipboard is empty: what was cut or copied here comes first.
    const CSelection& selection = Document.CurrentSelection();
    // A selection in the recycle bin, or one without a keyword, refuses outside addresses as well.
    if (Document.ClipboardKeyword() != nullptr || !Document.ClipboardHyperlinks().IsEmpty() ||
        selection.RecycleBin || selection.Keywords.IsEmpty()) {
        return false;
    }
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // The first test takes the pointer and stands before the dereference, so the clipboard is
    // parsed only after it has said yes.
    return MayHoldOutsideAddresses(data) && !ReadOutsideAddresses(*data).Addresses.empty();
}

void CDocumentCommands::PasteFromOutside() {
    // The clipboard is read again, because another program may have changed it since
    // CanPasteFromOutside looked.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr) {
        return;
    }
    const COutsideAddresses addresses = ReadOutsideAddresses(*data);
    // Without a chosen keyword nothing is filed.
    if (CKeyword* keyword = ChooseKeywordForNewLink(Document, &Window)) {
        FileOutsideAddresses(&Window, Document, *keyword, addresses);
    }
}

bool CDocumentCommands::HandlesCommand(int id) const {
    return std::find(Handled.begin(), Handled.end(), id) != Handled.end();
}

bool CDocumentCommands::IsCommandEnabled(int id) const {
    switch (id) {
    case Back:
        return Document.CanGoBack();
    case Forward:
        return Document.CanGoForward();
    case NewLink:
        return Document.CanNewLink();
    case NewCategory:
        return Document.CanNewKeyword();
    // The same two tests, in the same order, choose the branch in OnCommand, so the two places
    // have to change together.
    case Paste:
        return Document.CanPaste() || CanPasteFromOutside();
    case Save:
    case SaveAs:
        return false;
    // Settings, Import and Export count as enabled even while no handler is set; OnCommand then
    // does nothing.
    default:
        return true;
    }
}

void CDocumentCommands::OnCommand(int id) {
    switch (id) {
    case Back:
        Document.OnBack();
        break;
    case Forward:
        Document.OnForward();
        break;
    case NewLink:
        Document.OnNewLink();
        break;
    case NewCategory:
        Document.OnNewKeyword();
        break;
    case Paste:
        if (Document.CanPaste()) {
            Document.OnPaste();
        } else if (CanPasteFromOutside()) {
            PasteFromOutside();
        }
        break;
    case EmptyRecycleBin:
        Document.OnEmptyRecycleBin();
        break;
    case SearchOptions:
        OnSearchOptions();
        break;
    case Help:
        CHelpRouter::Instance().ShowHelp(0);
        break;
    case ContextHelp:
        OnContextHelp();
        break;
    case Settings:
        if (SettingsHandler) {
            SettingsHandler();
        }
        break;
    case Import:
        if (ImportHandler) {
            ImportHandler();
        }
        break;
    case Export:
        if (ExportHandler) {
            ExportHandler();
        }
        break;
    default:
        // Save and Save As: the collection is written after every change.
        break;
    }
}

// A second call for the same id replaces the handler, an empty function takes it away, and ids
// other than these three are ignored.
void CDocumentCommands::SetHandler(int id, std::function<void()> handler) {
    switch (id) {
    case Settings:
        SettingsHandler = std::move(handler);
        break;
    case Import:
        ImportHandler = std::move(handler);
        break;
    case Export:
        ExportHandler = std::move(handler);
        break;
    default:
        break;
    }
}

void CDocumentCommands::OnSearchOptions() {
    CSearchOptionsDialog dialog(Document.SearchSettings(), Document.Prompts(), &Window);
    // Leaving the dialog any other way keeps the document's search options as they were.
    if (dialog.exec() == QDialog::Accepted) {
        Document.ApplySearchOptions(dialog.Options());
    }
}

void CDocumentCommands::OnContextHelp() {
    // Menus and mouse captures of the window end before the help comes up.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
    if (QWidget* grabber = QWidget::mouseGrabber()) {
        grabber->releaseMouse();
    }
    auto& router = CHelpRouter::Instance();
    router.ShowHelp(router.MessageContext());
}

} // namespace qv
