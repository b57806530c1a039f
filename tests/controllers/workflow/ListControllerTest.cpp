// The workflow list frame over the kinds it serves, returns, deliveries,
// expenses, purchases, supplies and promotions, against the fake server, a fresh
// store and a fresh data hub.

#include "controllers/DataController.h"
#include "controllers/SettingController.h"
#include "controllers/data/HubServers.h"
#include "controllers/shop/ShopController.h"
#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "core/messages/MessageService.h"
#include "database/objectbox/ObjectBox.h"
#include "features/deliveries/controllers/DeliveryController.h"
#include "features/expenses/controllers/ExpenseController.h"
#include "features/promotions/controllers/PromotionController.h"
#include "features/purchases/controllers/PurchaseController.h"
#include "features/returns/controllers/ReturnController.h"
#include "features/supplies/controllers/BatchController.h"
#include "models/delivery/Customer.h"
#include "models/delivery/DeliveryProduct.h"
#include "models/delivery/Receiver.h"
#include "models/procurement/BatchProduct.h"
#include "models/procurement/PurchaseProduct.h"
#include "models/procurement/Supplier.h"
#include "models/sales/PaymentMethod.h"
#include "models/sales/ReturnProduct.h"
#include "models/shop/Sell.h"
#include "models/staff/Administrator.h"
#include "models/stocks/Stock.h"
#include "providers/UploadProvider.h"
#include "services/ApiTestSupport.h"
#include "support/ControllerUses.h"
#include "support/Settles.h"

#include <QCoro/QCoroTask>
#include <QSignalSpy>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace {

// Lines of one piece each at these amounts.
template<class Line> QList<Line> linesOf(const QList<double> &amounts)
{
    QList<Line> lines;
    for (double amount : amounts) {
        Line line;
        line.quantity = 1;
        line.totalAmount = amount;
        lines.append(line);
    }
    return lines;
}

// A record's server id, 0 when it has none.
qint64 idOf(const std::optional<qint64> &id)
{
    return id.value_or(0);
}
qint64 idOf(qint64 id)
{
    return id;
}

// What the suite needs to know of each kind: its replies, paths and texts.
// A kind saves through the frame unless its entry says otherwise
// (`saveWith(controller)`), and takes steps, cancels and draws charts
// unless `steps`, `cancels` or `charts` is false.
template<class C> struct Kind;

template<> struct Kind<ReturnController>
{
    using R = Return;
    static inline const QString list = u"/api/returns"_s;
    static inline const QString save = u"/api/returns"_s;
    static inline const QString statistics = u"/api/return_statistics"_s;
    static inline const QString placed = u"Return placed"_s;
    static inline const QString notSent = u"No internet access. The return was not changed."_s;
    // A filter of record ids, and its chart's group; whether records have a branch.
    static inline const QString multi = u"warehouses"_s;
    static inline const QString group = u"warehouse"_s;
    static constexpr bool branches = true;
    static QString step(qint64 id) { return u"/api/return/action/validate/%1"_s.arg(id); }
    static QString cancel(qint64 id) { return u"/api/orderReturn/action/cancel/%1"_s.arg(id); }
    static QByteArray json(qint64 id, qint64 status = 0, qint64 branch = 0, const QString & = {})
    {
        return u"{\"id\":%1,\"status\":%2,\"shop_id\":3,\"warehouse_id\":%3,\"order\":{\"id\":5,\"reference\":\"O%1\",\"shop_id\":3}}"_s
            .arg(id)
            .arg(status)
            .arg(branch)
            .toUtf8();
    }
    static R record(std::optional<qint64> id, qint64 branch = 0)
    {
        R r;
        r.id = id;
        r.shopId = 3;
        r.warehouseId = branch;
        Order order;
        order.reference = u"O%1"_s.arg(id.value_or(0));
        r.order = order;
        ReturnProduct line;
        line.quantity = 1;
        r.products = QList<ReturnProduct> { line };
        r.photos = QList<Photo> {};
        return r;
    }
    static QString keyOf(const R &r) { return r.id ? QString::number(*r.id) : QString(); }
    // A return searched by `text` (its title is its order's reference and
    // its id).
    static R named(qint64 id, const QString &text)
    {
        R r = record(id);
        r.order->reference = text;
        return r;
    }
    static void setLineAmounts(R &r, const QList<double> &amounts)
    {
        r.products = linesOf<ReturnProduct>(amounts);
    }
    static RecordListModelBase *cards(ReturnController &c) { return c.returnsModel(); }
    static qsizetype stored(objectbox::ObjectBox &box) { return qsizetype(box.returnBox.count()); }
    static const char *typeName() { return "returns"; }
};

template<> struct Kind<DeliveryController>
{
    using R = Delivery;
    static inline const QString list = u"/api/deliveries"_s;
    static inline const QString save = u"/api/deliveries"_s;
    static inline const QString statistics = u"/api/delivery_statistics"_s;
    // Its charts count deliveries; the other kinds' sum amounts.
    static constexpr bool countsPoints = true;
    static inline const QString placed = u"Delivery placed"_s;
    static inline const QString notSent = u"No internet access. The delivery was not changed."_s;
    static inline const QString multi = u"warehouses"_s;
    static inline const QString group = u"warehouse"_s;
    static constexpr bool branches = true;
    static QString step(qint64 id) { return u"/api/delivery/action/processed/%1"_s.arg(id); }
    static QString cancel(qint64 id) { return u"/api/delivery/action/cancel/%1"_s.arg(id); }
    static QByteArray json(qint64 id, qint64 status = 0, qint64 branch = 0, const QString &reference = {})
    {
        const QString ref = reference.isEmpty() ? u"D%1"_s.arg(id) : reference;
        return u"{\"id\":%1,\"reference\":\"%4\",\"status\":%2,\"shop_id\":3,\"warehouse_id\":%3}"_s.arg(id)
            .arg(status)
            .arg(branch)
            .arg(ref)
            .toUtf8();
    }
    static R record(std::optional<qint64> id, qint64 branch = 0)
    {
        R d;
        d.id = id;
        d.reference = u"D%1"_s.arg(id.value_or(99));
        d.shopId = 3;
        d.warehouseId = branch;
        DeliveryProduct line;
        line.quantity = 1;
        line.productName = u"Tea"_s;
        d.products = QList<DeliveryProduct> { line };
        d.photos = QList<Photo> {};
        return d;
    }
    static QString keyOf(const R &d) { return d.reference; }
    // A delivery searched by `text` (its receiver's name).
    static R named(qint64 id, const QString &text)
    {
        R d = record(id);
        Receiver receiver;
        receiver.name = text;
        d.receiver = receiver;
        return d;
    }
    static void setLineAmounts(R &d, const QList<double> &amounts)
    {
        d.products = linesOf<DeliveryProduct>(amounts);
    }
    static RecordListModelBase *cards(DeliveryController &c) { return c.deliveriesModel(); }
    static qsizetype stored(objectbox::ObjectBox &box) { return qsizetype(box.deliveryBox.count()); }
    static const char *typeName() { return "deliveries"; }
};

template<> struct Kind<ExpenseController>
{
    using R = Expense;
    static inline const QString list = u"/api/expenses"_s;
    static inline const QString save = u"/api/expenses"_s;
    static inline const QString statistics = u"/api/expense_statistics"_s;
    static inline const QString placed = u"Expense placed"_s;
    static inline const QString notSent = u"No internet access. The expense was not changed."_s;
    static inline const QString multi = u"categories"_s;
    static inline const QString group = u"expense_category"_s;
    static constexpr bool branches = false;
    static QString step(qint64 id) { return u"/api/expense/action/validate/%1"_s.arg(id); }
    static QString cancel(qint64 id) { return u"/api/expense/action/cancel/%1"_s.arg(id); }
    static QByteArray json(qint64 id, qint64 status = 0, qint64 = 0, const QString &reference = {})
    {
        const QString ref = reference.isEmpty() ? u"E%1"_s.arg(id) : reference;
        return u"{\"id\":%1,\"reference_number\":\"%3\",\"status\":%2,\"shop_id\":3,\"amount\":12.5}"_s
            .arg(id)
            .arg(status)
            .arg(ref)
            .toUtf8();
    }
    static R record(std::optional<qint64> id, qint64 = 0)
    {
        R e;
        e.id = id;
        e.reference_number = u"E%1"_s.arg(id.value_or(99));
        e.shopId = 3;
        e.amount = 12.5;
        e.photos = QList<Photo> {};
        return e;
    }
    static R named(qint64 id, const QString &text)
    {
        R e = record(id);
        e.description = text;
        return e;
    }
    static QString keyOf(const R &e) { return e.reference_number; }
    // The filter sheet's pickers: the staff ones send the member's user.
    static inline const QList<std::pair<QString, bool>> pickers = { { u"creators"_s, true },
        { u"validators"_s, true }, { u"rejectors"_s, true }, { u"categories"_s, false } };
    static qsizetype stored(objectbox::ObjectBox &box) { return qsizetype(box.expenseBox.count()); }
    static const char *typeName() { return "expenses"; }
};

// Purchases and supplies are kept by their reference; their lines carry the
// amounts. `Names` gives the kind's path words and reference prefix.
template<class R, class Line, class Names> struct ProcurementKind
{
    static inline const QString list = u"/api/"_s + Names::many();
    static inline const QString save = list;
    static inline const QString statistics = u"/api/"_s + Names::one() + u"_statistics"_s;
    static inline const QString multi = u"warehouses"_s;
    static inline const QString group = u"warehouse"_s;
    static constexpr bool branches = true;
    static QString step(qint64 id) { return u"/api/%1/action/validate/%2"_s.arg(Names::one()).arg(id); }
    static QString cancel(qint64 id) { return u"/api/%1/action/cancel/%2"_s.arg(Names::one()).arg(id); }
    static QByteArray json(qint64 id, qint64 status = 0, qint64 branch = 0, const QString &reference = {})
    {
        const QString ref = reference.isEmpty() ? Names::prefix() + QString::number(id) : reference;
        return u"{\"id\":%1,\"reference\":\"%4\",\"status\":%2,\"shop_id\":3,\"warehouse_id\":%3}"_s.arg(id)
            .arg(status)
            .arg(branch)
            .arg(ref)
            .toUtf8();
    }
    static R record(std::optional<qint64> id, qint64 branch = 0)
    {
        R r;
        r.id = id;
        r.reference = Names::prefix() + QString::number(id.value_or(99));
        r.shopId = 3;
        r.warehouseId = branch;
        Line line;
        line.quantity = 1;
        r.products = QList<Line> { line };
        r.photos = QList<Photo> {};
        return r;
    }
    static QString keyOf(const R &r) { return r.reference; }
    static void setLineAmounts(R &r, const QList<double> &amounts) { r.products = linesOf<Line>(amounts); }
    static const char *typeName() { return Names::typeName; }
};

struct PurchaseNames
{
    static QString one() { return u"purchase"_s; }
    static QString many() { return u"purchases"_s; }
    static QString prefix() { return u"P"_s; }
    static constexpr const char *typeName = "purchases";
};

template<> struct Kind<PurchaseController> : ProcurementKind<Purchase, PurchaseProduct, PurchaseNames>
{
    using R = Purchase;
    static inline const QString placed = u"Purchase saved"_s;
    static inline const QString notSent
        = u"No internet access. You purchase will be saved once you are online."_s;
    // A purchase searched by `text` (its supplier's name).
    static R named(qint64 id, const QString &text)
    {
        R r = record(id);
        Supplier supplier;
        supplier.name = text;
        r.supplier = supplier;
        return r;
    }
    static RecordListModelBase *cards(PurchaseController &c) { return c.purchasesModel(); }
    static qsizetype stored(objectbox::ObjectBox &box) { return qsizetype(box.purchaseBox.count()); }
};

struct SupplyNames
{
    static QString one() { return u"batch"_s; }
    static QString many() { return u"batches"_s; }
    static QString prefix() { return u"B"_s; }
    static constexpr const char *typeName = "supplies";
};

template<> struct Kind<BatchController> : ProcurementKind<Batch, BatchProduct, SupplyNames>
{
    using R = Batch;
    static inline const QString placed = u"Batch placed"_s;
    static inline const QString notSent
        = u"No internet access. You batch will be saved once you are online."_s;
    // A supply searched by `text`: its reference, the only text searched.
    static R named(qint64 id, const QString &text)
    {
        R r = record(id);
        r.reference = text;
        return r;
    }
    static RecordListModelBase *cards(BatchController &c) { return c.batchesModel(); }
    static qsizetype stored(objectbox::ObjectBox &box) { return qsizetype(box.batchBox.count()); }
};

// Promotions: saved as JSON by their own controller, deleted rather than
// cancelled, without steps or charts; the id is 0 until the server has one.
template<> struct Kind<PromotionController>
{
    using R = Promotion;
    static inline const QString list = u"/api/promotions"_s;
    static inline const QString save = u"/api/promotions"_s;
    static inline const QString placed = u"Promotion saved"_s;
    static inline const QString multi = u"warehouses"_s;
    static constexpr bool branches = false;
    static constexpr bool steps = false;
    static constexpr bool cancels = false;
    static constexpr bool charts = false;
    static QByteArray json(qint64 id, qint64 status = 0, qint64 = 0, const QString & = {})
    {
        return u"{\"id\":%1,\"name\":\"P%1\",\"status\":%2,\"shop_id\":3}"_s.arg(id).arg(status).toUtf8();
    }
    static R record(std::optional<qint64> id, qint64 = 0)
    {
        R p;
        p.id = id.value_or(0);
        p.name = u"P%1"_s.arg(id.value_or(99));
        p.shopId = 3;
        PromotionProduct item;
        item.type = u"product"_s;
        item.typeId = 8;
        p.items = { item };
        return p;
    }
    static R named(qint64 id, const QString &text)
    {
        R p = record(id);
        p.name = text;
        return p;
    }
    static QString keyOf(const R &p) { return QString::number(p.id); }
    static QCoro::Task<std::optional<R>> saveWith(PromotionController &c) { return c.saveNow(); }
    static RecordListModelBase *cards(PromotionController &c) { return c.promotionsModel(); }
    // The filter sheet's pickers.
    static inline const QList<std::pair<QString, bool>> pickers = { { u"warehouses"_s, false } };
    static qsizetype stored(objectbox::ObjectBox &box) { return qsizetype(box.promotionBox.count()); }
    static const char *typeName() { return "promotions"; }
};

template<class K> constexpr bool takesSteps()
{
    if constexpr (requires { K::steps; })
        return K::steps;
    else
        return true;
}
template<class K> constexpr bool cancels()
{
    if constexpr (requires { K::cancels; })
        return K::cancels;
    else
        return true;
}
template<class K> constexpr bool drawsCharts()
{
    if constexpr (requires { K::charts; })
        return K::charts;
    else
        return true;
}

// What a save answered "INSUFFICIENT_FUNDS" tells: a kind that does not
// know the answer reads it as a reply it cannot use.
template<class K> QString unpaidMessage()
{
    // A promotion's save knows no such refusal: a bare text is a reply it
    // cannot read, and says so.
    if constexpr (requires { K::saveWith; })
        return u"The service answered something this program cannot read"_s;
    else
        return u"Insufficient funds."_s;
}

QString page(const QList<QByteArray> &rows, qint64 to, const QString &extra = {})
{
    QByteArray joined;
    for (const QByteArray &row : rows)
        joined += (joined.isEmpty() ? "" : ",") + row;
    return u"{\"data\":[%1],\"meta\":{\"to\":%2,\"page\":2,\"per_page\":20,\"current_page\":1,\"total\":9}%3}"_s
        .arg(QString::fromUtf8(joined))
        .arg(to)
        .arg(extra);
}

template<class C> class WorkflowListTest : public ApiTest
{
protected:
    using K = Kind<C>;
    using R = typename K::R;

    void SetUp() override
    {
        ApiTest::SetUp();
        objects = QCoro::waitFor(objectbox::ObjectBox::create(dir().filePath(u"quorvel.db"_s)));
        data = std::make_unique<DataController>(DataController::Dependencies {
            .objects = objects, .shops = &shops, .servers = programHubServers() });
        Shop shop;
        shop.id = 3;
        shop.currencyCode = u"XAF"_s;
        shops.setCurrentShop(shop);
        Administrator member;
        member.id = 40;
        member.userId = 7;
        member.warehouseId = 5;
        shops.setCurrentAdministrator(member);
        controller = std::make_unique<C>(usesOf());
    }
    // What the controller uses, at the till of `till` (none: references untagged).
    ListDependencies usesOf(const QString &till = {})
    {
        ListDependencies uses;
        uses.data = data.get();
        uses.shops = &shops;
        uses.objects = objects;
        uses.messages = &messages;
        uses.translator = Translator::instance();
        uses.now = [this] { return clock; };
        uses.till = till;
        uses.isShopAdmin = [this] { return admin; };
        uses.serviceBase = QUrl(u"https://service.example.test/api"_s);
        uses.uploads = &UploadProvider::instance();
        return uses;
    }
    void TearDown() override
    {
        controller.reset();
        ApiTest::TearDown();
    }

    ListController<R> &list() { return controller->list(); }
    // Saves the current record the way the kind's form does.
    QCoro::Task<std::optional<R>> saveCurrent()
    {
        if constexpr (requires { K::saveWith(*controller); })
            return K::saveWith(*controller);
        else
            return list().save();
    }
    const QList<R> &hub() { return data->list<R>().records(); }
    QString lastMessage() const
    {
        const int n = messages.rowCount();
        return n ? messages.data(messages.index(n - 1), MessageService::MessageRole).toString() : QString();
    }
    static QStringList keysAfter(const FakeRequest &request, const QString &first)
    {
        QStringList keys;
        for (const auto &item : request.query.queryItems())
            keys.append(item.first);
        return keys.mid(keys.indexOf(first));
    }
    static FilterChoice staff(qint64 id, qint64 userId)
    {
        return { .id = id, .sent = userId, .label = u"Ann"_s };
    }
    static FilterChoice plain(qint64 id) { return { .id = id, .sent = id, .label = QString::number(id) }; }

    std::shared_ptr<objectbox::ObjectBox> objects;
    ShopController shops { shopUses() };
    std::unique_ptr<DataController> data;
    MessageService messages;
    std::unique_ptr<C> controller;
    QDateTime clock { QDate(2024, 3, 6), QTime(9, 7, 2) };
    bool admin = true;
};

using Kinds = ::testing::Types<ReturnController, DeliveryController, ExpenseController, PurchaseController,
    BatchController, PromotionController>;
struct KindNames
{
    template<class C> static std::string GetName(int) { return Kind<C>::typeName(); }
};
TYPED_TEST_SUITE(WorkflowListTest, Kinds, KindNames);

TYPED_TEST(WorkflowListTest, listQuerySendsStaffByUserIdRecordsByIdAndStatusesAlways)
{
    using K = typename TestFixture::K;
    this->server.on("GET", K::list, FakeReply::json(page({}, 1).toUtf8()));
    const QueryMap bare = this->list().listQuery(this->list().pagination, 3);
    QStringList keys = bare.keys();
    EXPECT_EQ(keys.mid(keys.indexOf(u"api"_s)), (QStringList { u"api"_s, u"shop"_s, u"statuses"_s }));
    EXPECT_EQ(bare.value(u"statuses"_s), u"[]"_s);
    EXPECT_EQ(keys.count(u"shop_id"_s), 1);

    this->list().toggle(u"validators"_s, this->staff(40, 7));
    this->list().toggle(K::multi, this->plain(5));
    this->list().toggle(K::multi, this->plain(6));
    this->list().statuses = { 1 };
    this->list().filterByDate = true;
    this->list().dateStart = QDateTime(QDate(2024, 3, 5), QTime(0, 0));
    EXPECT_TRUE(QCoro::waitFor(this->list().searchFromServer(3)));
    ASSERT_TRUE(settles([&] { return !this->list().fetching(); }));
    const FakeRequest request = this->server.lastRequest();
    EXPECT_EQ(request.queryValue(u"validators"_s), u"[7]"_s);
    EXPECT_EQ(request.queryValue(K::multi), u"[5,6]"_s);
    EXPECT_EQ(request.queryValue(u"statuses"_s), u"[1]"_s);
    EXPECT_EQ(request.queryValue(u"date_start"_s), u"2024-03-05 00:00:00.000"_s);
    // The kind's own order of the filter keys.
    const QStringList sent = this->keysAfter(request, u"date_start"_s);
    EXPECT_LT(sent.indexOf(K::multi), sent.indexOf(u"validators"_s));
    EXPECT_LT(sent.indexOf(u"validators"_s), sent.indexOf(u"statuses"_s));
    EXPECT_FALSE(request.query.hasQueryItem(u"status"_s));
}

// ---- Expenses and promotions: the pickers of their filter sheets ----------------
// Each choice of a kind's filter pickers reaches the list's request alone,
// a staff member by the member's user; dropped, it is sent no more.
TYPED_TEST(WorkflowListTest, eachPickerOfTheFilterSheetSendsItsChoiceAlone)
{
    using K = typename TestFixture::K;
    if constexpr (!requires { K::pickers; }) {
        GTEST_SKIP() << "the kind's pickers are tested with its own";
    } else {
        this->server.on("GET", K::list, FakeReply::json(page({}, 1).toUtf8()));
        for (const auto &[key, staff] : K::pickers) {
            SCOPED_TRACE(key.toStdString());
            const FilterChoice choice = staff ? this->staff(40, 7) : this->plain(5);
            this->list().toggle(key, choice);
            EXPECT_TRUE(QCoro::waitFor(this->list().searchFromServer(3)));
            ASSERT_TRUE(settles([&] { return !this->list().fetching(); }));
            EXPECT_EQ(this->server.lastRequest().queryValue(key), staff ? u"[7]"_s : u"[5]"_s);
            this->list().toggle(key, choice);
            EXPECT_EQ(this->list().listQuery(this->list().pagination, 3).value(key), QString());
        }
    }
}

TYPED_TEST(WorkflowListTest, pagesAreSingleFlightMergeInPlaceAndStopAtTheEnd)
{
    using K = typename TestFixture::K;
    this->data->add(K::record(1), false);
    const QString extra = u",\"extra\":{\"%1\":\"1500.5\"}"_s.arg(this->list().traits().totalKey);
    this->server.on(
        "GET", K::list, FakeReply::json(page({ K::json(1, 2), K::json(2) }, 0, extra).toUtf8()).delayed(100));
    EXPECT_TRUE(QCoro::waitFor(this->list().searchFromServer(3)));
    EXPECT_TRUE(QCoro::waitFor(this->list().searchFromServer(3)));
    ASSERT_TRUE(settles([&] { return !this->list().fetching(); }));
    EXPECT_EQ(this->server.requestCount(), 1);
    ASSERT_EQ(this->hub().size(), 2);
    EXPECT_EQ(this->hub().at(0).status, 2); // replaced where it stood
    EXPECT_EQ(this->hub().at(1).id, 2); // new rows after it
    EXPECT_DOUBLE_EQ(this->list().total(), 1500.5);
    EXPECT_EQ(this->list().pagination.to, 0);
    EXPECT_EQ(this->list().pagination.shopId, 3);
    // At the end no page is asked for: a request would be in flight now.
    EXPECT_TRUE(QCoro::waitFor(this->list().searchFromServer(3)));
    EXPECT_FALSE(this->list().fetching());
    EXPECT_EQ(this->server.requestCount(), 1);

    // A page without the figure sets the total back to 0; one that never
    // comes back lets the list ask again.
    this->server.reset();
    this->list().resetPaging();
    this->server.on("GET", K::list, FakeReply::json(page({}, 1).toUtf8()));
    QCoro::waitFor(this->list().searchFromServer(3));
    ASSERT_TRUE(settles([&] { return this->server.requestCount() == 1 && !this->list().fetching(); }));
    EXPECT_DOUBLE_EQ(this->list().total(), 0);
    this->server.reset();
    this->server.on("GET", K::list, FakeReply::noReply());
    QCoro::waitFor(this->list().searchFromServer(3));
    ASSERT_TRUE(settles([&] { return this->server.requestCount() >= 1 && !this->list().fetching(); }));
}

// The list's figure as the service gives it, a number or its text: a text
// that is no number shows 0, never "nan".
TYPED_TEST(WorkflowListTest, aListTotalThatIsNoNumberIsNone)
{
    using K = typename TestFixture::K;
    for (const char *given : { "\"NaN\"", "\"Infinity\"", "\"-inf\"", "\"1e400\"", "\"12abc\"", "2500" }) {
        this->server.reset();
        this->list().resetPaging();
        const QString extra
            = u",\"extra\":{\"%1\":%2}"_s.arg(this->list().traits().totalKey, QString::fromLatin1(given));
        this->server.on("GET", K::list, FakeReply::json(page({}, 0, extra).toUtf8()));
        QCoro::waitFor(this->list().searchFromServer(3));
        ASSERT_TRUE(settles([&] { return this->server.requestCount() == 1 && !this->list().fetching(); }));
        EXPECT_DOUBLE_EQ(this->list().total(), QByteArray(given) == "2500" ? 2500 : 0) << given;
    }
}

TYPED_TEST(WorkflowListTest, aTablePageIsTheOneItsPagingNamesWithTheFiltersAndLeavesTheListAlone)
{
    using K = typename TestFixture::K;
    this->list().statuses = { 1 };
    Pagination paging;
    paging.perPage = 50;
    paging.page = 3;
    paging.orderBy = u"created_at"_s;
    paging.direction = u"ASC"_s;
    paging.term = u"tea"_s;
    this->server.on("GET", K::list, FakeReply::json(page({ K::json(1), K::json(2) }, 1).toUtf8()));
    const auto got = QCoro::waitFor(this->list().tablePage(paging, 3));
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->rows.size(), 2);
    // The reply's paging, with the page's own term and shop.
    EXPECT_EQ(got->paging.page, 2);
    EXPECT_EQ(got->paging.total, 9);
    EXPECT_EQ(got->paging.term, u"tea"_s);
    EXPECT_EQ(got->paging.shopId, 3);
    const FakeRequest request = this->server.lastRequest();
    EXPECT_EQ(request.queryValue(u"per_page"_s), u"50"_s);
    EXPECT_EQ(request.queryValue(u"page"_s), u"3"_s);
    EXPECT_EQ(request.queryValue(u"order_by"_s), u"created_at"_s);
    EXPECT_EQ(request.queryValue(u"direction"_s), u"ASC"_s);
    EXPECT_EQ(request.queryValue(u"term"_s), u"tea"_s);
    EXPECT_EQ(request.queryValue(u"statuses"_s), u"[1]"_s);
    // The rows are the table's: neither the hub nor the list's paging moves.
    EXPECT_TRUE(this->hub().isEmpty());
    EXPECT_NE(this->list().pagination.page, 2);

    this->server.reset();
    this->server.on("GET", K::list, FakeReply::noReply());
    EXPECT_FALSE(QCoro::waitFor(this->list().tablePage(paging, 3)).has_value());

    // Offline: the records that pass the filters, a page at a time; a kind
    // with stored pages reads them from the store, the others from the hub.
    this->list().statuses = {};
    for (qint64 id = 1; id <= 5; ++id) {
        if (this->list().traits().storedPage)
            this->list().traits().store(*this->objects, K::record(id));
        else
            this->data->add(K::record(id), false);
    }
    this->data->setMode(DataController::Offline);
    this->server.reset();
    paging.perPage = 2;
    paging.term.clear();
    const auto last = QCoro::waitFor(this->list().tablePage(paging, 3));
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->rows.size(), 1);
    EXPECT_EQ(last->paging.total, 5);
    EXPECT_EQ(last->paging.lastPage, 3);
    EXPECT_EQ(this->server.requestCount(), 0);
}

TYPED_TEST(WorkflowListTest, localPagesReadTheStoreWithTheirCount)
{
    using K = typename TestFixture::K;
    for (qint64 id = 1; id <= 4; ++id)
        this->list().traits().store(*this->objects, K::record(id));
    this->data->setMode(DataController::Offline);
    this->list().localPagination.perPage = 3;
    QCoro::waitFor(this->list().loadLocal(3));
    EXPECT_EQ(this->list().localPagination.total, 4);
    // The list's count line reads the store's count, not the server's none.
    EXPECT_EQ(this->list().pagination.total, 0);
    EXPECT_EQ(this->list().shownTotal(), 4);
    EXPECT_EQ(this->hub().size(), 3);
    EXPECT_FALSE(this->list().localFetching());
    QCoro::waitFor(this->list().loadLocal(3));
    EXPECT_EQ(this->hub().size(), 4);
    EXPECT_EQ(this->server.requestCount(), 0);
}

TYPED_TEST(WorkflowListTest, selectionTestsTheShopTheBranchAndTheStatuses)
{
    using K = typename TestFixture::K;
    using R = typename TestFixture::R;
    R other = K::record(4);
    other.shopId = 9;
    for (const R &r : { K::record(1), K::record(2, 5), K::record(3, 6), other })
        this->data->add(r, false);
    const auto ids = [this](qint64 shop) {
        QList<qint64> out;
        for (const R &r : this->list().select(shop))
            out.append(idOf(r.id));
        return out;
    };
    EXPECT_EQ(ids(3), (QList<qint64> { 1, 2, 3 }));
    EXPECT_EQ(ids(0).size(), 4);
    this->list().statuses = { 2 };
    EXPECT_TRUE(ids(3).isEmpty());
    this->list().statuses.clear();
    if (!K::branches)
        return;
    // A member of branch 5 sees that branch and the records of no branch,
    // which are the whole shop's (a member's own new record is of the
    // member's branch); another branch's stays hidden.
    this->admin = false;
    EXPECT_EQ(ids(3), (QList<qint64> { 1, 2 }));
    EXPECT_EQ(this->controller->list().newRecordBranch(), 5);
    this->admin = true;
    EXPECT_EQ(this->controller->list().newRecordBranch(), 0);
}

TYPED_TEST(WorkflowListTest, theSearchFollowsTheHubAsRecordsArriveChangeAndGo)
{
    using K = typename TestFixture::K;
    using R = typename TestFixture::R;
    for (qint64 id = 1; id <= 3; ++id)
        this->data->add(K::named(id, u"Alpha %1"_s.arg(id)), false);
    const auto found = [this](const QString &word) {
        this->list().search = word;
        QList<qint64> out;
        for (const R &r : this->list().select(3))
            out.append(idOf(r.id));
        return out;
    };
    EXPECT_EQ(found(u"alpha 2"_s), (QList<qint64> { 2 }));
    // A record changed in place is searched by its new text.
    this->data->add(K::named(2, u"Beta 2"_s), false);
    EXPECT_TRUE(found(u"alpha 2"_s).isEmpty());
    EXPECT_EQ(found(u"BETA"_s), (QList<qint64> { 2 }));
    // Rows that go or come before it leave each text with its own record.
    this->data->template list<R>().removeIf([](const R &r) { return r.id == 1; });
    this->data->add(K::named(4, u"Gamma 4"_s), true);
    EXPECT_EQ(found(u"beta"_s), (QList<qint64> { 2 }));
    EXPECT_EQ(found(u"gamma"_s), (QList<qint64> { 4 }));
    EXPECT_EQ(found(u"alpha"_s), (QList<qint64> { 3 }));
    // A record renamed over and over leaves its old texts behind until the
    // texts are written again: every row still holds its own.
    for (int round = 1; round <= 300; ++round)
        this->data->add(K::named(3, u"Alpha 3 renamed in round %1"_s.arg(round)), false);
    EXPECT_EQ(found(u"beta"_s), (QList<qint64> { 2 }));
    EXPECT_EQ(found(u"gamma"_s), (QList<qint64> { 4 }));
    EXPECT_EQ(found(u"round 300"_s), (QList<qint64> { 3 }));
    EXPECT_TRUE(found(u"round 299"_s).isEmpty());
    this->data->template list<R>().reset({ K::named(5, u"Delta 5"_s) });
    EXPECT_EQ(found(u"delta"_s), (QList<qint64> { 5 }));
    EXPECT_TRUE(found(u"alpha"_s).isEmpty());
}

// A text is turned down before a scan when it lacks a code unit of a word:
// the rows kept must be those every word's scan keeps, whatever the letters.
TYPED_TEST(WorkflowListTest, theSearchKeepsTheRowsThatHoldEveryWord)
{
    using K = typename TestFixture::K;
    using R = typename TestFixture::R;
    this->data->add(K::named(1, u"Élan Vital"_s), false);
    this->data->add(K::named(2, u"Alpha 9"_s), false);
    this->data->add(K::named(3, u"Plan B-7"_s), false);
    const auto found = [this](const QString &words) {
        this->list().search = words;
        QList<qint64> out;
        for (const R &r : this->list().select(3))
            out.append(idOf(r.id));
        std::sort(out.begin(), out.end());
        return out;
    };
    const std::pair<QString, QList<qint64>> cases[] = {
        { u"ÉLAN"_s, { 1 } },
        { u"lan"_s, { 1, 3 } },
        { u"b-7"_s, { 3 } },
        // Every letter is there, not in that order.
        { u"ahpla"_s, {} },
        { u"vital 9"_s, {} },
        { u"ß"_s, {} },
        { QString(), { 1, 2, 3 } },
    };
    for (const auto &[words, ids] : cases)
        EXPECT_EQ(found(words), ids) << words.toStdString();
    // An expense is searched by the whole text; the other kinds by each
    // word wherever it stands.
    if constexpr (!std::is_same_v<R, Expense>) {
        EXPECT_EQ(found(u"9 alpha"_s), (QList<qint64> { 2 }));
        EXPECT_EQ(found(u"  alpha   9 "_s), (QList<qint64> { 2 }));
    }
}

TYPED_TEST(WorkflowListTest, offlineTheTotalSumsTheShownRecordsAndAnUnsentOneCountsItsLines)
{
    using K = typename TestFixture::K;
    using R = typename TestFixture::R;
    if constexpr (!requires(R & r) { r.totalAmount; }) {
        GTEST_SKIP() << "this kind has no lines";
    } else {
        R sent = K::record(1);
        sent.totalAmount = 1000;
        R unsent = K::record(std::nullopt);
        K::setLineAmounts(unsent, { 500, 700 });
        unsent.totalAmount = 0;
        R other = K::record(2);
        other.totalAmount = 90;
        other.shopId = 9;
        this->data->add(sent, false);
        this->data->add(unsent, true);
        this->data->add(other, false);
        this->data->setMode(DataController::Offline);
        this->controller->refresh(3);
        EXPECT_DOUBLE_EQ(this->list().total(), 2200);
        EXPECT_EQ(this->controller->amountText(unsent), formatPrice(u"XAF"_s, 1200));
        // The folded card's amount is the same text.
        RecordListModelBase *cards = K::cards(*this->controller);
        ASSERT_EQ(cards->rowCount(), 2);
        const int amountRole = cards->roleNames().key("cardAmount");
        EXPECT_EQ(cards->data(cards->index(0), amountRole).toString(), formatPrice(u"XAF"_s, 1200));
        EXPECT_EQ(cards->data(cards->index(1), amountRole).toString(), formatPrice(u"XAF"_s, 1000));
        // A record the server holds keeps its own amount, whatever its lines.
        R held = K::record(3);
        K::setLineAmounts(held, { 400 });
        EXPECT_EQ(this->controller->amountText(held), formatPrice(u"XAF"_s, 0));

        // Online the total is the server's figure.
        this->data->setMode(DataController::Online);
        EXPECT_DOUBLE_EQ(this->list().total(), 0);
    }
}

// A refresh over the rows already shown leaves the cards alone, yet a
// record changed in the hub and a switch to offline still reach them.
TYPED_TEST(WorkflowListTest, aRefreshOverTheSameRowsStillTakesWhatChangedInTheHubAndTheMode)
{
    using K = typename TestFixture::K;
    using R = typename TestFixture::R;
    using C = std::remove_reference_t<decltype(*this->controller)>;
    if constexpr (!requires(C & c) { K::cards(c); }) {
        GTEST_SKIP() << "this kind shows no cards";
    } else {
        for (qint64 id = 1; id <= 2; ++id)
            this->data->add(K::named(id, u"Alpha %1"_s.arg(id)), false);
        this->list().search = u"alpha"_s;
        this->controller->refresh(3);
        RecordListModelBase *cards = K::cards(*this->controller);
        ASSERT_EQ(cards->rowCount(), 2);
        QSignalSpy changed(cards, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(cards, &QAbstractItemModel::modelReset);
        // A kind searched by its key takes the renamed record as a new row.
        QSignalSpy inserted(cards, &QAbstractItemModel::rowsInserted);
        this->list().search = u"alph"_s;
        this->controller->refresh(3);
        EXPECT_EQ(changed.count() + reset.count() + inserted.count(), 0);

        R renamed = K::named(2, u"Alpha two"_s);
        this->data->add(renamed, false);
        this->controller->refresh(3);
        const QList<R> &held = this->data->template list<R>().records();
        ASSERT_EQ(cards->rowCount(), held.size());
        for (int row = 0; row < cards->rowCount(); ++row)
            EXPECT_EQ(cards->data(cards->index(row), RecordListModelBase::RecordRole).template value<R>(),
                held.at(row));
        EXPECT_GE(changed.count() + reset.count() + inserted.count(), 1);

        if constexpr (requires(R & r) { r.totalAmount; }) {
            R priced = K::named(1, u"Alpha 1"_s);
            priced.totalAmount = 700;
            this->data->add(priced, false);
            this->controller->refresh(3);
            this->data->setMode(DataController::Offline);
            this->controller->refresh(3);
            double sum = 0;
            for (const R &r : held)
                sum += this->list().amountOf(r);
            EXPECT_DOUBLE_EQ(this->list().total(), sum);
        }
    }
}

TYPED_TEST(WorkflowListTest, savingTellsEachOutcomeAndKeepsWhatTheServerTook)
{
    using K = typename TestFixture::K;
    this->server.on("POST", K::save, FakeReply::json(K::json(50)));
    auto fresh = K::record(std::nullopt);
    if constexpr (requires { fresh.photos; }) {
        Photo picked;
        picked.name = u"a.jpg"_s;
        picked.bytes = QByteArray("jpeg");
        fresh.photos = QList<Photo> { picked };
    }
    this->list().setCurrent(fresh);
    const auto placed = QCoro::waitFor(this->saveCurrent());
    ASSERT_TRUE(placed.has_value());
    EXPECT_EQ(this->lastMessage(), K::placed);
    EXPECT_EQ(this->list().current().id, 50);
    EXPECT_EQ(this->hub().first().id, 50);
    EXPECT_EQ(K::stored(*this->objects), this->list().traits().storesSaved ? 1 : 0);
    const FakeRequest posted = this->server.lastRequest();
    if (this->list().traits().form) {
        ASSERT_NE(posted.part("api"), nullptr);
        EXPECT_NE(posted.part("photo[]"), nullptr);
    }
    EXPECT_FALSE(this->list().loading());

    const struct
    {
        FakeReply reply;
        QString message;
    } refusals[] = {
        { FakeReply::error(422, u"Bad receiver"_s), u"Bad receiver"_s },
        { FakeReply::error(500), u"An unknown error occurred. Please try again."_s },
        { FakeReply::text("INSUFFICIENT_FUNDS"), unpaidMessage<K>() },
    };
    for (const auto &r : refusals) {
        this->server.reset();
        this->server.on("POST", K::save, r.reply);
        this->list().setCurrent(K::record(std::nullopt));
        EXPECT_FALSE(QCoro::waitFor(this->saveCurrent()).has_value());
        EXPECT_EQ(this->lastMessage(), r.message);
        EXPECT_EQ(idOf(this->list().current().id), 0);
        if (!this->list().traits().holdsRefused) {
            EXPECT_EQ(this->hub().size(), 1) << "a refused save merges nothing";
        }
    }
}

TYPED_TEST(WorkflowListTest, aSaveWithoutAReplyIsToldAndOnlyAKeptOneIsSentAgainOnce)
{
    using K = typename TestFixture::K;
    this->server.on("POST", K::save, FakeReply::noReply());
    this->list().setCurrent(K::record(std::nullopt));
    EXPECT_FALSE(QCoro::waitFor(this->saveCurrent()).has_value());
    const auto &traits = this->list().traits();
    EXPECT_EQ(this->lastMessage(), traits.keepsUnsent ? traits.unsentKept : traits.unsentHeld);
    EXPECT_FALSE(this->hub().isEmpty());
    EXPECT_EQ(K::stored(*this->objects), traits.keepsUnsent ? 1 : 0);
    if constexpr (requires { K::saveWith(*this->controller); })
        return; // sent again by its own form, not the frame's resend

    this->server.reset();
    this->server.on("POST", K::save, FakeReply::json(K::json(51, 0, 0, K::keyOf(this->list().current()))));
    EXPECT_TRUE(QCoro::waitFor(this->list().saveOld(this->list().current())));
    EXPECT_EQ(this->server.requestCount(), 1);
    if (traits.keepsUnsent) {
        EXPECT_EQ(K::stored(*this->objects), 1);
    }
}

TYPED_TEST(WorkflowListTest, aStepPostsAnEmptyObjectOrSaysItWasNotSent)
{
    using K = typename TestFixture::K;
    if constexpr (!takesSteps<K>()) {
        GTEST_SKIP() << "this kind takes no steps";
    } else {
        this->data->add(K::record(77), false);
        this->list().setCurrent(K::record(77));
        this->server.on("POST", K::step(77), FakeReply::json(K::json(77, 1)));
        QCoro::waitFor(this->list().action(K::record(77), true));
        EXPECT_EQ(this->server.lastRequest().body, "{}");
        EXPECT_EQ(this->list().current().status, 1);
        EXPECT_EQ(this->hub().first().status, 1);
        EXPECT_FALSE(this->messages.loaderOpen());

        const struct
        {
            FakeReply reply;
            QString message;
        } failures[] = {
            { FakeReply::error(409, u"Already done"_s), u"Already done"_s },
            { FakeReply::error(500), u"An unknown error occurred. Please try again."_s },
            { FakeReply::noReply(), K::notSent },
        };
        for (const auto &f : failures) {
            this->server.reset();
            this->server.on("POST", K::step(77), f.reply);
            QCoro::waitFor(this->list().action(K::record(77), true));
            EXPECT_EQ(this->lastMessage(), f.message);
            EXPECT_EQ(this->list().current().status, 1);
            EXPECT_FALSE(this->list().loading());
        }
        // Nothing to post: a record the server does not know, or no step left.
        this->server.reset();
        QCoro::waitFor(this->list().action(K::record(std::nullopt), false));
        auto done = K::record(78);
        done.status = 4;
        QCoro::waitFor(this->list().action(done, false));
        EXPECT_EQ(this->server.requestCount(), 0);
    }
}

TYPED_TEST(WorkflowListTest, cancellingANeverSentRecordDeletesItHereWithoutARequest)
{
    using K = typename TestFixture::K;
    if constexpr (!cancels<K>()) {
        GTEST_SKIP() << "this kind is deleted, not cancelled";
    } else {
        const auto local = K::record(std::nullopt);
        if (this->list().traits().keepsUnsent)
            this->list().traits().store(*this->objects, local);
        this->data->add(local, true);
        this->data->add(K::record(8), false);
        QCoro::waitFor(this->list().cancel(local));
        EXPECT_EQ(this->server.requestCount(), 0);
        ASSERT_EQ(this->hub().size(), 1);
        EXPECT_EQ(this->hub().first().id, 8);
        if (this->list().traits().keepsUnsent) {
            EXPECT_EQ(K::stored(*this->objects), 0);
            EXPECT_EQ(this->objects->deliveryProductBox.count(), 0u);
        }

        // One the server holds is cancelled there; the page shows its reply.
        this->list().setCurrent(K::record(8));
        this->server.on("POST", K::cancel(8), FakeReply::json(K::json(8, -1)));
        QCoro::waitFor(this->list().cancel(K::record(8)));
        EXPECT_EQ(this->server.lastRequest().body, "{}");
        EXPECT_EQ(this->list().current().status, -1);
        EXPECT_EQ(this->hub().first().status, -1);
    }
}

TYPED_TEST(WorkflowListTest, chartsFollowTheFiltersAndAskForTheirWindow)
{
    using K = typename TestFixture::K;
    if constexpr (!drawsCharts<K>()) {
        GTEST_SKIP() << "this kind draws no charts";
    } else {
        QStringList groups;
        for (const ChartTab &tab : this->list().tabs())
            groups.append(tab.groupBy);
        EXPECT_EQ(groups, (QStringList { u"hour"_s, u"day_of_week"_s, u"day_of_month"_s, u"month"_s }));
        this->list().toggle(K::multi, this->plain(5));
        EXPECT_EQ(this->list().tabs().size(), 4);
        this->list().toggle(K::multi, this->plain(6));
        EXPECT_EQ(this->list().tabs().first().groupBy, K::group);

        const struct
        {
            const char *group;
            const char *start;
        } windows[] = {
            { "hour", "2024-03-06 00:00:00.000" },
            { "day_of_week", "2024-03-04 00:00:00.000" },
            { "day_of_month", "2024-03-01 00:00:00.000" },
            { "month", "2024-01-01 00:00:00.000" },
            { "warehouse", "" },
        };
        for (const auto &w : windows) {
            const QueryMap query = this->list().statisticsQuery(QString::fromLatin1(w.group), 3);
            EXPECT_EQ(query.value(u"date_start"_s), QString::fromLatin1(w.start)) << w.group;
            EXPECT_EQ(query.keys().last(), u"statuses"_s);
        }
        // A window up to now asked a moment later is the same ask (a chart
        // rebuilt does not load again); another filter is another.
        const QString key = this->list().chart(u"hour"_s, 3).key;
        this->clock = this->clock.addSecs(1);
        EXPECT_EQ(this->list().chart(u"hour"_s, 3).key, key);
        EXPECT_NE(this->list().chart(u"hour"_s, 4).key, key);
        this->list().filterByDate = true;
        this->list().dateStart = QDateTime(QDate(2024, 3, 6), QTime(8, 0));
        this->list().dateEnd = QDateTime(QDate(2024, 3, 1), QTime(8, 0));
        EXPECT_EQ(this->list().tabs().last().groupBy, u"day_of_week"_s);

        this->server.on("GET", K::statistics,
            FakeReply::json("[{\"label\":\"Ann\",\"title\":\"Ann\",\"total\":\"250\",\"count\":2},{\"label\":"
                            "\"Bob\",\"title\":\"Bob\",\"total\":0,\"count\":0}]"));
        const auto points = QCoro::waitFor(this->list().points(u"customer"_s, 3));
        ASSERT_TRUE(points.has_value());
        ASSERT_EQ(points->size(), 1);
        if constexpr (requires { K::countsPoints; }) {
            EXPECT_DOUBLE_EQ(points->first().total, 2);
            EXPECT_EQ(points->first().formattedLabel, u"Ann - 2"_s);
        } else {
            EXPECT_DOUBLE_EQ(points->first().total, 250);
        }
    }
}

TYPED_TEST(WorkflowListTest, exportsCarryTheFiltersOnTheServiceHost)
{
    this->list().statuses = { 3 };
    const QString rows = this->list().listExportUrl(3);
    EXPECT_TRUE(
        rows.startsWith(u"https://service.example.test/api"_s + this->list().traits().exportPath + u'?'));
    EXPECT_TRUE(rows.contains(u"statuses=%5B3%5D"_s));
    EXPECT_TRUE(rows.endsWith(u"&download=1"_s));
    if (this->list().traits().figuresExportPath.isEmpty())
        return;
    const QString figures = this->list().figuresExportUrl(3);
    EXPECT_TRUE(
        figures.startsWith(u"https://service.example.test/api"_s + this->list().traits().figuresExportPath));
    EXPECT_TRUE(figures.contains(u"group_by=day&date_start=2024-03-06+00%3A00%3A00.000"_s))
        << figures.toStdString();
}

// ---- The filter sheets' pickers --------------------------------------------------------

// The pickers each kind's sheet offers, in order (the wide layout's after
// "|"), and the filters its "Reset" keeps.
template<class C> struct PickerPlan
{
    static inline const QStringList sheet = {};
    static inline const QStringList kept = {};
};
template<> struct PickerPlan<ReturnController>
{
    static inline const QStringList sheet
        = { u"statuses"_s, u"warehouses"_s, u"customers"_s, u"creators"_s, u"validators"_s, u"stocks"_s };
    static inline const QStringList kept = { u"warehouses"_s };
};
template<> struct PickerPlan<DeliveryController>
{
    static inline const QStringList sheet = { u"statuses"_s, u"warehouses"_s, u"receivers"_s,
        u"payment_methods"_s, u"creators"_s, u"processors"_s, u"delivery_agents"_s, u"stocks"_s, u"|"_s,
        u"statuses"_s, u"payment_methods"_s, u"warehouses"_s, u"receivers"_s, u"creators"_s, u"validators"_s,
        u"processors"_s, u"shippers"_s, u"stocks"_s };
    static inline const QStringList kept = { u"warehouses"_s, u"payment_methods"_s, u"delivery_agents"_s };
};
template<> struct PickerPlan<PurchaseController>
{
    static inline const QStringList sheet
        = { u"statuses"_s, u"suppliers"_s, u"creators"_s, u"validators"_s, u"sells"_s };
    static inline const QStringList kept = { u"warehouses"_s, u"sells"_s };
};
template<> struct PickerPlan<BatchController>
{
    static inline const QStringList sheet
        = { u"statuses"_s, u"warehouses"_s, u"suppliers"_s, u"creators"_s, u"validators"_s, u"stocks"_s };
    static inline const QStringList kept = { u"warehouses"_s };
};

template<> struct PickerPlan<ExpenseController>
{
    static inline const QStringList sheet
        = { u"statuses"_s, u"categories"_s, u"creators"_s, u"validators"_s, u"rejectors"_s };
    static inline const QStringList kept = { u"categories"_s, u"sells"_s, u"validators"_s, u"creators"_s,
        u"shippers"_s, u"rejectors"_s, u"statuses"_s };
};
template<> struct PickerPlan<PromotionController>
{
    static inline const QStringList sheet = { u"statuses"_s, u"warehouses"_s };
    static inline const QStringList kept = { u"warehouses"_s, u"statuses"_s };
};

// A row of the picker `kind` as its list hands it over, of id `id`.
QVariant pickerRow(const QString &kind, qint64 id)
{
    if (kind == u"status")
        return QVariantMap { { u"id"_s, double(id) }, { u"label"_s, u"S"_s }, { u"color"_s, u"red"_s } };
    if (kind == u"warehouse") // as JSON maps
        return QVariantMap { { u"id"_s, double(id) }, { u"code"_s, u"B%1"_s.arg(id) },
            { u"name"_s, u"Branch"_s } };
    if (kind == u"expense_category") // as JSON maps
        return QVariantMap { { u"id"_s, double(id) }, { u"name"_s, u"Rent"_s } };
    if (kind == u"customer") {
        Customer c;
        c.id = id;
        c.name = u"Customer %1"_s.arg(id);
        return QVariant::fromValue(c);
    }
    if (kind == u"stock") {
        Stock st;
        st.id = id;
        return QVariant::fromValue(st);
    }
    if (kind == u"administrator") {
        Administrator a;
        a.id = id;
        a.userId = id * 10;
        return QVariant::fromValue(a);
    }
    if (kind == u"receiver") {
        Receiver r;
        r.id = id;
        r.name = u"Receiver %1"_s.arg(id);
        return QVariant::fromValue(r);
    }
    if (kind == u"supplier") {
        Supplier sp;
        sp.id = id;
        sp.name = u"Supplier %1"_s.arg(id);
        return QVariant::fromValue(sp);
    }
    if (kind == u"payment_method") {
        PaymentMethod m;
        m.code = u"CASH"_s;
        return QVariant::fromValue(m);
    }
    Sell sell;
    sell.id = id;
    sell.type = u"product"_s;
    sell.typeId = id + 100;
    return QVariant::fromValue(sell);
}

TYPED_TEST(WorkflowListTest, eachPickerChoosesWhatTheListSendsAndASecondTapGivesItUp)
{
    using C = TypeParam;
    QStringList offered;
    for (const bool wide : { false, true }) {
        if (wide && this->list().traits().widePickers.isEmpty())
            break;
        if (wide)
            offered.append(u"|"_s);
        for (const QVariant &entry : this->controller->pickers(3, wide)) {
            const PickerRow picker = entry.value<PickerRow>();
            const QString key = picker.key;
            const QString kind = picker.kind;
            offered.append(key);
            SCOPED_TRACE(key.toStdString());
            // A server list names the shop in its query.
            if (!picker.path.isEmpty()) {
                EXPECT_EQ(picker.query.value(u"shop"_s), u"3"_s);
            }
            const QString untouched = this->controller->pickerTile(key, wide).value(u"title"_s).toString();
            const QVariant row = pickerRow(kind, 5);
            this->controller->pick(key, row);
            EXPECT_TRUE(this->controller->picked(key, row));
            EXPECT_TRUE(this->controller->pickerTile(key, wide).value(u"chosen"_s).toBool());
            const QString sent = this->list().listQuery(this->list().pagination, 3).value(key);
            // Payment methods go by code, staff by their user.
            const QString expected = kind == u"payment_method" ? u"[\"CASH\"]"_s
                : kind == u"administrator"                     ? u"[50]"_s
                                                               : u"[5]"_s;
            EXPECT_EQ(sent, expected);
            this->controller->pick(key, row);
            EXPECT_FALSE(this->controller->picked(key, row));
            EXPECT_EQ(this->controller->pickerTile(key, wide).value(u"title"_s).toString(), untouched);
        }
    }
    EXPECT_EQ(offered, PickerPlan<C>::sheet);
}

TYPED_TEST(WorkflowListTest, resetKeepsWhatTheKindKeepsAndTheChipsLeadWithStatusesAndDates)
{
    using C = TypeParam;
    // The kinds whose chips lead with coloured statuses and a date chip.
    if (PickerPlan<C>::sheet.isEmpty() || !this->list().traits().dateChip)
        return;
    for (const FilterKey &key : this->list().traits().filters)
        if (QLatin1StringView(key.key) != "statuses"_L1)
            this->list().toggle(QString::fromLatin1(key.key), this->plain(4));
    this->list().statuses = { 0 };
    this->list().filterByDate = true;
    this->list().dateStart = QDateTime(QDate(2024, 3, 1), QTime(0, 0));
    const QList<ListFrame::Chip> chips = this->list().chips();
    ASSERT_GE(chips.size(), 2);
    EXPECT_EQ(chips.at(0).key, u"statuses"_s);
    EXPECT_EQ(chips.at(0).color, this->list().traits().statusColor(0));
    EXPECT_FALSE(chips.at(0).color.isEmpty());
    EXPECT_EQ(chips.at(1).key, u"date"_s);
    // The date chip turns the range off and keeps both dates.
    this->list().removeChip(u"date"_s, 0);
    EXPECT_FALSE(this->list().filterByDate);
    EXPECT_EQ(this->list().dateStart, QDateTime(QDate(2024, 3, 1), QTime(0, 0)));

    this->list().filterByDate = true;
    this->list().search = u"rice"_s;
    this->list().resetFilters();
    // The promotions' sheet resets its own filters and leaves the search
    // words as typed; the others' "Reset" starts the search again too.
    EXPECT_EQ(this->list().search, (std::is_same_v<C, PromotionController> ? u"rice"_s : QString()));
    QStringList left = this->list().chosen.keys();
    left.removeAll(u"cities"_s); // the delivery places, shown on their cards
    left.removeAll(u"quarters"_s);
    std::sort(left.begin(), left.end());
    QStringList kept = PickerPlan<C>::kept;
    // The chosen statuses go unless the kind keeps them.
    const bool keepsStatuses = kept.removeAll(u"statuses"_s) > 0;
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(left, kept);
    EXPECT_EQ(this->list().statuses.isEmpty(), !keepsStatuses);
    EXPECT_FALSE(this->list().filterByDate);
    EXPECT_EQ(this->list().statusTab, ListFrame::noStatus);
}

// ---- What only one kind does -------------------------------------------------------

// The kinds whose cards are told in words do not start without the
// translator whose language change tells them again, and say so.
TEST(WorkflowListUses, theKindsToldInWordsRefuseToStartWithoutTheTranslator)
{
    using testing::HasSubstr;
    using testing::ThrowsMessage;
    const auto namesTheTranslator = ThrowsMessage<std::invalid_argument>(HasSubstr("translator"));
    EXPECT_THAT([] { ReturnController c { ListDependencies {} }; }, namesTheTranslator);
    EXPECT_THAT([] { DeliveryController c { ListDependencies {} }; }, namesTheTranslator);
    EXPECT_THAT([] { PurchaseController c { ListDependencies {} }; }, namesTheTranslator);
    EXPECT_THAT([] { BatchController c { ListDependencies {} }; }, namesTheTranslator);
}

using DeliveryListTest = WorkflowListTest<DeliveryController>;

TEST_F(DeliveryListTest, referencesAreUniqueOnThisMachineFromTheListAndFromAnOrder)
{
    Delivery held = Kind<DeliveryController>::record(1);
    held.reference = u"D3202436"_s + u"2"_s;
    data->add(held, false);
    Delivery stored = Kind<DeliveryController>::record(2);
    stored.reference = u"D320243"_s + u"63"_s;
    stored.toObjectBox(*objects->store);
    // One delivery selected: the count starts at 2, which both are using.
    controller->newDelivery();
    EXPECT_EQ(controller->delivery().reference, u"D32024364"_s);

    Order order;
    order.id = 5;
    order.shopId = 3;
    order.deliveries = { held };
    EXPECT_EQ(DeliveryController::deliveryOf(order, shops.currentShop(), QDate(2024, 3, 6)).reference,
        u"D32024362"_s);
    EXPECT_EQ(
        controller->deliveryFor(order, shops.currentShop(), QDate(2024, 3, 6)).reference, u"D32024364"_s);
}

TEST_F(DeliveryListTest, twoTillsOnOneDayMakeTwoReferencesFromOneCount)
{
    // Two tills of the shop with the same list: the day's stem and count,
    // then each till's tag.
    QStringList references;
    for (const QString &till : { u"K7Q2"_s, u"M4W8"_s }) {
        DeliveryController at(usesOf(till));
        at.newDelivery();
        references.append(at.delivery().reference);
    }
    EXPECT_EQ(references, (QStringList { u"D32024361-K7Q2"_s, u"D32024361-M4W8"_s }));
}

TEST_F(DeliveryListTest, statusTabsAddTheirKeysOrReplaceTheStatuses)
{
    list().statuses = { 1, 2 };
    const struct
    {
        qint64 tab;
        const char *statuses;
        const char *extra;
    } tabs[] = { { 0, "[0]", "" }, { -12, "[1,2]", "delayed" }, { -11, "[1,2]", "upcoming" },
        { 3, "[1,2]", "delivered" } };
    for (const auto &t : tabs) {
        list().statusTab = t.tab;
        const QueryMap query = list().filterQuery();
        EXPECT_EQ(query.value(u"statuses"_s), QString::fromLatin1(t.statuses)) << t.tab;
        if (*t.extra) {
            EXPECT_EQ(query.value(QString::fromLatin1(t.extra)), u"1"_s) << t.tab;
        }
    }
}

TEST_F(DeliveryListTest, resetDropsOnlyWhatTheServerHolds)
{
    data->add(Kind<DeliveryController>::record(1), false);
    data->add(Kind<DeliveryController>::record(std::nullopt), false);
    controller->resetFilters(3);
    ASSERT_EQ(hub().size(), 1);
    EXPECT_FALSE(hub().first().id.has_value());
}

// A card's line reads "quantity x unit price": the amount is that product.
TEST_F(DeliveryListTest, theReceptionIsTheSignedInReceiversOrNeedsTheUpdateRight)
{
    qint64 signedIn = 0;
    bool mayUpdate = false;
    ListDependencies uses;
    uses.data = data.get();
    uses.shops = &shops;
    uses.messages = &messages;
    uses.translator = Translator::instance();
    uses.can
        = [&mayUpdate](const QString &action, const QString &) { return mayUpdate && action == u"process"; };
    uses.signedInUserId = [&signedIn] { return signedIn; };
    DeliveryController guarded(uses);
    Delivery shipped = Kind<DeliveryController>::record(5);
    shipped.status = DeliveryStatus::Shipped;
    shipped.userId = 9;
    const struct
    {
        qint64 signedIn;
        qint64 receiver;
        bool mayUpdate;
        bool receives;
        bool shown;
    } cases[] = {
        { 0, 9, false, false, false }, // nobody signed in
        { 9, 9, false, true, true }, // the receiver
        { 4, 9, false, false, false }, // someone else
        { 4, 9, true, false, true }, // someone else with the right
        { 0, 0, false, false, false }, // a delivery without a receiver
    };
    for (const auto &c : cases) {
        signedIn = c.signedIn;
        mayUpdate = c.mayUpdate;
        shipped.userId = c.receiver;
        EXPECT_EQ(guarded.isReceiver(shipped), c.receives) << c.signedIn << " " << c.receiver;
        EXPECT_EQ(guarded.showsReception(shipped), c.shown) << c.signedIn << " " << c.receiver;
    }
}

TEST_F(DeliveryListTest, aLineShowsItsQuantityTimesItsUnitPrice)
{
    DeliveryProduct line;
    line.quantity = 2;
    line.totalAmount = 6000;
    EXPECT_EQ(controller->lineText(line), u"2 x "_s + formatPrice(u"XAF"_s, 3000));
    line.unitPrice = 2500;
    EXPECT_EQ(controller->lineText(line), u"2 x "_s + formatPrice(u"XAF"_s, 2500));
}

TEST_F(DeliveryListTest, freeLinesGoByTheirKeyAndAmountsAreTypedNumbersAboveZero)
{
    controller->addFreeLine(u"Box"_s, 2, u"500"_s);
    controller->addFreeLine(u"Bag"_s, 1, u"100"_s);
    ASSERT_EQ(controller->lines().size(), 2);
    EXPECT_DOUBLE_EQ(controller->lines().first().value<DeliveryProduct>().totalAmount, 1000);
    controller->removeLine(0);
    ASSERT_EQ(controller->lines().size(), 1);
    EXPECT_EQ(controller->lines().first().value<DeliveryProduct>().productName, u"Bag"_s);
    const struct
    {
        const char *typed;
        double amount;
    } amounts[] = { { "2500", 2500 }, { "-4", 0 }, { "abc", 0 } };
    for (const auto &a : amounts) {
        controller->setAmount(QString::fromLatin1(a.typed));
        EXPECT_DOUBLE_EQ(controller->delivery().totalAmount, a.amount) << a.typed;
    }
}

using ReturnListTest = WorkflowListTest<ReturnController>;

// Order 5 of shop 3: three teas at 200.
Order teaOrder()
{
    Order order;
    order.id = 5;
    order.shopId = 3;
    order.reference = u"O5"_s;
    OrderProduct tea;
    tea.id = 11;
    tea.quantity = 3;
    tea.price = 200;
    tea.totalPrice = 600;
    tea.productName = u"Tea"_s;
    Stock stock;
    stock.sku = u"TEA-1"_s;
    tea.stock = stock;
    order.products = QList<OrderProduct> { tea };
    return order;
}

TEST_F(ReturnListTest, linesComeFromTheOrderClampedAndPricedByTheUnit)
{
    controller->chooseOrder(teaOrder());
    EXPECT_FALSE(controller->scanLine(u"-1"_s));
    EXPECT_TRUE(controller->scanLine(u"TEA"_s));
    EXPECT_TRUE(controller->lineChosen(controller->orderReturn(), 0));
    EXPECT_DOUBLE_EQ(controller->orderReturn().totalAmount, 200);
    // Lowered to nothing, by a typed 0 or below, the line leaves the return.
    const struct
    {
        int typed, kept;
    } quantities[] = { { 2, 2 }, { 9, 3 }, { 0, 0 }, { -1, 0 } };
    for (const auto &q : quantities) {
        if (!controller->lineChosen(controller->orderReturn(), 0))
            controller->toggleLine(0);
        controller->setLineQuantity(0, q.typed);
        EXPECT_EQ(controller->lineQuantity(controller->orderReturn(), 0), q.kept) << q.typed;
        EXPECT_EQ(controller->lineChosen(controller->orderReturn(), 0), q.kept > 0) << q.typed;
        EXPECT_EQ(controller->orderReturn().products->size(), q.kept > 0 ? 1 : 0) << q.typed;
        EXPECT_DOUBLE_EQ(controller->orderReturn().totalAmount, 200.0 * q.kept) << q.typed;
    }
    controller->toggleLine(0);
    controller->toggleLine(0);
    EXPECT_FALSE(controller->lineChosen(controller->orderReturn(), 0));
}

TEST_F(ReturnListTest, aLineShowsItsQuantityTimesTheOrderedUnitPrice)
{
    ReturnProduct line;
    line.quantity = 2;
    line.totalAmount = 400;
    line.orderItem = teaOrder().products->first();
    EXPECT_EQ(controller->lineText(line), u"2 x "_s + formatPrice(u"XAF"_s, 200));
}

// Offline, a return is read back with its order and the order's lines,
// though only the return was stored; an order the store holds is left as
// it was.
TEST_F(ReturnListTest, aStoredReturnIsReadBackWithItsOrderAndItsLines)
{
    const Order order = teaOrder();
    Return r = Kind<ReturnController>::record(51);
    r.order = order;
    r.orderId = 5;
    ReturnProduct line;
    line.quantity = 1;
    line.orderItemId = 11;
    line.orderItem = order.products->first();
    r.products = QList<ReturnProduct> { line };
    list().traits().store(*objects, r);
    Return again = r;
    again.id = 52;
    again.order->reference = u"changed"_s;
    list().traits().store(*objects, again);

    data->setMode(DataController::Offline);
    QCoro::waitFor(list().loadLocal(3));
    ASSERT_EQ(hub().size(), 2);
    for (const Return &read : hub()) {
        ASSERT_TRUE(read.order) << read.id.value_or(0);
        EXPECT_EQ(read.order->reference, u"O5"_s);
        ASSERT_TRUE(read.order->products);
        EXPECT_EQ(read.order->products->size(), 1);
        EXPECT_EQ(controller->orderLinesOf(read).size(), 1);
    }
    EXPECT_EQ(controller->orderReference(hub().first()), u"O5"_s);
}

// A return without an order (or not yet sent) has a card title all the
// same, and no "null" in it. A list page carries no order: its reference is
// that of the order the hub or the store holds under the return's order id,
// and without one the id is never put behind "Ref: #".
TEST_F(ReturnListTest, theCardTitleNamesWhatTheReturnHas)
{
    Order held = teaOrder();
    held.id = 6;
    held.reference = u"O6"_s;
    data->addOrder(held);
    Order stored = teaOrder();
    stored.id = 8;
    stored.reference = u"O8"_s;
    stored.toObjectBox(*objects->store);

    Return both = Kind<ReturnController>::record(51);
    Return noOrder = both;
    noOrder.order.reset();
    Return inHub = noOrder;
    inHub.orderId = 6;
    Return inStore = noOrder;
    inStore.orderId = 8;
    Return unknownOrder = noOrder;
    unknownOrder.orderId = 9;
    Return unsent = Kind<ReturnController>::record(std::nullopt);
    unsent.order->reference = u"O7"_s;
    Return neither = noOrder;
    neither.id.reset();
    const struct
    {
        const char *name;
        Return record;
        QString title;
    } cases[] = { { "both", both, u"Ref: #O51 51"_s }, { "no order", noOrder, u"Return 51"_s },
        { "the hub's order", inHub, u"Ref: #O6 51"_s }, { "the store's order", inStore, u"Ref: #O8 51"_s },
        { "an order held nowhere", unknownOrder, u"Return 51"_s }, { "unsent", unsent, u"Ref: #O7"_s },
        { "neither", neither, u"Return"_s } };
    QStringList wrong;
    for (const auto &c : cases)
        if (const QString shown = controller->cardTitle(c.record); shown != c.title)
            wrong.append(QString::fromLatin1(c.name) + u": "_s + shown);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u"; "_s).toStdString();
}

TEST_F(ReturnListTest, aTitleTypedInFullShowsTheReturnPastTheStatusFilter)
{
    data->add(Kind<ReturnController>::record(1), false);
    list().statuses = { 2 };
    list().search = u"o1 1"_s;
    EXPECT_EQ(list().select(3).size(), 1);
    // Still hidden from a member of another branch.
    Return elsewhere = Kind<ReturnController>::record(2, 6);
    data->add(elsewhere, false);
    list().search = u"O2 2"_s;
    admin = false;
    EXPECT_TRUE(list().select(3).isEmpty());
}

TEST_F(ReturnListTest, noStepIsOfferedWhereItsLabelIsADash)
{
    const struct
    {
        qint64 status;
        bool step;
    } cases[] = { { 0, true }, { -1, false }, { 1, false }, { 2, false }, { 4, false } };
    for (const auto &c : cases) {
        Return r = Kind<ReturnController>::record(3);
        r.status = c.status;
        EXPECT_EQ(list().traits().hasStep(r), c.step) << c.status;
    }
}

} // namespace

// ---- Expenses --------------------------------------------------------------------------

using ExpenseListTest = WorkflowListTest<ExpenseController>;

TEST_F(ExpenseListTest, referencesMadeHereAreFreeAndKeepAnUnsentExpenseOneStoredEntry)
{
    // The hub holds the first number of the hour, the store the second.
    Expense held = Kind<ExpenseController>::record(1);
    held.reference_number = u"E32024030609-1"_s;
    data->add(held, false);
    Expense stored = Kind<ExpenseController>::record(2);
    stored.reference_number = u"E32024030609-2"_s;
    stored.toObjectBox(*objects->store);
    EXPECT_EQ(controller->nextReference(3, 1), u"E32024030609-3"_s);

    // Two expenses written in the same hour without a reply are both kept;
    // saving one again replaces its own stored entry.
    server.on("POST", u"/api/expenses"_s, FakeReply::noReply());
    const qsizetype before = Kind<ExpenseController>::stored(*objects);
    for (int i = 0; i < 2; ++i) {
        controller->newExpense();
        controller->setAmountText(u"10"_s);
        QCoro::waitFor(controller->saveNow());
        EXPECT_EQ(lastMessage(), u"Connection error. Saved locally."_s);
    }
    const QString second = controller->expense().reference_number;
    EXPECT_EQ(Kind<ExpenseController>::stored(*objects), before + 2);
    QCoro::waitFor(controller->saveNow());
    EXPECT_EQ(controller->expense().reference_number, second);
    EXPECT_EQ(Kind<ExpenseController>::stored(*objects), before + 2);

    // Sent again, it is taken under the server's own reference: one copy stays.
    server.reset();
    server.on(
        "POST", u"/api/expenses"_s, FakeReply::json(Kind<ExpenseController>::json(60, 0, 0, u"SRV-60"_s)));
    const Expense unsent = controller->expense();
    EXPECT_TRUE(QCoro::waitFor(controller->saveOld(unsent)));
    EXPECT_EQ(server.requestCount(), 1);
    EXPECT_FALSE(objects->getExpense(second).has_value());
    EXPECT_TRUE(objects->getExpense(u"SRV-60"_s).has_value());
    EXPECT_EQ(Kind<ExpenseController>::stored(*objects), before + 2);
    qsizetype copies = 0;
    for (const Expense &e : hub())
        copies += e.reference_number == second || e.reference_number == u"SRV-60"_s;
    EXPECT_EQ(copies, 1);
}

TEST_F(ExpenseListTest, theFormRefusesCategoryThenAmountThenDateAndNamesBoth)
{
    controller->newExpense();
    EXPECT_EQ(controller->check(), u"Please select the expense category"_s);
    ExpenseCategory rent;
    rent.id = 4;
    rent.name = u"Rent"_s;
    controller->setCategory(rent);
    EXPECT_EQ(controller->check(), u"Please enter the expense amount"_s);
    controller->setAmountText(u"2500"_s);
    controller->setAmountText(u"25x"_s); // not a number: the amount stays
    EXPECT_DOUBLE_EQ(controller->expense().amount, 2500);
    EXPECT_EQ(controller->check(), u"Please enter the expense date"_s);
    controller->setDate(QDate(2024, 3, 5));
    EXPECT_EQ(controller->check(), QString());
    EXPECT_EQ(controller->confirmText(),
        u"Do you want to proceed to store the expense of %1 for Rent?"_s.arg(formatPrice(u"XAF"_s, 2500)));
}

TEST_F(ExpenseListTest, cancellingAndValidatingNeedTheValidateRightAndACreatedExpense)
{
    QStringList granted;
    ListDependencies uses;
    uses.data = data.get();
    uses.shops = &shops;
    uses.messages = &messages;
    uses.can = [&granted](const QString &action, const QString &resource) {
        return resource == u"Expense" && granted.contains(action);
    };
    ExpenseController guarded(uses);
    Expense created = Kind<ExpenseController>::record(5);
    Expense validated = created;
    validated.status = 1;
    Expense cancelled = created;
    cancelled.status = -1;
    granted = { u"create"_s };
    EXPECT_FALSE(guarded.canCancel(created));
    EXPECT_FALSE(guarded.canStep(created));
    granted = { u"validate"_s };
    EXPECT_TRUE(guarded.canCancel(created));
    EXPECT_TRUE(guarded.canStep(created));
    EXPECT_FALSE(guarded.canCancel(validated));
    EXPECT_FALSE(guarded.canEdit(validated));
    EXPECT_TRUE(guarded.canEdit(cancelled));
    EXPECT_FALSE(guarded.canStep(cancelled));
    // Refused here, nothing is posted.
    granted.clear();
    guarded.cancel(created);
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(ExpenseListTest, aFilterChangeStartsFromPageOneWithOnlyMatchingRows)
{
    Expense rent = Kind<ExpenseController>::record(1);
    rent.categoryId = 4;
    Expense food = Kind<ExpenseController>::record(2);
    food.categoryId = 5;
    data->add(rent, false);
    data->add(food, false);
    list().pagination.page = 4;
    list().pagination.to = 0;
    server.on("GET", u"/api/expenses"_s, FakeReply::json(page({}, 0).toUtf8()));
    controller->toggleFilter(u"categories"_s, 4, 4, u"Rent"_s);
    controller->start(3);
    ASSERT_TRUE(settles([&] { return server.requestCount() == 1 && !list().fetching(); }));
    EXPECT_EQ(server.lastRequest().queryValue(u"page"_s), u"1"_s);
    EXPECT_EQ(server.lastRequest().queryValue(u"categories"_s), u"[4]"_s);
    ASSERT_EQ(hub().size(), 1);
    EXPECT_EQ(hub().first().id, 1);
}

TEST_F(ExpenseListTest, dateRangesPickTheirGroupingAtTheEdgesAndTheDashboardAsksItsPeriod)
{
    const struct
    {
        int days;
        const char *group;
    } spans[] = { { 1, "hour" }, { 2, "day_of_week" }, { 7, "day_of_week" }, { 8, "day_of_month" },
        { 31, "day_of_month" }, { 32, "month" }, { 365, "month" }, { 366, "year" } };
    const QDateTime from(QDate(2023, 1, 1), QTime(0, 0));
    for (const auto &s : spans) {
        EXPECT_EQ(dateRangeChart(from, from.addDays(s.days)).groupBy, QString::fromLatin1(s.group)) << s.days;
        // A range given backwards is the same range.
        EXPECT_EQ(dateRangeChart(from.addDays(s.days), from).groupBy, QString::fromLatin1(s.group)) << s.days;
    }

    // The week's category chart: by category, from this Monday to now.
    const QVariantList periods = controller->tabsDashboard();
    ASSERT_EQ(periods.size(), 4);
    const ChartPeriod week = periods.at(1).value<ChartPeriod>();
    const ChartTab categories = week.charts.at(1).value<ChartTab>();
    EXPECT_EQ(categories.groupBy, u"expense_category"_s);
    const QueryMap query = list().statisticsQuery(categories.groupBy, 3, categories.dateType);
    EXPECT_EQ(query.value(u"group_by"_s), u"expense_category"_s);
    EXPECT_EQ(query.value(u"date_start"_s), u"2024-03-04 00:00:00.000"_s);
    EXPECT_EQ(query.value(u"date_end"_s), u"2024-03-06 09:07:02.000"_s);
    // Without a period, a grouping of no period sends no dates.
    EXPECT_FALSE(list().statisticsQuery(u"creator"_s, 3).contains(u"date_start"_s));
}

TEST_F(ReturnListTest, theCardNamesAnUnknownReasonOrActionByItsIdTheFormNot)
{
    const QString known = SettingController::labelOf(SettingController::returnReasons(), 1);
    ASSERT_FALSE(known.isEmpty());
    const struct
    {
        int id;
        bool orId;
        QString reason;
    } cases[] = { { 1, false, known }, { 1, true, known }, { 999, false, QString() }, { 999, true, u"999"_s },
        { 0, true, QString() } };
    for (const auto &c : cases) {
        EXPECT_EQ(controller->reasonText(c.id, c.orId), c.reason) << c.id << c.orId;
        EXPECT_EQ(controller->actionText(999, c.orId), c.orId ? u"999"_s : QString());
    }
}
