#pragma once

#include <QPlainTextEdit>

namespace qv {

// The comment field of the link sheet: several lines that scroll, but Enter and Tab act on the
// dialog (its default button, the next field) instead of being typed. Line breaks a comment
// already holds are kept.
class CDescriptionEditField : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CDescriptionEditField(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace qv
