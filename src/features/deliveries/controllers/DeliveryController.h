#pragma once

#include "controllers/workflow/CardListModel.h"
#include "controllers/workflow/ListController.h"
#include "controllers/workflow/PlaceRows.h"
#include "controllers/workflow/WorkflowController.h"
#include "core/RecordListModel.h"
#include "models/Ordinal.h"
#include "models/delivery/Country.h"
#include "models/delivery/Delivery.h"
#include "models/delivery/Receiver.h"
#include "models/people/Friend.h"
#include "models/people/User.h"
#include "models/sales/Order.h"
#include "models/shop/Shop.h"
#include "platform/Singleton.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>

#include <memory>
#include <optional>

// The shop's deliveries: the delivery being written or shown (`delivery`),
// the lists' filters, search, dates, status tab and paging, the places with
// their counts, and the server work, all on the workflow list frame. The
// names below are the pages'. The list, one delivery's road and what the
// cards show are in DeliveryController.cpp, the places, charts and figures
// in DeliveryStatistics.cpp, the form's edits in DeliveryForm.cpp.
class DeliveryController : public WorkflowController, public Singleton<DeliveryController>
{
    Q_OBJECT
    // name                  what the frame holds
    Q_PROPERTY(Delivery delivery READ delivery NOTIFY deliveryChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY flagsChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY flagsChanged)
    Q_PROPERTY(bool loadingLocal READ loadingLocal NOTIFY flagsChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY flagsChanged)
    Q_PROPERTY(double total READ total NOTIFY totalChanged)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY filtersChanged)
    Q_PROPERTY(QString productSearch READ productSearch WRITE setProductSearch NOTIFY deliveryChanged)
    Q_PROPERTY(int statusTab READ statusTab WRITE setStatusTab NOTIFY filtersChanged)
    // The shop's cities and quarters with their delivery counts.
    Q_PROPERTY(QVariantList cities READ cities NOTIFY placesChanged)
    Q_PROPERTY(QVariantList quarters READ quarters NOTIFY placesChanged)
    // The statistics tabs the list pages show (ChartTab values): they
    // follow the filters and the places' counts.
    Q_PROPERTY(QVariantList charts READ charts NOTIFY chartsChanged)
    // The deliveries the list shows (refresh()).
    Q_PROPERTY(RecordListModelBase *deliveries READ deliveriesModel CONSTANT)

public:
    explicit DeliveryController(ListDependencies uses = {}, QObject *parent = nullptr);
    ~DeliveryController() override;

    static KindTraits<Delivery> traits();

    ListController<Delivery> &list() { return *m_list; }
    const ListController<Delivery> &list() const { return *m_list; }

    const Delivery &delivery() const { return m_list->current(); }
    const Delivery &currentDelivery() const { return delivery(); }
    void setCurrentDelivery(const Delivery &delivery) { m_list->setCurrent(delivery); }

    // A delivery of what is left to deliver of `order`, for `shop`, to the
    // order's customer; its reference is "D" + shop id + year, month and day
    // of `today` + the number of the order's deliveries + 1.
    static Delivery deliveryOf(const Order &order, const Shop &shop, const QDate &today);
    // The same, its reference made unique on this machine: the count rises
    // past every reference the hub or the store holds.
    Delivery deliveryFor(const Order &order, const Shop &shop, const QDate &today) const;
    // "D" + shop + year, month, day + a count from `count`, free here.
    QString nextReference(qint64 shopId, const QDate &today, qint64 count) const;

    bool busy() const { return m_list->loading(); }
    bool loading() const { return m_list->fetching(); }
    bool loadingLocal() const { return m_list->localFetching(); }
    bool refreshing() const { return m_pulling || m_list->reloading(); }
    double total() const { return m_list->total(); }
    QString productSearch() const { return m_productSearch; }
    void setProductSearch(const QString &text);
    QVariantList cities() const { return m_cities; }
    QVariantList quarters() const { return m_quarters; }
    RecordListModelBase *deliveriesModel() { return &m_deliveries; }

    // ---- The list ----------------------------------------------------------------
    void refresh(int shopId) override;
    // Clears the filters; the hub keeps only the deliveries the server
    // holds (a delivery kept here to be sent again stays).
    // The wide layout's reset keeps every chosen list.
    Q_INVOKABLE void resetFilters(int shopId, bool wide = false);
    // A dashboard card's status tab: the list starts again on it, or with
    // no status when it was the chosen one; "Today" (-10) also turns the
    // date range of today on (off again with the card). The other filters
    // stay.
    Q_INVOKABLE void showTab(int tab, int shopId);
    QueryMap getQuery() const { return m_list->filterQuery(); }
    QCoro::Task<bool> searchShopDeliveriesFromServer(qint64 shopId)
    {
        return m_list->searchFromServer(shopId);
    }
    QList<Delivery> getDeliveries(qint64 shopId) const { return m_list->select(shopId); }
    QCoro::Task<std::optional<Delivery>> getDelivery(QString reference, bool force = false)
    {
        return m_list->getOne(std::move(reference), force);
    }
    // The shop's cities and quarters under the filters, with their counts.
    Q_INVOKABLE void loadPlaces(int shopId);
    // The query of the "See All" place pickers: the list's filters, the
    // shop, the counts, 500 a page.
    Q_INVOKABLE QVariantMap placesQuery(int shopId) const;
    // The places a picker paged in join the cards' (`kind`: "cities" or
    // "quarters"); a place (a record or a card's row) chosen or given up,
    // and whether it is chosen.
    Q_INVOKABLE void keepPlaces(const QString &kind, const QVariantList &rows);
    Q_INVOKABLE void togglePlace(const QString &kind, const QVariant &place);
    Q_INVOKABLE bool placeChosen(const QString &kind, const QVariant &place) const;
    QCoro::Task<> getCities(qint64 shopId);
    QCoro::Task<> getQuarters(qint64 shopId);

    // ---- One delivery ----------------------------------------------------------------
    Q_INVOKABLE void open(const QString &reference, bool refresh);
    // The page's pull: the delivery of `reference` asked of the server
    // again, kept in the hub and the store. Nothing while a pull runs or
    // for a delivery the server never got.
    Q_INVOKABLE void pull(const QString &reference);
    // A fresh delivery of the current shop with a reference free here
    // becomes current (the home's "New Delivery" and the list's "Add").
    Q_INVOKABLE void newDelivery();
    Q_INVOKABLE void save();
    QCoro::Task<bool> saveOld(Delivery delivery) { return m_list->saveOld(std::move(delivery)); }
    Q_INVOKABLE void action(const Delivery &record, bool refreshDelivery = false);
    Q_INVOKABLE void cancel(const Delivery &record);
    Q_INVOKABLE bool canStep(const Delivery &record) const;
    // A card or a table row offers the cancel until the parcel has
    // arrived (pending, processed or shipped), and at any status for a
    // delivery the server never got; the delivery's own page, where a
    // shipped parcel is the receiver's to confirm, until it is shipped.
    Q_INVOKABLE bool canCancel(const Delivery &record, bool onItsPage = false) const;
    Q_INVOKABLE QString shareLink(const Delivery &record) const { return m_list->shareLink(record, true); }
    // The receiver's confirmation that the parcel arrived.
    Q_INVOKABLE void received(double id, const QString &comment);
    QCoro::Task<> receivedNow(qint64 id, QString comment);
    // What the server gave back after `posting`, told by updated().
    static QCoro::Task<> tellUpdated(
        QPointer<DeliveryController> self, QCoro::Task<std::optional<Delivery>> posting);

    // ---- The form -------------------------------------------------------------------------
    // The chosen order: its lines still to deliver join the delivery, its
    // customer becomes the receiver.
    Q_INVOKABLE void chooseOrder(const Order &order);
    // A line typed by hand (type id 0), its unit price as typed ("" is 0).
    // A price that is no number, or a negative one, adds nothing: the
    // message bar says so and the result is false.
    Q_INVOKABLE bool addFreeLine(const QString &name, int quantity, const QString &unitPrice);
    Q_INVOKABLE void removeLine(int index);
    Q_INVOKABLE void setLineQuantity(int index, int quantity);
    // A line typed by hand renamed; a line of the catalogue keeps its
    // product's name.
    Q_INVOKABLE void setLineName(int index, const QString &name);
    Q_INVOKABLE bool isFreeLine(const Delivery &record, int index) const;
    Q_INVOKABLE QVariantList lines() const;
    // The receiver picker's choice: the delivery's receiver, its phone to
    // call, its address and its place. "Remove" forgets the receiver and
    // the receiving user, and nothing else. Neither changes a shipped
    // delivery.
    Q_INVOKABLE void chooseReceiver(const Receiver &receiver);
    Q_INVOKABLE void removeReceiver();
    // A user of the service receives: the delivery's user, its phone to
    // call and its place, and a new receiver record made from the user.
    // The earlier receiver id stays.
    Q_INVOKABLE void chooseUser(const User &user);
    // An address-book contact receives. A bare phone number gives the
    // delivery its customer name and phone to call; a contact who uses the
    // service becomes the delivery's user, its receiver made from the
    // contact's own user record where the book has one.
    Q_INVOKABLE void chooseContact(const Friend &contact);
    // The receivers the picker starts from: the hub's of the delivery's
    // shop (receiver values).
    Q_INVOKABLE QVariantList shopReceivers(const Delivery &record) const;
    // A page of the receiver picker joins the hub's receivers.
    Q_INVOKABLE void keepReceivers(const QVariantList &rows);
    Q_INVOKABLE bool hasReceiver(const Delivery &record) const { return bool(record.receiver); }
    // The receiver's server id (0: none, or one not yet stored there).
    Q_INVOKABLE double receiverIdOf(const Delivery &record) const
    {
        return record.receiver ? double(record.receiver->id) : 0;
    }
    // A picker row's figures: the receiver's id, its deliveries count, and
    // its deliveries' sum in its shop's currency.
    Q_INVOKABLE double idOf(const Receiver &receiver) const { return double(receiver.id); }
    Q_INVOKABLE int deliveriesCountOf(const Receiver &receiver) const
    {
        return int(receiver.deliveriesCount);
    }
    Q_INVOKABLE QString deliveriesSumOf(const Receiver &receiver) const;
    Q_INVOKABLE void setReceiverName(const QString &name);
    Q_INVOKABLE void setReceiverPhone(const QString &phone);
    Q_INVOKABLE void setAddress(const QString &address);
    // The address card's country: it sets the delivery's currency, and a
    // city of another country goes. Nothing changes once shipped.
    Q_INVOKABLE void chooseCountry(const Country &country);
    Q_INVOKABLE Country countryOf(const Delivery &record) const;
    // The form's photos (Photo values), replaced by the photo manager's list.
    Q_INVOKABLE QVariantList photosOf(const Delivery &record) const;
    Q_INVOKABLE void setPhotos(const QVariantList &photos);
    // The address card's city (a row of the "city" picker) and quarter; each
    // empties the delivery type, a city the relay of another city. Nothing
    // changes once the delivery is shipped.
    Q_INVOKABLE void chooseCity(const City &city);
    Q_INVOKABLE void chooseQuarter(const QuarterRow &quarter);
    // The located point, and the place the location field names there:
    // the address becomes the place's name.
    Q_INVOKABLE void setDeliveryPosition(double latitude, double longitude);
    Q_INVOKABLE void setDeliveryPlace(double latitude, double longitude, const Address &place);
    // The receiver's saved addresses (address values; none without a
    // receiver), each shown by its name over its formatted address; a pick
    // becomes the delivery's address, place and point.
    Q_INVOKABLE QVariantList savedAddresses(const Delivery &record) const;
    Q_INVOKABLE void pickSavedAddress(int index);
    Q_INVOKABLE QString placeName(const Address &place) const { return place.name.value_or(QString()); }
    Q_INVOKABLE QString placeLine(const Address &place) const
    {
        return place.formattedAddress.value_or(QString());
    }
    // Whether the delivery holds a located place with a name (else the
    // location field locates the device).
    Q_INVOKABLE bool hasNamedAddress(const Delivery &record) const;
    Q_INVOKABLE QString cityName(const Delivery &record) const;
    Q_INVOKABLE QString quarterName(const Delivery &record) const;
    // The quarters the delivery's city holds (quarter rows), none without
    // a city; the query of the city or the quarter picker.
    Q_INVOKABLE QVariantList cityQuarters(const Delivery &record) const;
    Q_INVOKABLE QVariantMap placeQuery(const Delivery &record, bool quarters) const;
    // A typed amount above 0, else 0.
    Q_INVOKABLE void setAmount(const QString &text);
    Q_INVOKABLE void setDescription(const QString &text);
    // The day and time the parcel is expected, at every status.
    Q_INVOKABLE void setExpectedDate(const QDateTime &at);
    // A scanned code toggles the first line of the order whose stock code
    // holds it; false when none does.
    Q_INVOKABLE bool scanLine(const QString &code);

    // ---- What the cards and pages show of a delivery ---------------------------------
    Q_INVOKABLE double serverIdOf(const Delivery &record) const { return record.id ? double(*record.id) : 0; }
    Q_INVOKABLE QString receiverName(const Delivery &record) const;
    // The amount of `record` in the shop's currency: its own, or for one
    // never sent that has none, its lines' (the offline total sums these).
    Q_INVOKABLE QString amountText(const Delivery &record) const { return m_list->amountText(record); }
    // What the receiver is charged, in the currency of the delivery's shop
    // (none without a shop).
    Q_INVOKABLE QString totalText(const Delivery &record) const;
    Q_INVOKABLE QString receiverPhone(const Delivery &record) const;
    // The receiver record's own phone, which the receiver card edits; the
    // phone to call may differ.
    Q_INVOKABLE QString receiversOwnPhone(const Delivery &record) const
    {
        return record.receiver ? record.receiver->phone : QString();
    }
    Q_INVOKABLE QString addressOf(const Delivery &record) const { return record.address; }
    Q_INVOKABLE QString descriptionOf(const Delivery &record) const { return record.description; }
    Q_INVOKABLE QString orderReference(const Delivery &record) const;
    Q_INVOKABLE QVariantList linesOf(const Delivery &record) const;
    Q_INVOKABLE QString createdText(const Delivery &record) const;
    Q_INVOKABLE int shopIdOf(const Delivery &record) const { return int(record.shopId); }
    Q_INVOKABLE int statusOf(const Delivery &record) const { return int(record.status); }
    // "<quantity> x <unit price>" of a line, in the shop's currency.
    Q_INVOKABLE QString lineText(const DeliveryProduct &line) const;
    Q_INVOKABLE int quantityAt(const Delivery &record, int index) const;
    // The six dashboard cards of `shop` (FigureCard values), the one of
    // `statusTab` selected.
    Q_INVOKABLE QVariantList dashboardFigures(const Shop &shop, int statusTab) const;
    // The signed-in user receives the parcel; a shipped delivery shows the
    // reception button to the receiver and to the shop's staff.
    Q_INVOKABLE bool isReceiver(const Delivery &record) const;
    Q_INVOKABLE bool showsReception(const Delivery &record) const;
    // An order line still offered to a delivery (its index in the order).
    Q_INVOKABLE bool lineChosen(const Delivery &record, int orderLine) const;
    Q_INVOKABLE void toggleOrderLine(int orderLine);
    Q_INVOKABLE QVariantList orderLinesOf(const Delivery &record) const;

    // ---- Charts and exports ------------------------------------------------------------
    QCoro::Task<std::optional<QList<Ordinal>>> searchDeliveryProductsStatisticsFromServer(
        QString group, qint64 shopId, QString dateType = {})
    {
        return statisticsPoints(QPointer<DeliveryController>(const_cast<DeliveryController *>(this)),
            std::move(group), shopId, std::move(dateType));
    }
    // The statistics tabs: the list's, with the places counted from the
    // shop's cities and quarters in place of a server chart.
    Q_INVOKABLE QVariantList tabs() const;
    QVariantList charts() const { return m_charts; }
    Q_INVOKABLE ChartFetch chart(const QString &group, int shopId, const QString &dateType = {}) const;
    // The list's statistics query without the places and payment methods,
    // which the statistics do not filter by.
    QueryMap statisticsQuery(const QString &group, qint64 shopId, const QString &dateType = {}) const;
    // The points of a places chart ("places:cities:chosen", "places:quarters:all"…,
    // and what follows, the stamp of its counts).
    QList<Ordinal> placePoints(const QString &group) const;
    Q_INVOKABLE QString getDeliveriesUrl(int shopId) const { return m_list->listExportUrl(shopId); }
    Q_INVOKABLE QString getDeliveriesProductsUrl(int shopId) const
    {
        return m_list->figuresExportUrl(shopId);
    }

    static QCoro::Task<std::optional<Delivery>> openFormAndWait(
        QPointer<DeliveryController> deliveries, QString route);
    Q_INVOKABLE void closeForm(bool withDelivery);

Q_SIGNALS:
    void deliveryChanged();
    void currentDeliveryChanged();
    void placesChanged();
    void chartsChanged();
    void formClosed(bool withDelivery, const Delivery &delivery);
    // A delivery as the server gave it back after a step, a cancel or a
    // reception, for what holds a copy of it (the order it ships).
    void updated(const Delivery &delivery);

protected:
    // The periods' figures and the delivery counters.
    void addFigureFlags(ShopFetchQuery &query) const override;

private:
    // An edit of the current delivery's receiver, unless it is shipped;
    // the views are told.
    template<class Edit> void editReceiver(Edit edit);
    // The shop's deliveries the server holds leave the hub, to come back
    // with the next page.
    void dropServedDeliveries(int shopId);
    static QCoro::Task<std::optional<QList<Ordinal>>> statisticsPoints(
        QPointer<DeliveryController> self, QString group, qint64 shopId, QString dateType);
    // The tabs worked out again; the views are told when they differ.
    void retellCharts();

    std::unique_ptr<ListController<Delivery>> m_list;
    CardListModel<Delivery> m_deliveries;
    QString m_productSearch;
    QVariantList m_cities;
    QVariantList m_quarters;
    QVariantList m_charts;
    bool m_pulling = false;
};

// The current receiver; nothing sets it yet, so a list of one receiver's
// deliveries takes the receiver from its route.
class ReceiverController : public QObject, public Singleton<ReceiverController>
{
    Q_OBJECT
    Q_PROPERTY(Receiver current READ current NOTIFY currentChanged)

public:
    explicit ReceiverController(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
    const Receiver &current() const { return m_current; }

Q_SIGNALS:
    void currentChanged();

private:
    Receiver m_current;
};
