// What the program reads from the data another program drops or puts on the clipboard, in the
// shapes the browsers and file managers hand it over as Qt shows them.

#include "ui/views/OutsideLinks.h"

#include <QMimeData>
#include <QtTest>

using namespace qv;

namespace {

using FormatData = QList<QPair<QString, QByteArray>>;

QByteArray Utf16(const QString& text) {
    return {reinterpret_cast<const char*>(text.utf16()), static_cast<qsizetype>(text.size() * 2)};
}

} // namespace

class OutsideLinksTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsAddressesAndTitles_data() {
        QTest::addColumn<FormatData>("formats");
        QTest::addColumn<QStringList>("read"); // address, then title, for each address
        QTest::addColumn<bool>("mayHold");
        const QByteArray street = "https://de.wikipedia.org/wiki/Stra%C3%9Fe";
        const QString title = QString::fromUtf8("Straße – Wikipedia");
        // Qt on X11 turns Firefox's own format into a URI list; the title stays in the older
        // Netscape format.
        QTest::newRow("Firefox on X11")
            << FormatData{{"text/uri-list", street + "\r\n"},
                          {"_NETSCAPE_URL", street + "\n" + title.toUtf8()},
                          {"text/x-moz-url-desc", Utf16(title)},
                          {"text/plain", street}}
            << QStringList{QString::fromUtf8(street), title} << true;
        QTest::newRow("Firefox's own format, UTF-16")
            << FormatData{{"text/x-moz-url", Utf16("https://a.example/\nA page")},
                          {"text/uri-list", "https://a.example/\r\n"}}
            << QStringList{"https://a.example/", "A page"} << true;
        QTest::newRow("URI list only")
            << FormatData{{"text/uri-list", "https://a.example/\r\n# note\r\nhttps://b.example/"}}
            << QStringList{"https://a.example/", "", "https://b.example/", ""} << true;
        QTest::newRow("one address as text") << FormatData{{"text/plain", "  www.example.org  "}}
                                             << QStringList{"http://www.example.org", ""} << true;
        QTest::newRow("files from a file manager")
            << FormatData{{"text/uri-list", "file:///tmp/bookmarks.html\r\n"}} << QStringList{}
            << false;
        QTest::newRow("text that is no address")
            << FormatData{{"text/plain", "a shopping list"}} << QStringList{} << true;
    }

    void readsAddressesAndTitles() {
        QFETCH(FormatData, formats);
        QFETCH(QStringList, read);
        QFETCH(bool, mayHold);
        QMimeData data;
        for (const auto& [format, bytes] : formats)
            data.setData(format, bytes);
        QStringList got;
        for (const COutsideAddress& address : ReadOutsideAddresses(data).Addresses)
            got << QString::fromStdString(address.Address) << QString::fromStdString(address.Title);
        QCOMPARE(got, read);
        QCOMPARE(MayHoldOutsideAddresses(&data), mayHold);
    }
};

QTEST_MAIN(OutsideLinksTest)
#include "OutsideLinksTest.moc"
