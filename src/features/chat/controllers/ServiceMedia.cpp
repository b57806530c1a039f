/*
 * Decides whether a media address belongs to the service by parsing it strictly and comparing its
 * scheme, host and port with the configured base URL, or with the default one when none is set.
 */
#include "features/chat/controllers/ServiceMedia.h"

#include "services/BaseService.h"

#include <QUrl>

namespace servicemedia {

bool allowed(const QString &address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme != u"http" && scheme != u"https")
        return false;
    const BaseService::Environment &e = BaseService::environment();
    const QUrl service = e.baseUrl.isEmpty() ? BaseService::defaultBaseUrl() : e.baseUrl;
    // A port left out counts as the scheme's default, so an https address without a port equals
    // one that names 443.
    const auto port = [](const QUrl &u) {
        return u.port(u.scheme().compare(u"http", Qt::CaseInsensitive) == 0 ? 80 : 443);
    };
    return scheme == service.scheme().toLower()
        && url.host().compare(service.host(), Qt::CaseInsensitive) == 0 && port(url) == port(service);
}

QString address(const QString &address)
{
    return allowed(address) ? address.trimmed() : QString();
}

} // namespace servicemedia
