#include "services/ApiResult.h"

#include "core/i18n/Translator.h"
#include "core/json/JsonDoc.h"
#include "core/messages/LogText.h"
#include "platform/Log.h"

#include <QDebug>

#include <algorithm>
#include <limits>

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
    if (unreadable)
        return unreadableReplyText();
    return tr_(fallbackKey);
}

qsizetype pageBounds::mostFor(const Json &query)
{
    if (!query.isObject() || !query.contains(u"per_page"))
        return unasked;
    // Sent as its text form: "20" and 20 both ask twenty.
    bool ok = false;
    const qint64 asked = query.value(u"per_page").textForm().toLongLong(&ok);
    if (!ok || asked <= 0)
        return unasked;
    return qsizetype(std::min<qint64>(asked, std::numeric_limits<qsizetype>::max() - margin)) + margin;
}

QString unreadableReplyText()
{
    return tr_(QStringLiteral("The service answered something this program cannot read"));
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
    // A console line about a failure always says something: without a body,
    // what is known of the reply instead.
    if (bytes.isEmpty()) {
        if (offline())
            return statusText.isEmpty()
                ? QStringLiteral("the server could not be reached")
                : QStringLiteral("the server could not be reached (%1)").arg(statusText);
        return QStringLiteral("status %1%2, with no body")
            .arg(*status)
            .arg(statusText.isEmpty() ? QString() : u' ' + statusText);
    }
    // Only the head is decoded: the rest is never shown.
    const QString head = QString::fromUtf8(bytes.left(4 * shown));
    QString out = logExcerpt(QStringView(head).left(shown), shown);
    if (head.size() > shown || bytes.size() > 4 * shown)
        out += QStringLiteral("… (%1 bytes)").arg(bytes.size());
    return out;
}
