#pragma once

#include "core/RecordListModel.h"
#include "core/json/Json.h"
#include "core/json/JsonDate.h"
#include "models/people/Notification.h"
#include "models/shop/Pagination.h"
#include "platform/Singleton.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class HomeProvider;
class JsonIn;
class KvStore;
class LocalNotifier;
class MessageService;
class NotificationProvider;
class OrderProvider;

// A push message as the messaging service delivers it: the data map (text
// keys) and, when the message is meant to be seen, its notification part.
struct PushMessage
{
    struct Visible
    {
        std::optional<QString> title;
        std::optional<QString> body;
    };
    Json data = Json::object();
    std::optional<Visible> notification;
};

// What the controller needs of the session: who is signed in, and the shop
// this machine works for.
class NotificationSession
{
public:
    virtual ~NotificationSession() = default;
    virtual bool isLogged() const = 0;
    // The shop whose print station holds a live pairing code on this
    // machine; 0 when none.
    virtual qint64 servedShopId() const = 0;
};

// Where a remotely requested print goes: the shop data the open screens show,
// and the printing layer with the settings saved on this machine.
class RemotePrintTarget
{
public:
    virtual ~RemotePrintTarget() = default;
    virtual void addShopOrder(const Json &order) = 0;
    virtual void addStock(const Json &stock) = 0;
    // The saved settings of a document group ("order", "stock"); none when
    // nothing is saved.
    virtual std::optional<Json> printerSettings(const QString &group) const = 0;
    // Start printing and return; failures are the printing layer's to report.
    virtual void printOrder(const Json &printer, const Json &order) = 0;
    virtual void printStock(const Json &printer, const QList<Json> &stocks) = 0;
};

// The handler of push messages and local notifications, and the keeper of the
// user's notification list (container "notifications", newest first).
class NotificationController : public QObject, public Singleton<NotificationController>
{
    Q_OBJECT
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(int count READ count NOTIFY notificationsChanged)
    Q_PROPERTY(int unreadCount READ unreadCount NOTIFY notificationsChanged)
    // The list as the notifications page shows it, newest first.
    Q_PROPERTY(RecordListModelBase *list READ listModel CONSTANT)

public:
    struct Dependencies
    {
        KvStore *store = nullptr;
        LocalNotifier *notifier = nullptr;
        MessageService *messages = nullptr; // required
        NotificationSession *session = nullptr;
        RemotePrintTarget *printing = nullptr;
        // Opens a route on top of the current one (through the guard).
        std::function<void(const QString &)> openRoute = {};
        // The chat controller's fetch of the newest messages of these chats.
        std::function<QCoro::Task<>(QList<qint64>)> loadLatestChatMessages = {};
        // Whether a notification's route is one of the program's routes
        // (start-up asks the route table); none given: every route is.
        std::function<bool(const QString &)> isKnownRoute = {};
        // The server's notifications, and the orders and stock a pushed
        // print request names; required.
        NotificationProvider *server = nullptr;
        OrderProvider *orders = nullptr;
        HomeProvider *home = nullptr;
    };

    explicit NotificationController(Dependencies dependencies, QObject *parent = nullptr);
    ~NotificationController() override;

    // What start-up handed over.
    const Dependencies &dependencies() const { return m_deps; }

    static constexpr const char16_t *categoryIdentifier = u"plainCategory";
    // The paging state a list starts from.
    static Pagination initialPagination();

    // Start hook: restores the list and keeps the container in step with it.
    void onInit();

    QCoro::Task<> handleMessage(PushMessage message);
    QCoro::Task<> handleReceivedAction(PushMessage message);
    void stopNewOrderSound();
    // `actionId` empty: the notification itself was tapped.
    void onDidReceiveNotification(const QString &actionId, const QString &payload);
    // False when the desktop service could not take it.
    bool showNotificationWithActions(const Notification &notification, const QString &channelId,
        const QString &channelName, const QString &sound, const QString &payload);

    QCoro::Task<> fetchNotifications();
    // The page's steps: the next page at the end of the list (not while one
    // loads, nor after the last); a pull to refresh from the first page.
    Q_INVOKABLE void loadMore();
    // The page's first showing: a page from where the list stands (the
    // first again once the last was had).
    Q_INVOKABLE void fetch();
    Q_INVOKABLE void refresh();
    // Every notification read at once; the flags go back as they were
    // when the server refuses.
    QCoro::Task<bool> markAllAsRead();
    Q_INVOKABLE void markAll();
    // A tap on a notification: read (told to the server, undone when it
    // refuses), then what it points to opens, when the route is ours.
    QCoro::Task<bool> openNotification(QString id);
    Q_INVOKABLE void open(const QString &id);
    // The route a notification leads to; empty: the page stays.
    QString routeOf(const Notification &notification) const;
    RecordListModelBase *listModel() const { return m_list.get(); }
    void addNotification(const Notification &notification);
    // Sign-out: the list goes, and the container with it.
    void clear();

    // A print asked for from outside: `objectId` as the payload gives it.
    QCoro::Task<> initPrintOrder(Json objectId);
    QCoro::Task<> initPrintStock(Json objectId);

    const QList<Notification> &notifications() const { return m_notifications; }
    QList<Notification> unReadNotifications() const;
    const Pagination &pagination() const { return m_pagination; }
    void setPagination(const Pagination &pagination) { m_pagination = pagination; }
    bool loading() const { return m_loading; }
    int count() const { return int(m_notifications.size()); }
    int unreadCount() const { return int(unReadNotifications().size()); }

Q_SIGNALS:
    void notificationsChanged();
    void loadingChanged();
    void paginationChanged();

private:
    enum class PrintKind { Order, Stock };
    // What a push message leaves to wait for once its quick part is done.
    struct Followup
    {
        enum Kind { None, Chat, PrintOrder, PrintStock } kind = None;
        Json value; // the chat id or the record id
    };
    // The parts of the handlers that wait for nothing.
    Followup takeMessage(const PushMessage &message);
    void openClickAction(const PushMessage &message);
    QCoro::Task<> initPrint(PrintKind kind, Json objectId);
    MessageService *messages() const;
    // Replaces the entry with the same id in place; a new one goes before the
    // first older entry, so the list stays newest first.
    void upsert(const Notification &notification);
    void store();
    void setLoading(bool loading);

    Dependencies m_deps;
    QList<Notification> m_notifications;
    // The read flags of these notifications back to `read` (a refusal).
    void restoreRead(const QHash<QString, bool> &read);
    // Opens `route` when it is one of ours; false otherwise.
    bool openKnown(const QString &route) const;

    Pagination m_pagination = initialPagination();
    bool m_loading = false;
    std::unique_ptr<RecordListModel<Notification, QString>> m_list;
};
