/*
 * Finds the links of a text and holds what a card shows of the first one. start() picks the link
 * and runs fetchLink(), which answers from the kept previews when it can and otherwise asks the
 * fetcher and stores what came. The getters shorten or check the page's claims at each read and
 * leave m_preview unaltered; changed() is the one signal that tells the view to read them again.
 */
#include "widgets/LinkPreviewer.h"

#include "core/format/ShownText.h"
#include "core/messages/Detached.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"
#include "platform/kvstore/KvContainer.h"
#include "platform/kvstore/KvStore.h"
#include "services/BaseService.h"
#include "utils/Links.h"

#include <QDebug>
#include <QPointer>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
const QString linksContainer = QStringLiteral("links");
} // namespace

LinkPreviewer::LinkPreviewer(QObject *parent)
    : QObject(parent)
{
}

// What is handed here wins: classBegin() and container() look for a service only where the pointer
// is still null, so passing null leaves that one to the default.
void LinkPreviewer::setServices(LinkPreviewFetcher *fetcher, KvContainer *links)
{
    m_fetcher = fetcher;
    m_container = links;
}

void LinkPreviewer::classBegin()
{
    if (!m_fetcher)
        m_fetcher = ProgramServices::of(this).find<LinkPreviewFetcher>();
}

KvContainer *LinkPreviewer::container() const
{
    if (m_container)
        return m_container;
    KvStore *store = BaseService::environment().store;
    return store ? store->open(linksContainer) : nullptr;
}

QStringList LinkPreviewer::findLinks(const QString &text)
{
    // A match needs a dot with allowed characters on both sides, so a bare host name such as
    // localhost is no link, and it ends at the first character outside the set, such as a comma or
    // a space.
    static const QRegularExpression pattern(
        QStringLiteral("((https):\\/\\/)[\\w/\\-?=%.]+\\.[\\w/\\-?=%.]+"));
    QStringList links;
    auto it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const QString match = it.next().captured(0);
        // The pattern alone lets through a stray percent sign or an address with no host; the
        // strict parse and the host test drop these.
        const QUrl url(match, QUrl::StrictMode);
        if (!url.isValid() || url.isRelative() || url.host().isEmpty())
            continue;
        if (UrlTypeHelper::getType(match) == UrlType::IMAGE)
            continue;
        links.append(match);
    }
    return links;
}

double LinkPreviewer::heightOf(const std::optional<QString> &declared)
{
    bool ok = false;
    const double height = declared ? declared->trimmed().toDouble(&ok) : 0;
    // A page's "nan" fails both bounds below, and would be the height.
    if (!ok || std::isnan(height) || height <= 0)
        return 150;
    return std::min(height, 400.0);
}

QString LinkPreviewer::title() const
{
    return shown::preview(m_preview.title.value_or(QString()));
}

QString LinkPreviewer::description() const
{
    return shown::preview(m_preview.description.value_or(QString()));
}

QString LinkPreviewer::image() const
{
    // A preview kept from before its picture was checked is checked here.
    const std::optional<QUrl> address = m_preview.pictureAddress(QUrl(m_url));
    return address ? address->toString(QUrl::FullyEncoded) : QString();
}

QString LinkPreviewer::pageUrl() const
{
    // A page may declare any address: named on the card under another
    // site's, a link would read as that site's.
    const QString declared = m_preview.url.value_or(QString());
    if (declared.isEmpty())
        return declared;
    const auto site = [](const QUrl &url) {
        const QString host = url.host().toLower();
        return host.startsWith(u"www."_s) ? host.mid(4) : host;
    };
    const QUrl page(declared.trimmed(), QUrl::StrictMode);
    const QUrl link(m_url);
    const bool sameSite = page.isValid() && (page.scheme() == u"https"_s || page.scheme() == u"http"_s)
        && !page.host().isEmpty() && site(page) == site(link);
    return sameSite ? declared : m_url;
}

void LinkPreviewer::start(const QString &text)
{
    if (m_started)
        return;
    // Set before the search, so a text without a link uses up the one call as well.
    m_started = true;
    m_links = findLinks(text);
    if (m_links.isEmpty())
        return;
    m_hasLink = true;
    m_url = m_links.first();
    m_loading = true;
    // Sent before the fetch begins, since a kept preview is read without suspending and sends its
    // own changed() from within the next call.
    Q_EMIT changed();
    startDetached(fetchLink(), QStringLiteral("link preview"));
}

QCoro::Task<> LinkPreviewer::fetchLink()
{
    QPointer<LinkPreviewer> self(this);
    const QString url = m_url;
    KvContainer *links = container();
    if (links && links->hasData(url)) {
        qCDebug(lcViews).noquote() << QStringLiteral("This is the storage link");
        m_preview = LinkPreview::fromStoredJson(links->read(url));
        m_loading = false;
        Q_EMIT changed();
        qCDebug(lcViews).noquote() << m_preview.image.value_or(QString());
        co_return;
    }
    // Without a fetcher the link shows as one whose page gave no preview.
    std::optional<LinkPreview> preview;
    if (m_fetcher) {
        auto fetch = m_fetcher->fetch(QUrl(url));
        preview = co_await fetch;
    }
    if (!self)
        co_return;
    m_loading = false;
    // A failed fetch writes nothing, so a later previewer of the same link asks the network again.
    if (preview) {
        m_preview = *preview;
        if (KvContainer *store = container())
            store->write(url, preview->toStoredJson());
    }
    Q_EMIT changed();
}

#include "moc_LinkPreviewer.cpp"
