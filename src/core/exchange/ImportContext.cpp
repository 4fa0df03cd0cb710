/*
 * Drives an import run from the check of the source to the save of the collection. Import clears
 * the state and hands the destination category to a reader, which calls back with folders
 * (FindOrCreateCategory) and links (ImportLink or ImportRecord); FinishImport then reports and
 * saves. Those callbacks share the remembered answer, the count and the cancel flag, so Reset has
 * to run before the first link. A false from ImportLink or ImportRecord tells the reader to stop
 * reading.
 */
#include "core/exchange/ImportContext.h"

#include "core/document/QuorvantileDoc.h"
#include "core/exchange/ExchangeFormat.h"
#include "core/exchange/ExchangeTexts.h"
#include "core/exchange/ImportReader.h"
#include "core/platform/Prompts.h"
#include "core/platform/WorkProgress.h"

namespace qv {

CImportContext::CImportContext(CQuorvantileDoc& document, CExchangePrompts& questions)
    : Doc(document), Ask(questions) {}

// Progress is left as it is, so an object given to SetProgress before Import still serves the run.
void CImportContext::Reset() {
    Answer = ImportChoiceImport;
    ApplyToAll = false;
    LinksFound = false;
    Count = 0;
    Position = 0;
    Cancelled = false;
}

void CImportContext::Import(CImportReader& reader, const std::string& destination,
                            const std::string& source) {
    Reset();
    if (const std::string why = reader.Unavailable(source); !why.empty()) {
        (void)Prompts().ShowMessage({why, EButtons::Ok, EIcon::Warning, 0});
        // Leaving here also skips FinishImport, so nothing is saved.
        return;
    }
    CKeyword* root = FindOrCreateRoot(destination);
    Ask.SetBusy(true);
    // The size is not known yet: SetSourceSize calls Begin again once the reader has it.
    if (Progress != nullptr) {
        Progress->Begin(0);
    }
    const bool completed = reader.Read(root, source);
    if (Progress != nullptr) {
        Progress->End();
    }
    FinishImport(root, completed);
}

void CImportContext::Import(const CExchangeFormat& format, const std::string& destination,
                            const std::string& source) {
    const std::unique_ptr<CImportReader> reader = format.MakeReader(*this);
    Import(*reader, destination, source);
}

void CImportContext::SetSourceSize(std::uint64_t size) {
    Position = 0;
    if (Progress != nullptr) {
        Progress->Begin(size);
    }
}

// Once a Cancel is noted Advance is not asked again, so the result stays false until Reset.
// Without a progress object the answer is true.
bool CImportContext::ReportProgress() {
    if (Progress != nullptr && !Cancelled && !Progress->Advance(Count, Position)) {
        Cancelled = true;
    }
    return !Cancelled;
}

CPrompts& CImportContext::Prompts() const {
    return Doc.Prompts();
}

// Folders of the same name under one parent merge into one category, as the lookup comes first.
// The document takes over the new keyword; callers get a plain pointer.
CKeyword* CImportContext::FindOrCreateCategory(CKeyword* parent, const std::string& name,
                                               int grouping) {
    if (CKeyword* found = Doc.FindChildKeyword(parent, name)) {
        return found;
    }
    auto keyword = std::make_unique<CKeyword>();
    keyword->Name = name;
    keyword->Parent = parent;
    keyword->Grouping = grouping;
    return Doc.AddKeyword(std::move(keyword), false);
}

CKeyword* CImportContext::FindOrCreateRoot(const std::string& name) {
    return FindOrCreateCategory(nullptr, name, GroupingBottom);
}

void CImportContext::FindSimilarLinks(const std::string& name, const std::string& address,
                                      CHyperlinkList& out) const {
    Doc.FindSimilarLinks(name, address, out);
}

// A cancelled question leaves Answer and ApplyToAll untouched. Otherwise the choice is kept even
// without All, because it is passed into the next question.
EConfirm CImportContext::ConfirmImport(const CHyperlink& link, const CHyperlinkList& similar) {
    if (similar.IsEmpty()) {
        return EConfirm::Import;
    }
    if (!ApplyToAll) {
        Ask.SetBusy(false);
        const std::optional<CExistingLinkAnswer> answer =
            Ask.AskImportExistingLink(link, similar, Answer);
        Ask.SetBusy(true);
        if (!answer) {
            return EConfirm::Cancel;
        }
        Answer = answer->Choice;
        ApplyToAll = answer->All;
    }
    return Answer == ImportChoiceSkip ? EConfirm::Skip : EConfirm::Import;
}

bool CImportContext::ImportLink(CKeyword* category, std::string_view name, std::string_view address,
                                std::string_view comment) {
    auto link = std::make_unique<CHyperlink>();
    // A new record: InitImported stamps the creation date that setting each field would.
    link->Name = name;
    link->Address = address;
    link->Description = comment;
    link->InitImported();
    link->Keyword = category;
    return ImportRecord(std::move(link));
}

bool CImportContext::ImportRecord(std::unique_ptr<CHyperlink> link) {
    if (!ReportProgress()) {
        return false;
    }
    // Set before the decision, so a run whose three links are all skipped ends with LinksFound
    // true and Count 0, which gives ImportedNone and not NoLinksFound.
    LinksFound = true;
    EConfirm decision = EConfirm::Import;
    // With Import remembered for all links, the document is not searched for similar ones.
    if (ApplyToAll) {
        // The answer for every similar link is known: only whether there is one matters.
        if (Answer == ImportChoiceSkip && Doc.HasSimilarLinks(link->Name, link->Address)) {
            decision = EConfirm::Skip;
        }
    } else {
        CHyperlinkList similar;
        Doc.FindSimilarLinks(link->Name, link->Address, similar);
        decision = ConfirmImport(*link, similar);
    }
    switch (decision) {
    case EConfirm::Cancel:
        return false;
    case EConfirm::Skip:
        return true;
    case EConfirm::Import:
        break;
    }
    Doc.AddHyperlink(std::move(link), false);
    ++Count;
    return true;
}

std::string CImportContext::ResultText(bool completed, bool linksFound, int count) {
    if (!completed) {
        return texts::ImportAborted;
    }
    if (!linksFound) {
        return texts::NoLinksFound;
    }
    if (count == 0) {
        return texts::ImportedNone;
    }
    return texts::Format(count == 1 ? texts::ImportedOne : texts::ImportedMany, count);
}

void CImportContext::FinishImport(CKeyword* root, bool completed) {
    // A Cancel in the progress dialog is the user's choice to keep what came in so far: the
    // result says how much that was, not that something went wrong.
    completed = completed || Cancelled;
    Ask.SetBusy(false);
    Doc.ShowKeyword(root);
    // A Cancel before the first link would otherwise read as NoLinksFound; counted as found, it
    // gives ImportedNone. A Cancel in the similar-link question does not set Cancelled, so a
    // reader that then returns false ends in ImportAborted.
    const bool found = LinksFound || Cancelled;
    const bool success = completed && found;
    (void)Prompts().ShowMessage({ResultText(completed, found, Count), EButtons::Ok,
                                 success ? EIcon::Information : EIcon::Warning, 0});
    // The document reports a failed save itself and keeps the collection in memory.
    (void)Doc.SaveCollection();
}

} // namespace qv
