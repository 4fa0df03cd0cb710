#pragma once

// What the exchange fuzz targets share: a document without a collection file, and answers
// for every question, so a run never waits for anyone.
#include "core/document/QuorvantileDoc.h"
#include "core/platform/ExchangePrompts.h"
#include "core/platform/MemoryProfile.h"
#include "core/platform/Prompts.h"

#include <algorithm>
#include <string>
#include <vector>

namespace qv::fuzz {

class CSilentPrompts : public CPrompts {
public:
    EAnswer ShowMessage(const CMessage&) override { return EAnswer::Ok; }
};

// Alternates between importing and skipping similar links, so both paths run; or imports
// every link when told to.
class CAlternatingAnswers : public CExchangePrompts {
public:
    explicit CAlternatingAnswers(bool importAll = false) : ImportAll(importAll) {}
    std::optional<CExistingLinkAnswer> AskImportExistingLink(const CHyperlink&,
                                                             const CHyperlinkList&, int) override {
        return CExistingLinkAnswer{ImportAll ? 0 : (Asked++) % 2, false};
    }
    std::optional<CExistingLinkAnswer> AskExportExistingLink(const CHyperlink&, const std::string&,
                                                             const std::string&, int) override {
        return CExistingLinkAnswer{ExportChoiceSkip, false};
    }

private:
    bool ImportAll;
    int Asked = 0;
};

struct CFuzzDocument {
    explicit CFuzzDocument(bool importAll = false) : Answers(importAll) {}
    CMemoryProfile Profile;
    CSilentPrompts Prompts;
    CQuorvantileDoc Doc{Profile, Prompts};
    CAlternatingAnswers Answers;
};

// Every link as "name|address", sorted: what a round trip must keep.
inline std::vector<std::string> Links(const CQuorvantileDoc& doc) {
    std::vector<std::string> links;
    for (const CHyperlink* link : doc.Hyperlinks()) {
        links.push_back(link->Name + "|" + link->Address);
    }
    std::sort(links.begin(), links.end());
    return links;
}

} // namespace qv::fuzz
