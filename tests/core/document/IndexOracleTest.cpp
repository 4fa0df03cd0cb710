/*
 * Applies random edits to a document and, after each one, checks that its look-ups return the same
 * records in the same order as linear scans of the live lists. Step makes one random change,
 * CheckInvariants examines the result, and Compare then puts random queries to both sides. One
 * generator, seeded by the test parameter, feeds the edits and the queries alike, so an added,
 * removed or reordered draw changes the rest of that seed's run.
 */
#include "DocumentFixture.h"

#include "core/collection/AddressPattern.h"
#include "core/collection/TextCompare.h"

#include <algorithm>
#include <random>

namespace qv {
namespace {

// The look-ups as plainly defined: one scan of the live lists.
std::vector<CHyperlink*> PlainSimilarLinks(CQuorvantileDoc& doc, const std::string& name,
                                           const std::string& address) {
    // The links are collected in list order and compared as a sequence, so the order of the
    // document's answer is tested along with its contents.
    const CAddressPattern pattern(address);
    std::vector<CHyperlink*> found;
    for (CHyperlink* link : doc.Hyperlinks()) {
        if (EqualsNoCase(link->Name, name) || pattern.IsSimilar(link->Address)) {
            found.push_back(link);
        }
    }
    return found;
}

// Among siblings whose names differ only in case, the first in list order wins. A null parent
// stands for the top level.
CKeyword* PlainChildKeyword(CQuorvantileDoc& doc, const CKeyword* parent, const std::string& name) {
    for (CKeyword* keyword : doc.Keywords()) {
        if (keyword->Parent == parent && EqualsNoCase(keyword->Name, name)) {
            return keyword;
        }
    }
    return nullptr;
}

std::vector<CKeyword*> PlainByNamePath(CQuorvantileDoc& doc,
                                       const std::vector<std::string>& names) {
    std::vector<CKeyword*> found;
    // Needed before names.front() below, which requires at least one name.
    if (names.empty()) {
        return found;
    }
    for (CKeyword* keyword : doc.Keywords()) {
        // The category must itself bear one of the names, or have the first one as a synonym. For
        // the path news, tools a category x with the synonym news passes, but with the synonym
        // tools it does not. The comparison is exact here, unlike in the other two scans.
        const bool named = std::find(names.begin(), names.end(), keyword->Name) != names.end() ||
                           std::find(keyword->Synonyms.begin(), keyword->Synonyms.end(),
                                     names.front()) != keyword->Synonyms.end();
        if (named && CQuorvantileDoc::MatchesNamePath(*keyword, names)) {
            found.push_back(keyword);
        }
    }
    return found;
}

// Random records from small pools, so that names and addresses meet often, in every case and
// with the variations the similarity rule ignores.
class CRandomCollection {
public:
    explicit CRandomCollection(unsigned seed) : Random(seed) {}

    std::string Name() {
        return Pick({"tools", "Tools", "TOOLS", "news", "News", "äpfel", "Äpfel", "x"});
    }
    std::string Address() {
        return Pick({"", "http://", "HTTP://"}) +
               Pick({"example.org", "Example.ORG", "other.example", "ä.example"}) +
               Pick({"", "/", "//", " ", "/x", "/X"});
    }
    std::size_t Below(std::size_t bound) {
        // The distribution includes both ends, hence bound - 1, which would wrap around for a
        // bound of 0.
        return bound == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, bound - 1)(Random);
    }
    template <class List>
    auto Any(const List& list) -> std::remove_cvref_t<decltype(*list.begin())> {
        // Null tells the callers that there is nothing to pick. No random number is drawn in that
        // case.
        if (list.IsEmpty()) {
            return nullptr;
        }
        auto it = list.begin();
        std::advance(it, static_cast<std::ptrdiff_t>(Below(list.GetCount())));
        return *it;
    }

private:
    std::string Pick(std::initializer_list<const char*> choices) {
        return *(choices.begin() + Below(choices.size()));
    }
    std::mt19937 Random;
};

class IndexOracleTest : public DocumentTest, public ::testing::WithParamInterface<unsigned> {
protected:
    void Step(CRandomCollection& r) {
        // Of the twelve equally likely values two add a category and three add a link, so that the
        // other steps have records to work on.
        switch (r.Below(12)) {
        case 0:
        case 1: {
            auto keyword = std::make_unique<CKeyword>();
            keyword->Name = r.Name();
            // One draw in three asks for a top-level category. While the document has no live
            // category, Any returns null and the new one goes to the top level too.
            keyword->Parent = r.Below(3) == 0 ? nullptr : r.Any(Doc.Keywords());
            if (r.Below(4) == 0) {
                keyword->Synonyms = {r.Name()};
            }
            Doc.AddKeyword(std::move(keyword), false);
            break;
        }
        case 2:
        case 3:
        case 4: {
            auto link = std::make_unique<CHyperlink>();
            link->Name = r.Name();
            link->Address = r.Address();
            link->Keyword = r.Any(Doc.Keywords());
            Doc.AddHyperlink(std::move(link), false);
            break;
        }
        case 5:
            if (CHyperlink* link = r.Any(Doc.Hyperlinks())) {
                link->SetName(r.Name(), false);
                link->SetAddress(r.Address(), false);
                Doc.HyperlinkChanged(link);
            }
            break;
        case 6:
            if (CKeyword* keyword = r.Any(Doc.Keywords())) {
                Doc.RenameKeyword(keyword, r.Name());
            }
            break;
        case 7:
            if (CKeyword* keyword = r.Any(Doc.Keywords())) {
                CKeyword* parent = r.Any(Doc.Keywords());
                // Moving a category under itself or one of its descendants would close the chain
                // of parents into a loop.
                if (parent != keyword && (parent == nullptr || !parent->IsDescendantOf(keyword))) {
                    Doc.SetKeywordParent(keyword, parent);
                }
            }
            break;
        case 8:
            if (CHyperlink* link =
                    r.Below(2) == 0 ? r.Any(Doc.Hyperlinks()) : r.Any(Doc.DeletedHyperlinks())) {
                Doc.DeleteHyperlink(link, false);
            }
            break;
        case 9:
            if (CKeyword* keyword = r.Any(Doc.Keywords())) {
                if (r.Below(2) == 0) {
                    Doc.TransferKeywordToRecycleBin(keyword, false);
                } else {
                    Doc.DeleteKeyword(keyword, false);
                }
            }
            break;
        case 10:
            // A deleted link is restored by itself only while the Recycle Bin holds no category.
            if (CKeyword* keyword = r.Any(Doc.DeletedKeywords())) {
                Doc.RestoreKeywordContents(keyword, false);
                Doc.RestoreKeyword(keyword, false);
            } else if (CHyperlink* link = r.Any(Doc.DeletedHyperlinks())) {
                Doc.RestoreHyperlink(link, false);
            }
            break;
        default:
            // Moves the clock on by 0 to 19 days, so the ages of deleted records add up over
            // several such steps.
            Clock.Advance(static_cast<Time>(r.Below(20)) * 86400);
            if (r.Below(4) == 0) {
                Doc.EmptyRecycleBin();
            } else {
                Doc.PurgeExpired(false);
            }
            break;
        }
    }

    void Compare(CRandomCollection& r) {
        for (int query = 0; query < 4; ++query) {
            const std::string name = r.Name();
            const std::string address = r.Address();
            CHyperlinkList similar;
            Doc.FindSimilarLinks(name, address, similar);
            ASSERT_EQ(Records(similar), PlainSimilarLinks(Doc, name, address))
                << name << " / " << address;
            // The list was compared with the plain scan just above, so this ties the yes-or-no
            // answer to the scan as well.
            ASSERT_EQ(Doc.HasSimilarLinks(name, address), !similar.IsEmpty())
                << name << " / " << address;

            const CKeyword* parent = r.Below(3) == 0 ? nullptr : r.Any(Doc.Keywords());
            ASSERT_EQ(Doc.FindChildKeyword(parent, name), PlainChildKeyword(Doc, parent, name))
                << name;

            std::vector<std::string> path{name};
            if (r.Below(2) == 0) {
                path.push_back(r.Name());
            }
            CKeywordList byPath;
            Doc.FindKeywordsByNamePath(path, byPath);
            ASSERT_EQ(Records(byPath), PlainByNamePath(Doc, path));
        }
    }
};

TEST_P(IndexOracleTest, IndexedLookUpsAgreeWithThePlainScanAfterEveryStep) {
    CRandomCollection r(GetParam());
    for (int step = 0; step < 400; ++step) {
        Step(r);
        ASSERT_THAT(CheckInvariants(Doc), ::testing::IsEmpty()) << "after step " << step;
        Compare(r);
        // An ASSERT that fails inside Compare leaves only Compare. Without this check the loop
        // would carry on with the next step after a mismatch.
        if (HasFatalFailure()) {
            FAIL() << "after step " << step;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, IndexOracleTest, ::testing::Values(1U, 2U, 3U, 4U, 5U));

} // namespace
} // namespace qv
