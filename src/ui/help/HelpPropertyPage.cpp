/*
 * Stores a page's help context and caption; unless overridden, a help request goes to the router
 * with that context.
 */
#include "ui/help/HelpPropertyPage.h"

#include "ui/help/HelpRouter.h"

#include <utility>

namespace qv {

CHelpPropertyPage::CHelpPropertyPage(unsigned helpContext, QString caption, QWidget* parent)
    : QWidget(parent), Context(helpContext), Title(std::move(caption)) {}

void CHelpPropertyPage::OnHelpRequest() {
    CHelpRouter::Instance().ShowHelp(Context);
}

} // namespace qv
