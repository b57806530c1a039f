/*
 * Passes each request to open a conversation to one hook shared by the whole process; until
 * install has set it, requests are logged and dropped.
 */
#include "widgets/ChatWidgetOpener.h"
#include "platform/Log.h"

#include <QDebug>

namespace {
ChatWidgetOpener::Hook &hook()
{
    // Built on first use, so install does not depend on the order in which other statics are
    // initialised.
    static ChatWidgetOpener::Hook h;
    return h;
}
} // namespace

void ChatWidgetOpener::install(Hook h)
{
    hook() = std::move(h);
}

bool ChatWidgetOpener::installed()
{
    return bool(hook());
}

void ChatWidgetOpener::open(const QVariant &record, double id, const QString &type) const
{
    openCountedAs(record, id, type, id);
}

void ChatWidgetOpener::openCountedAs(
    const QVariant &record, double id, const QString &type, double viewId) const
{
    if (!hook()) {
        qCWarning(lcViews).noquote() << QStringLiteral(
            "chat: no chat to open the conversation about %1 %2 in")
                                            .arg(type, QString::number(qint64(id)));
        return;
    }
    hook()(this, record, id, type, viewId);
}

#include "moc_ChatWidgetOpener.cpp"
