/*
 * Fetches a web page over https and turns its Open Graph meta tags into a LinkPreview, which can
 * be stored as JSON. fetch() walks the redirects itself and sends each address through mayFetch()
 * before requesting it. The body is collected up to a size limit, fromHtml() parses it, and the
 * picture's address is resolved against the final page and checked the same way. One table,
 * previewKeys, serves storing, loading and parsing. fetch() reads members after its waits, so the
 * fetcher must outlive its tasks.
 */
#include "platform/media/LinkPreview.h"
#include "platform/media/ReplyBounds.h"

#include "platform/Log.h"
#include "platform/media/PublicAddress.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroNetworkReply>
#include <QDebug>
#include <QHostInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentRun>

#include <array>
#include <utility>

namespace {

using PreviewField = std::optional<QString> LinkPreview::*;
// The stored key, the Open Graph property, the field.
struct PreviewKey
{
    const char *key;
    const char *property;
    PreviewField field;
};
// A new text field needs a row here and a larger array size; a size beyond the rows would leave
// null keys. Properties are in lower case because fromHtml() lowers the page's before comparing.
constexpr std::array<PreviewKey, 17> previewKeys { {
    { "title", "og:title", &LinkPreview::title },
    { "description", "og:description", &LinkPreview::description },
    { "image", "og:image", &LinkPreview::image },
    { "imageWidth", "og:image:width", &LinkPreview::imageWidth },
    { "imageHeight", "og:image:height", &LinkPreview::imageHeight },
    { "imageAlt", "og:image:alt", &LinkPreview::imageAlt },
    { "imageType", "og:image:type", &LinkPreview::imageType },
    { "siteName", "og:site_name", &LinkPreview::siteName },
    { "url", "og:url", &LinkPreview::url },
    { "type", "og:type", &LinkPreview::type },
    { "locale", "og:locale", &LinkPreview::locale },
    { "articleAuthor", "article:author", &LinkPreview::articleAuthor },
    { "articlePublisher", "article:publisher", &LinkPreview::articlePublisher },
    { "video", "og:video", &LinkPreview::video },
    { "videoType", "og:video:type", &LinkPreview::videoType },
    { "videoWidth", "og:video:width", &LinkPreview::videoWidth },
    { "videoHeight", "og:video:height", &LinkPreview::videoHeight },
} };

QString decodeEntities(QString text)
{
    static const QRegularExpression numeric(QStringLiteral("&#(x?)([0-9A-Fa-f]+);"));
    QString out;
    qsizetype from = 0;
    auto it = numeric.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        out += QStringView(text).mid(from, m.capturedStart() - from);
        bool ok = false;
        const uint code = m.captured(2).toUInt(&ok, m.captured(1).isEmpty() ? 10 : 16);
        // A number that does not parse, is zero or lies above the Unicode range is dropped from
        // the text. "&#x27;" has the x, so 27 is read in base 16 and gives 39, an apostrophe.
        if (ok && code > 0 && code <= 0x10FFFF) {
            const char32_t c = code;
            out += QString::fromUcs4(&c, 1);
        }
        from = m.capturedEnd();
    }
    out += QStringView(text).mid(from);
    out.replace(QLatin1String("&quot;"), QLatin1String("\""));
    out.replace(QLatin1String("&apos;"), QLatin1String("'"));
    out.replace(QLatin1String("&lt;"), QLatin1String("<"));
    out.replace(QLatin1String("&gt;"), QLatin1String(">"));
    // Last, so that "&amp;lt;" ends as the text "&lt;" and is not decoded again into a less-than
    // sign.
    out.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return out;
}

// One attribute of a tag's text, in either quote, or none.
std::optional<QString> attributeOf(const QString &tag, const QString &name)
{
    // Separate alternatives for the two quotes let a value hold the other kind: content="it's"
    // gives it's.
    const QRegularExpression re(QStringLiteral("\\b") + QRegularExpression::escape(name)
            + QStringLiteral("\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)')"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(tag);
    if (!m.hasMatch())
        return std::nullopt;
    return decodeEntities(m.captured(1).isNull() ? m.captured(2) : m.captured(1));
}
} // namespace

QByteArray LinkPreview::toStoredJson() const
{
    QJsonObject object;
    for (const PreviewKey &k : previewKeys) {
        const auto &value = this->*k.field;
        object.insert(QLatin1String(k.key), value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null));
    }
    object.insert(QStringLiteral("videoTags"), QJsonArray::fromStringList(videoTags));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Input that is not a JSON object acts like an entry with no keys. Each text field ends up set, so
// a preview with absent fields does not compare equal to itself after storing and loading.
LinkPreview LinkPreview::fromStoredJson(const QByteArray &json)
{
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    LinkPreview preview;
    for (const PreviewKey &k : previewKeys)
        preview.*k.field = object.value(QLatin1String(k.key)).toString();
    return preview;
}

std::optional<QUrl> LinkPreview::pictureAddress(const QUrl &page) const
{
    if (!image || image->trimmed().isEmpty())
        return std::nullopt;
    // A relative picture takes its missing parts from the page: "/p.png" gets the page's scheme
    // and host. The checks therefore look at the resolved address, not at the raw text.
    const QUrl address = page.resolved(QUrl(image->trimmed()));
    if (!address.isValid() || address.scheme() != QLatin1String("https") || address.host().isEmpty()
        || !address.userInfo().isEmpty())
        return std::nullopt;
    // Only a numeric host can be judged here without a lookup; mayFetch() resolves names.
    QHostAddress literal;
    if (literal.setAddress(address.host()) && !isPublicAddress(literal))
        return std::nullopt;
    return address;
}

LinkPreview LinkPreview::fromHtml(const QByteArray &html)
{
    static const QRegularExpression metaTag(
        QStringLiteral("<meta\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    const QString text = QString::fromUtf8(html);
    LinkPreview preview;
    auto it = metaTag.globalMatch(text);
    while (it.hasNext()) {
        const QString tag = it.next().captured(0);
        auto property = attributeOf(tag, QStringLiteral("property"));
        if (!property)
            property = attributeOf(tag, QStringLiteral("name"));
        const auto content = attributeOf(tag, QStringLiteral("content"));
        if (!property || !content)
            continue;
        const QString key = property->trimmed().toLower();
        if (key == QLatin1String("og:video:tag")) {
            preview.videoTags.append(*content);
            continue;
        }
        for (const PreviewKey &k : previewKeys) {
            auto &field = preview.*k.field;
            // The first value wins even when it is empty: a later og:title does not replace an
            // earlier "".
            if (key == QLatin1String(k.property) && !field)
                field = *content;
        }
        // These two share the `image` field with og:image; whichever of the three comes first in
        // the page is kept.
        if ((key == QLatin1String("og:image:url") || key == QLatin1String("og:image:secure_url"))
            && !preview.image)
            preview.image = *content;
    }
    return preview;
}

HttpLinkPreviewFetcher::HttpLinkPreviewFetcher(QNetworkAccessManager *network)
    : m_network(network)
{
}

HttpLinkPreviewFetcher::~HttpLinkPreviewFetcher()
{
    if (m_ownNetwork)
        delete m_network;
}

// The cookie jar is removed only from a manager made here; with a passed one, the request
// attributes set in fetch() keep cookies out.
QNetworkAccessManager *HttpLinkPreviewFetcher::network()
{
    if (!m_network) {
        m_network = new QNetworkAccessManager;
        // Nothing of one page's answer reaches another request.
        m_network->setCookieJar(nullptr);
        m_ownNetwork = true;
    }
    return m_network;
}

// A numeric host is judged directly. For a name, the blocking DNS lookup runs on a pool thread,
// and a single non-public result refuses the host: one public and one loopback address together
// give false.
QCoro::Task<bool> HttpLinkPreviewFetcher::mayFetch(QUrl url)
{
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()
        || !url.userInfo().isEmpty())
        co_return false;
    const QString host = url.host();
    QHostAddress literal;
    if (literal.setAddress(host))
        co_return isPublicAddress(literal);
    auto future = QtConcurrent::run([host] { return QHostInfo::fromName(host); });
    const QHostInfo info = co_await future;
    if (info.error() != QHostInfo::NoError || info.addresses().isEmpty())
        co_return false;
    for (const QHostAddress &address : info.addresses())
        if (!isPublicAddress(address))
            co_return false;
    co_return true;
}

QCoro::Task<std::optional<LinkPreview>> HttpLinkPreviewFetcher::fetch(QUrl url)
{
    // Counts redirects, not requests: with maxRedirects at 5, hop runs from 0 to 5, so up to six
    // requests are made.
    for (int hop = 0; hop <= maxRedirects; ++hop) {
        const bool allowed = co_await mayFetch(url);
        if (!allowed) {
            qCWarning(lcPlatform).noquote() << QStringLiteral("link preview refused:") << url.host();
            co_return std::nullopt;
        }
        QNetworkRequest request(url);
        // Qt must not follow a redirect by itself, or the next address would be requested without
        // passing mayFetch().
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
        request.setRawHeader("Accept", "text/html,application/xhtml+xml");
        request.setTransferTimeout(int(timeout.count()));
        QNetworkReply *reply = network()->get(request);
        abortPast(reply, deadline);
        auto body = std::make_shared<QByteArray>();
        auto tooLarge = std::make_shared<bool>(false);
        const qint64 limit = maxBytes;
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, body, tooLarge, limit] {
            if (*tooLarge)
                return;
            body->append(reply->readAll());
            // The chunk is already appended, so the body can end past the limit; the flag then
            // makes fetch() give up the page. It is set before abort(), which emits finished().
            if (body->size() > limit) {
                *tooLarge = true;
                reply->abort();
            }
        });
        co_await qCoro(reply).waitForFinished();
        // Deletion waits for the event loop, so the reply may be read up to the next co_await and
        // not after it.
        reply->deleteLater();
        const QVariant statusValue = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // No status means no HTTP answer came at all, such as a failed connection; an answer with
        // an unwanted status gives an empty preview further down.
        if (*tooLarge || !statusValue.isValid()) {
            qCWarning(lcPlatform).noquote()
                << QStringLiteral("link preview failed:") << url.host()
                << (*tooLarge ? QStringLiteral("too large") : reply->errorString());
            co_return std::nullopt;
        }
        const int status = statusValue.toInt();
        if (status >= 300 && status < 400) {
            const QUrl location = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
            if (location.isEmpty())
                co_return LinkPreview {};
            // A relative Location is completed from the address just asked, and the next turn puts
            // the result through mayFetch().
            url = url.resolved(location);
            continue;
        }
        if (status != 200)
            co_return LinkPreview {};
        // Adds what came after the last readyRead, which the handler did not measure; left() keeps
        // the parsed part within the limit.
        body->append(reply->readAll());
        LinkPreview preview = LinkPreview::fromHtml(body->left(limit));
        const std::optional<QUrl> picture = preview.pictureAddress(url);
        bool pictureAllowed = false;
        if (picture)
            pictureAllowed = co_await mayFetch(*picture);
        if (preview.image && !pictureAllowed)
            qCWarning(lcPlatform).noquote() << QStringLiteral("link preview picture refused:") << url.host();
        // The checked absolute address replaces the page's own text, so a later user need not
        // resolve it again. A refused picture is cleared while the other fields stay.
        preview.image
            = pictureAllowed ? std::optional<QString>(picture->toString(QUrl::FullyEncoded)) : std::nullopt;
        co_return preview;
    }
    co_return std::nullopt;
}

// None comes back both for an address missing from `answers` and for one mapped to nullopt; the
// call is recorded either way.
QCoro::Task<std::optional<LinkPreview>> FakeLinkPreviewFetcher::fetch(QUrl url)
{
    fetched.append(url);
    const auto found = answers.constFind(url);
    if (found == answers.constEnd())
        co_return std::nullopt;
    co_return *found;
}
