/*
 * Packs links' addresses into mime data twice, as a URL list and as newline-separated text,
 * leaving links without an address out of both and addresses that Qt finds invalid out of the URL
 * list.
 */
#include "ui/views/LinkMimeData.h"

#include <QMimeData>
#include <QStringList>
#include <QUrl>

namespace qv {

std::unique_ptr<QMimeData> MakeLinkMimeData(const CHyperlinkList& links) {
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    QStringList lines;
    for (const CHyperlink* link : links) {
        if (link->Address.empty()) {
            continue;
        }
        const QString address = QString::fromStdString(link->Address);
        lines << address;
        if (const QUrl url(address); url.isValid()) {
            urls << url;
        }
    }
    data->setUrls(urls);
    data->setText(lines.join(QLatin1Char('\n')));
    return data;
}

} // namespace qv
