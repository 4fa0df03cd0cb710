#pragma once

#include <QDialog>
#include <QString>

#include <vector>

class QDialogButtonBox;
class QPushButton;
class QTabWidget;

namespace qv {

class CHelpPropertyPage;

// A tabbed sheet of CHelpPropertyPage with OK, Cancel and (when at least one page has a help
// topic) Help; there is no Apply, the pages take their values over only on OK.
class CHelpPropertySheet : public QDialog {
    Q_OBJECT
public:
    explicit CHelpPropertySheet(const QString& caption, QWidget* parent = nullptr);

    // The sheet takes the page over (Qt parent ownership).
    void AddPage(CHelpPropertyPage* page);
    void SetActivePage(int index);

    [[nodiscard]] CHelpPropertyPage* ActivePage() const;
    [[nodiscard]] int PageCount() const { return static_cast<int>(Pages.size()); }
    [[nodiscard]] CHelpPropertyPage* Page(int index) const { return Pages.at(index); }
    // Whether the sheet offers a Help button at all (some page has a topic).
    [[nodiscard]] bool HasHelpButton() const { return WithHelp; }
    // Whether the Help button is visible now: the shown page has a topic.
    [[nodiscard]] bool HelpButtonShown() const;

public Q_SLOTS:
    void OnHelp();
    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void OnCurrentChanged(int index);

    QTabWidget* Tabs;
    QDialogButtonBox* Buttons;
    QPushButton* HelpButton;
    std::vector<CHelpPropertyPage*> Pages;
    bool WithHelp = false;
    int Shown = -1;
};

} // namespace qv
