/*
 * Works out which links the current selection shows, in what order and under which header. The
 * constructor turns the selection into a Kind with its matching data, collects the rows from the
 * list that kind draws on, and then sorts them. Shows holds the membership rule for each kind and
 * can be asked again later, so the data it reads has to be set before the first row is offered.
 */
#include "core/document/ShownLinks.h"

#include "core/collection/DisplaySettings.h"
#include "core/document/NamePath.h"
#include "core/document/QuorvantileDoc.h"
#include "core/document/RecordOrder.h"

namespace qv {

CShownLinks::CShownLinks(CQuorvantileDoc& document) {
    const CSelection& selection = document.CurrentSelection();
    if (selection.Hierarchical && !selection.RecycleBin) {
        Keyword = document.GetSingleSelectedKeyword();
        // Without a single selected category Kind stays Nothing, which gives no rows and no
        // header.
        if (Keyword != nullptr) {
            Kind = EKind::Keyword;
            HeaderKind = EHeader::Name;
            Name = Keyword->Name;
        }
    } else if (selection.Hierarchical) {
        Kind = EKind::RecycleBin;
        // A null head means the Recycle Bin itself. Shows then accepts deleted links whose Keyword
        // is null as well, that is, those outside any deleted category.
        Keyword = selection.Keywords.GetHead();
        HeaderKind = Keyword != nullptr ? EHeader::Name : EHeader::RecycleBin;
        if (Keyword != nullptr) {
            Name = Keyword->Name;
        }
    } else if (selection.Search && selection.Names.empty()) {
        Kind = EKind::Search;
        HeaderKind = EHeader::SearchResults;
        Rules.emplace(selection.SearchText, document.SearchSettings());
    } else {
        // The alphabetical mode, and a search once a name has been chosen among its results.
        Kind = EKind::NamePath;
        Names = selection.Names;
        if (!Names.empty()) {
            // One name and one category give the header the category's own Name, which need not be
            // the text in Names. Otherwise the last name counts: the path "Work", "Mail" is headed
            // "Mail".
            const bool single = Names.size() == 1 && selection.Keywords.GetCount() == 1;
            HeaderKind = EHeader::Name;
            Name = single ? selection.Keywords.GetHead()->Name : Names.back();
        }
    }
    const auto offer = [this](CHyperlink* link) {
        if (Shows(*link)) {
            Rows.push_back(link);
        }
    };
    if (Kind == EKind::RecycleBin) {
        for (CHyperlink* link : document.DeletedHyperlinks()) {
            offer(link);
        }
    } else if (Kind == EKind::Search) {
        // FindHyperlinks applies the same condition as Shows does for a search, so a link asked
        // about later gets a consistent answer.
        Rows = Rules->FindHyperlinks(document);
    } else if (Kind != EKind::Nothing) {
        for (CHyperlink* link : document.Hyperlinks()) {
            offer(link);
        }
    }
    SortHyperlinks(Rows, document.DisplaySettings().SortOrder);
    // Category names are scanned only when no link was found. Rules is set for a search alone, so
    // the test of Kind has to come first.
    NothingFound = Kind == EKind::Search && Rows.empty() && !Rules->AnyNameMatches(document);
}

bool CShownLinks::Shows(const CHyperlink& link) const {
    switch (Kind) {
    case EKind::Keyword:
        return !link.InRecycleBin && link.Keyword == Keyword;
    case EKind::RecycleBin:
        return link.InRecycleBin && link.Keyword == Keyword;
    case EKind::Search:
        return !link.InRecycleBin && Rules->HyperlinkMatches(link);
    case EKind::NamePath: {
        if (link.InRecycleBin || link.Keyword == nullptr) {
            return false;
        }
        // One lookup both finds and reserves the entry; false is a placeholder until the path is
        // compared just below. The answer then holds for the life of this object.
        auto [entry, added] = PathMatches.try_emplace(link.Keyword, false);
        if (added) {
            entry->second = MatchesNamePath(*link.Keyword, Names);
        }
        return entry->second;
    }
    case EKind::Nothing:
        break;
    }
    return false;
}

} // namespace qv
