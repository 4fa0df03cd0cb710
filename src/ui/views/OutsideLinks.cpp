/*
 * Turns data from other programs into links under a category. ReadOutsideAddresses gathers the
 * offered formats and has them sorted into accepted addresses and a count of refused ones.
 * FileOutsideAddresses files the result, a lone address through the New Link sheet and several
 * after one question. FileOutsideDrop joins the two with the choice of a category in between,
 * while MayHoldOutsideAddresses only checks whether reading is worth trying.
 */
#include "ui/views/OutsideLinks.h"

#include "core/collection/Hyperlink.h"
#include "core/collection/Keyword.h"
#include "core/document/QuorvantileDoc.h"
#include "core/platform/Clock.h"
#include "core/platform/Prompts.h"
#include "ui/views/LinkSheetFlow.h"
#include "ui/views/SelectCategoryDialog.h"

#include <QMimeData>
#include <QString>
#include <QUrl>

#include <algorithm>

#include <memory>

namespace qv {

namespace {

const QString MozUrl = QStringLiteral("text/x-moz-url");
// The same two lines, address and title, in UTF-8. Firefox offers it beside its own format,
// and on X11 it is the only one that keeps the title: Qt hands text/x-moz-url on as a URI list.
const QString NetscapeUrl = QStringLiteral("_NETSCAPE_URL");
const QString UriList = QStringLiteral("text/uri-list");

// Firefox writes its link format in UTF-16; other programs in UTF-8.
std::string DecodeMozUrl(const QByteArray& bytes) {
    // A zero byte gives UTF-16 away: "ab" is the bytes 61 00 62 00 there, while UTF-8 text has no
    // zero bytes. The length must be even because it is halved to count 16-bit units.
    if (bytes.size() >= 2 && bytes.size() % 2 == 0 && bytes.contains('\0')) {
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()),
                                  bytes.size() / 2)
            .toStdString();
    }
    return bytes.toStdString();
}

bool HasLinkFormat(const QMimeData& data) {
    return data.hasFormat(MozUrl) || data.hasFormat(NetscapeUrl);
}

std::string LinkFormat(const QMimeData& data) {
    if (data.hasFormat(MozUrl)) {
        return DecodeMozUrl(data.data(MozUrl));
    }
    return data.hasFormat(NetscapeUrl) ? DecodeMozUrl(data.data(NetscapeUrl)) : std::string();
}

void Tell(CQuorvantileDoc& document, const std::string& text, EIcon icon) {
    CMessage message;
    message.Text = text;
    message.Buttons = EButtons::Ok;
    message.Icon = icon;
    document.Prompts().ShowMessage(message);
}

// Files dragged from a file manager are the window's to import, not addresses.
bool OnlyLocalFiles(const QMimeData& data) {
    // The test for URLs is needed because all_of is true for an empty list, so plain text would
    // otherwise pass as files. A link format also rules files out, which keeps a local page
    // dragged as a link an address.
    if (!data.hasUrls() || HasLinkFormat(data)) {
        return false;
    }
    const QList<QUrl> urls = data.urls();
    return std::all_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
}

} // namespace

COutsideAddresses ReadOutsideAddresses(const QMimeData& data) {
    if (OnlyLocalFiles(data)) {
        return {};
    }
    // A format that is not offered arrives as an empty string.
    return ReadOutsideAddresses(LinkFormat(data), data.data(UriList).toStdString(),
                                data.hasText() ? data.text().toStdString() : "");
}

// Null gives false. True is only a hint: text that is no address passes here too, and reading it
// then decides.
bool MayHoldOutsideAddresses(const QMimeData* data) {
    return data != nullptr && !OnlyLocalFiles(*data) &&
           (HasLinkFormat(*data) || data->hasUrls() || data->hasText());
}

void FileOutsideAddresses(QWidget* parent, CQuorvantileDoc& document, CKeyword& keyword,
                          const COutsideAddresses& addresses) {
    const std::size_t count = addresses.Addresses.size();
    if (count == 0) {
        if (addresses.Refused > 0) {
            Tell(document,
                 "The address was not taken: opening it would run a script instead of showing "
                 "a page.",
                 EIcon::Warning);
        }
        return;
    }
    // A single address takes the sheet only if none was refused. With one accepted and two
    // refused, the question below is asked instead, so that the user also learns of the two left
    // out.
    if (count == 1 && addresses.Refused == 0) {
        const COutsideAddress& only = addresses.Addresses.front();
        (void)EnterNewLink(parent, document, keyword, QString::fromStdString(only.Address),
                           QString::fromStdString(only.Title));
        return;
    }
    // Many at once get one question, not a property sheet each.
    std::string question = "Do you want to add " + std::to_string(count) +
                           (count == 1 ? " link" : " links") + " to the category '" + keyword.Name +
                           "'?";
    if (addresses.Refused > 0) {
        question += "\n\n" + std::to_string(addresses.Refused) +
                    " addresses that would run a script are left out.";
    }
    CMessage message;
    message.Text = question;
    message.Buttons = EButtons::YesNo;
    message.Icon = EIcon::Question;
    if (document.Prompts().ShowMessage(message) != EAnswer::Yes) {
        return;
    }
    // Taken once, so that all links of the batch carry the same creation date.
    const Time now = Now();
    CHyperlink* first = nullptr;
    for (const COutsideAddress& address : addresses.Addresses) {
        auto link = std::make_unique<CHyperlink>();
        link->Name = address.Title.empty() ? address.Address : address.Title;
        link->Address = address.Address;
        link->Keyword = &keyword;
        link->CreationDate = now;
        // False here, unlike in EnterNewLink, as the collection is saved once after the loop. The
        // views are told once too, with the first link added.
        CHyperlink* added = document.AddHyperlink(std::move(link), false);
        if (first == nullptr) {
            first = added;
        }
    }
    document.SaveCollection();
    document.UpdateAllViews(nullptr, EHint::HyperlinkAdded, CHintObject{nullptr, first});
}

void FileOutsideDrop(QWidget* parent, CQuorvantileDoc& document, const CKeywordList& candidates,
                     const QMimeData& data) {
    // Read before asking for a category, so that a drop holding nothing of use opens no dialog.
    // Refused addresses alone still go on, because FileOutsideAddresses reports them.
    const COutsideAddresses addresses = ReadOutsideAddresses(data);
    if (addresses.Addresses.empty() && addresses.Refused == 0) {
        return;
    }
    if (CKeyword* keyword = CSelectCategoryDialog::Choose(document, candidates, parent)) {
        FileOutsideAddresses(parent, document, *keyword, addresses);
    }
}

} // namespace qv
