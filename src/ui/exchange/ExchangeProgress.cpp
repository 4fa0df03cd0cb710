/*
 * Two clocks drive this: Started decides when the dialog may appear, and LastUpdate limits how
 * often it is brought up to date. Update handles pending events while the work is still on the
 * stack, so a click on Cancel sets the flag there, and the return value of Advance then tells the
 * work to stop. End closes the dialog and gives the cursor back; the destructor calls it too, so a
 * run left early is tidied up.
 */
#include "ui/exchange/ExchangeProgress.h"

#include "ui/exchange/QtExchangePrompts.h"

#include <QCoreApplication>

namespace qv {

namespace {

// The dialog and the windows under it are brought up to date this often, so the work itself
// spends its time working.
constexpr int UpdateEveryMs = 50;

} // namespace

CExchangeProgress::CExchangeProgress(QWidget* parent, CQtExchangePrompts& prompts, QString title,
                                     QString verb)
    : Parent(parent), Prompts(prompts), Title(std::move(title)), Verb(std::move(verb)) {}

CExchangeProgress::~CExchangeProgress() {
    End();
}

void CExchangeProgress::Begin(std::uint64_t total) {
    // A second Begin keeps the first start time, so the delay is measured over the whole run.
    if (!Started.isValid()) {
        Started.start();
    }
    Total = total;
    if (Shown != nullptr) {
        Shown->setMaximum(Total == 0 ? 0 : BarSteps);
    }
}

bool CExchangeProgress::Advance(int links, std::uint64_t done) {
    if (!Started.isValid()) {
        Started.start();
    }
    if (Shown == nullptr) {
        if (Started.elapsed() < DelayMs) {
            return true;
        }
        Show();
    }
    if (LastUpdate.elapsed() >= UpdateEveryMs) {
        Update(links, done);
    }
    return !Cancelled;
}

void CExchangeProgress::Show() {
    auto* dialog = new QProgressDialog(Parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(QStringLiteral("progress"));
    dialog->setWindowTitle(Title);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setMinimumDuration(0);
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    dialog->setMinimumWidth(360);
    dialog->setRange(0, Total == 0 ? 0 : BarSteps);
    QObject::connect(dialog, &QProgressDialog::canceled, dialog, [this] { Cancelled = true; });
    Shown = dialog;
    Prompts.SetProgressShown(true);
    dialog->show();
    LastUpdate.start();
    Update(0, 0);
}

void CExchangeProgress::Update(int links, std::uint64_t done) {
    if (Total != 0) {
        // Scaled so that large byte counts fit the bar's int: 1000 of 4000 gives 1000 * 1000 /
        // 4000 = 250. A done above Total stops at BarSteps. With Total at 0 the division is
        // skipped and the range 0 to 0 shows a busy bar.
        const std::uint64_t step = std::min<std::uint64_t>(done, Total) * BarSteps / Total;
        Shown->setValue(static_cast<int>(step));
    }
    Shown->setLabelText(QStringLiteral("%1 links %2 so far").arg(links).arg(Verb));
    // The windows repaint and the Cancel button answers; every other window is blocked by the
    // dialog's modality.
    QCoreApplication::processEvents(QEventLoop::AllEvents, UpdateEveryMs / 2);
    // Restarted after the events, so the time they took does not count toward the next interval.
    LastUpdate.start();
}

void CExchangeProgress::End() {
    if (Shown != nullptr) {
        Shown->close();
        Shown = nullptr;
        Prompts.SetProgressShown(false);
    }
}

} // namespace qv
