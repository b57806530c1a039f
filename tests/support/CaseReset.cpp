#include "support/CaseReset.h"

#include "core/messages/MessageService.h"
#include "core/messages/Navigation.h"

void CaseReset::OnTestEnd(const testing::TestInfo &)
{
    // The case's own service (a fixture's) is gone by now; what is left is
    // the process's, which goes back to holding nothing and steps aside, so
    // that the next case's fixture may again make the one its code reaches.
    MessageService::instance()->reset();
    MessageService::setInstance(nullptr);
    Navigation::install({});
}
