#include "support/CaseReset.h"

#include "core/messages/MessageService.h"
#include "core/messages/Navigation.h"

void CaseReset::OnTestEnd(const testing::TestInfo &)
{
    MessageService::instance()->reset();
    Navigation::install({});
}
