#include "support/CaseReset.h"

#include "core/i18n/Translator.h"
#include "core/messages/MessageService.h"
#include "core/messages/Navigation.h"
#include "platform/ProgramServices.h"
#include "services/LanguageService.h"

void CaseReset::OnTestEnd(const testing::TestInfo &)
{
    // The case's own service (a fixture's) is gone by now; what is left is
    // the process's, which goes back to holding nothing and steps aside, so
    // that the next case's fixture may again make the one its code reaches.
    MessageService::instance()->reset();
    MessageService::setInstance(nullptr);
    Navigation::install({});
}

std::shared_ptr<ProgramServices> harnessServices()
{
    auto set = std::make_shared<ProgramServices>();
    set->putInstances<MessageService, LanguageService, Translator>();
    return set;
}
