/*
 * Loads wishes page by page, keeps them in two lists and tracks the one wish being shown. The
 * timeline and single users' wishes share m_wishes, the member's own are in m_myWishes, and three
 * paging records with their loading flags drive the shared loadPage. The load, open and share
 * calls start coroutines detached; each checks after its wait that the controller still exists.
 * State changes are announced through the single changed() signal, and onInit restores what
 * earlier loads stored.
 */
#include "features/wishes/controllers/WishController.h"

#include "core/Required.h"
#include "core/Worker.h"
#include "core/i18n/Translator.h"
#include "core/json/StoredJson.h"
#include "core/messages/Detached.h"
#include "core/messages/Navigation.h"
#include "features/wishes/controllers/WishItems.h"
#include "features/wishes/providers/WishProvider.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"
#include "models/people/User.h"
#include "models/shop/Shop.h"
#include "platform/Log.h"
#include "platform/kvstore/KvContainer.h"
#include "services/BaseService.h"

#include <QDebug>
#include <QPointer>

namespace wish_keys {

const QString kWishes = QStringLiteral("wishes");
const QString kMyWishes = QStringLiteral("myWishes");
const QString kWishSwiped = QStringLiteral("wishSwiped");

// The paging record a reply hands on; a reply without one ends the list.
Pagination nextPaging(const std::optional<Pagination> &meta)
{
    if (meta)
        return *meta;
    // A "to" of 0 is the end mark loadPage tests: further loads with this record return without
    // asking the server until a fresh record replaces it.
    Pagination ended;
    ended.to = 0;
    return ended;
}

// Both lists find a wish by this id, which is how a wish read twice stays one row.
qint64 wishKey(const Wish &w)
{
    return w.id;
}

} // namespace wish_keys

using namespace wish_keys;

WishController::WishController(Dependencies uses, QObject *parent)
    : QObject(parent)
    , m_deps(std::move(uses))
    , m_wishes(wishKey)
    , m_myWishes(wishKey)
    , m_pagination(freshPagination(false))
    , m_userPagination(freshPagination(false))
    , m_myPagination(freshPagination(true))
{
    // The loads call through this pointer without a test, so it is demanded here. The language,
    // shareLink and buildLink functions may be left out and are tested before use.
    required(m_deps.wishes, "WishController::wishes");
}

WishController::~WishController() = default;

Pagination WishController::freshPagination(bool my)
{
    Pagination p;
    p.page = 1;
    p.perPage = 20;
    // Any value but 0 lets the first load through.
    p.to = 1;
    p.orderBy = QStringLiteral("id");
    p.direction = QStringLiteral("DESC");
    p.my = my;
    return p;
}

// Restores the lists without asking the server. The paging records are left alone, so a first load
// still asks for page 1 and merges it into the restored rows.
void WishController::onInit()
{
    KvContainer *box = m_deps.container;
    m_wishSwiped = storedBool(box, kWishSwiped, m_wishSwiped);
    if (std::optional<QList<Wish>> kept = storedList<Wish>(box, kWishes, BadEntry::SkipsEntry))
        m_wishes.assign(*kept);
    if (std::optional<QList<Wish>> kept = storedList<Wish>(box, kMyWishes, BadEntry::SkipsEntry))
        m_myWishes.assign(*kept);
    Q_EMIT changed();
}

void WishController::storeList(const QString &key, const QList<Wish> &rows)
{
    storeRowsOnWorker(m_deps.container, key, rows);
}

// Showing a wish also clears the failure an earlier getWish may have left.
void WishController::setWish(const Wish &wish)
{
    m_wish = wish;
    m_wishFailed = false;
    Q_EMIT changed();
}

void WishController::setUserPagination(const Pagination &pagination)
{
    m_userPagination = pagination;
    Q_EMIT changed();
}

// One body for the three loads: member pointers pick the paging record and the loading flag. The
// query extras and the key are taken by value because they must outlive the wait; "into" is a list
// of this controller, so it may be touched only after the check that the controller is still
// there.
QCoro::Task<> WishController::loadPage(Pagination WishController::*paging, bool WishController::*loading,
    Json extra, RecordListModel<Wish> &into, QString storedKey)
{
    // Skips a list that has ended or is already loading. The flag is set before the first wait, so
    // a second call made meanwhile stops here.
    if ((this->*paging).to == 0 || this->*loading)
        co_return;
    this->*loading = true;
    Q_EMIT changed();
    Json query = (this->*paging).toJson();
    // Extras are set last, so they win over a paging entry of the same name.
    for (const QString &key : extra.keys())
        query.set(key, extra.value(key));
    // Read before the query is moved away. The reply's paging record replaces ours, and this puts
    // the "my" mark back on it.
    const bool my = query.value(u"my").toText().toLower() == u"true";
    QPointer<WishController> self(this);
    auto asking = m_deps.wishes->getWishes(std::move(query));
    const ApiResult<Page<Wish>> reply = co_await asking;
    if (!self)
        co_return;
    // Cleared before the reply is judged, so a failed load can be tried again. The paging record
    // is untouched on failure, and the next call asks for the same page.
    this->*loading = false;
    if (!reply.ok()) {
        qCWarning(lcControllers).noquote() << "The wishes could not be loaded:" << reply.errorMessage();
        Q_EMIT changed();
        co_return;
    }
    this->*paging = nextPaging(reply->meta);
    (this->*paging).my = my;
    // Merged by id: a wish already listed is updated rather than added again.
    for (const Wish &w : reply->data)
        into.upsert(w);
    Q_EMIT changed();
    // Stores the page just read, not the merged list. An empty key means the load is not stored.
    if (!storedKey.isEmpty())
        storeList(storedKey, reply->data);
}

QCoro::Task<> WishController::getWishesFromServer()
{
    Json extra = Json::object();
    extra.set(u"home", Json(QStringLiteral("home")));
    extra.set(u"api", Json(QStringLiteral("true")));
    co_await loadPage(
        &WishController::m_pagination, &WishController::m_loadingWishes, std::move(extra), m_wishes, kWishes);
}

QCoro::Task<> WishController::getUserWishesFromServer(qint64 userId)
{
    // A user's wishes join the timeline's list; they are not stored.
    Json extra = Json::object();
    extra.set(u"home", Json(QStringLiteral("home")));
    extra.set(u"api", Json(QStringLiteral("true")));
    extra.set(u"user", Json(QString::number(userId)));
    co_await loadPage(&WishController::m_userPagination, &WishController::m_loadingUserWishes,
        std::move(extra), m_wishes, QString());
}

QCoro::Task<> WishController::getMyWishesFromServer(std::optional<Shop> shop)
{
    // One load at a time (loadPage): a second would merge the same page
    // twice over the paging record the first one is about to replace.
    Json extra = Json::object();
    extra.set(u"me", Json(QStringLiteral("true")));
    extra.set(u"api", Json(QStringLiteral("true")));
    // Without a shop the query is not narrowed to one.
    if (shop)
        extra.set(u"shop", Json(QString::number(shop->id)));
    co_await loadPage(&WishController::m_myPagination, &WishController::m_loadingMyWishes, std::move(extra),
        m_myWishes, kMyWishes);
}

// Takes only a variant that holds exactly a Shop. The type comparison keeps out values that are
// merely convertible to one; anything else, such as undefined from QML, means no shop.
std::optional<Shop> WishController::shopOf(const QVariant &value)
{
    if (value.canConvert<Shop>() && value.metaType() == QMetaType::fromType<Shop>())
        return value.value<Shop>();
    return std::nullopt;
}

void WishController::loadWishes()
{
    startDetached(getWishesFromServer(), QStringLiteral("Loading the wishes"));
}

// QML numbers arrive as doubles; the fraction is dropped, so 42.0 asks for user 42.
void WishController::loadUserWishes(double userId)
{
    startDetached(getUserWishesFromServer(qint64(userId)), QStringLiteral("Loading a user's wishes"));
}

void WishController::loadMyWishes(const QVariant &shop)
{
    startDetached(getMyWishesFromServer(shopOf(shop)), QStringLiteral("Loading the own wishes"));
}

void WishController::refreshWishes()
{
    m_wishes.clear();
    // A fresh record is needed as well as an empty list: the old one may stand at a later page or
    // at the end, where loadPage would ask for nothing.
    m_pagination = freshPagination(false);
    Q_EMIT changed();
    loadWishes();
}

void WishController::refreshMyWishes(const QVariant &shop)
{
    m_myWishes.clear();
    m_myPagination = freshPagination(true);
    Q_EMIT changed();
    loadMyWishes(shop);
}

// Finds only wishes loaded so far, as it filters the shared timeline list and does not ask the
// server.
QList<Wish> WishController::userWishes(const User &user) const
{
    QList<Wish> out;
    for (const Wish &w : m_wishes.records())
        if (w.userId == user.id)
            out.append(w);
    return out;
}

void WishController::addWish(const Wish &wish)
{
    m_wishes.upsert(wish);
    Q_EMIT changed();
}

// A known wish is updated where it stands; a new one goes to the top of the list.
void WishController::addMyWish(const Wish &wish)
{
    if (m_myWishes.rowOf(wish.id))
        m_myWishes.upsert(wish);
    else
        m_myWishes.insert(0, wish);
    Q_EMIT changed();
}

void WishController::forgetCollection(qint64 collectionId)
{
    // The ids are gathered first, because removing rows while walking the same list would upset
    // the loop. When no wish matches, no signal is sent.
    QList<qint64> gone;
    for (const Wish &wish : m_myWishes.records())
        if (wish.type == u"collection" && wish.typeId == collectionId)
            gone.append(wish.id);
    if (gone.isEmpty())
        return;
    for (const qint64 id : gone)
        m_myWishes.remove(id);
    Q_EMIT changed();
}

void WishController::openWish(const Wish &wish)
{
    // With the wish in the list, a later getWish for its id without refresh is answered from
    // memory.
    addWish(wish);
    m_wish = wish;
    m_wishFailed = false;
    Q_EMIT changed();
    Navigation::to(QStringLiteral("/wishes/") + QString::number(wish.id));
}

// The id comes as route text. None, "0" or "-3" gives a blank wish and no failure; "abc" marks a
// failure and returns nothing; "42" is looked up in the timeline list first, unless refresh is
// set, and then asked from the server.
QCoro::Task<std::optional<Wish>> WishController::getWish(std::optional<QString> wishId, bool refresh)
{
    bool number = false;
    const qint64 id = wishId ? wishId->toLongLong(&number) : 0;
    if (!wishId || (number && id <= 0)) {
        m_wish = Wish();
        m_wishFailed = false;
        Q_EMIT changed();
        co_return Wish();
    }
    if (!number) {
        m_wishFailed = true;
        Q_EMIT changed();
        co_return std::nullopt;
    }
    if (!refresh) {
        if (const std::optional<qsizetype> row = m_wishes.rowOf(id)) {
            m_wish = m_wishes.at(*row);
            m_wishFailed = false;
            Q_EMIT changed();
            // A copy: the task takes its result by moving from what it is
            // handed, and the wish shown stays held here.
            const Wish shown = m_wish;
            co_return shown;
        }
    }
    qCDebug(lcControllers).noquote() << "getting wish";
    m_loadingWish = true;
    m_wishFailed = false;
    Q_EMIT changed();
    // The wait may outlast the controller, so no member is touched after it until this pointer has
    // been tested.
    QPointer<WishController> self(this);
    auto loading = m_deps.wishes->getWish(id);
    const ApiResult<Wish> reply = co_await loading;
    if (!self)
        co_return std::nullopt;
    m_loadingWish = false;
    if (!reply.ok()) {
        qCWarning(lcControllers).noquote() << "The wish could not be loaded:" << reply.errorMessage();
        // The page that waits for it shows the failure rather than wait on.
        m_wishFailed = true;
        Q_EMIT changed();
        co_return std::nullopt;
    }
    m_wish = reply.value();
    // Puts the wish in the list, so the next opening finds it there. addWish also emits changed(),
    // which announces the new m_wish and the cleared loading flag.
    addWish(m_wish);
    const Wish shown = m_wish;
    co_return shown;
}

void WishController::open(const QString &wishId, bool refresh)
{
    startDetached(getWish(wishId, refresh), QStringLiteral("Opening a wish"));
}

void WishController::changeTabIndex(int index)
{
    qCDebug(lcControllers).noquote() << "wish tab" << index;
    // Marks the first visit to tab 1 with wishes in the list. The flag then stays true, so it is
    // written once; if the write fails, it still holds for this run.
    if (index == 1 && !m_wishes.records().isEmpty() && !m_wishSwiped) {
        m_wishSwiped = true;
        if (m_deps.container && !m_deps.container->write(kWishSwiped, "true"))
            qCWarning(lcControllers).noquote() << "wishes: wishSwiped not stored";
    }
    m_tabIndex = index;
    Q_EMIT changed();
}

// A wish without a collection gives an empty one, so the caller never handles a missing value.
Collection WishController::collectionOf(const Wish &wish)
{
    return wish.collection ? *wish.collection : Collection();
}

User WishController::wisherOf(const Wish &wish)
{
    return wish.user ? *wish.user : User();
}

// Month and day are not padded: March 5th ends in "3-5", not "03-05".
QString WishController::pictureOfTheDay(const QDateTime &when) const
{
    const QDate day = when.date();
    return QStringLiteral("%1/images/timeline/%2-%3-%4")
        .arg(BaseService::currentBaseUrl().toString())
        .arg(day.year())
        .arg(day.month())
        .arg(day.day());
}

QString WishController::shareLink(const Wish &wish) const
{
    const QString language = m_deps.language ? m_deps.language() : QString();
    // An unknown language falls back on "en", so the link builder is always given a code.
    const QString code = language.isEmpty() ? QStringLiteral("en") : language;
    return m_deps.shareLink ? m_deps.shareLink(wish.id, code) : QString();
}

// The wish is taken by value, as it is read again after the wait. The link from buildLink replaces
// the plain one; without that function the plain link is shared.
QCoro::Task<QString> WishController::shareWishNow(Wish wish)
{
    QPointer<WishController> self(this);
    QString link = shareLink(wish);
    if (m_deps.buildLink) {
        auto building
            = m_deps.buildLink(wish.getDescription(), wish.getPhoto(), wish.getTitle(), link, false);
        link = co_await building;
    }
    // A destroyed controller can't emit, but the link is still returned to whoever awaits it.
    if (self)
        Q_EMIT shareRequested(link,
            tr_(QStringLiteral("Hi! Please take a look at my wishlist for *@title* on QuorVel @link"),
                { { QStringLiteral("title"), wish.getTitle() }, { QStringLiteral("link"), link } }));
    co_return link;
}

void WishController::shareWish(const Wish &wish)
{
    startDetached(shareWishNow(wish), QStringLiteral("Sharing a wish"));
}

// Puts the new collection into the first wish holding it in each list, searching both because a
// wish may be in either. In-memory rows change; nothing is stored here.
void WishController::collectionChanged(const Collection &collection)
{
    const qint64 id = collection.id.value_or(0);
    const auto put = [&collection](Wish &w) { w.collection = collection; };
    changeFirstHolding<Wish>(m_wishes, QStringLiteral("collection"), id, put);
    changeFirstHolding<Wish>(m_myWishes, QStringLiteral("collection"), id, put);
    Q_EMIT changed();
}

// Works as collectionChanged does, matching on the product's id.
void WishController::productChanged(const Product &product)
{
    const auto put = [&product](Wish &w) { w.product = product; };
    changeFirstHolding<Wish>(m_wishes, QStringLiteral("product"), product.id, put);
    changeFirstHolding<Wish>(m_myWishes, QStringLiteral("product"), product.id, put);
    Q_EMIT changed();
}

// Connected to sign-out in wireWishes. The paging starts over with the list, so the next load
// begins at page 1 even if the old list had ended.
void WishController::forgetWishes()
{
    m_wishes.clear();
    m_pagination = freshPagination(false);
    Q_EMIT changed();
}

#include "moc_WishController.cpp"
