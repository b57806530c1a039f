#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;

// The short-link REST call: turns a long share link into a short one. Any
// failure (no endpoint or key configured, no reply, a refusal, a reply
// without "shortLink") gives the long link back, so sharing always has a
// link to share.
class ShortLinks
{
public:
    struct Request
    {
        QString description;
        QString imageUrl;
        QString title;
        QString longLink;
    };

    ShortLinks(QNetworkAccessManager *network, QUrl endpoint, QString domainPrefix, QString appId);

    QCoro::Task<QString> shorten(Request request, QString apiKey);

    // The request body, keys in the order the service documents.
    QByteArray body(const Request &request) const;

private:
    QPointer<QNetworkAccessManager> m_network;
    QUrl m_endpoint;
    QString m_domainPrefix;
    QString m_appId;
};
