#include "core/messages/Detached.h"

#include "core/i18n/Translator.h"
#include "core/messages/MessageService.h"
#include "platform/Log.h"

#include <QCoro/QCoroTask>
#include <QDebug>

#include <exception>

namespace {

void report(const QString &what, const QString &why, TellUser tell)
{
    qCWarning(lcCore).noquote() << QStringLiteral("%1 failed: %2").arg(what, why);
    if (tell == TellUser::Yes)
        MessageService::instance()->showError(
            tr_(QStringLiteral("An unknown error occurred. Please try again.")));
}

QCoro::Task<> watch(QCoro::Task<> task, QString what, TellUser tell)
{
    try {
        co_await task;
    } catch (const std::exception &e) {
        report(what, QString::fromUtf8(e.what()), tell);
    } catch (...) {
        report(what, QStringLiteral("an unknown exception"), tell);
    }
}

} // namespace

void startDetached(QCoro::Task<> task, QString what, TellUser tell)
{
    // The one place a task is started and let go: its failures are caught
    // inside, so nothing is lost with it.
    auto watching = watch(std::move(task), std::move(what), tell);
    Q_UNUSED(watching);
}
