/*
 * Builds export download addresses and decides which addresses may receive the session's token.
 */
#include "controllers/workflow/ExportUrl.h"

namespace ExportUrl {

QString build(const QUrl &serviceBase, const QString &path, const QueryMap &query)
{
    QString out = QStringLiteral("https://") + serviceBase.host();
    // A port is kept only from an https base, so a plain http port never ends up in the https
    // address.
    if (serviceBase.port() > 0 && serviceBase.port() != 443 && serviceBase.scheme() == u"https")
        out += u':' + QString::number(serviceBase.port());
    out += path;
    const QString q = query.encoded();
    if (!q.isEmpty())
        out += u'?' + q;
    return out;
}

bool carriesToken(const QUrl &url, const QUrl &serviceBase)
{
    if (url.scheme() != u"https" || url.host().isEmpty())
        return false;
    if (url.host().compare(serviceBase.host(), Qt::CaseInsensitive) != 0)
        return false;
    // A missing port counts as 443, so an address that spells out 443 equals one that does not.
    return url.port(443) == serviceBase.port(443);
}

} // namespace ExportUrl
