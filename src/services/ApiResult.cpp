#include "services/ApiResult.h"

#include "core/i18n/Translator.h"
#include "core/json/JsonDoc.h"
#include "core/messages/LogText.h"
#include "platform/Log.h"

#include <QDebug>

ApiRefusal ApiRefusal::of(const ApiReply &reply)
{
    ApiRefusal out;
    out.status = reply.status;
    out.statusText = reply.statusText;
    out.message = reply.serverMessage();
    out.refused = reply.refused;
    out.bytes = reply.bytes;
    out.doc = reply.doc;
    return out;
}

JsonIn ApiRefusal::json() const
{
    return doc ? doc->root() : JsonIn();
}

QString ApiRefusal::errorMessage(const QString &fallbackKey) const
{
    if (message)
        return *message;
    return tr_(fallbackKey);
}

ApiRefusal unreadableReply(const ApiReply &reply, const QString &endpoint, const QString &why)
{
    qCWarning(lcServices).noquote()
        << QStringLiteral("The reply of %1 cannot be read: %2").arg(logText(endpoint), why);
    ApiRefusal out;
    out.status = reply.status;
    out.statusText = why;
    out.unreadable = true;
    out.bytes = reply.bytes;
    out.doc = reply.doc;
    return out;
}

QString ApiRefusal::bodyExcerpt() const
{
    constexpr qsizetype shown = 200;
    // Only the head is decoded: the rest is never shown.
    const QString head = QString::fromUtf8(bytes.left(4 * shown));
    QString out = logExcerpt(QStringView(head).left(shown), shown);
    if (head.size() > shown || bytes.size() > 4 * shown)
        out += QStringLiteral("… (%1 bytes)").arg(bytes.size());
    return out;
}
