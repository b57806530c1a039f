/*
 * Keeps one list of notifications fed from three sources: the local store, pushed messages and
 * server pages. Code that changes the list emits notificationsChanged, which refreshes the page's
 * model and, once onInit has run, writes the list back to the store. A push goes through
 * handleMessage, where takeMessage does the immediate work and names at most one follow-up, a chat
 * reload or a print, that is then awaited. Routes from taps, click actions and opened rows all
 * pass through openKnown. Each coroutine that uses members after a server reply first checks that
 * the controller still exists.
 */
#include "controllers/NotificationController.h"

#include "core/Numbers.h"
#include "core/Required.h"
#include "core/Upsert.h"
#include "core/format/ShownText.h"
#include "core/i18n/Translator.h"
#include "core/json/JsonDoc.h"
#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"
#include "core/json/StoredJson.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "platform/Log.h"
#include "platform/kvstore/KvContainer.h"
#include "platform/kvstore/KvStore.h"
#include "platform/notify/LocalNotifier.h"
#include "providers/HomeProvider.h"
#include "providers/NotificationProvider.h"
#include "providers/OrderProvider.h"

#include <QDebug>
#include <QHash>
#include <QPointer>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Each local notification gets the next number, for the whole run.
int g_notificationNumber = 0;

const QString containerName = u"notifications"_s;
const QString listKey = u"notifications"_s;

// A data value as text: texts as they are, other values in their text form;
// none when absent or null.
std::optional<QString> dataText(const Json &data, QAnyStringView key)
{
    const Json value = data.value(key);
    if (value.isNull())
        return std::nullopt;
    return value.isString() ? value.toText() : value.textForm();
}

// A whole number given as a JSON integer or as decimal digits.
std::optional<qint64> wholeOf(const Json &value)
{
    if (value.isInteger())
        return value.toWhole();
    if (!value.isString())
        return std::nullopt;
    // Eighteen digits stay below the qint64 limit of 9223372036854775807, so the conversion after
    // this check cannot overflow. "007" gives 7; "1.5" and "+7" give none.
    static const QRegularExpression digits(u"^-?[0-9]{1,18}$"_s);
    const QString text = value.toText();
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    return text.toLongLong();
}

// The id of a record to fetch: it goes into a request path, so nothing but a
// positive whole number is taken.
std::optional<qint64> recordIdOf(const Json &value)
{
    // 0, "-3" and "5/items" all give none.
    const std::optional<qint64> id = wholeOf(value);
    if (!id || *id <= 0)
        return std::nullopt;
    return id;
}

// A record to print, as the server sent it.
struct PrintedRecord
{
    Json json;
    static PrintedRecord fromJson(const JsonIn &in) { return { in.toJson() }; }
};

// Takes the flat shop_id first, then the id inside a nested shop object. 0 means neither was
// readable; initPrint compares the result only with a positive shop id, so 0 matches no shop.
qint64 shopIdOf(const Json &record)
{
    if (const std::optional<qint64> id = wholeOf(record.value(u"shop_id")))
        return *id;
    return wholeOf(record.value(u"shop").value(u"id")).value_or(0);
}

} // namespace

// Four dependencies are required here. The others (store, notifier, session, printing and the
// route and chat callbacks) may be unset and are tested where they are used.
NotificationController::NotificationController(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_deps(std::move(dependencies))
    , m_list(std::make_unique<RecordListModel<Notification, QString>>(
          [](const Notification &n) { return n.id.value_or(QString()); }))
{
    required(m_deps.messages, "NotificationController::messages");
    required(m_deps.server, "NotificationController::server");
    required(m_deps.orders, "NotificationController::orders");
    required(m_deps.home, "NotificationController::home");
    // The page's list follows the held one, whatever changed it.
    connect(this, &NotificationController::notificationsChanged, this,
        [this] { m_list->assign(m_notifications); });
    connect(this, &NotificationController::loadingChanged, this, [this] { m_list->setLoading(m_loading); });
    if (m_deps.notifier)
        connect(
            m_deps.notifier, &LocalNotifier::tapped, this, &NotificationController::onDidReceiveNotification);
}

NotificationController::~NotificationController() { }

// The order by created_at goes with upsert, which places rows by that same time.
Pagination NotificationController::initialPagination()
{
    Pagination p;
    p.orderBy = u"created_at"_s;
    return p;
}

MessageService *NotificationController::messages() const
{
    return m_deps.messages;
}

// Must run once: a second call would append the stored rows again and connect the store a second
// time. The model is filled directly rather than by the signal, and the connection comes last, so
// loading does not write the list straight back.
void NotificationController::onInit()
{
    KvContainer *box = m_deps.store ? m_deps.store->open(containerName) : nullptr;
    // One unreadable entry does not cost the others.
    if (const auto kept = storedList<Notification>(box, listKey, BadEntry::SkipsEntry))
        m_notifications.append(*kept);
    m_list->assign(m_notifications);
    // From here on every change of the list is written back.
    connect(this, &NotificationController::notificationsChanged, this, &NotificationController::store);
}

// Writes the whole list each time, so code that changes several rows should emit
// notificationsChanged once at the end, as fetchNotifications does.
void NotificationController::store()
{
    KvContainer *box = m_deps.store ? m_deps.store->open(containerName) : nullptr;
    if (!box)
        return;
    box->write(listKey, jsonArrayOf(m_notifications).dump());
}

void NotificationController::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    Q_EMIT loadingChanged();
}

QList<Notification> NotificationController::unReadNotifications() const
{
    QList<Notification> out;
    for (const Notification &n : m_notifications)
        if (!n.read)
            out.append(n);
    return out;
}

// Emits nothing; the caller signals after its last row. A held row with the same id is replaced
// where it stands, even if its time changed, and two rows without an id count as the same row.
void NotificationController::upsert(const Notification &notification)
{
    if (replaceFirst(m_notifications, notification,
            [&notification](const Notification &held) { return held.id == notification.id; }))
        return;
    // The default place is the end, which is where a row without a time goes. Otherwise it goes
    // before the first row that is older or has no time. With 12:00, 10:00 and an undated row
    // held, 11:00 lands at index 1, and another 10:00 lands at index 2, behind its equal.
    qsizetype at = m_notifications.size();
    if (notification.createdAt) {
        const QDateTime created = notification.createdAt->dateTime;
        for (qsizetype i = 0; i < m_notifications.size(); ++i) {
            const std::optional<MicroDateTime> &other = m_notifications.at(i).createdAt;
            if (!other || other->dateTime < created) {
                at = i;
                break;
            }
        }
    }
    m_notifications.insert(at, notification);
}

void NotificationController::addNotification(const Notification &notification)
{
    upsert(notification);
    Q_EMIT notificationsChanged();
}

void NotificationController::clear()
{
    m_notifications.clear();
    Q_EMIT notificationsChanged();
}

// Returns false when there is no notifier or it refuses; callers here ignore that, so a
// notification that cannot be shown still joins the list.
bool NotificationController::showNotificationWithActions(const Notification &notification,
    const QString &channelId, const QString &channelName, const QString &sound, const QString &payload)
{
    LocalNotification shown;
    // The number rises even if showing fails, so it is not handed out again during this run.
    shown.id = ++g_notificationNumber;
    // A push's texts are the server's: the notification shows a preview,
    // so that a huge one reaches the desktop's notifications bounded.
    shown.title = shown::preview(notification.title);
    shown.body = shown::preview(notification.body);
    shown.channelId = channelId;
    shown.channelName = channelName;
    shown.sound = sound;
    shown.soundFile = sound + u".caf"_s;
    // onDidReceiveNotification compares against the id "view"; changing it here without changing
    // it there would leave the button without effect. The translated texts are for display only.
    shown.actions = { { u"close"_s, tr_(u"Close"_s) }, { u"view"_s, tr_(u"View"_s) } };
    shown.category = QString::fromUtf16(categoryIdentifier);
    // The payload is the route to open; it comes back through the notifier's tapped signal.
    shown.payload = payload;
    if (!m_deps.notifier || !m_deps.notifier->show(shown)) {
        qCDebug(lcControllers) << "A local notification could not be shown";
        return false;
    }
    return true;
}

// Does all that needs no waiting and returns what is left to await. A message without a type is
// ignored entirely.
NotificationController::Followup NotificationController::takeMessage(const PushMessage &message)
{
    const Json &data = message.data;
    const std::optional<QString> type = dataText(data, u"type");
    if (!type)
        return {};
    const QString sound = dataText(data, u"sound").value_or(u"default"_s);
    const QString to = dataText(data, u"to").value_or(QString());
    const QString channelId = u"quorvel_"_s + *type;
    const QString channelName = u"Quorvel "_s + *type;

    // Chat messages never join the list. The notification appears only if the push has a visible
    // part, but the chat reload is asked for either way. An unreadable chat_id drops just the
    // reload, after the notification was shown.
    if (*type == u"chat") {
        if (message.notification) {
            Notification n;
            n.title = message.notification->title.value_or(tr_(u"New Message"_s));
            n.body = message.notification->body.value_or(QString());
            showNotificationWithActions(n, channelId, channelName, sound, to);
        }
        const std::optional<qint64> chatId = wholeOf(data.value(u"chat_id"));
        if (!chatId)
            return {};
        return { Followup::Chat, Json(*chatId) };
    }

    // Shows and lists nothing. The object id is passed on unchecked because initPrint validates
    // it; an unknown object type yields no follow-up.
    if (*type == u"print") {
        const QString objectType = dataText(data, u"object_type").value_or(QString());
        if (objectType == u"order")
            return { Followup::PrintOrder, data.value(u"object_id") };
        if (objectType == u"stock")
            return { Followup::PrintStock, data.value(u"object_id") };
        return {};
    }

    Notification n;
    // An absent id is accepted, but one that is present and unreadable drops the push before
    // anything is shown or listed.
    const Json notifiable = data.value(u"notifiable_id");
    if (!notifiable.isNull()) {
        const std::optional<qint64> id = wholeOf(notifiable);
        if (!id) {
            qCWarning(lcControllers) << "A notification with an unreadable notifiable id was dropped";
            return {};
        }
        n.notifiableId = *id;
    }
    const std::optional<PushMessage::Visible> &part = message.notification;
    // With four rows held, a push without an id becomes "NOID-4". Such an id is not a number, so
    // openNotification marks the row read here without telling the server.
    n.id = dataText(data, u"id").value_or(u"NOID-"_s + wholeText(m_notifications.size()));
    // The data's title wins, then the visible part's, then the fixed text; the body follows the
    // same order.
    n.title
        = dataText(data, u"title").value_or(part && part->title ? *part->title : u"New Notif.Notification"_s);
    n.body = dataText(data, u"body")
                 .value_or(part && part->body ? *part->body : u"You received a new message"_s);
    n.avatar = dataText(data, u"avatar").value_or(QString());
    n.to = to;
    n.contentType = dataText(data, u"content_type").value_or(QString());
    n.notifiableType = dataText(data, u"notifiable_type").value_or(QString());
    n.objectType = dataText(data, u"object_type").value_or(QString());
    n.objectId = wholeOf(data.value(u"object_id")).value_or(0);
    // The time of arrival on this machine, not one from the server; upsert sorts the row by it.
    n.createdAt = MicroDateTime::currentLocal();
    n.read = false;
    // A push with data alone joins the list without a desktop notification.
    if (part)
        showNotificationWithActions(n, channelId, channelName, sound, to);
    addNotification(n);
    return {};
}

// Takes the message by value, so the coroutine holds its own copy while it waits.
QCoro::Task<> NotificationController::handleMessage(PushMessage message)
{
    const Followup next = takeMessage(message);
    switch (next.kind) {
    case Followup::None:
        break;
    case Followup::Chat:
        if (!m_deps.loadLatestChatMessages) {
            qCDebug(lcControllers).noquote()
                << u"A chat message arrived but no chat list is open to take it"_s;
            break;
        }
        // The parentheses matter: this is a list of one element, the chat id. With braces, chat 42
        // would give the two ids 1 and 42. The value is a whole number because takeMessage built
        // it from one.
        co_await m_deps.loadLatestChatMessages(QList<qint64>(1, next.value.toWhole()));
        break;
    case Followup::PrintOrder:
        co_await initPrintOrder(next.value);
        break;
    case Followup::PrintStock:
        co_await initPrintStock(next.value);
        break;
    }
}

// An empty action id counts as "view". "close" and an empty payload open nothing.
void NotificationController::onDidReceiveNotification(const QString &actionId, const QString &payload)
{
    const QString action = actionId.isEmpty() ? u"view"_s : actionId;
    if (action == u"view" && !payload.isEmpty())
        openKnown(payload);
}

void NotificationController::openClickAction(const PushMessage &message)
{
    const std::optional<QString> route = dataText(message.data, u"click_action");
    if (route)
        openKnown(*route);
}

// The one place that calls openRoute, so the route check covers each caller. Returns true only
// when the route was handed on; without isKnownRoute, that check is skipped.
bool NotificationController::openKnown(const QString &route) const
{
    if (!m_deps.openRoute)
        return false;
    if (m_deps.isKnownRoute && !m_deps.isKnownRoute(route)) {
        qCDebug(lcControllers).noquote() << u"a notification's route is not one of ours; it stays closed"_s;
        return false;
    }
    m_deps.openRoute(route);
    return true;
}

QCoro::Task<> NotificationController::handleReceivedAction(PushMessage message)
{
    openClickAction(message);
    co_return;
}

void NotificationController::stopNewOrderSound()
{
    // Nothing plays the new-order sound yet; the call stays so that opened
    // messages silence it once something does.
}

QCoro::Task<> NotificationController::fetchNotifications()
{
    // A `to` of 0 means the last page was reached, so a further fetch begins again from the first
    // page instead of asking past the end.
    if (m_pagination.to == 0) {
        m_pagination = initialPagination();
        Q_EMIT paginationChanged();
    }
    setLoading(true);
    QPointer<NotificationController> self(this);
    auto request = m_deps.server->getNotifications<Notification>(m_pagination.toJson());
    const ApiResult<Page<Notification>> page = co_await request;
    if (!self)
        co_return;
    // Cleared before the reply is examined, so a failure also ends the loading state and leaves
    // list and paging ready for another try.
    setLoading(false);
    if (!page.ok())
        co_return;

    // Both the rows and the next paging state are read before either is
    // applied, so a reply that cannot be read leaves the list where it was:
    // without its paging state the next page cannot be known.
    if (!page->meta) {
        qCWarning(lcControllers).noquote() << "The notifications could not be read: meta: missing";
        co_return;
    }
    const Pagination next = m_pagination.following(page->meta);
    const QList<Notification> rows = page->data;
    m_pagination = next;
    Q_EMIT paginationChanged();
    // The server sends each page newest first and later pages are older:
    // upsert keeps that order across pages and puts rows newer than the held
    // ones (a reload from page 1) in front.
    for (const Notification &row : std::as_const(rows))
        upsert(row);
    // One signal for the whole page, so the model is refreshed and the store written once rather
    // than per row.
    Q_EMIT notificationsChanged();
}

// Stops at the end of the list, whereas fetch would start over there.
void NotificationController::loadMore()
{
    if (m_loading || m_pagination.to == 0)
        return;
    startDetached(fetchNotifications(), u"Loading the notifications"_s);
}

void NotificationController::fetch()
{
    if (!m_loading)
        startDetached(fetchNotifications(), u"Loading the notifications"_s);
}

// Rows are removed before the request, so rows the server no longer has do not stay behind. With
// the store connected, the emptied list is written out as well.
void NotificationController::refresh()
{
    m_pagination = initialPagination();
    Q_EMIT paginationChanged();
    m_notifications.clear();
    Q_EMIT notificationsChanged();
    startDetached(fetchNotifications(), u"Loading the notifications"_s);
}

// Matches by id, not by position, since rows may have been inserted or removed during the wait.
// Rows that are not in `read` keep their state.
void NotificationController::restoreRead(const QHash<QString, bool> &read)
{
    for (Notification &n : m_notifications)
        if (const auto it = read.constFind(n.id.value_or(QString())); it != read.cend())
            n.read = it.value();
    Q_EMIT notificationsChanged();
}

// Rows show as read at once and are set back if the server refuses. The earlier states are kept by
// id instead of as a copy of the list, so a push that arrives meanwhile is not lost by the
// rollback.
QCoro::Task<bool> NotificationController::markAllAsRead()
{
    QPointer<NotificationController> self(this);
    QHash<QString, bool> before;
    for (Notification &n : m_notifications) {
        before.insert(n.id.value_or(QString()), n.read);
        n.read = true;
    }
    Q_EMIT notificationsChanged();
    auto telling = m_deps.server->readNotification();
    const ApiResult<Done> reply = co_await telling;
    if (!self)
        co_return false;
    if (!reply.ok()) {
        restoreRead(before);
        messages()->showError(reply.errorMessage());
        co_return false;
    }
    co_return true;
}

void NotificationController::markAll()
{
    startDetached(markAllAsRead(), u"Marking the notifications read"_s);
}

// An explicit target wins. Order notifications without one are recognised under either of two type
// names; an empty result means there is nothing to open.
QString NotificationController::routeOf(const Notification &notification) const
{
    if (!notification.to.isEmpty())
        return notification.to;
    // The buyer's orders are the order groups' pages; one order has no page
    // of its own outside its shop.
    if (notification.notifiableType == u"App\\Models\\Order" || notification.notifiableType == u"orders")
        return u"/groups"_s;
    return {};
}

// Returns false for an unknown id or a failed server call. A route that stays closed does not
// count as a failure.
QCoro::Task<bool> NotificationController::openNotification(QString id)
{
    const auto held = std::find_if(m_notifications.begin(), m_notifications.end(),
        [&id](const Notification &n) { return n.id.value_or(QString()) == id; });
    if (held == m_notifications.end())
        co_return false;
    QPointer<NotificationController> self(this);
    const bool wasRead = held->read;
    held->read = true;
    // Copied before the signal, because a slot may change the list and leave `held` invalid.
    const Notification shown = *held;
    Q_EMIT notificationsChanged();
    const QString route = routeOf(shown);
    if (!route.isEmpty())
        openKnown(route);
    // "42" is reported to the server as 42. An id that is not a positive number is marked read on
    // this machine only, and that counts as success.
    const std::optional<qint64> number = wholeOf(Json(id));
    if (!number || *number <= 0)
        co_return true;
    auto telling = m_deps.server->getNotification(*number);
    const ApiResult<Done> reply = co_await telling;
    if (!self)
        co_return false;
    if (!reply.ok()) {
        // Sets back this row alone, to its state before opening. The failure is logged rather than
        // shown, unlike in markAllAsRead.
        restoreRead({ { id, wasRead } });
        qCDebug(lcControllers).noquote()
            << u"a notification could not be marked read:"_s << reply.errorMessage();
        co_return false;
    }
    co_return true;
}

void NotificationController::open(const QString &id)
{
    startDetached(openNotification(id), u"Opening a notification"_s);
}

QCoro::Task<> NotificationController::initPrintOrder(Json objectId)
{
    co_await initPrint(PrintKind::Order, std::move(objectId));
}

QCoro::Task<> NotificationController::initPrintStock(Json objectId)
{
    co_await initPrint(PrintKind::Stock, std::move(objectId));
}

// Orders and stock share one path: check the id and the session, fetch the record, check its shop,
// hand it to the printing target, then print. Each check ends the work early, and nothing reaches
// the printing target before the shop check has passed.
QCoro::Task<> NotificationController::initPrint(PrintKind kind, Json objectId)
{
    const bool isOrder = kind == PrintKind::Order;
    // Anyone able to push a message can ask for a print: only a plain record id
    // is taken, and only for a shop signed in on this machine.
    const std::optional<qint64> id = recordIdOf(objectId);
    if (!id) {
        qCWarning(lcControllers).noquote() << u"A print request without a valid record id was ignored"_s;
        co_return;
    }
    // Tested before the request, so a machine without a signed-in shop neither asks the server nor
    // shows a message.
    NotificationSession *session = m_deps.session;
    if (!session || !session->isLogged() || session->servedShopId() <= 0) {
        qCDebug(lcControllers).noquote()
            << u"A print request was ignored: no shop is signed in on this machine"_s;
        co_return;
    }
    // Announces the loading, not a finished print; a later failure to fetch shows its own error.
    messages()->showSuccess(tr_(isOrder ? u"Loading order for printing"_s : u"Loading stock for printing"_s));

    QPointer<NotificationController> self(this);
    // Neither orders nor stock have a record of their own here yet: the
    // printing layer takes the record as its JSON object.
    auto request = isOrder
        ? m_deps.orders->getOrder<PrintedRecord>(*id)
        : m_deps.home->getData<PrintedRecord>(u"/shop/stocks/"_s + wholeText(*id), Json::object());
    const ApiResult<PrintedRecord> fetched = co_await request;
    if (!self)
        co_return;
    if (!fetched.ok()) {
        messages()->showError(fetched.errorMessage());
        co_return;
    }
    const Json &record = fetched->json;
    // Checked on arrival: the machine may have changed shops meanwhile.
    const qint64 served = m_deps.session ? m_deps.session->servedShopId() : 0;
    // If shop 7 was served at the start and shop 9 is now, a record of shop 7 is refused. A record
    // without a readable shop id gives 0 and is refused too, as `served` is positive here.
    if (served <= 0 || shopIdOf(record) != served) {
        qCWarning(lcControllers).noquote() << u"A print request for a record of another shop was refused"_s;
        co_return;
    }
    RemotePrintTarget *printing = m_deps.printing;
    if (!printing) {
        qCDebug(lcControllers).noquote()
            << u"A print request arrived but printing is not set up on this machine"_s;
        co_return;
    }
    // The record is added before the printer settings are read, so it reaches the printing target
    // even when no printer is set up for its kind.
    if (isOrder)
        printing->addShopOrder(record);
    else
        printing->addStock(record);
    // Settings are kept per kind, so orders and stock can go to different printers. Without
    // settings the work ends here, with no message.
    const std::optional<Json> printer = printing->printerSettings(isOrder ? u"order"_s : u"stock"_s);
    if (!printer)
        co_return;
    // An order is printed as a single record, while printStock takes a list, here holding just
    // this record.
    if (isOrder)
        printing->printOrder(*printer, record);
    else
        printing->printStock(*printer, QList<Json>(1, record));
}

#include "moc_NotificationController.cpp"
