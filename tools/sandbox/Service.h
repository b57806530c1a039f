#pragma once

// The sandbox's HTTP service: the program's API under "/api", generated
// pictures under "/media", and the test controls under "/sandbox" (the held
// records, the fault switch, the mobile-money outcome). Every answer is
// written on the socket by hand, so that a fault can cut the connection
// before or after the request is stored.

#include "State.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QTimer>
#include <QUrlQuery>

class QTcpSocket;

namespace sandbox {

struct Reply
{
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";

    static Reply json(const QJsonObject &o, int status = 200);
    static Reply json(const QJsonArray &a, int status = 200);
    // A refusal as the program reads it: {"message": ...}, and for a form
    // refused field by field, "errors".
    static Reply refuse(int status, const QString &message);
};

// One request as the handlers see it.
struct Call
{
    QByteArray method;
    QString path; // after "/api"
    QStringList parts; // the path's segments
    QUrlQuery query;
    QJsonObject body; // a JSON body, or the fields of a multipart form
    qint64 userId = 0; // the signed-in user; 0 for none

    QString arg(const QString &key) const { return query.queryItemValue(key, QUrl::FullyDecoded); }
    // A flag of the query: "1" or "true" (the program sends both).
    bool flag(const QString &key) const
    {
        const QString v = arg(key);
        return v == u'1' || v == QLatin1String("true");
    }
    // The request is `method` on these segments ("#": any one segment).
    bool is(const char *verb, std::initializer_list<const char *> segments) const;
    // The same with the segments written as one path: "carts/#".
    bool is(const char *verb, const char *pattern) const;
    qint64 id(qsizetype segment) const { return parts.value(segment).toLongLong(); }
    // The shop the query names ("shop_id", else "shop"); 0 for none.
    qint64 shopOfQuery() const;
};

// A fault armed by a test for the next request on a path.
struct Fault
{
    QString path; // the path after "/api", matched from its start
    QString mode; // "cut-before", "cut-after", "status-500", "hold"
    int ms = 0; // for "hold"
    int page = 0; // for "status-500": only this page (0: any)
    int times = 1; // how many requests it takes; -1: until cleared
};

class Service : public QAbstractHttpServer
{
public:
    explicit Service(State &state);

    // Mobile money: a payment stays pending this long, then is paid; 0: it
    // waits for the control request.
    void setPaymentDelay(int ms) { m_paymentDelay = ms; }
    // The address the pictures are served from: held records name it
    // "@base@", as the port changes from run to run.
    void setBase(const QString &base) { m_base = base.toUtf8(); }

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &, QTcpSocket *) override { }

private:
    Reply route(Call &call);
    Reply control(const QHttpServerRequest &request);
    Reply media(const QString &name) const;
    static Reply dayPicture(const QString &day);
    // The map's tiles ("/tiles?z=&x=&y=") and the place lookups ("/osm/reverse",
    // "/osm/search") the roads point the program's map at: drawn streets and
    // the demo's city, so no map comes from another host.
    static Reply mapTile(const QUrlQuery &query);
    Reply place(const QString &path, const QUrlQuery &query) const;

    // Sign-in and profile.
    Reply connectUser(const Call &call);
    Reply profile(const Call &call);
    // The signed-in person's own details, sent whole from the profile form.
    Reply saveProfile(const Call &call);
    QJsonObject signInReply(qint64 userId, const QString &token) const;
    QJsonArray shopsOf(qint64 userId) const;

    // Lists and records.
    // `rank`, when given, orders the rows highest first, before the paging.
    Reply list(const Call &call, const QString &kind, const QString &store,
        const std::function<bool(const QJsonObject &)> &keep = {},
        const std::function<double(const QJsonObject &)> &rank = {}) const;
    // A list's page with its paging fields beside "data" and no "meta", as
    // the service sends the withdrawals and the categories.
    static QJsonObject pagingBeside(const Reply &listed);
    // The market's listings, of the home section asked ("section").
    Reply sellList(const Call &call) const;
    Reply one(const QString &kind, const QString &store, qint64 id) const;
    // A list's page of `store`, each row expanded by `expand` and shaped as `kind`.
    Reply expandedList(const Call &call, const QString &store,
        const std::function<bool(const QJsonObject &)> &keep,
        const std::function<QJsonObject(QJsonObject)> &expand, const QString &kind) const;
    // A record named in a path by its id or by its reference.
    std::optional<QJsonObject> byIdOrReference(const QString &store, const QString &key) const;
    QJsonObject expandOrder(QJsonObject order) const;
    // A basket group with its city and, `withOrders`, its orders, as the service sends it.
    QJsonObject expandGroup(QJsonObject group, bool withOrders) const;
    QJsonObject expandStock(QJsonObject stock) const;
    // A purchase's or a supply's lines with the item each names embedded, as
    // the service sends them ("purchaseable", "batchable"); any other record
    // as it is.
    QJsonObject expandLines(const QString &kind, QJsonObject record) const;
    // A customer or a supplier with the places and the picture its ids name.
    QJsonObject expandPartner(QJsonObject partner) const;
    // A delivery with its receiver (and what that receiver's deliveries
    // count and sum) and its city.
    QJsonObject withReceiver(QJsonObject delivery) const;
    // With `withVendors`, also the shops that list it ("shops"), each with its
    // listing's offer: what a buyer's sheet buys from.
    QJsonObject expandProduct(QJsonObject product, bool withStocks, bool withVendors = false) const;
    QJsonObject expandSell(QJsonObject sell) const;
    // A picture sent whole, kept as a photo of the service's own (its
    // address drawn here, its bytes not kept): the photo.
    QJsonObject keepPicture(const QString &type, const QJsonValue &folder, const QJsonValue &description);
    // The photos a record's form sends: those the service holds (by their
    // id), then the `uploads` pictures sent with it, kept as its own; the
    // ones the form knew only by a file of its machine are not kept.
    QJsonArray photosKept(const QJsonValue &sent, int uploads);
    // The shop's offer of an item ("product", "collection") as a save
    // "with_sell" publishes it, at the item's prices: the offer kept.
    QJsonObject publish(const QString &type, const QJsonObject &item, qint64 userId);
    // The units of a product its shop's branches hold.
    qint64 unitsHeld(qint64 productId) const;

    // Rights.
    bool can(qint64 userId, qint64 shopId, const QString &permission) const;
    // The shop's owner or one of its staff, whatever the rights: who sells or
    // keeps stock there reads its branches, its catalogue and its chats.
    bool memberOf(qint64 userId, qint64 shopId) const;
    // Purchases are read by who may change them, and by who receives their
    // goods into a supply.
    bool mayReadPurchases(qint64 userId, qint64 shopId) const;
    std::optional<QJsonObject> staffOf(qint64 userId, qint64 shopId) const;

    // Sales (Sales.cpp).
    Reply postOrder(const Call &call);
    // The order the signed-in user may change; null, with the refusal, else.
    QJsonObject *editableOrder(const Call &call, qint64 id, Reply *refusal);
    Reply orderAction(const Call &call, const QString &verb, qint64 id);
    Reply orderPayment(const Call &call, qint64 id);
    Reply addToCart(const Call &call);
    Reply transport(const Call &call);
    Reply postGroup(const Call &call);
    Reply groupsOf(const Call &call);
    Reply postPayment(const Call &call);
    Reply postCustomer(const Call &call);
    Reply postAdministrator(const Call &call);
    Reply postDelivery(const Call &call);
    Reply postReturn(const Call &call);
    Reply postPurchase(const Call &call);
    // A posted JSON body of a shop's record, read through its table, when the
    // shop exists and the user holds the right; else none, with the refusal.
    std::optional<QJsonObject> shopRecord(const Call &call, const QJsonObject &body, const QString &kind,
        const QString &permission, Reply *refusal) const;
    // A posted form of a shop's record, read through its table, when the
    // user holds the right; else none, with the refusal.
    std::optional<QJsonObject> shopForm(
        const Call &call, const QString &kind, const QString &permission, Reply *refusal) const;
    // Holds a posted record with its lines and total under its reference;
    // a new one as made by `call`'s user.
    Reply keepByReference(const Call &call, const QString &store, const QString &kind,
        const QJsonObject &record, const QJsonArray &lines, double total);
    Reply postBatch(const Call &call);
    // A step of a purchase or a supply: from the states it may leave, to the next.
    Reply stepRecord(
        const Call &call, const QString &store, const QString &kind, const QString &verb, qint64 id);
    Reply returnAction(const Call &call, const QString &verb, qint64 id);
    QJsonObject expandReturn(QJsonObject record) const;
    Reply deliveryAction(const Call &call, const QString &verb, qint64 id);
    Reply postSupplier(const Call &call);
    void settlePayment(qint64 paymentId, int status);
    void takeStock(QJsonObject &order);
    double shippingFee(qint64 shopId, qint64 cityId, const QString &speed) const;
    QJsonObject cartReply(const QJsonObject &cart) const;
    // The shop's figures the query asks for (Statistics.cpp).
    QJsonObject shopStatistics(qint64 shopId, const Call &call) const;
    // The shop's income statement for the period asked, this year when none:
    // its lines as the page draws them (Statistics.cpp).
    QJsonObject incomeStatement(qint64 shopId, const Call &call) const;
    // A customer's, supplier's, branch's or city's own figures, counted from
    // the held records as it is sent, a city's of the shop asked when one is,
    // and the stock of the product a listing offers (Statistics.cpp); other
    // kinds unchanged.
    QJsonObject withFigures(const QString &kind, QJsonObject record, qint64 shopId = 0) const;
    Reply orderStatistics(const Call &call) const;
    // The points of another list's chart ("/purchase_statistics",
    // "/views_statistics"...): the records of `store` in the window asked,
    // summed by `amount` (counted when none), grouped as the query says.
    Reply recordStatistics(
        const Call &call, const QString &store, const char *amount, const QString &permission) const;
    Reply viewStatistics(const Call &call) const;

    // The buyer's side (Social.cpp): wishes, collections, feeds, follows,
    // gifts, notifications, reviews, visits, chats and messages; none when
    // the request is not one of theirs.
    std::optional<Reply> social(Call &call);
    QJsonObject expandWish(QJsonObject wish) const;
    QJsonObject expandCollection(QJsonObject collection) const;
    QJsonObject expandChat(QJsonObject chat, qint64 userId) const;
    QJsonObject expandMessage(QJsonObject message, qint64 userId) const;
    QJsonObject userCard(qint64 userId) const;
    // A shop as `userId` sees it: whether they follow it ("followed") and
    // how many do ("follows_count").
    QJsonObject withFollows(QJsonObject shop, qint64 userId) const;
    // The shop's books and the rest (Books.cpp): expenses, promotions,
    // withdrawals, set-up entries, the lists' charts, the records' deletes
    // and the rows the sandbox cannot stand in for (501, with the reason).
    std::optional<Reply> books(Call &call);
    // A posted record kept in `store`: of a shop the user may change
    // (`resource`: "Promotion"...), else of the user; the same id is the
    // same record.
    Reply keep(const Call &call, const QString &store, const QString &kind, QJsonObject record,
        const QString &resource);
    // The record of `store` removed, for whoever may change it.
    Reply drop(const Call &call, const QString &store, qint64 id, const QString &resource);
    bool mayChange(const Call &call, const QJsonObject &record, const QString &resource) const;

    // A request the sandbox could not answer: a 501, or a path it does not
    // know; kept for GET /sandbox/unanswered.
    void noteUnanswered(const QByteArray &method, const QString &path, const Reply &reply, bool listed);

    State &m_state;
    // Who the request being answered is from (0: no one signed in): what a
    // record says of its viewer (their wish on a product) is theirs.
    qint64 m_viewer = 0;
    QList<Fault> m_faults;
    QJsonArray m_unanswered;
    int m_paymentDelay = 0;
    QByteArray m_base;
};

// The rows the sandbox does not stand in for, each answered 501 with its
// reason (Books.cpp): {"method", "path" ("#": any one segment), "reason"}.
QJsonArray outsideRows();
// Whether the request is one of those rows.
bool outsideRow(const Call &call);

// The demo seed (Seed.cpp): one shop with three branches, its catalogue,
// partners, staff, 30 days of orders, promotions and a second shop for the
// buyer; prints nothing, gives the accounts.
QJsonArray seedDemo(State &state);
// The demo shop's receipt printer on this machine (a network one, at `host`
// and `port`), laid at every start so that it follows the printer's address.
void seedReceiptPrinter(State &state, const QString &host, const QString &port);

} // namespace sandbox
