#pragma once

#include "core/help/HelpTopic.h"
#include "ui/help/HelpDialog.h"

class QListWidget;
class QPushButton;

namespace qv {

// "The topic is not unique. Please select the desired topic:": the topics a name leads to,
// each shown with its path from the top of the contents, sorted by that path.
class CSelectTopicDialog : public CHelpDialog {
    Q_OBJECT
public:
    CSelectTopicDialog(const CHelpTopicRefs& topics, QWidget* parent = nullptr);

    [[nodiscard]] const CHelpTopic* ChosenTopic() const { return Chosen; }
    [[nodiscard]] QListWidget* List() const { return Rows; }

public Q_SLOTS:
    void accept() override;

private:
    QListWidget* Rows;
    QPushButton* Ok;
    const CHelpTopic* Chosen = nullptr;
};

} // namespace qv
