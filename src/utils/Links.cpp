/*
 * Decides whether an address opens inside the program, outside it or not at all, and carries the
 * decision out through replaceable hooks. openLink() logs the address, asks decideLink() and then
 * calls the hook for navigating, opening or showing an error. The hooks and the short-link service
 * are shared by the whole process and have no lock here. The WhatsApp calls use the same hooks but
 * build their own links.
 */
#include "utils/Links.h"

#include "core/i18n/Translator.h"
#include "core/messages/LogText.h"
#include "core/messages/MessageService.h"
#include "platform/Log.h"
#include "platform/cloud/ShortLinks.h"

#include <QDesktopServices>
#include <QUrlQuery>
#include <QtDebug>

namespace {

// Built at first use, with defaults given in the order of the members of Hooks. Until setHooks()
// replaces them there is no navigate hook, so a Route decision does nothing, and no web host, so
// no web address is taken as the program's own.
LinkOpener::Hooks &hookStore()
{
    static LinkOpener::Hooks hooks {
        {},
        [](const QUrl &url) { return QDesktopServices::openUrl(url); },
        [](const QString &message) { MessageService::instance()->showError(message); },
        {},
    };
    return hooks;
}

// Held but not owned: nothing here deletes it, so it must be cleared or replaced before the
// service is destroyed.
ShortLinks *g_shortLinks = nullptr;

// The endings in these lists are lower case and without a dot, because getType() lowers the
// address's ending before looking it up.
const QStringList kImage { QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("jfif"),
    QStringLiteral("pjpeg"), QStringLiteral("pjp"), QStringLiteral("png"), QStringLiteral("svg"),
    QStringLiteral("gif"), QStringLiteral("apng"), QStringLiteral("webp"), QStringLiteral("avif") };
const QStringList kVideo { QStringLiteral("3g2"), QStringLiteral("3gp"), QStringLiteral("aaf"),
    QStringLiteral("asf"), QStringLiteral("avchd"), QStringLiteral("avi"), QStringLiteral("drc"),
    QStringLiteral("flv"), QStringLiteral("m2v"), QStringLiteral("m3u8"), QStringLiteral("m4p"),
    QStringLiteral("m4v"), QStringLiteral("mkv"), QStringLiteral("mng"), QStringLiteral("mov"),
    QStringLiteral("mp2"), QStringLiteral("mp4"), QStringLiteral("mpe"), QStringLiteral("mpeg"),
    QStringLiteral("mpg"), QStringLiteral("mpv"), QStringLiteral("mxf"), QStringLiteral("nsv"),
    QStringLiteral("ogg"), QStringLiteral("ogv"), QStringLiteral("qt"), QStringLiteral("rm"),
    QStringLiteral("rmvb"), QStringLiteral("roq"), QStringLiteral("svi"), QStringLiteral("vob"),
    QStringLiteral("webm"), QStringLiteral("wmv"), QStringLiteral("yuv") };
const QStringList kAudio { QStringLiteral("mp3"), QStringLiteral("wav"), QStringLiteral("wave"),
    QStringLiteral("audio") };

} // namespace

bool isInAppPath(const QString &location)
{
    // In URL syntax two leading slashes introduce a host, so "//host/a" is no path of the program
    // while "/orders" is.
    return location.startsWith(QLatin1Char('/')) && !location.startsWith(QLatin1String("//"));
}

UrlType UrlTypeHelper::getType(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid())
        return UrlType::UNKNOWN;
    // Only the path's last segment counts, without the query: "/a/photo.JPG?w=9" gives
    // "photo.JPG", then "jpg", an image.
    const QString segment = url.path().section(QLatin1Char('/'), -1);
    const qsizetype dot = segment.lastIndexOf(QLatin1Char('.'));
    // Covers a segment with no dot (-1) and one that only starts with a dot (0), such as ".png".
    if (dot <= 0)
        return UrlType::UNKNOWN;
    const QString ext = segment.mid(dot + 1).toLower();
    if (kImage.contains(ext))
        return UrlType::IMAGE;
    if (kVideo.contains(ext))
        return UrlType::VIDEO;
    if (kAudio.contains(ext))
        return UrlType::AUDIO;
    return UrlType::UNKNOWN;
}

bool mayLeaveProgram(const QUrl &url)
{
    // A web address needs a host, and a tel or mailto address something after the scheme; other
    // schemes are refused.
    const QString scheme = url.scheme().toLower();
    if (scheme == u"http" || scheme == u"https")
        return !url.host().isEmpty();
    return (scheme == u"tel" || scheme == u"mailto") && !url.path().isEmpty();
}

LinkDecision decideLink(const QString &address, const QString &webHost, bool open)
{
    // Tested before trimming and whatever `open` says. " /orders" with a leading space misses this
    // branch, has no scheme below and ends as Invalid.
    if (isInAppPath(address))
        return { LinkDecision::Route, address };
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        return { LinkDecision::Invalid, {} };
    const bool web = url.scheme().compare(u"http", Qt::CaseInsensitive) == 0
        || url.scheme().compare(u"https", Qt::CaseInsensitive) == 0;
    // A page on the program's own host becomes a route, but a media file there, or any address
    // with `open` set, goes on to the external check. "/shop/4" on that host is routed;
    // "/photo.png" is not.
    if (!open && web && !webHost.isEmpty() && url.host().compare(webHost, Qt::CaseInsensitive) == 0
        && UrlTypeHelper::getType(address) == UrlType::UNKNOWN) {
        const QString path = url.path(QUrl::FullyEncoded);
        return { LinkDecision::Route, path.isEmpty() ? QStringLiteral("/") : path };
    }
    if (!mayLeaveProgram(url))
        return { LinkDecision::Invalid, {} };
    return { LinkDecision::External, url.toString(QUrl::FullyEncoded) };
}

void LinkOpener::setHooks(Hooks hooks)
{
    hookStore() = std::move(hooks);
}
const LinkOpener::Hooks &LinkOpener::hooks()
{
    return hookStore();
}

// The log line leaves out user info, query and fragment, the parts of a URL that can carry
// credentials or personal data.
void LinkOpener::openLink(const QString &address, bool notInApp, bool open)
{
    Q_UNUSED(notInApp)
    qCDebug(lcViews).noquote() << QStringLiteral("url ")
            + logText(
                QUrl(address).toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment));
    const Hooks &h = hooks();
    const LinkDecision d = decideLink(address, h.webHost, open);
    switch (d.kind) {
    case LinkDecision::Route:
        if (h.navigate)
            h.navigate(d.target);
        return;
    case LinkDecision::External:
        // A missing hook or a failed opening falls through to the same message as an invalid
        // address.
        if (h.openExternal && h.openExternal(QUrl(d.target, QUrl::StrictMode)))
            return;
        break;
    case LinkDecision::Invalid:
        break;
    }
    if (h.showError)
        h.showError(tr_("Not a valid link"));
}

namespace {
// Only the digits of a telephone number (and its leading "+") reach the link.
QString phoneDigits(const QString &number)
{
    QString out;
    for (QChar c : number) {
        // isDigit() also accepts the digits of other scripts, hence the ASCII bound. "+33 (0)6 12"
        // becomes "+330612"; a plus after the first kept character is dropped.
        if (c.isDigit() && c.unicode() < 128)
            out.append(c);
        else if (c == QLatin1Char('+') && out.isEmpty())
            out.append(c);
    }
    return out;
}
} // namespace

QUrl LinkOpener::whatsappAppLink(const QString &number, const QString &message)
{
    QUrl url;
    url.setScheme(QStringLiteral("whatsapp"));
    url.setHost(QStringLiteral("send"));
    QUrlQuery q;
    // QUrlQuery expects encoded values and leaves a plus as it is, which many receivers read as a
    // space; encoding first sends the number's plus as %2B.
    q.addQueryItem(
        QStringLiteral("phone"), QString::fromLatin1(QUrl::toPercentEncoding(phoneDigits(number))));
    q.addQueryItem(QStringLiteral("text"), QString::fromLatin1(QUrl::toPercentEncoding(message)));
    url.setQuery(q);
    return url;
}

QUrl LinkOpener::whatsappWebLink(const QString &number, const QString &message)
{
    QString digits = phoneDigits(number);
    // A wa.me link carries the international number as digits only.
    digits.remove(QLatin1Char('+'));
    QUrl url(QStringLiteral("https://wa.me/") + digits);
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("text"), QString::fromLatin1(QUrl::toPercentEncoding(message)));
    url.setQuery(q);
    return url;
}

void LinkOpener::openwhatsapp(const QString &number, const QString &message)
{
    const Hooks &h = hooks();
    // Only a null message is replaced by the greeting; an empty one is kept as given.
    const QUrl app = whatsappAppLink(number, message.isNull() ? tr_("Hello!") : message);
    if (h.openExternal && h.openExternal(app))
        return;
    if (h.openExternal)
        h.openExternal(whatsappWebLink(number, message.isNull() ? tr_("hello!") : message));
    if (h.showError)
        h.showError(tr_("whatsapp no installed"));
}

ShortLinks *shortLinkService()
{
    return g_shortLinks;
}
void setShortLinkService(ShortLinks *service)
{
    g_shortLinks = service;
}

// The texts are taken by value because the coroutine can suspend in shorten(), when a caller's
// temporaries may already be gone.
QCoro::Task<QString> buildDynamicLinks(QString description, QString image, QString title, QString longLink,
    bool shortLink, ShortLinks *service, QString apiKey)
{
    // Without a request for a short link, or without a service, the long link comes back unchanged
    // and no loader is shown.
    if (!shortLink || !service)
        co_return longLink;
    LoaderHandle loader = MessageService::instance()->showLoader(true);
    const QString link = co_await service->shorten({ description, image, title, longLink }, apiKey);
    loader.close();
    co_return link;
}
