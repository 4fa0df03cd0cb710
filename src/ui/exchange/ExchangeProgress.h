#pragma once

#include "core/platform/WorkProgress.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>
#include <QString>

namespace qv {

class CQtExchangePrompts;

// The progress of a long import or export: nothing for work that is over in about half a
// second; after that a progress dialog with the links handled so far, a bar over the bytes
// (or links) and Cancel, while the windows keep repainting.
class CExchangeProgress : public CWorkProgress {
public:
    // verb is "imported" or "exported", as the dialog's line says.
    CExchangeProgress(QWidget* parent, CQtExchangePrompts& prompts, QString title, QString verb);
    ~CExchangeProgress() override;

    void Begin(std::uint64_t total) override;
    [[nodiscard]] bool Advance(int links, std::uint64_t done) override;
    void End() override;

    // How long the work may run before the dialog shows (tests shorten it).
    void SetDelay(int milliseconds) { DelayMs = milliseconds; }
    [[nodiscard]] QProgressDialog* Dialog() const { return Shown; }

    static constexpr int BarSteps = 1000;

private:
    void Show();
    void Update(int links, std::uint64_t done);

    QPointer<QWidget> Parent;
    CQtExchangePrompts& Prompts;
    QString Title;
    QString Verb;
    QElapsedTimer Started;
    QElapsedTimer LastUpdate;
    QPointer<QProgressDialog> Shown;
    std::uint64_t Total = 0;
    int DelayMs = 500;
    bool Cancelled = false;
};

} // namespace qv
