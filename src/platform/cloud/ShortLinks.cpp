/*
 * Asks a web service for a short form of a share link. One function builds the JSON body; the
 * coroutine posts it, waits for the reply and reads the short link out of it. A refusal or a
 * malformed reply ends in returning the long link, so the caller needs no error path for them. The
 * network manager is watched through a guarded pointer and not owned.
 */
#include "platform/cloud/ShortLinks.h"
#include "platform/Log.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStringDecoder>
#include <QUrlQuery>
#include <QtDebug>
#include <nlohmann/json.hpp>

namespace {
std::string utf8(const QString &s)
{
    return s.toStdString();
}
} // namespace

ShortLinks::ShortLinks(QNetworkAccessManager *network, QUrl endpoint, QString domainPrefix, QString appId)
    : m_network(network)
    , m_endpoint(std::move(endpoint))
    , m_domainPrefix(std::move(domainPrefix))
    , m_appId(std::move(appId))
{
}

QByteArray ShortLinks::body(const Request &r) const
{
    using J = nlohmann::ordered_json;
    // ordered_json keeps insertion order, so the order of these statements is the order of the
    // keys sent; plain json would sort them.
    J info = J::object();
    info["domainUriPrefix"] = utf8(m_domainPrefix);
    info["link"] = utf8(r.longLink);
    info["androidInfo"]
        = J { { "androidPackageName", utf8(m_appId) }, { "androidMinPackageVersionCode", "1" } };
    info["iosInfo"] = J { { "iosBundleId", utf8(m_appId) }, { "iosFallbackLink", utf8(r.longLink) },
        { "iosIpadFallbackLink", utf8(r.longLink) }, { "iosIpadBundleId", utf8(m_appId) } };
    info["socialMetaTagInfo"] = J { { "socialTitle", utf8(r.title) },
        { "socialDescription", utf8(r.description) }, { "socialImageLink", utf8(r.imageUrl) } };
    J body = J::object();
    body["dynamicLinkInfo"] = std::move(info);
    // The doubled braces matter: a list of pairs that start with a string becomes an object, here
    // {"option":"SHORT"}.
    body["suffix"] = J { { "option", "SHORT" } };
    return QByteArray::fromStdString(body.dump());
}

QCoro::Task<QString> ShortLinks::shorten(Request request, QString apiKey)
{
    // The guarded pointer turns null once the manager is destroyed, so a late call ends here too.
    if (!m_network || m_endpoint.isEmpty() || apiKey.isEmpty()) {
        qCDebug(lcPlatform) << "error na short links are not configured";
        co_return request.longLink;
    }
    QUrl url = m_endpoint;
    // Appends to the endpoint's own path: "/base" becomes "/base/v1/shortLinks".
    url.setPath(url.path() + QStringLiteral("/v1/shortLinks"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("key"), apiKey);
    url.setQuery(query);
    QNetworkRequest netRequest(url);
    netRequest.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    QNetworkReply *reply = m_network->post(netRequest, body(request));
    co_await reply;
    // Deletion waits for the event loop and nothing below suspends, so the reply can still be
    // read.
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray bytes = reply->readAll();
    // Without any HTTP answer the attribute is missing and toInt() gives 0, which lands here as
    // well.
    if (status < 200 || status > 399) {
        qCDebug(lcPlatform) << "Error while fetching data";
        // The error text may hold the address, and the address holds the key.
        qCDebug(lcPlatform).noquote() << "error na status" << status << reply->error();
        co_return request.longLink;
    }
    qCDebug(lcPlatform).noquote() << QString::fromUtf8(bytes);
    try {
        // "application/json; charset=utf-8" yields "utf-8"; a header without a charset yields an
        // empty string and UTF-8 is used. A name the decoder does not know also falls back to
        // UTF-8.
        QString charset = reply->header(QNetworkRequest::ContentTypeHeader)
                              .toString()
                              .section(QStringLiteral("charset="), 1);
        QStringDecoder decoder(charset.isEmpty() ? "UTF-8" : charset.trimmed().toLatin1().constData());
        const QString text = decoder.isValid() ? decoder.decode(bytes) : QString::fromUtf8(bytes);
        const auto j = nlohmann::json::parse(text.toStdString());
        if (j.is_object() && j.contains("shortLink") && j["shortLink"].is_string())
            co_return QString::fromStdString(j["shortLink"].get<std::string>());
        qCDebug(lcPlatform) << "error na the reply holds no short link";
    } catch (const std::exception &e) {
        qCDebug(lcPlatform) << "error na" << e.what();
    }
    co_return request.longLink;
}
