/*
 * Writes one link's dates and call count into read-only labels when the page is built. The labels
 * copy the values as text, so a link that changes while the page is open does not change them. The
 * getters read the labels back and so return exactly what the user sees. Each label has the page
 * as its Qt parent, which deletes it.
 */
#include "ui/views/HyperlinkStatisticsPage.h"

#include "core/collection/Hyperlink.h"
#include "core/collection/LinkDates.h"
#include "core/collection/StringTable.h"
#include "ui/hyperview/UiText.h"
#include "ui/views/SheetHelp.h"

#include <QFormLayout>
#include <QLabel>

namespace qv {

namespace {

// Zero and negative times count as not set and give "-"; a positive time becomes the local date
// and time in the locale's own form.
QString TimeText(Time time) {
    return time > 0 ? QString::fromStdString(FormatLocalTime(time, "%x, %X")) : QStringLiteral("-");
}

QLabel* Value(const QString& text, const char* name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

CHyperlinkStatisticsPage::CHyperlinkStatisticsPage(const CHyperlink& link, QWidget* parent)
    : CHelpPropertyPage(LinkSheetHelp, QStringLiteral("Statistics"), parent) {
    // An imported link has the import date in CreationDate, so just the caption changes, not the
    // field that is read.
    Creation = new QLabel(
        UiText(link.Imported ? ids::ImportDate : ids::CreationDate) + QLatin1Char(':'), this);
    CreationTime = Value(TimeText(link.CreationDate), "creation", this);
    ModificationTime = Value(TimeText(link.ModificationDate), "modification", this);
    LastCallTime = Value(TimeText(link.LastCalledDate), "lastCall", this);
    Calls = Value(QString::number(link.NumberOfCalls), "calls", this);
    auto* layout = new QFormLayout(this);
    layout->addRow(Creation, CreationTime);
    layout->addRow(QStringLiteral("Modification date:"), ModificationTime);
    layout->addRow(QStringLiteral("Date of last call:"), LastCallTime);
    layout->addRow(QStringLiteral("Number of calls:"), Calls);
}

QString CHyperlinkStatisticsPage::CreationLabel() const {
    return Creation->text();
}
QString CHyperlinkStatisticsPage::CreationValue() const {
    return CreationTime->text();
}
QString CHyperlinkStatisticsPage::ModificationValue() const {
    return ModificationTime->text();
}
QString CHyperlinkStatisticsPage::LastCallValue() const {
    return LastCallTime->text();
}
QString CHyperlinkStatisticsPage::CallsValue() const {
    return Calls->text();
}

} // namespace qv
