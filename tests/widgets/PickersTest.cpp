/*
 * Drives PagingModel, alone and behind the QML picker, list and grid probes, against a scripted
 * HTTP server and against local page sources. Records enter a model through setItems() or through
 * loads; a load merges its rows by record, leaving out those already held, and updates the paging
 * record from which the next request is built. search() narrows what is shown without a request,
 * while submit() asks the server with the text as its term. The tests therefore keep two views
 * apart: recordCount() and items() for what is held, count() and recordAt() for the shown rows. A
 * model made by hand gets its services, then classBegin(), then its kind, before records are put
 * in.
 */
#include "platform/ProgramServices.h"
#include "services/ApiTestSupport.h"
#include "support/ControllerUses.h"
#include "support/QmlHarness.h"

#include "controllers/AuthController.h"
#include "controllers/DataController.h"
#include "controllers/data/HubServers.h"
#include "controllers/shop/ShopController.h"
#include "core/json/Json.h"
#include "core/messages/MessageService.h"
#include "database/objectbox/ObjectBox.h"
#include "models/delivery/City.h"
#include "models/delivery/Customer.h"
#include "models/delivery/Receiver.h"
#include "models/people/User.h"
#include "models/procurement/ExpenseCategory.h"
#include "models/procurement/Warehouse.h"
#include "models/sales/Order.h"
#include "models/staff/Administrator.h"
#include "models/stocks/Stock.h"
#include "models/stocks/Trackable.h"
#include "support/KeptStorage.h"
#include "support/TestUses.h"
#include "support/ViewServices.h"
#include "support/Waits.h"
#include "widgets/paging/PagingFilter.h"
#include "widgets/paging/PagingModel.h"
#include "widgets/paging/StorePageSource.h"

#include <QColor>
#include <QCoro/QCoroTimer>
#include <QFileInfo>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QUrl pickerProbe(const char *name)
{
    // The directory comes in as a macro from the build and is joined as a literal, so it must
    // expand to a plain string. The path is made absolute so that the URL does not depend on the
    // working directory.
    return QUrl::fromLocalFile(
        QFileInfo(QStringLiteral(QUORVEL_WIDGETS_TEST_DIR "/qml/") + QString::fromLatin1(name))
            .absoluteFilePath());
}

Customer customer(qint64 id, const QString &name, const QString &phone = {})
{
    // Fields not set here keep their defaults; tests that need a shop set shopId on the result.
    Customer c;
    c.id = id;
    c.name = name;
    c.phone = phone;
    return c;
}

// Reads records taken straight from a property or a getter, whether or not a search hides them. A
// record that is not a Customer comes out as an empty name, not as an error.
QStringList namesOf(const QVariantList &records)
{
    QStringList out;
    for (const QVariant &r : records)
        out.append(r.value<Customer>().name);
    return out;
}

// Goes through count() and recordAt(), so it sees the rows that pass the current search or filter,
// in their shown order.
QStringList shownNames(const PagingModel &m)
{
    QStringList out;
    for (int i = 0; i < m.count(); ++i)
        out.append(m.recordAt(i).value<Customer>().name);
    return out;
}

// The shown rows' texts (their names or titles).
QStringList shownTexts(const PagingModel &m)
{
    // The display role is asked instead of a record type, which lets one helper serve kinds as
    // different as cities, orders and staff members.
    QStringList out;
    for (int i = 0; i < m.count(); ++i)
        out.append(m.data(m.index(i), Qt::DisplayRole).toString());
    return out;
}

// Customers of odd or of even ids, as a view model's own rule.
class ParityFilter final : public PagingFilterOf<Customer>
{
public:
    // A plain field: setting it tells the model nothing, so whoever changes it must emit changed()
    // for the list to be filtered again.
    bool odd = true;
    bool shows(const Customer &c, const QString &) const override { return (c.id % 2 == 1) == odd; }
};

// What matters here is the record type, not the rule: a model of customers must refuse this filter
// even though it would show everything.
class AnyStockFilter final : public PagingFilterOf<Stock>
{
public:
    bool shows(const Stock &, const QString &) const override { return true; }
};

// One page of customers: `rows` as "id:name" and the meta's fields.
QByteArray customerPage(const QStringList &rows, int current, int last, int to, int total)
{
    // Each row is split at the colon and must have both parts, so "1:Ann" becomes id 1, name Ann
    // and phone 61. Names go in unescaped: a quote, a backslash or a second colon in one would
    // spoil the row.
    QStringList data;
    for (const QString &r : rows) {
        const QStringList parts = r.split(u':');
        data.append(uR"({"id":%1,"name":"%2","phone":"6%1"})"_s.arg(parts.at(0), parts.at(1)));
    }
    // per_page is fixed at 100 here, whatever number of rows is given. The calls to arg() are
    // chained, so a row text must not hold a percent sign followed by a digit, or a later call
    // would replace it.
    return uR"({"data":[%1],"meta":{"current_page":%2,"last_page":%3,"per_page":100,"to":%4,"total":%5}})"_s
        .arg(data.join(u','))
        .arg(current)
        .arg(last)
        .arg(to)
        .arg(total)
        .toUtf8();
}

// A store page source: `perPage` records of `all` at offset perPage × (to − 1).
class FakePageSource : public LocalPageSource
{
public:
    QList<Customer> all;
    // Every paging record page() was called with, in order, so that a test can check the position
    // asked for as well as the rows returned.
    QList<Pagination> asked;

    QCoro::Task<qint64> count(Pagination) override { co_return all.size(); }
    QCoro::Task<QVariantList> page(Pagination paging) override
    {
        asked.append(paging);
        QVariantList out;
        // Pages are counted from 1 through `to`. With 20 to a page and 25 records, to = 1 starts
        // at 0, to = 2 starts at 20 and gives the last five, and to = 3 starts at 40, where the
        // loop does not run and the page is empty.
        const qsizetype from = paging.perPage * (paging.to - 1);
        for (qsizetype i = from; i < std::min(all.size(), from + paging.perPage); ++i)
            out.append(QVariant::fromValue(all.at(i)));
        co_return out;
    }
};

class PickerTest : public ApiTest
{
protected:
    // The model as the customer picker sets it up.
    void setUpCustomers(PagingModel &m, const QString &path = u"/customers"_s)
    {
        // The kind comes first because it decides which records the model takes and how they
        // match. An empty path makes the list local, as some tests want; "/customers" reaches the
        // server as "/api/customers".
        m.setKind(u"customer"_s);
        m.setProperty("searchPath", path);
        m.setProperty("query", QVariantMap { { u"per_page"_s, u"100"_s } });
    }
    // Blocks until the load has finished, reply and merge included, so the caller can check the
    // model right after it. Tests that need a load still under way call submit() or loadData()
    // instead.
    void loaded(PagingModel &m, const QString &text = {}) { QCoro::waitFor(m.load(text)); }
    MessageService messages;
};

} // namespace

TEST_F(PickerTest, CustomerPickerPagesSearchesAndCounts)
{
    server.on("GET", u"/api/customers"_s,
        FakeReply::json(customerPage({ u"1:Ann"_s, u"2:Bob"_s, u"3:Annie"_s }, 1, 3, 3, 250)));
    QmlHarness h;
    ProgramServices::handTo(h.engine(), widgetServices());
    // Bob has the id of a row in the server's first page and Zed is in none, which is what makes
    // the merged count below tell something: 2 held + 3 received − 1 known = 4.
    const QVariantList held { QVariant::fromValue(customer(2, u"Bob"_s)),
        QVariant::fromValue(customer(9, u"Zed"_s)) };
    ASSERT_TRUE(h.load(pickerProbe("PickerProbe.qml"), { { u"items"_s, held } })) << qPrintable(h.errors());
    QObject *picker = h.find(u"picker"_s);
    auto *model = picker->property("model").value<PagingModel *>();
    ASSERT_NE(model, nullptr);
    // This must be checked before anything runs the event loop; waitForRequests() below does, and
    // the first load goes out then.
    EXPECT_EQ(server.requestCount(), 0) << "nothing is asked before the first frame";
    EXPECT_EQ(model->count(), 2);

    // The first page: the fresh paging record with the caller's query laid over it.
    ASSERT_TRUE(server.waitForRequests(1));
    const FakeRequest first = server.lastRequest();
    EXPECT_EQ(first.queryValue(u"per_page"_s), u"100") << "the caller's key replaces the paging record's";
    EXPECT_EQ(first.queryValue(u"shop"_s), u"7");
    EXPECT_EQ(first.queryValue(u"available"_s), u"1");
    EXPECT_EQ(first.queryValue(u"page"_s), u"1");
    EXPECT_EQ(first.queryValue(u"term"_s), u"");
    EXPECT_EQ(first.queryValue(u"order_by"_s), u"id");
    // The request having arrived does not mean that its reply was merged, hence a second wait, on
    // the model itself.
    WAIT_FOR((model->recordCount()) == (4));
    EXPECT_EQ(namesOf(model->items()), QStringList({ u"Bob"_s, u"Zed"_s, u"Ann"_s, u"Annie"_s }))
        << "held records first, the known one not twice";
    EXPECT_EQ(h.find(u"pickerCount"_s)->property("text").toString(), u"4 of 250");
    EXPECT_TRUE(h.item(u"pickerLoadMore"_s)->isVisible());
    WAIT_FOR(h.find(u"tile_Annie"_s) != nullptr);
    // One completion has come, with 4: the number of records held after the merge, not the 3 rows
    // in the reply.
    EXPECT_EQ(h.root()->property("completions").toList(), QVariantList { 4 });

    // Typing filters what is held, without a request.
    ASSERT_TRUE(h.type(u"pickerSearch"_s, u"ann"_s));
    // The match ignores case and looks inside the name, so "ann" finds Ann and Annie. Bob and Zed
    // stay held, only hidden.
    EXPECT_EQ(shownNames(*model), QStringList({ u"Ann"_s, u"Annie"_s }));
    EXPECT_EQ(h.find(u"pickerCount"_s)->property("text").toString(), u"2 found");
    WAIT_FOR(h.find(u"tile_Zed"_s) == nullptr);
    EXPECT_EQ(server.requestCount(), 1);

    // A tap on a tile selects it; a search keeps the selection.
    ASSERT_TRUE(h.click(u"tile_Ann"_s));
    EXPECT_EQ(namesOf(picker->property("selection").toList()), QStringList({ u"Ann"_s }));
    WAIT_FOR((h.find(u"tile_Ann"_s)->property("text").toString()) == (u"Ann *"));

    // Submitting searches the server from the first page.
    QTest::keyClick(h.window(), Qt::Key_Return);
    ASSERT_TRUE(server.waitForRequests(2));
    EXPECT_EQ(server.lastRequest().queryValue(u"term"_s), u"ann");
    EXPECT_EQ(server.lastRequest().queryValue(u"page"_s), u"1");
    // The search has to end before the server is reset. Its reply is again page 1 of 3, and the
    // page that "load more" asks for follows from it.
    WAIT_FOR(!model->loading());

    // "Load more" asks the page after the one received.
    server.reset();
    server.on("GET", u"/api/customers"_s, FakeReply::json(customerPage({ u"4:Anna"_s }, 2, 3, 4, 250)));
    ASSERT_TRUE(h.click(u"pickerLoadMore"_s));
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_EQ(server.lastRequest().queryValue(u"page"_s), u"2");
    EXPECT_EQ(server.lastRequest().queryValue(u"term"_s), u"ann");
    // Anna is the fifth record held, while three are shown: "ann" still hides Bob and Zed, and the
    // new row passed through the same search.
    WAIT_FOR((model->recordCount()) == (5));
    EXPECT_EQ(shownNames(*model), QStringList({ u"Ann"_s, u"Annie"_s, u"Anna"_s }));
    EXPECT_EQ(namesOf(picker->property("selection").toList()), QStringList({ u"Ann"_s }));
}

TEST_F(PickerTest, AViewMatchesOnPropertiesOrAViewModelsFilterDecides)
{
    PagingModel m;
    ProgramServices::handTo(&m, widgetServices());
    // The QML engine makes this call for objects it creates; a model made in C++ needs it by hand,
    // after its services have been handed over.
    m.classBegin();
    setUpCustomers(m, {});
    m.setItems({ QVariant::fromValue(customer(1, u"Ann"_s, u"677"_s)),
        QVariant::fromValue(customer(2, u"Bob"_s, u"688"_s)),
        QVariant::fromValue(customer(3, u"Bo Lee"_s, u"699"_s)) });
    // "67" is part of Ann's phone 677 and of neither 688 nor 699, nor of a name, so a hit can come
    // from the phone alone.
    m.search(u"67"_s);
    EXPECT_EQ(shownNames(m), QStringList { u"Ann"_s }) << "the kind's own match reads the phone";
    // Changing the fields filters again at once with the text already there: "67" is in no name,
    // so the list becomes empty without a new search().
    m.setMatchOn({ u"name"_s });
    EXPECT_TRUE(shownNames(m).isEmpty()) << "only the names are read";
    m.search(u"BO"_s);
    EXPECT_EQ(shownNames(m), (QStringList { u"Bob"_s, u"Bo Lee"_s }));
    // A name the records lack is left out; the others still match.
    m.setMatchOn({ u"nickname"_s, u"phone"_s });
    m.search(u"699"_s);
    EXPECT_EQ(shownNames(m), QStringList { u"Bo Lee"_s });
    m.search(QString());
    EXPECT_EQ(m.count(), 3) << "no text shows every record";

    // A view model's filter decides alone, and the list follows its changes.
    ParityFilter parity;
    m.setFilter(&parity);
    EXPECT_EQ(shownNames(m), (QStringList { u"Ann"_s, u"Bo Lee"_s }));
    // The model cannot see this assignment. It is changed() that makes it ask shows() again, which
    // turns the odd ids 1 and 3 into the even id 2.
    parity.odd = false;
    Q_EMIT parity.changed();
    EXPECT_EQ(shownNames(m), QStringList { u"Bob"_s });
    // A filter of other records is refused; one of the kind is dropped when
    // the kind changes.
    AnyStockFilter stocks;
    m.setFilter(&stocks);
    // The refused filter does not clear the one in place; the parity filter goes on deciding.
    EXPECT_EQ(m.filter(), &parity);
    m.setKind(u"stock"_s);
    // The stock filter refused earlier is not taken up now either, although it would fit the new
    // kind.
    EXPECT_EQ(m.filter(), nullptr);
}

TEST_F(PickerTest, TheOrderFormsKindsHoldTheirRecordsTypedAndHandMapsToItsForm)
{
    // Each case searches its rows for one text and names the rows that must remain. In the first,
    // "ak" is also in the code AK1 of Main, yet Akwa alone may show.
    const struct
    {
        const char *kind;
        const char *rows;
        QString search;
        QStringList shown;
    } cases[] = {
        // A branch matches on its name alone.
        { "warehouse", R"([{"id":1,"name":"Main","code":"AK1"},{"id":2,"name":"Akwa","code":"AK2"}])",
            u"ak"_s, { u"Akwa"_s } },
        // Any word of the search, in the title (a campaign's) or the description.
        { "campaign",
            R"([{"id":1,"title":"Radio","description":"Morning"},{"id":2,"title":"Flyers","description":"Street"},
            {"id":3,"title":"Posters","description":""}])",
            u"street radio"_s, { u"Radio"_s, u"Flyers"_s } },
        { "medium",
            R"([{"id":1,"name":"Facebook","description":""},{"id":2,"name":"WhatsApp","description":"chat"}])",
            u"chat"_s, { u"WhatsApp"_s } },
    };
    // Failures are collected as text, so one kind that fails does not keep the others from running
    // and the report names the kind.
    QString failures;
    for (const auto &c : cases) {
        PagingModel m;
        ProgramServices::handTo(&m, widgetServices());
        m.classBegin();
        m.setKind(QString::fromLatin1(c.kind));
        // The rows go in as plain maps, which these kinds accept; the city kind further down
        // leaves a map out.
        m.setItems(Json::parse(c.rows).toVariant().toList());
        m.search(c.search);
        if (shownTexts(m) != c.shown)
            failures += QString::fromLatin1(c.kind) + u": "_s + shownTexts(m).join(u',') + u'\n';
        // The form reads a pick as a map of the record's keys.
        const QVariantMap picked = m.recordAt(0).toMap();
        // Row 0 is the first shown record, as the search is still on: for the warehouses that is
        // Akwa with id 2. A record that does not convert gives an empty map, whose id reads as 0.
        if (picked.value(u"id"_s).toInt() < 1)
            failures += QString::fromLatin1(c.kind) + u": no map\n"_s;
        // A selected map stands for its record by id.
        m.search(QString());
        m.setSelection({ Json::parse(c.rows).toVariant().toList().first() });
        if (!m.isSelected(0) || m.isSelected(1))
            failures += QString::fromLatin1(c.kind) + u": selection\n"_s;
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.toStdString();

    // Cities are typed: the delivery and order forms take the tapped city
    // itself, and a map is no city. A city matches on its name or code.
    PagingModel cities;
    ProgramServices::handTo(&cities, widgetServices());
    cities.classBegin();
    cities.setKind(u"city"_s);
    City douala;
    douala.id = 1;
    douala.name = u"Douala"_s;
    douala.code = u"DLA"_s;
    City yaounde;
    yaounde.id = 2;
    yaounde.name = u"Yaounde"_s;
    yaounde.code = u"YDE"_s;
    cities.setItems({ QVariant::fromValue(douala), QVariant::fromValue(yaounde),
        QVariantMap { { u"id"_s, 3 }, { u"name"_s, u"Buea"_s } } });
    // Three went in and two are held: the map for Buea was dropped without disturbing the cities
    // around it.
    EXPECT_EQ(cities.recordCount(), 2);
    // "yde" is in the code YDE but not in the name Yaounde, so this hit proves that the code is
    // read.
    cities.search(u"yde"_s);
    EXPECT_EQ(shownTexts(cities), QStringList { u"Yaounde"_s });
    EXPECT_EQ(cities.recordAt(0).value<City>().id, 2);
    cities.search(QString());
    cities.setSelection({ QVariant::fromValue(douala) });
    EXPECT_TRUE(cities.isSelected(0));
    EXPECT_FALSE(cities.isSelected(1));

    // Assets stay typed, matched on their code or serial identifier.
    PagingModel assets;
    ProgramServices::handTo(&assets, widgetServices());
    assets.classBegin();
    assets.setKind(u"trackable"_s);
    Trackable one;
    one.code = u"AS-1"_s;
    one.identifier = u"SN-77"_s;
    Trackable two;
    two.code = u"AS-2"_s;
    assets.setItems({ QVariant::fromValue(one), QVariant::fromValue(two) });
    assets.search(u"sn-7"_s);
    // The row is shown by its code although the identifier SN-77 was what matched.
    EXPECT_EQ(shownTexts(assets), QStringList { u"AS-1"_s });
    EXPECT_EQ(assets.recordAt(0).value<Trackable>().identifier, u"SN-77");
}

// The return and delivery forms' pickers hold typed orders, receivers and
// staff members, each matched on its own fields; a map is none of them.
TEST_F(PickerTest, TheShipmentFormsKindsAreTypedAndMatchTheirOwnFields)
{
    Order first;
    first.id = 31;
    first.reference = u"O31"_s;
    first.orderTotal = 1500;
    Order second;
    second.id = 32;
    second.reference = u"O32"_s;
    second.orderTotal = 2500;
    PagingModel orders;
    ProgramServices::handTo(&orders, widgetServices());
    orders.classBegin();
    orders.setKind(u"order"_s);
    orders.setItems(
        { QVariant::fromValue(first), QVariant::fromValue(second), QVariantMap { { u"id"_s, 33 } } });
    EXPECT_EQ(orders.recordCount(), 2);
    // The text is looked for in the order's total: 2500 belongs to the second order and is in
    // neither reference.
    orders.search(u"2500"_s);
    ASSERT_EQ(orders.count(), 1);
    EXPECT_EQ(orders.recordAt(0).value<Order>().reference, u"O32"_s);
    // One matching word is enough; "nothing" is found nowhere and does not rule out the order O31.
    orders.search(u"nothing o31"_s);
    ASSERT_EQ(orders.count(), 1);
    EXPECT_EQ(orders.recordAt(0).value<Order>().id.value_or(0), 31);

    Receiver ann;
    ann.id = 1;
    ann.name = u"Ann"_s;
    ann.phone = u"670000001"_s;
    Receiver bob;
    bob.id = 2;
    bob.name = u"Bob"_s;
    bob.address = u"Akwa market"_s;
    PagingModel receivers;
    ProgramServices::handTo(&receivers, widgetServices());
    receivers.classBegin();
    receivers.setKind(u"receiver"_s);
    receivers.setItems({ QVariant::fromValue(ann), QVariant::fromValue(bob) });
    receivers.search(u"akwa"_s);
    EXPECT_EQ(shownTexts(receivers), QStringList { u"Bob"_s });
    // Each word finds another receiver through another field, 670 in Ann's phone and akwa in Bob's
    // address. Both show, in the order they are held.
    receivers.search(u"670 akwa"_s);
    EXPECT_EQ(shownTexts(receivers), QStringList({ u"Ann"_s, u"Bob"_s }));

    // The whole search in the user's name, or the member's user name when
    // it carries no user.
    Administrator ada;
    // Ada has a user and no user name of her own, Kofi the reverse, so each of the two searches
    // below depends on one source of the name.
    ada.id = 1;
    User user;
    user.name = u"Ada Obi"_s;
    ada.user = user;
    Administrator kofi;
    kofi.id = 2;
    kofi.username = u"kofi"_s;
    PagingModel staff;
    ProgramServices::handTo(&staff, widgetServices());
    staff.classBegin();
    staff.setKind(u"administrator"_s);
    staff.setItems({ QVariant::fromValue(ada), QVariant::fromValue(kofi) });
    // "a o" spans the space in "Ada Obi". If the words were tried one by one, the "o" would bring
    // up kofi as well, so a single row shows that the text is taken whole.
    staff.search(u"a o"_s);
    EXPECT_EQ(shownTexts(staff), QStringList { u"Ada Obi"_s });
    staff.search(u"KOF"_s);
    EXPECT_EQ(shownTexts(staff), QStringList { u"kofi"_s });
}

TEST_F(PickerTest, WhenLoadsStopAndWhatAFailureLeaves)
{
    // No path: a local filter list that never asks.
    {
        PagingModel m;
        ProgramServices::handTo(&m, widgetServices());
        m.classBegin();
        setUpCustomers(m, {});
        loaded(m);
        EXPECT_EQ(server.requestCount(), 0);
    }
    // Without autoLoad a search needs three characters.
    {
        PagingModel m;
        ProgramServices::handTo(&m, widgetServices());
        m.classBegin();
        setUpCustomers(m);
        // Set before start(), so that start() already sees it and sends no first page.
        m.setProperty("autoLoad", false);
        server.on("GET", u"/api/customers"_s, FakeReply::json(customerPage({ u"1:Abc"_s }, 1, 1, 1, 1)));
        m.start();
        loaded(m, u"ab"_s);
        EXPECT_EQ(server.requestCount(), 0);
        loaded(m, u"abc"_s);
        // Exactly one request in all: neither start() nor the two letters "ab" sent one, and three
        // letters are the first length that does.
        ASSERT_EQ(server.requestCount(), 1);
        EXPECT_EQ(server.lastRequest().queryValue(u"term"_s), u"abc");
    }
    // A refusal, no reply, and a 2xx without "meta" or "data" change nothing.
    const FakeReply failures[] = { FakeReply::error(500, u"down"_s), FakeReply::noReply(),
        FakeReply::json(R"({"data":[{"id":5,"name":"Eve"}]})"),
        FakeReply::json(R"({"meta":{"per_page":20}})") };
    for (const FakeReply &failure : failures) {
        server.reset();
        server.on("GET", u"/api/customers"_s, failure);
        PagingModel m;
        ProgramServices::handTo(&m, widgetServices());
        m.classBegin();
        setUpCustomers(m);
        m.setItems({ QVariant::fromValue(customer(1, u"Ann"_s)) });
        loaded(m);
        EXPECT_FALSE(m.loading());
        // Ann alone remains. For the reply without meta this also means that Eve, a valid row, was
        // not merged before the reply was rejected.
        EXPECT_EQ(m.recordCount(), 1) << failure.body.constData();
        // The paging record still equals a fresh one, so a later load asks for the same page
        // again. The body is printed to tell which reply failed.
        EXPECT_EQ(m.pagination(), Pagination()) << failure.body.constData();
    }
}

TEST_F(PickerTest, PagesMergeByRecordAndTheLastReplyWins)
{
    PagingModel m;
    ProgramServices::handTo(&m, widgetServices());
    m.classBegin();
    setUpCustomers(m);
    // The spies are attached before the first load, since they count both completions and the
    // second set of decoded rows is picked by its index.
    QSignalSpy completions(&m, &PagingModel::completed);
    QSignalSpy decodedRows(&m, &PagingModel::decoded);
    server.on(
        "GET", u"/api/customers"_s, FakeReply::json(customerPage({ u"1:Ann"_s, u"2:Bob"_s }, 1, 2, 2, 3)));
    loaded(m);
    // A page of rows already held adds nothing; the completion still comes.
    server.on(
        "GET", u"/api/customers"_s, FakeReply::json(customerPage({ u"2:Bob"_s, u"1:Ann"_s }, 2, 2, 4, 3)));
    loaded(m);
    // The second page lists Bob before Ann, but records keep the place they got when they first
    // came in.
    EXPECT_EQ(namesOf(m.items()), QStringList({ u"Ann"_s, u"Bob"_s }));
    ASSERT_EQ(completions.size(), 2);
    EXPECT_EQ(decodedRows.at(1).at(0).toList().size(), 2) << "every row is decoded, duplicates too";

    // Two searches at once: each reply is merged as it comes and the paging
    // record of the last one to arrive stays.
    server.reset();
    // The paging numbers here, 7 of 9, are unlike those of the fast reply, so the record left at
    // the end tells which reply wrote it.
    server.on(
        "GET", u"/api/customers"_s, FakeReply::json(customerPage({ u"3:Cy"_s }, 7, 9, 70, 90)).delayed(300));
    server.enqueue(FakeReply::json(customerPage({ u"4:Di"_s }, 1, 1, 1, 1)));
    m.submit(u"cy"_s);
    // The first search must have gone out before the path changes. The second then asks another
    // path, for which no reply was set up, and gets the queued one while the first is still held
    // back.
    ASSERT_TRUE(server.waitForRequests(1));
    m.setProperty("searchPath", u"/fast-customers"_s);
    m.submit(u"di"_s);
    // loading() stays true as long as one of the two searches is open, so the wait below ends
    // after both replies and not after the fast one.
    EXPECT_TRUE(m.loading());
    WAIT_FOR(!m.loading());
    // Di comes before Cy because merging follows arrival, not the order of asking.
    EXPECT_EQ(namesOf(m.items()), QStringList({ u"Ann"_s, u"Bob"_s, u"Di"_s, u"Cy"_s }));
    EXPECT_EQ(m.pagination().currentPage, 7);
    // The page to ask next is the received one plus one: 7 + 1 = 8.
    EXPECT_EQ(m.pagination().page, 8);

    // A reply that comes after the picker is gone is dropped. A second
    // picker asked after it and answered later is the witness: once it has
    // its rows, the first reply has landed too.
    server.reset();
    server.on(
        "GET", u"/api/customers"_s, FakeReply::json(customerPage({ u"5:Ed"_s }, 1, 1, 1, 1)).delayed(100));
    server.on(
        "GET", u"/api/customers"_s, FakeReply::json(customerPage({ u"6:Fe"_s }, 1, 1, 1, 1)).delayed(300));
    KeptStorage<PagingModel> gone;
    ProgramServices::handTo(&*gone, widgetServices());
    gone->classBegin();
    setUpCustomers(*gone);
    gone->loadData({});
    ASSERT_TRUE(server.waitForRequests(1));
    // Ends the picker while its request is under way. The storage outlives the object, which lets
    // untouched() tell at the end whether anything was written there after the destruction.
    gone.destroy();
    PagingModel witness;
    ProgramServices::handTo(&witness, widgetServices());
    witness.classBegin();
    setUpCustomers(witness);
    witness.loadData({});
    WAIT_FOR(!witness.loading());
    EXPECT_EQ(namesOf(witness.items()), QStringList({ u"Fe"_s }));
    EXPECT_TRUE(gone.untouched()) << "the reply was written into the picker that had gone";
}

TEST_F(PickerTest, EventsOfTheFieldAndTheSelection)
{
    PagingModel m;
    ProgramServices::handTo(&m, widgetServices());
    m.classBegin();
    setUpCustomers(m);
    m.setItems({ QVariant::fromValue(customer(1, u"Ann Lee"_s, u"677"_s)),
        QVariant::fromValue(customer(2, u"Bob"_s, u"699"_s)), QVariant::fromValue(customer(3, u"Cy"_s)) });
    server.on("GET", u"/api/customers"_s, FakeReply::json(customerPage({ u"8:Scanned"_s }, 1, 1, 1, 4)));

    // The customer's match takes any word, on the name or the phone.
    struct Case
    {
        QString text;
        QStringList shown;
    };
    // "zz bob" still shows Bob, as one matching word will do, while "zz" alone empties the list
    // and an empty text brings back all three.
    const Case cases[] = { { u"lee"_s, { u"Ann Lee"_s } }, { u"699"_s, { u"Bob"_s } },
        { u"zz bob"_s, { u"Bob"_s } }, { u""_s, { u"Ann Lee"_s, u"Bob"_s, u"Cy"_s } }, { u"zz"_s, {} } };
    for (const Case &c : cases) {
        m.search(c.text);
        EXPECT_EQ(shownNames(m), c.shown) << qPrintable(c.text);
    }
    EXPECT_EQ(server.requestCount(), 0);

    // Selection by the same record, kept through searches.
    m.search(u""_s);
    // Rows 1 and 2 are Bob and Cy; the second toggle of row 1 takes Bob out again and leaves Cy
    // alone.
    m.toggle(1);
    m.toggle(2);
    m.toggle(1);
    EXPECT_EQ(namesOf(m.selection()), QStringList({ u"Cy"_s }));
    m.search(u"cy"_s);
    // Cy was selected as row 2 and is now row 0, so the selection follows the record and not the
    // row number.
    EXPECT_TRUE(m.isSelected(0));

    // A scanned code that matches only filters; one that matches nothing searches.
    m.scanned(u"-1"_s);
    EXPECT_EQ(m.term(), u"cy");
    m.scanned(u"677"_s);
    EXPECT_EQ(shownNames(m), QStringList({ u"Ann Lee"_s }));
    EXPECT_EQ(server.requestCount(), 0);
    // No held name or phone contains this code, so it goes to the server as the term. The reply
    // adds a fourth record, which the term still hides.
    m.scanned(u"4006381333931"_s);
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_EQ(server.lastRequest().queryValue(u"term"_s), u"4006381333931");
    WAIT_FOR(!m.loading());

    // Clearing shows everything at once and asks the first page afresh.
    m.clear();
    // Checked without waiting: the three records and the scanned one show at once, before the
    // reply to the new request can arrive.
    EXPECT_EQ(m.count(), 4);
    ASSERT_TRUE(server.waitForRequests(2));
    EXPECT_EQ(server.lastRequest().queryValue(u"page"_s), u"1");
    EXPECT_EQ(server.lastRequest().queryValue(u"term"_s), u"");
    WAIT_FOR(!m.loading());
}

TEST_F(PickerTest, LocalPagesUntilOneComesBackEmpty)
{
    FakePageSource source;
    for (int i = 1; i <= 25; ++i)
        source.all.append(customer(i, u"C%1"_s.arg(i)));
    PagingModel m;
    ProgramServices::handTo(&m, widgetServices());
    m.classBegin();
    setUpCustomers(m);
    // The source takes precedence over the search path set just before, which is why the server
    // sees no request.
    m.setPageSource(&source);
    QSignalSpy completions(&m, &PagingModel::completed);
    for (int page = 1; page <= 3; ++page) {
        // This holds before the third load too, when all 25 records are already held: reaching the
        // total does not end the paging, an empty page does.
        EXPECT_TRUE(m.canLoadMore()) << page;
        loaded(m);
    }
    EXPECT_EQ(server.requestCount(), 0) << "the store, not the server";
    EXPECT_EQ(m.recordCount(), 25);
    EXPECT_EQ(m.total(), 25);
    EXPECT_EQ(m.footerText({}), u"25 of 25");
    EXPECT_FALSE(m.canLoadMore()) << "the third page came back empty";
    // An empty page leaves `to` at 0, and that marks the end for the loads that follow.
    EXPECT_EQ(m.pagination().to, 0);
    ASSERT_EQ(source.asked.size(), 3);
    EXPECT_EQ(source.asked.at(1).to, 2);
    // The completed signal belongs to server pages; pages from a local source do not emit it.
    EXPECT_EQ(completions.size(), 0);
}

TEST_F(PickerTest, TheBrowsingGridStopsAfterTheLastPage)
{
    PagingModel m;
    ProgramServices::handTo(&m, widgetServices());
    m.classBegin();
    setUpCustomers(m);
    m.setProperty("stopAtEnd", true);
    // A null "to" is read as 0, the same mark of the end that an empty local page leaves.
    server.on("GET", u"/api/customers"_s, FakeReply::json(R"({"data":[],"meta":{"per_page":20,"to":null}})"));
    loaded(m);
    EXPECT_EQ(m.pagination().to, 0);
    // With stopAtEnd set, this load returns without a request because the first left `to` at 0.
    loaded(m);
    EXPECT_EQ(server.requestCount(), 1);
    m.submit(u"x"_s);
    ASSERT_TRUE(server.waitForRequests(2)) << "a new search starts from a fresh paging record";
    WAIT_FOR(!m.loading());
}

TEST_F(PickerTest, GridsGoOnFromTheSectionAndLeaveItsListAlone)
{
    server.on("GET", u"/api/v1/sells"_s,
        FakeReply::json(R"({"data":[{"id":2,"name":"Blue shoes"},{"id":3,"name":"Green hat"}],
            "meta":{"current_page":2,"last_page":2,"per_page":8,"to":null,"total":3}})"));
    server.on("GET", u"/api/shop/stocks"_s,
        FakeReply::json(
            R"({"data":[],"meta":{"current_page":1,"last_page":1,"per_page":50,"to":0,"total":0}})"));
    // The section has received page 1, so its record points to page 2 with 8 rows to a page. The
    // grid must take up both numbers and not begin again at page 1.
    Pagination section;
    section.perPage = 8;
    section.page = 2;
    section.to = 8;
    section.currentPage = 1;
    QmlHarness h;
    ProgramServices::handTo(h.engine(), widgetServices());
    const QVariantList sectionItems { QVariant::fromValue(customer(1, u"Red dress"_s)),
        QVariant::fromValue(customer(2, u"Blue shoes"_s)) };
    ASSERT_TRUE(h.load(pickerProbe("GridsProbe.qml"),
        { { u"sectionPaging"_s, QVariant::fromValue(section) }, { u"sectionItems"_s, sectionItems } }))
        << qPrintable(h.errors());
    ASSERT_TRUE(server.waitForRequests(2));

    // The see-all grid asks the section's next page; the stock grid its stocks at once.
    QList<FakeRequest> asked = server.requests();
    // The two grids send their requests in no fixed order, so they are sorted by path before being
    // checked by index; "/api/shop" sorts before "/api/v1".
    std::sort(asked.begin(), asked.end(),
        [](const FakeRequest &a, const FakeRequest &b) { return a.path < b.path; });
    EXPECT_EQ(asked.at(0).path, u"/api/shop/stocks");
    EXPECT_EQ(asked.at(0).queryValue(u"warehouses"_s), u"[3,5]");
    EXPECT_EQ(asked.at(0).queryValue(u"per_page"_s), u"50");
    EXPECT_EQ(asked.at(1).path, u"/api/v1/sells");
    EXPECT_EQ(asked.at(1).queryValue(u"page"_s), u"2");
    EXPECT_EQ(asked.at(1).queryValue(u"per_page"_s), u"8");
    EXPECT_EQ(asked.at(1).queryValue(u"section"_s), u"popular");
    auto *grid = h.find(u"grid"_s)->property("model").value<PagingModel *>();
    // The section gave ids 1 and 2 and the page brings 2 and 3: 2 + 2 − 1 = 3.
    WAIT_FOR(grid->recordCount() == 3);
    WAIT_FOR(h.find(u"cell_3"_s) != nullptr);
    EXPECT_EQ(h.root()->property("gridRecords").toList().size(), 3);

    // Past the last page the end of the grid asks nothing more; a new search starts afresh.
    grid->loadMore({});
    EXPECT_FALSE(grid->loading()) << "a page asked would be loading at once";
    EXPECT_EQ(server.requestCount(), 2);
    // A search hides the title bar.
    EXPECT_TRUE(h.item(u"gridTitleBar"_s)->isVisible());
    ASSERT_TRUE(h.type(u"gridSearch"_s, u"hat"_s));
    EXPECT_FALSE(h.item(u"gridTitleBar"_s)->isVisible());
    // "hat" is in "Green hat" alone, a record the section itself never had.
    EXPECT_EQ(grid->count(), 1);
    QTest::keyClick(h.window(), Qt::Key_Return);
    ASSERT_TRUE(server.waitForRequests(3));
    EXPECT_EQ(server.lastRequest().queryValue(u"page"_s), u"1");
    EXPECT_EQ(server.lastRequest().queryValue(u"term"_s), u"hat");

    // A one-letter search of the stock grid loads.
    QObject *stocks = h.find(u"stocks"_s);
    auto *stockModel = stocks->property("model").value<PagingModel *>();
    // The first load has to be over, so that the search below is the only one the stock grid has
    // open.
    WAIT_FOR(!stockModel->loading());
    // Without autoLoad two letters were too few to ask the server; this grid must send even one.
    stockModel->submit(u"a"_s);
    ASSERT_TRUE(server.waitForRequests(4));
    EXPECT_EQ(server.lastRequest().queryValue(u"term"_s), u"a");

    // Closing the grid leaves the section's own list as it was.
    h.root()->setProperty("gridOpen", false);
    WAIT_FOR(h.find(u"grid"_s) == nullptr);
    // The grid grew to three records and the section still has its two: the row the grid loaded
    // was not added to the section's list.
    EXPECT_EQ(h.root()->property("sectionItems").toList().size(), 2);
}

TEST_F(PickerTest, OfflineThePickersPageTheShopsStoredRecords)
{
    store->open(u"config"_s);
    const std::shared_ptr<objectbox::ObjectBox> objects
        = QCoro::waitFor(objectbox::ObjectBox::create(filePath(u"quorvel.db"_s)));
    // The two controllers need each other, so auth is given the address of shops before shops is
    // constructed. Members are built in the order declared; until shops exists its address may be
    // kept but not used.
    struct Session
    {
        AuthController auth { ::sessionUses(&shops) };
        ShopController shops { shopUses(nullptr, &auth) };
    } session;
    DataController data { DataController::Dependencies { .objects = objects,
        .shops = &session.shops,
        .auth = &session.auth,
        .config = store->container(u"config"_s),
        .servers = programHubServers() } };
    data.onInit();
    for (int n = 1; n <= 25; ++n) {
        Customer c = customer(n, u"Stored %1"_s.arg(n));
        c.shopId = 3;
        c.toObjectBox(*objects->store);
    }
    Customer other = customer(99, u"Elsewhere"_s);
    // Shop 4 is not the shop the source is made for, so this customer must appear neither in the
    // rows nor in the total.
    other.shopId = 4;
    other.toObjectBox(*objects->store);

    StorePageSource source(&data, u"customer"_s, 3);
    PagingModel m;
    ProgramServices::handTo(&m, widgetServices());
    m.classBegin();
    setUpCustomers(m);
    // This customer is in the store as well. If the stored page did not merge by record, 26 would
    // be held.
    m.setItems({ QVariant::fromValue(customer(2, u"Stored 2"_s)) });
    m.setPageSource(&source);
    // Three loads as with the fake source: the first two bring the 25 customers, and the third
    // finds an empty page and so ends the paging.
    for (int page = 1; page <= 3; ++page)
        loaded(m);
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_EQ(m.recordCount(), 25) << "the shop's customers, the one held not twice";
    EXPECT_EQ(m.footerText({}), u"25 of 25");
    EXPECT_FALSE(m.canLoadMore());
    EXPECT_EQ(data.customers().size(), 25) << "the pages also reach the hub's list";

    // The shop's branches are paged alike and searched by the branch rule;
    // its expense categories count those every shop shares too.
    for (int n = 1; n <= 26; ++n) {
        Warehouse w;
        w.id = n;
        // Branches 1 to 25 go to shop 3 and the 26th to shop 4, so the 25 counted below shows that
        // the shop is respected.
        w.shopId = n <= 25 ? 3 : 4;
        w.name = n <= 25 ? u"Branch %1"_s.arg(n) : u"Far"_s;
        w.toObjectBox(*objects->store);
    }
    StorePageSource branches(&data, u"warehouse"_s, 3);
    Pagination paging;
    paging.perPage = 20;
    paging.to = 2;
    // The second page of 20 holds what is left: 25 − 20 = 5.
    EXPECT_EQ(QCoro::waitFor(branches.page(paging)).size(), 5);
    EXPECT_EQ(QCoro::waitFor(branches.count(paging)), 25);
    paging.term = u"branch 2"_s;
    // The text is matched whole: taken word by word, "branch" would find all 25. As part of a
    // name, "branch 2" fits Branch 2 and the six from 20 to 25, 1 + 6 = 7.
    EXPECT_EQ(QCoro::waitFor(branches.count(paging)), 7) << "Branch 2 and 20 to 25";
    for (const std::optional<qint64> shop :
        { std::optional<qint64>(3), std::optional<qint64>(), std::optional<qint64>(4) }) {
        ExpenseCategory c;
        // Gives the three categories separate ids: 43 for shop 3, 40 for the one without a shop
        // and 44 for shop 4.
        c.id = 40 + shop.value_or(0);
        c.shopId = shop;
        c.name = u"Rent"_s;
        c.toObjectBox(*objects->store);
    }
    StorePageSource categories(&data, u"expense_category"_s, 3);
    // Shop 3's own category and the one without a shop make 2; that of shop 4 is left out.
    EXPECT_EQ(QCoro::waitFor(categories.count(Pagination {})), 2);
}

// The picker list's and the filter list's scan buttons open the scanner page
// in its QR-code mode, with the texts and scan line of the program's others.
TEST_F(PickerTest, TheListsScanInQrCodeMode)
{
    const struct
    {
        const char *probe;
        const char *list;
    } cases[] = { { "PickerProbe.qml", "picker" }, { "ListsProbe.qml", "list" } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.probe);
        QmlHarness h;
        ProgramServices::handTo(h.engine(), widgetServices());
        ASSERT_TRUE(h.load(pickerProbe(c.probe), {}, QSize(390, 844))) << qPrintable(h.errors());
        QObject *list = h.find(QString::fromLatin1(c.list));
        ASSERT_NE(list, nullptr);
        // The method is called by name, since the test knows the list only as a QObject. The call
        // returns false if the QML has no such method, which ends the test here.
        ASSERT_TRUE(QMetaObject::invokeMethod(list, "openScanner"));
        QObject *scanner = nullptr;
        // The assignment is the condition: the search is repeated until it finds a popup, and
        // `scanner` then keeps it for the checks below. The popup is known by its class name and
        // by having a qrOnly property at all, whatever its value, so a wrong mode fails the next
        // check and not this wait.
        WAIT_FOR(scanner = [&]() -> QObject * {
            for (QObject *o : h.root()->findChildren<QObject *>())
                if (o->inherits("QQuickPopup") && o->property("qrOnly").isValid())
                    return o;
            return nullptr;
        }());
        EXPECT_TRUE(scanner->property("qrOnly").toBool());
        EXPECT_EQ(scanner->property("title").toString(), u"Scan");
        EXPECT_EQ(scanner->property("cancelText").toString(), u"Cancel");
        EXPECT_TRUE(scanner->property("showFlash").toBool());
        // Compared as colours and not as text, so the way the colour is written in the QML does
        // not matter.
        EXPECT_EQ(scanner->property("lineColor").value<QColor>(), QColor(u"#ff6666"_s));
    }
}
