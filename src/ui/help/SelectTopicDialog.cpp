/*
 * Fills a list with the topics offered and keeps the one the user picks. The constructor turns
 * each topic into a row holding its title path and a borrowed pointer, so the topics must live as
 * long as the dialog and its result are used. The OK button and a double click both end in accept,
 * which stores the choice before passing on to the base class.
 */
#include "ui/help/SelectTopicDialog.h"

#include "core/collection/TextCompare.h"
#include "core/help/HelpTexts.h"
#include "ui/help/TopicPathDelegate.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace qv {

namespace {

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Sorted as the topics are everywhere else: by the user's collation, case ignored.
class CTopicItem : public QListWidgetItem {
public:
    using QListWidgetItem::QListWidgetItem;
    bool operator<(const QListWidgetItem& other) const override {
        return CompareCollate(text().toStdString(), other.text().toStdString()) < 0;
    }
};

// The titles from the top of the contents down to the topic.
QStringList PathTitles(const CHelpTopic& topic) {
    QStringList titles;
    // Climbs to the topic without a parent and prepends each title, so the top comes first: topic
    // C under B under A gives A, B, C.
    for (const CHelpTopic* walk = &topic; walk != nullptr; walk = walk->Parent) {
        titles.prepend(Q(walk->DisplayTitle()));
    }
    return titles;
}

} // namespace

CSelectTopicDialog::CSelectTopicDialog(const CHelpTopicRefs& topics, QWidget* parent)
    : CHelpDialog(0, parent), Rows(new QListWidget(this)) {
    setWindowTitle(Q(help::MessageTitle));
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    auto* text = new QLabel(Q(help::TopicNotUniqueText), this);
    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addWidget(text, 1);

    Rows->setObjectName(QStringLiteral("TopicList"));
    Rows->setItemDelegate(new CTopicPathDelegate(Rows));
    // Sorting is on before the rows go in, so addItem puts each one at its place by CTopicItem's
    // comparison; the text must be set by then.
    Rows->setSortingEnabled(true);
    for (const CHelpTopic* topic : topics) {
        // The titles one after the other are the row's sort key; the delegate draws them.
        const QStringList titles = PathTitles(*topic);
        auto* item = new CTopicItem(titles.join(QString()));
        item->setData(CTopicPathDelegate::TitlesRole, titles);
        // Stored as a const void pointer, the very type accept asks for when it reads the row
        // back.
        item->setData(Qt::UserRole, QVariant::fromValue(static_cast<const void*>(topic)));
        Rows->addItem(item);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Ok = buttons->button(QDialogButtonBox::Ok);
    Ok->setEnabled(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &CSelectTopicDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CSelectTopicDialog::reject);
    connect(Rows, &QListWidget::itemSelectionChanged, this,
            [this] { Ok->setEnabled(!Rows->selectedItems().isEmpty()); });
    connect(Rows, &QListWidget::itemDoubleClicked, this, &CSelectTopicDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Rows);
    layout->addWidget(buttons);
    resize(420, 260);
}

void CSelectTopicDialog::accept() {
    const QList<QListWidgetItem*> selected = Rows->selectedItems();
    // Without a selected row the dialog stays open and Chosen keeps its value, which is null until
    // a choice succeeds.
    if (selected.isEmpty()) {
        return;
    }
    Chosen =
        static_cast<const CHelpTopic*>(selected.front()->data(Qt::UserRole).value<const void*>());
    CHelpDialog::accept();
}

} // namespace qv
