#pragma once

#include "features/orders/controllers/OrderController.h"
#include "features/orders/pages/OrderLineSlots.h"
#include "models/delivery/Customer.h"
#include "models/people/User.h"
#include "models/sales/Order.h"
#include "models/sales/OrderProduct.h"
#include "models/sales/PaymentMethod.h"
#include "models/stocks/Stock.h"
#include "widgets/paging/LocalPageSource.h"
#include "widgets/paging/PagingFilter.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <array>
#include <optional>

class DataController;
class MessageService;
class SettingController;
class ShopController;
class StockCodes;
class StockController;
class SoundPlayer;

// The counter's order form: what the form shows of the order controller's
// current order, and the way its fields reach the current order's rules
// (CounterOrder). A code typed or scanned becomes a line (from the lines
// already there, the data hub's stock, the local store or the server); the
// steppers, the details fields, the customer and the payment edit the order
// through those rules; save checks the lines before the confirmation.
// Refusals are sounds, not messages.
class OrderFormModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // The whole order, for the views that take it whole (the print sheet);
    // every edit of the order tells it.
    Q_PROPERTY(Order order READ order NOTIFY changed)
    Q_PROPERTY(PagingFilter *customerFilter READ customerFilter CONSTANT)
    Q_PROPERTY(PagingFilter *userFilter READ userFilter CONSTANT)
    // The lines that pass the search text, as the order holds them; the
    // search text changes them only when it shows other lines.
    Q_PROPERTY(QVariantList lines READ lines NOTIFY linesChanged)
    // How many lines pass the search text.
    Q_PROPERTY(int shownCount READ shownCount NOTIFY shownCountChanged)
    // The order's lines as rows of a model, each with its place among the
    // lines shown, for the views that draw a row each.
    Q_PROPERTY(OrderLineSlots *lineSlots READ lineSlots CONSTANT)

    // What the views show of the order, in groups that each tell only when
    // one of their own figures has changed: a scanned line changes the
    // count and the totals, and the bindings reading the customer, the
    // payment, the delivery or the status are not evaluated again.
    Q_PROPERTY(int itemCount READ itemCount NOTIFY countChanged)
    Q_PROPERTY(bool hasLines READ hasLines NOTIFY countChanged)
    // The totals in the order's currency, and the change to give back.
    Q_PROPERTY(QString subTotalText READ subTotalText NOTIFY subTotalChanged)
    Q_PROPERTY(QString totalText READ totalText NOTIFY totalChanged)
    Q_PROPERTY(double cashReturned READ cashReturned NOTIFY cashReturnedChanged)
    Q_PROPERTY(QString cashReturnedText READ cashReturnedText NOTIFY cashReturnedChanged)
    Q_PROPERTY(bool showCashReturned READ showCashReturned NOTIFY cashReturnedChanged)
    // The amounts the details fields edit, and their texts in the currency.
    Q_PROPERTY(double deliveryFee READ deliveryFee NOTIFY amountsChanged)
    Q_PROPERTY(QString deliveryFeeText READ deliveryFeeText NOTIFY amountsChanged)
    Q_PROPERTY(double discount READ discount NOTIFY amountsChanged)
    Q_PROPERTY(double cashReceived READ cashReceived NOTIFY amountsChanged)
    Q_PROPERTY(QString cashReceivedText READ cashReceivedText NOTIFY amountsChanged)
    Q_PROPERTY(bool editable READ editable NOTIFY statusChanged)
    Q_PROPERTY(bool countTrackables READ countTrackables NOTIFY statusChanged)
    Q_PROPERTY(bool advanced READ advanced NOTIFY statusChanged)
    // The order's workflow status, its text and colour, and its reference.
    Q_PROPERTY(int status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusChanged)
    Q_PROPERTY(QString statusColor READ statusColor NOTIFY statusChanged)
    Q_PROPERTY(QString reference READ reference NOTIFY statusChanged)
    // The next workflow step: shown only when it has a step to take.
    Q_PROPERTY(bool showWorkflow READ showWorkflow NOTIFY statusChanged)
    Q_PROPERTY(QString actionText READ actionText NOTIFY statusChanged)
    Q_PROPERTY(QString actionDescription READ actionDescription NOTIFY statusChanged)
    // The order's creation time, and the first day the date field offers.
    Q_PROPERTY(QDateTime createdDate READ createdDate NOTIFY statusChanged)
    Q_PROPERTY(QDateTime firstDate READ firstDate CONSTANT)
    // The shop dashboard's current shop, whose orders the side panel lists.
    Q_PROPERTY(int currentShopId READ currentShopId NOTIFY statusChanged)
    // The payment methods the form offers (never the wallet), as records.
    Q_PROPERTY(QVariantList paymentMethods READ paymentMethods NOTIFY paymentMethodsChanged)
    Q_PROPERTY(QString paymentMethod READ paymentMethod NOTIFY paymentChanged)
    Q_PROPERTY(QString paymentPhone READ paymentPhone NOTIFY paymentChanged)
    Q_PROPERTY(bool showPaymentNumber READ showPaymentNumber NOTIFY paymentChanged)
    // The customer and the user the order is for, which the pickers mark.
    Q_PROPERTY(bool hasCustomer READ hasCustomer NOTIFY customerChanged)
    Q_PROPERTY(double customerId READ customerId NOTIFY customerChanged)
    Q_PROPERTY(double userId READ userId NOTIFY customerChanged)
    Q_PROPERTY(QString customerTitle READ customerTitle NOTIFY customerChanged)
    Q_PROPERTY(QString customerSubTitle READ customerSubTitle NOTIFY customerChanged)
    Q_PROPERTY(QString customerPhoto READ customerPhoto NOTIFY customerChanged)
    Q_PROPERTY(QString customerName READ customerName NOTIFY customerChanged)
    Q_PROPERTY(QString contactPhone READ contactPhone NOTIFY customerChanged)
    // The customer's address, which home deliveries go to.
    Q_PROPERTY(QString address READ address NOTIFY customerChanged)
    // The order's city, its delivery type ("home", "relay" or none) and
    // the note the delivery carries.
    Q_PROPERTY(double cityId READ cityId NOTIFY deliveryChanged)
    Q_PROPERTY(QString cityName READ cityName NOTIFY deliveryChanged)
    Q_PROPERTY(QString deliveryType READ deliveryType NOTIFY deliveryChanged)
    Q_PROPERTY(QString description READ description NOTIFY deliveryChanged)
    Q_PROPERTY(bool offersHome READ offersHome NOTIFY deliveryChanged)
    Q_PROPERTY(bool offersRelay READ offersRelay NOTIFY deliveryChanged)
    Q_PROPERTY(QString relayName READ relayName NOTIFY deliveryChanged)
    // The pickup points of the order's city, as { name, code }.
    Q_PROPERTY(QVariantList relays READ relays NOTIFY deliveryChanged)
    // The name of the order's choice of each marketing kind, by kind; empty
    // when none is chosen.
    Q_PROPERTY(QVariantMap marketingNames READ marketingNames NOTIFY marketingChanged)
    // Each key typed or scanned changes it: only the search field and the
    // lines it shows follow.
    Q_PROPERTY(QString itemName READ itemName WRITE setItemName NOTIFY itemNameChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // The current order is being posted: "Save" and "Proceed" are off.
    Q_PROPERTY(bool saving READ saving NOTIFY busyChanged)
    // The wide header's entry row and the side panel's page, as the order
    // controller holds them.
    Q_PROPERTY(QString codeController READ codeController WRITE setCodeController NOTIFY entryChanged)
    Q_PROPERTY(
        QString quantityController READ quantityController WRITE setQuantityController NOTIFY entryChanged)
    Q_PROPERTY(QString priceController READ priceController WRITE setPriceController NOTIFY entryChanged)
    Q_PROPERTY(int pageController READ pageController WRITE setPageController NOTIFY entryChanged)

public:
    struct Services
    {
        OrderController *orders = nullptr;
        DataController *data = nullptr;
        SoundPlayer *sounds = nullptr;
        MessageService *messages = nullptr;
        // The branch filter the code lookup narrows to.
        StockController *stocks = nullptr;
        // The payment methods offered.
        SettingController *settings = nullptr;
        // The shop dashboard's current shop.
        ShopController *shops = nullptr;
    };

    explicit OrderFormModel(QObject *parent = nullptr);
    // A form that goes without closeForm() hands nothing back.
    ~OrderFormModel() override;
    // Made by QML, the services not given are those of its engine; the hub
    // not given is the order controller's.
    void setServices(Services services);

    void classBegin() override;
    void componentComplete() override { }

    const Order &order() const;
    QVariantList lines() const;
    OrderLineSlots *lineSlots() const { return m_lineSlots; }
    int shownCount() const;
    int itemCount() const;
    bool hasLines() const;
    QString subTotalText() const;
    QString totalText() const;
    QString cashReturnedText() const;
    double deliveryFee() const { return order().transport; }
    QString deliveryFeeText() const;
    double discount() const { return order().reduction; }
    double cashReceived() const { return order().cashReceived; }
    QString cashReceivedText() const;
    QString statusText() const { return order().getStatusText(); }
    QString statusColor() const { return order().getStatusColor(); }
    QString reference() const { return order().reference; }
    QString paymentMethod() const { return order().paymentMethod; }
    QString paymentPhone() const { return order().paymentPhone; }
    QString customerPhoto() const { return order().getPhoto(); }
    QString customerName() const { return order().customerName; }
    QString address() const { return order().address; }
    QString deliveryType() const { return order().deliveryType; }
    QString description() const { return order().description; }
    QVariantMap marketingNames() const;
    bool editable() const;
    bool busy() const;
    bool saving() const;
    QString itemName() const;
    void setItemName(const QString &name);
    bool countTrackables() const;
    bool advanced() const { return order().advanced; }
    int status() const { return int(order().status); }
    double cityId() const { return double(order().cityId); }
    bool showWorkflow() const;
    QString actionText() const;
    QString actionDescription() const;
    QVariantList paymentMethods() const;
    bool showPaymentNumber() const;
    bool hasCustomer() const;
    double customerId() const { return double(order().customerId); }
    double userId() const { return double(order().userId); }
    QString customerTitle() const;
    QString customerSubTitle() const;
    QString contactPhone() const;
    double cashReturned() const;
    bool showCashReturned() const;
    QString cityName() const;
    bool offersHome() const;
    bool offersRelay() const;
    QString relayName() const;
    QVariantList relays() const;
    QString codeController() const { return entryText(&CounterOrder::codeController); }
    void setCodeController(const QString &text) { setEntryText(&CounterOrder::codeController, text); }
    QString quantityController() const { return entryText(&CounterOrder::quantityController); }
    void setQuantityController(const QString &text) { setEntryText(&CounterOrder::quantityController, text); }
    QString priceController() const { return entryText(&CounterOrder::priceController); }
    void setPriceController(const QString &text) { setEntryText(&CounterOrder::priceController, text); }
    int pageController() const;
    void setPageController(int page);
    QDateTime createdDate() const;
    // 1 January of the year of the day 18,250 days ago.
    static QDateTime firstDate();
    int currentShopId() const;

    // After the first frame: the shop's branches, customers, staff and
    // stock, and the payment methods.
    Q_INVOKABLE void start(const QString &shopIdText);
    QCoro::Task<> startNow(QString shopIdText);
    QCoro::Task<> loadPaymentMethods();
    // The shop again with its figures, and the signed-in user's staff record.
    void loadShop(const QString &shopIdText) const;

    // ---- Lines ----------------------------------------------------------
    // Enter in the search row: a line found empties the search text.
    Q_INVOKABLE void submitSearch(const QString &text);
    QCoro::Task<bool> submitSearchNow(QString text);
    // A scanned code: as Enter, but a code that matches nothing becomes a
    // free line named by it. "-1" (cancelled) changes nothing.
    Q_INVOKABLE void scanned(const QString &code);
    QCoro::Task<> scannedNow(QString code);
    // The line a code resolves to, or none; the sounds tell the cashier.
    QCoro::Task<std::optional<OrderProduct>> findStock(QString code);
    QCoro::Task<std::optional<OrderProduct>> loadFromLocal(QString code);
    QCoro::Task<std::optional<OrderProduct>> loadFromOnline(QString code);
    // The entry row's Enter and "Add": the code becomes a line with the
    // typed quantity and price; a line found resets the row.
    Q_INVOKABLE void searchProduct();
    QCoro::Task<bool> searchProductNow();
    // A free line named by the search text.
    Q_INVOKABLE void addItem();
    // `index` counts the lines shown (`lines`).
    Q_INVOKABLE void removeLine(int index);
    // The largest quantity of a shown line: its stock's level, else 1000.
    Q_INVOKABLE int maximumOf(int index) const;
    Q_INVOKABLE void increment(int index, int value);
    Q_INVOKABLE void decrement(int index, int value);
    // Typing keeps a value within the maximum; Enter refuses one above it.
    Q_INVOKABLE void typeQuantity(int index, int value, bool submitted);
    // The free-line editor's fields.
    Q_INVOKABLE void setLineName(int index, const QString &name);
    Q_INVOKABLE void setLinePrice(int index, double price);
    // The units a free line may take; below 1 counts as 1.
    Q_INVOKABLE void setLineStockLevel(int index, int level);
    // The branch a line is sold from: the hub's branches as rows ("id",
    // "name", "code"), the line's label ("Branch", else "B-" and the code,
    // with ":" on wide layouts) and the pick, which changes no total.
    Q_INVOKABLE QVariantList branchRows() const;
    Q_INVOKABLE QString branchLabelOf(int index, bool wide) const;
    Q_INVOKABLE double lineBranchId(int index) const;
    Q_INVOKABLE void setLineBranch(int index, double warehouseId);
    // The units a shown line may take: its stock's level, else the count
    // typed in the free-line editor.
    Q_INVOKABLE int availableOf(int index) const;
    // A stock line's code and level, "A1(3)".
    // Takes the line itself, so that a caption follows its line's stock.
    Q_INVOKABLE QString stockCaptionOf(const QVariant &line) const;

    // ---- Details --------------------------------------------------------
    // Texts that do not read as numbers count as 0.
    Q_INVOKABLE void setTransportText(const QString &text);
    Q_INVOKABLE void setDiscountText(const QString &text);
    Q_INVOKABLE void setCashReceivedText(const QString &text);
    Q_INVOKABLE void setAdvanced(bool on);
    Q_INVOKABLE void setDescription(const QString &text);
    // A picked date and time; taken only while the order is below
    // validated. The desktop page rebuilds even when it was refused.
    Q_INVOKABLE bool setCreatedAt(const QDateTime &at, bool desktop);

    // ---- Marketing pickers ("campaign", "medium", "source", "promotion") ----
    // The hub's records of the order's shop, as the picker holds them.
    Q_INVOKABLE QVariantList marketingItems(const QString &kind) const;
    // The order list's filter selection of the kind.
    Q_INVOKABLE QVariantList marketingSelected(const QString &kind) const;
    // The chosen record's name; empty when none is chosen.
    Q_INVOKABLE QString marketingName(const QString &kind) const;
    Q_INVOKABLE double marketingId(const QString &kind) const;
    // A tap on a picker row: the order's id and record of that kind.
    Q_INVOKABLE void pickMarketing(const QString &kind, const QVariantMap &row);
    // The rows of a server page, read and put into the hub.
    Q_INVOKABLE void mergeMarketing(const QString &kind, const QVariantList &rows);
    // What a picker adds to its paging query.
    Q_INVOKABLE QVariantMap marketingQuery() const;
    // The stored pages of the kind while the hub is offline; null online.
    Q_INVOKABLE LocalPageSource *marketingSource(const QString &kind);

    // ---- Payment and customer -------------------------------------------
    Q_INVOKABLE void choosePaymentMethod(const QString &code);
    Q_INVOKABLE void setPaymentPhone(const QString &phone);
    Q_INVOKABLE void pickCustomer(const Customer &customer);
    Q_INVOKABLE void pickUser(const User &user);
    // The customer picker: the hub's customers of the order's shop to start
    // from; offline, the stored pages of the shop in the branches chosen for
    // the stock (null online); a server page's customers join the hub.
    Q_INVOKABLE QVariantList customerItems() const;
    Q_INVOKABLE LocalPageSource *customerSource();
    Q_INVOKABLE void mergeCustomers(const QVariantList &rows);
    // What the customer has bought, in the currency of its shop.
    Q_INVOKABLE QString ordersSumOf(const Customer &customer) const;
    // Typed words narrow the customers by name, phone or address and the
    // users by name, phone or first name: any word in any of them.
    PagingFilter *customerFilter() const { return m_customerFilter; }
    PagingFilter *userFilter() const { return m_userFilter; }
    Q_INVOKABLE void removeCustomer();
    Q_INVOKABLE void setCustomerName(const QString &name);
    Q_INVOKABLE void setCustomerPhone(const QString &phone);
    Q_INVOKABLE void setCustomerAddress(const QString &address);
    // ---- Delivery ---------------------------------------------------------
    // A city of the city picker.
    Q_INVOKABLE void pickCity(const City &city);
    Q_INVOKABLE void setDeliveryType(const QString &type);
    Q_INVOKABLE void pickRelay(int index);
    // The place the delivery block's location field reported.
    Q_INVOKABLE void setDeliveryPlace(double latitude, double longitude, const Address &address);
    // The customer's saved addresses (OrderSavedAddress values); a pick,
    // by its place in that list, sets the address, its position and city.
    Q_INVOKABLE QVariantList savedAddresses() const;
    Q_INVOKABLE void pickSavedAddress(int index);
    // A pickup point of the order's city by its code.
    Q_INVOKABLE void pickRelayCode(const QString &code);
    // The cities the city picker has brought, and a server page of them to
    // keep (typed city values; anything else is left out).
    Q_INVOKABLE QVariantList knownCities() const;
    Q_INVOKABLE void keepCities(const QVariantList &rows);
    Q_INVOKABLE void setDeliveryPosition(double latitude, double longitude);

    // ---- Save and workflow ----------------------------------------------
    // The checks before the confirmation. Empty when the order may be
    // saved; otherwise the error is shown and given back.
    Q_INVOKABLE QString checkSave();
    // The desktop save gives an order without a shop the route's shop.
    Q_INVOKABLE void fillShopId(const QString &shopIdText);
    // The confirmation's question.
    Q_INVOKABLE QString confirmText() const;
    // "Proceed": the controller saves the order.
    Q_INVOKABLE void proceed();
    // The workflow step's confirmation accepted.
    Q_INVOKABLE void runAction();
    // The form is being closed; `withOrder` hands the current order back to
    // whoever opened it (the back arrow of desktop widths).
    Q_INVOKABLE void closeForm(bool withOrder);

    // Starts loading the three sounds; one asked for before is not heard.
    Q_INVOKABLE void loadSounds() const;
    // The sounds, for the grid and the pickers.
    Q_INVOKABLE void added() const;
    Q_INVOKABLE void removed() const;
    Q_INVOKABLE void denied() const;

Q_SIGNALS:
    // The order changed in any way.
    void changed();
    // Each group of what the views show, when one of its figures changed.
    void countChanged();
    void subTotalChanged();
    void totalChanged();
    void cashReturnedChanged();
    void amountsChanged();
    void statusChanged();
    void paymentChanged();
    void customerChanged();
    void deliveryChanged();
    void marketingChanged();
    void shownCountChanged();
    void itemNameChanged();
    // With every change, and when the search text shows other lines.
    void linesChanged();
    // The search text alone showed other lines.
    void shownLinesChanged();
    void busyChanged();
    void paymentMethodsChanged();
    // The search text was emptied after a line was found.
    void searchCleared();
    void entryChanged();

private:
    OrderController *orders() const;
    DataController *data() const;
    MessageService *messages() const;
    SoundPlayer *sounds() const;
    StockController *stocks() const;
    // The services not given, from the set of this object's engine.
    void takeServices();
    void connectOrders();
    // The search text changed: the lines follow when it shows other ones.
    void searchEdited();
    QString entryText(QString CounterOrder::*field) const;
    void setEntryText(QString CounterOrder::*field, const QString &text);
    // The shown lines, with their places kept in m_shown.
    QList<OrderProduct> shownLines() const;
    // The line model takes the order's lines and the places of those shown.
    void placeLines();
    // The search text shows other lines: the line model takes their places.
    void showLines();
    void tellShownCount();
    // The current order was edited in place: every view rebuilds.
    void refresh();
    // The order changed: each group of figures that is not what the views
    // last read tells them.
    void tellFigures();
    // The current order, whose rules every edit of the form goes through.
    CounterOrder *counter() const;
    const OrderProduct *lineAt(int index) const;
    // The line a stock became; the add sound when the order took it.
    std::optional<OrderProduct> announce(const CounterOrder::Taken &taken) const;
    // A stock found in the store or on the server, with its asset of `code`.
    std::optional<OrderProduct> addFound(const Stock &stock, const QString &code);
    // The hub's stock of `code` that the counter may sell, by its index.
    std::optional<Stock> hubStock(const QString &code) const;

    Services m_services;
    QPointer<OrderController> m_connected;
    // The places of the lines last shown (`lines`).
    mutable QList<qsizetype> m_shown;
    bool m_closed = false;
    QHash<QString, LocalPageSource *> m_marketingSources;
    QHash<QString, LocalPageSource *> m_customerSources;
    PagingFilter *m_customerFilter = nullptr;
    PagingFilter *m_userFilter = nullptr;
    OrderLineSlots *m_lineSlots = nullptr;
    StockCodes *m_stockCodes = nullptr;
    // Each group's figures as last told, in the order of tellFigures()'s
    // groups, and the count of lines shown.
    std::array<QVariantList, 10> m_told;
    int m_toldShown = -1;
};
