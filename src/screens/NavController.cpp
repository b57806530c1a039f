/*
 * Holds the tab, bar and badge state of the home screen and turns links into product drafts. A
 * tap, a swipe and a request to move all meet in select(), which checks the range, shows the bar,
 * stores the index and signals; setTabIndex() changes the tab without touching the bar. One
 * changed() signal covers all three values. A link goes through openLink() to loadFromUrl(), which
 * turns away the service's own links, awaits a preview, builds the draft and navigates to it.
 */
#include "screens/NavController.h"

#include "core/Required.h"
#include "core/i18n/Translator.h"
#include "core/json/StoredJson.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "core/messages/Navigation.h"
#include "features/feeds/controllers/FeedController.h"
#include "features/wishes/controllers/WishController.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"
#include "platform/kvstore/KvContainer.h"
#include "platform/media/LinkPreview.h"

#include <QDateTime>
#include <QQmlEngine>
#include <QUrl>
#include <QtDebug>

using namespace Qt::StringLiterals;

namespace navcontroller {
// Does not own its object: setInstance() fills it and the destructor of the registered controller
// clears it.
NavController *s_instance = nullptr;
constexpr int tabCount = 4;
const QString kKey = QStringLiteral("tabIndex");

// The range is checked before the value is narrowed to int: a stored 3 gives 3, while 4 or -1
// gives tab 0.
int storedTab(const KvContainer *box)
{
    const qint64 index = storedWhole(box, kKey);
    return index >= 0 && index < tabCount ? int(index) : 0;
}

// The domain of a short-link prefix ("https://quorvel.page.link" gives
// "page.link"'s whole host), lower-cased.
QString hostOf(const QString &address)
{
    // fromUserInput also takes a bare host such as page.link, which the plain QUrl constructor
    // would read as a path with no host.
    const QUrl url = QUrl::fromUserInput(address);
    return url.host().toLower();
}
} // namespace navcontroller

// The tab is read through m_uses.box because uses has already been moved from. This relies on
// m_uses being declared first in the class.
NavController::NavController(Dependencies uses, QObject *parent)
    : QObject(parent)
    , m_uses(std::move(uses))
    , m_box(m_uses.box)
    , m_tabIndex(navcontroller::storedTab(m_uses.box))
{
    required(m_uses.messages, "NavController::messages");
    required(m_uses.previews, "NavController::previews");
    if (m_box)
        qCDebug(lcScreens).noquote() << QStringLiteral("stored tab ") + QString::number(m_tabIndex);
}

NavController::~NavController()
{
    // Another controller may have been registered since; its pointer must stay.
    if (navcontroller::s_instance == this)
        navcontroller::s_instance = nullptr;
}

NavController *NavController::instance()
{
    return navcontroller::s_instance;
}

void NavController::setInstance(NavController *nav)
{
    navcontroller::s_instance = nav;
}

NavController *NavController::create(QQmlEngine *engine, QJSEngine *)
{
    const ProgramServices &services = ProgramServices::of(engine);
    if (NavController *nav = services.find<NavController>()) {
        // The engine would otherwise take ownership of the singleton it is given and delete an
        // object that belongs to the services.
        QQmlEngine::setObjectOwnership(nav, QQmlEngine::CppOwnership);
        return nav;
    }
    // A view loaded without start-up (a component test) gets its own, over
    // the link previews of the engine's set; a bare engine's over the
    // process's fetcher, which needs nothing of start-up.
    LinkPreviewFetcher *previews = services.find<LinkPreviewFetcher>();
    // This one has no box, so its tab is not kept, and it is left to the engine to own.
    return new NavController(Dependencies { .messages = MessageService::instance(),
        .previews = previews ? previews : &LinkPreviewFetcher::instance() });
}

MessageService *NavController::messages() const
{
    return m_uses.messages;
}

void NavController::store() const
{
    // Written as decimal text under the key storedTab() reads. The box is held weakly, so once it
    // is gone nothing is stored.
    if (m_box)
        m_box->write(navcontroller::kKey, QByteArray::number(m_tabIndex));
}

void NavController::setTabIndex(int index)
{
    if (index < 0 || index >= navcontroller::tabCount || index == m_tabIndex)
        return;
    m_tabIndex = index;
    store();
    Q_EMIT changed();
}

void NavController::setBadgeCount(int count)
{
    if (count == m_badge)
        return;
    m_badge = count;
    Q_EMIT changed();
}

void NavController::select(int index)
{
    if (index < 0 || index >= navcontroller::tabCount)
        return;
    // Worked out before the members are overwritten. Choosing the open tab while the bar is hidden
    // still signals, because the bar comes back; with the bar showing it does not.
    const bool wasChanged = !m_barVisible || index != m_tabIndex;
    m_barVisible = true;
    m_tabIndex = index;
    store();
    if (wasChanged)
        Q_EMIT changed();
}

void NavController::barItemChangedIndex(int index)
{
    qCDebug(lcScreens).noquote() << u"index__ "_s + QString::number(index);
    select(index);
    // Each tap on these tabs, the open one too, brings the tab's own pager
    // back to its list and reloads it.
    if (index == 0 && m_uses.feed && m_uses.feed->tabIndex() > 0) {
        m_uses.feed->changeTabIndex(1);
        m_uses.feed->clearFeeds();
        m_uses.feed->loadData(true);
    }
    if (index == 1 && m_uses.wishes && m_uses.wishes->tabIndex() > 1) {
        m_uses.wishes->changeTabIndex(1);
        m_uses.wishes->refreshWishes();
    }
}

void NavController::changeTabIndex(int index)
{
    qCDebug(lcScreens).noquote() << u"previous "_s + QString::number(m_tabIndex) + u" new "_s
            + QString::number(index);
    select(index);
    // The badge is cleared even when tab 2 was already open; if it is 0 already, no second signal
    // follows.
    if (index == 2)
        setBadgeCount(0);
}

void NavController::moveToPage(int index)
{
    select(index);
}

void NavController::toggleVisibility()
{
    m_barVisible = !m_barVisible;
    Q_EMIT changed();
}

void NavController::updateVisibility(ScrollDirection direction)
{
    // Scrolling reports the same direction many times; only a real change of the bar signals.
    const bool visible = direction == TowardsStart;
    if (visible == m_barVisible)
        return;
    m_barVisible = visible;
    Q_EMIT changed();
}

// Both comparisons are guarded against an empty setting: every string contains the empty string,
// so without the guards an unset host would make each link count as the service's own.
bool NavController::isOwnLink(const QString &link) const
{
    const QString text = link.toLower();
    const QString web = m_uses.webHost.trimmed().toLower();
    if (!web.isEmpty() && text.contains(web))
        return true;
    const QString shortHost = navcontroller::hostOf(m_uses.shortLinkDomain);
    // The suffix of the short-link host ("page.link") covers every app's
    // short links on that service.
    const qsizetype dot = shortHost.indexOf(u'.');
    // For the host shop.page.link the first dot is at 4, so the suffix is page.link. A host
    // without a dot is used whole.
    const QString suffix = dot >= 0 ? shortHost.mid(dot + 1) : shortHost;
    return !suffix.isEmpty() && text.contains(suffix);
}

// For user 7 the uid looks like P-7-1700000000000000. Missing texts become empty strings. The
// image address serves as both name and url of the one photo, and the video goes with that photo,
// so without an image neither is added.
Product NavController::draftFrom(const QString &link, const std::optional<QString> &title,
    const std::optional<QString> &description, const std::optional<QString> &image,
    const std::optional<QString> &video, const User &user, qint64 micros)
{
    Product draft;
    draft.uid = u"P-"_s + QString::number(user.id) + u"-"_s + QString::number(micros);
    draft.title = title.value_or(QString());
    draft.description = description.value_or(QString());
    draft.link = link;
    draft.currencyCode = user.currencyCode;
    if (image && !image->isEmpty()) {
        Photo photo;
        photo.name = *image;
        photo.url = *image;
        photo.description = draft.title;
        photo.videoUrl = video.value_or(QString());
        photo.type = u"photo"_s;
        draft.photos = QList<Photo> { photo };
    }
    return draft;
}

// The link is taken by value, so the coroutine keeps its own copy while it is suspended.
QCoro::Task<bool> NavController::loadFromUrl(QString link)
{
    qCDebug(lcScreens).noquote() << u"Opening a shared link:"_s << link;
    if (isOwnLink(link))
        co_return false;
    QPointer<NavController> self(this);
    LinkPreviewFetcher &fetcher = *m_uses.previews;
    // Fetched before the wait because the controller may be gone after it.
    MessageService *bars = messages();
    LoaderHandle loader = bars->showLoader(true);
    const QUrl url(link.trimmed());
    auto fetching = fetcher.fetch(url);
    const std::optional<LinkPreview> preview = co_await fetching;
    // Closed before any of the checks below, so the loader goes away whichever way the coroutine
    // ends.
    loader.close();
    if (!self)
        co_return false;
    if (!preview) {
        // The overlay does not stay up over a page that never came.
        bars->showError(tr_(u"The page of this link could not be read."_s));
        co_return false;
    }
    const User user = m_uses.user ? m_uses.user() : User();
    const qint64 micros = QDateTime::currentMSecsSinceEpoch() * 1000;
    const Product draft
        = draftFrom(link, preview->title, preview->description, preview->image, preview->video, user, micros);
    // The draft is handed over before navigating, so that it is in place when the product page
    // opens with its uid.
    if (m_uses.setProduct)
        m_uses.setProduct(draft);
    Navigation::to(u"/products/0?&uid="_s + draft.uid.value_or(QString()));
    co_return true;
}

void NavController::openLink(const QString &link)
{
    // Nobody waits for the result, so a caller cannot tell whether a page was opened.
    startDetached(loadFromUrl(link), u"Opening a link"_s);
}

#include "moc_NavController.cpp"
