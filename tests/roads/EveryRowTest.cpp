// Every request the program sends, sent to the sandbox through the program's
// own providers and read with its own records, as the pages read them: no
// row goes unanswered, none is answered 501 but those the sandbox lists with
// their reason, and no answer is one the program's reader refuses. The
// dashboard's charts have points in each of their periods over the demo shop.
//
// The shared providers' cases are below; a feature's stand in its test
// folder (tests/features/<feature>/<Feature>EveryRowCases.h), gathered by the
// build into featureEveryRowCases().

#include "roads/EveryRowCases.h"
#include "roads/SandboxService.h"
#include "services/ApiTestSupport.h"

#include "FeatureEveryRowCases.h"
#include "features/shop/controllers/ViewController.h"
#include "models/catalogue/Category.h"
#include "models/catalogue/Collection.h"
#include "models/delivery/Customer.h"
#include "models/people/Follow.h"
#include "models/people/Guest.h"
#include "models/people/Notification.h"
#include "models/people/Will.h"
#include "models/people/Wish.h"
#include "models/procurement/Expense.h"
#include "models/procurement/ExpenseCategory.h"
#include "models/procurement/Warehouse.h"
#include "models/sales/IncomeStatement.h"
#include "models/sales/Order.h"
#include "models/sales/PaymentMethod.h"
#include "models/shop/Slide.h"
#include "models/shop/View.h"
#include "models/staff/Role.h"
#include "providers/AdministratorProvider.h"
#include "providers/FollowProvider.h"
#include "providers/SellProvider.h"
#include "providers/ShopProvider.h"
#include "providers/StockProvider.h"
#include "providers/UserProvider.h"
#include "providers/ViewProvider.h"
#include "utils/FeatureEntry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using namespace every_row;

// Sees each address as it leaves.
class RecordingNetwork : public QNetworkAccessManager
{
public:
    // Holds one address, overwritten by each request, so it must be read before the next one
    // leaves; it is an empty URL until the first.
    QUrl last;

protected:
    // Qt makes its GET, POST and DELETE replies through this one virtual method, so overriding it
    // sees each of them without touching the providers.
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *data) override
    {
        // Noted before the base class sends, so the address is known even when the request then
        // fails or gets no answer.
        last = request.url();
        return QNetworkAccessManager::createRequest(op, request, data);
    }
};

// The shared providers' rows, each in its turn.
QList<Case> sharedCases()
{
    using namespace endpoints;
    // Built apart because one body serves all seven rows; they join the end of the owner's turn,
    // which has the rights over shop 1.
    QList<Case> setupRows;
    // The shop's set-up entries, each posted whole to its list.
    for (const Endpoint *row : { &setup::postType, &setup::postAttribute, &setup::postFeature,
             &setup::postMedium, &setup::postSource, &setup::postCampaign, &setup::postExpenseCategory })
        setupRows.append(
            fetching<Done>(*row, body(object({ { u"shop_id", Json(1) }, { u"name", Json(u"Harvest"_s) } }))));
    // The turns keep rows from spoiling each other: the account is deleted only after the buyer's
    // rows have used it, and the owner's removals follow the reads of the same lists. A row marked
    // Must::Answer may be refused, provided the refusal carries a message; check() applies that
    // rule. A new row that destroys something others read belongs in a leaving or removing turn.
    return during(Turn::Buyer,
               {
                   fetching<Profile>(user::getMe),
                   fetching<User>(user::getUser, { .ids = ids({ 1 }) }),
                   fetching<Wish>(user::postWish,
                       body(object({ { u"type", Json(u"product"_s) }, { u"object", Json(5) },
                           { u"status", Json(true) }, { u"description", Json(u"A gift"_s) },
                           { u"collection", Json(nullptr) }, { u"ownable_type", Json(u"user"_s) },
                           { u"ownable_id", Json(4) }, { u"variant_id", Json(0) } }))),
                   fetching<Will>(user::postWill, body(object({ { u"wish", Json(1) } }))),
                   fetching<Follow>(follow::postFollow,
                       body(object({ { u"type", Json(u"shop"_s) }, { u"type_id", Json(2) },
                           { u"status", Json(true) } }))),
                   fetching<Page<Notification>>(
                       notification::getNotifications, query(object({ { u"page", Json(1) } }))),
                   fetching<Done>(notification::getNotification, { .ids = ids({ 1 }) }),
                   fetching<Done>(notification::readNotification),
                   fetching<Done>(
                       view::postView, body(object({ { u"type", Json(u"product"_s) }, { u"id", Json(3) } }))),
                   fetching<Page<Sell>>(sell::getSells, query(object({ { u"page", Json(1) } }))),
                   fetching<Page<Shop>>(shop::getShops, query(object({ { u"page", Json(1) } }))),
                   fetching<Shop>(shop::getShop, { .ids = ids({ 1 }) }),
                   fetching<Page<Category>>(home::getData, { .payload = shopQuery(), .path = u"/types"_s }),
                   fetching<Page<Collection>>(
                       home::getData, { .payload = shopQuery(), .path = u"/collections"_s }),
                   fetching<Page<PaymentMethod>>(home::getData, path(u"/payment-methods"_s)),
                   fetching<Page<Slide>>(home::getData, path(u"/slides"_s)),
                   fetching<Guest>(user::deviceToken, body(object({ { u"token", Json(u"t"_s) } }))),
                   fetching<Done>(
                       user::postReferrer, body(object({ { u"code", Json(u"AMINA"_s) } })), Must::Answer),
                   fetching<QString>(user::postCreateUsername,
                       body(object({ { u"username", Json(u"daniel2"_s) } })), Must::Answer),
                   fetching<QString>(user::postCreateReferrer,
                       body(object({ { u"code", Json(u"DANIEL"_s) } })), Must::Answer),
                   fetching<Done>(user::postLensoraUserRequest, body(Json::object())),
                   fetching<QList<Friend>>(
                       user::refreshContacts, form(formOf({ { u"0"_s, u"+237600000000"_s } }))),
               })
        + during(Turn::BuyerLeaving,
            {
                fetching<Done>(user::deleteAccount),
                fetching<Done>(user::postUser, body(object({ { u"phone", Json(u"+237600000001"_s) } }))),
            })
        + during(Turn::Owner,
            QList<Case> {
                fetching<Page<Shop>>(shop::getMyShops),
                fetching<Shop>(shop::getShop,
                    { .ids = ids({ 1 }),
                        .payload = object({ { u"statistics", Json(u"true"_s) }, { u"today", Json(1) } }) }),
                fetching<IncomeStatement>(
                    shop::getShopIncomeStatement, { .ids = ids({ 1 }), .payload = shopQuery() }),
                fetching<Shop>(
                    shop::postShop, form(formOf({ { u"title"_s, u"Third shop"_s } })), Must::Answer),
                fetching<Shop>(shop::postGetShopInfo, form(formOf({ { u"title"_s, u"x"_s } }))),
                fetching<Shop>(shop::verifyShop, { .ids = ids({ 1 }), .payload = Json::object() }),
                fetching<Page<Order>>(order::getOrders, ofShop()),
                fetching<Order>(order::getOrder, { .ids = ids({ 1 }) }),
                fetching<Order>(order::postOrder, body(object({ { u"shop_id", Json(1) } })), Must::Answer),
                fetching<Order>(order::postPayment,
                    { .ids = ids({ 2 }), .payload = object({ { u"amount", Json(1) } }) }, Must::Answer),
                fetching<Order>(order::markReceived,
                    body(object({ { u"id", Json(1) }, { u"comment", Json(u"ok"_s) },
                        { u"passcode", Json(QString()) } }))),
                fetching<Order>(order::postAction, path(u"/order/action/validate/3"_s), Must::Answer),
                fetching<Page<Administrator>>(administrator::getAdministrators, ofShop()),
                fetching<Administrator>(
                    administrator::getAdministrator, { .ids = ids({ 1, 1 }) }, Must::Answer),
                fetching<Administrator>(administrator::postAdministrator,
                    body(object({ { u"shop_id", Json(1) } })), Must::Answer),
                fetching<Page<Customer>>(customer::getCustomers, ofShop()),
                fetching<Customer>(customer::getCustomer, { .ids = ids({ 1 }) }),
                fetching<Customer>(customer::postCustomer,
                    body(object({ { u"shop_id", Json(1) }, { u"name", Json(u"Flore"_s) },
                        { u"phone", Json(u"+237699000111"_s) } })),
                    Must::Answer),
                fetching<Customer>(customer::postAction, path(u"/customer/action/lead/30"_s)),
                fetching<Page<Expense>>(expense::getExpenses, ofShop()),
                fetching<Page<ExpenseCategory>>(expense::getCategories, ofShop()),
                fetching<Expense>(
                    expense::postExpense, form(formOf({ { u"shop_id"_s, u"1"_s } })), Must::Answer),
                fetching<Expense>(expense::postAction, path(u"/expense/action/validate/1"_s), Must::Answer),
                fetching<Page<Stock>>(stock::getStocks, ofShop()),
                fetching<Stock>(stock::getStock, { .ids = ids({ 1 }), .payload = shopQuery() }),
                fetching<Stock>(stock::postStock,
                    body(object({ { u"id", Json(1) }, { u"quantity", Json(30) } })), Must::Answer),
                fetching<Page<Trackable>>(stock::getTrackables, ofShop()),
                fetching<Page<History>>(stock::getHistories, ofShop()),
                fetching<Trackable>(
                    stock::addTrackableToStock, body(object({ { u"stock_id", Json(1) } })), Must::Answer),
                fetching<Done>(stock::deleteTrackableFromStock, { .ids = ids({ 1, 1 }) }, Must::Answer),
                fetching<Done>(stock::findCode, body(object({ { u"code", Json(u"1"_s) } }))),
                fetching<Page<Warehouse>>(warehouse::getWarehouses, ofShop()),
                fetching<Warehouse>(warehouse::getWarehouse, { .ids = ids({ 1 }) }),
                fetching<Warehouse>(
                    warehouse::postWarehouse, form(formOf({ { u"shop_id"_s, u"1"_s } })), Must::Answer),
                // The import's category step: its paging stands beside the rows.
                fetching<FlatPage<Category>>(
                    home::getData, { .payload = shopQuery(), .path = u"/categories"_s }),
                fetching<Page<View>>(view::getViews, ofShop()),
                fetching<Done>(product::findProduct, form(formOf({ { u"shop_id"_s, u"1"_s } }))),
                fetching<Sell>(sell::postSell, body(object({ { u"product_id", Json(1) } })), Must::Answer),
                fetching<Page<Sell>>(sell::getSellsFromImage, form(formOf({ { u"shop_id"_s, u"1"_s } }))),
                fetching<Page<Role>>(home::getRoles, ofShop()),
                fetching<Done>(home::importProducts, body(object({ { u"shop_id", Json(1) } })), Must::Answer),
                fetching<Done>(home::printCode, body(object({ { u"shop_id", Json(1) } }))),
                charting(order::getOrderProducts),
                charting(expense::getExpenseStatistics, { .label = &Ordinal::getExpenseLabel }),
                charting(customer::getCustomersStatistics, { .counted = true }),
                sending(
                    view::getViewsStatistics, { .payload = chartQuery(u"month"_s) }, [](const ApiReply &) {}),
            } + setupRows)
        + during(Turn::OwnerRemoving,
            {
                fetching<Done>(sell::deleteSell, { .ids = ids({ 45 }) }, Must::Answer),
                fetching<Done>(customer::deleteCustomer, { .ids = ids({ 29 }) }, Must::Answer),
                fetching<Done>(administrator::deleteAdministrator, { .ids = ids({ 3, 1 }) }, Must::Answer),
            })
        + during(Turn::Guest,
            {
                fetching<SignIn>(user::login, body(object({ { u"token", Json(u"t"_s) } })), Must::Answer),
                fetching<Guest>(user::deviceNoAuthToken, body(object({ { u"token", Json(u"t"_s) } }))),
                fetching<Done>(user::postGuest, body(object({ { u"token", Json(u"t"_s) } }))),
            });
}

// Every case, the shared ones and each feature's, in the order they run:
// turn by turn, and in a turn as listed.
QList<Case> allCases()
{
    QList<Case> all = sharedCases();
    // Features' cases land after the shared guest rows here, whatever their own turn; the sort
    // below puts them in place.
    for (const auto &[feature, cases] : featureEveryRowCases())
        all.append(cases);
    // The sort has to be stable, since cases of one turn may build on those listed before them. A
    // feature's Buyer case, appended last, moves up behind the shared Buyer cases and ahead of the
    // BuyerLeaving ones. The order of the values in Turn is therefore the order of the run.
    std::stable_sort(all.begin(), all.end(), [](const Case &a, const Case &b) { return a.turn < b.turn; });
    return all;
}

// The charts' rows among them, as their lists read them.
QList<Case> chartCases()
{
    QList<Case> charts = allCases();
    // The charts test dereferences `chart` with no test of its own, so a case without one must not
    // get past this line.
    charts.removeIf([](const Case &c) { return !c.chart.has_value(); });
    return charts;
}

// A listed row: the method, the path's segments ("#": any one) and why.
struct Listed
{
    // Compared letter for letter with what verbOf() gives, so it has to be in capitals.
    QString method;
    // Cut at each slash with empty pieces dropped: "/orders/#" becomes "orders" and "#".
    QStringList segments;
    // The answer's message must equal this text exactly, not merely contain it.
    QString reason;

    // With the segments "orders" and "#", a GET of orders/7 matches, while orders alone and
    // orders/7/items do not: a "#" takes exactly one segment, never none or several.
    bool matches(const QString &verb, const QStringList &parts) const
    {
        // Equal lengths are settled first, which keeps `segments.at(i)` in range in the loop
        // below.
        if (verb != method || parts.size() != segments.size())
            return false;
        for (qsizetype i = 0; i < parts.size(); ++i)
            if (segments.at(i) != u"#"_s && segments.at(i) != parts.at(i))
                return false;
        return true;
    }
};

// Gives "UserProvider.connect" for that provider and operation. This text is the key by which rows
// are marked as reached and looked up in the features' entries, so signInAs(), which writes one by
// hand, depends on its form.
QString rowNameOf(const Endpoint &row)
{
    return QString::fromLatin1(row.provider) + u'.' + QString::fromLatin1(row.operation);
}

// The feature whose entry declares the row of this name; empty for a shared
// provider's row.
QString featureOf(const QString &rowName)
{
    // A plain search through each feature's rows, the first match winning. It is called only to
    // word a failure, so its cost does not weigh on a passing run.
    for (const FeatureEntry &e : featureEntries())
        for (const Endpoint &row : e.endpoints)
            if (rowNameOf(row) == rowName)
                return e.name;
    return {};
}

// Where the case of a row is written.
QString caseFileOf(const QString &feature)
{
    return feature.isEmpty() ? u"tests/roads/EveryRowTest.cpp"_s
                             : u"tests/features/"_s + feature + u"/*EveryRowCases.h"_s;
}

// Its words serve both the failure messages and the comparison with the sandbox's list, so a
// change of spelling here would make listed rows look unlisted.
QString verbOf(BaseService::Method m)
{
    switch (m) {
    case BaseService::Method::Get:
        return u"GET"_s;
    case BaseService::Method::Post:
        return u"POST"_s;
    case BaseService::Method::Delete:
        return u"DELETE"_s;
    }
    // Reached only by a method outside the three above; the empty verb then matches no listed row
    // that names its method.
    return {};
}

// GoogleTest builds a new fixture for each test, so the recorded address, the list and the reached
// rows start empty each time and nothing passes from one test to the other.
class EveryRow : public WithSandbox<ApiTest>
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        // A fatal failure in SetUp keeps the test's body from running, so a sandbox that did not
        // start is told once and not as a failure of each row.
        ASSERT_TRUE(startError.isEmpty()) << qPrintable(startError);
        // The current environment is taken, two of its fields changed and the whole put back, so
        // its other settings stay as they were.
        BaseService::Environment e = BaseService::environment();
        e.baseUrl = sandbox->api();
        // The environment now points at a member of this fixture: requests sent through it need
        // the fixture alive.
        e.network = &recording;
        BaseService::setEnvironment(e);
        for (const QJsonValue &v : sandbox->outside()) {
            const QJsonObject o = v.toObject();
            // The path is cut the same way as the sent one in check(); the two must stay alike or
            // no row would match.
            listed.append({ o[u"method"_s].toString(),
                o[u"path"_s].toString().split(u'/', Qt::SkipEmptyParts), o[u"reason"_s].toString() });
        }
        // With an empty list each 501 would be reported as unlisted, which would hide that the
        // list itself was not read.
        ASSERT_FALSE(listed.isEmpty());
    }

    // Signs in as `who` through the program's own sign-in row.
    void signInAs(const QString &who, const QString &password)
    {
        // Waits for the coroutine while the event loop runs, so the reply can arrive on this same
        // thread.
        const ApiResult<SignIn> in = QCoro::waitFor(UserProvider::instance().connect(
            object({ { u"email", Json(who) }, { u"password", Json(password) } })));
        // This call does not pass through check(), so the row is marked here; otherwise the end of
        // the test would report it as having no case.
        reached.insert(u"UserProvider.connect"_s);
        // An ASSERT leaves only this method, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_TRUE(in.ok()) << qPrintable(in.errorMessage());
        storeToken(in.value().token.accessToken);
    }

    // The case run, and every way it may fail said with its row.
    void check(const Case &c)
    {
        const QString name = rowNameOf(*c.row);
        SCOPED_TRACE(name.toStdString());
        // Marked before the call, so a row that fails is reported for its failure and not a second
        // time as lacking a case.
        reached.insert(name);
        const Outcome out = QCoro::waitFor(c.call());
        // Drops the base address's own path: with a base path of /api, /api/orders/1 becomes
        // /orders/1. The query is not part of path(), so it plays no role in matching a listed
        // row.
        const QString path = recording.last.path().mid(sandbox->api().path().size());
        const QString sent = verbOf(c.row->method) + u' ' + path;
        // A case with fewer ids than its row's path holds sends the "%1" itself,
        // and the service's refusal of that path would say nothing of the case.
        static const QRegularExpression unfilled(u"%\\d"_s);
        // QUrl::path() gives the decoded form, so an unfilled place still reads as "%1" here and
        // the pattern finds it. This comes before the judgement of the answer, as the answer would
        // be to a wrong address.
        ASSERT_FALSE(path.contains(unfilled))
            << qPrintable(sent) << ": an id of the path is not given; the case of " << qPrintable(name)
            << " in " << qPrintable(caseFileOf(featureOf(name))) << " gives it, as { .ids = ids({ 1 }) }";
        // A refusal has a status, and a success is ok; having neither means the request got no
        // reply at all.
        ASSERT_TRUE(out.ok || out.status.has_value()) << "no answer to " << qPrintable(sent);
        // Not fatal, so the same row can still be judged on its status below.
        EXPECT_FALSE(out.unreadable) << qPrintable(sent)
                                     << ": the program cannot read the answer: " << qPrintable(out.message);
        // An empty status compares unequal to 501, so an answer without one goes on to the rules
        // below.
        if (out.status == 501) {
            const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
            const auto it = std::find_if(listed.cbegin(), listed.cend(),
                [&](const Listed &l) { return l.matches(verbOf(c.row->method), parts); });
            EXPECT_NE(it, listed.cend())
                << qPrintable(sent) << " is answered 501 and not listed: " << qPrintable(out.message);
            // EXPECT_NE lets the method go on after failing, so the end iterator must be kept from
            // being dereferenced.
            if (it != listed.cend()) {
                EXPECT_EQ(out.message, it->reason) << qPrintable(sent);
            }
            // A 501 is settled by the list alone; what the case asks by Must is not applied to it.
            return;
        }
        if (c.must == Must::Read) {
            EXPECT_TRUE(out.ok) << qPrintable(sent) << " refused " << out.status.value_or(0) << ": "
                                << qPrintable(out.message);
        } else if (!out.ok) {
            // For a Must::Answer case a refusal passes, but only with a message the page could
            // show.
            EXPECT_FALSE(out.message.isEmpty()) << qPrintable(sent) << " refused without a word";
        }
    }

    // The program's network for the whole test; check() reads the address of the case just run
    // from it.
    RecordingNetwork recording;
    QList<Listed> listed;
    // Names in the form of rowNameOf(), filled by signInAs() and check() and compared at the end
    // with the rows the program declares.
    QSet<QString> reached;
};

TEST_F(EveryRow, everyRequestIsAnsweredAndReadAsThePagesReadIt)
{
    const QList<Case> cases = allCases();
    // The buyer's turns, signed in as the demo buyer, then the shop's, as
    // its owner.
    ASSERT_NO_FATAL_FAILURE(signInAs(u"buyer"_s, u"demo-buyer"_s));
    // Keeps the owner's sign-in to once, at the first case past the buyer's turns.
    bool owner = false;
    for (const Case &c : cases) {
        // Relies on the cases being sorted by turn. Comparing with >= signs the owner in even if
        // no case stands in the Owner turn itself.
        if (!owner && c.turn >= Turn::Owner) {
            ASSERT_NO_FATAL_FAILURE(signInAs(u"owner"_s, u"demo-owner"_s));
            owner = true;
        }
        // Not wrapped as the sign-ins are: a fatal failure in check() ends that row only, and the
        // following rows still run.
        check(c);
    }

    // Every row of the program reached above; one that is not is named with
    // the feature whose entry declares it and where its case goes.
    QStringList missed;
    // Goes from the program's own rows to the cases, so a row added to a provider without a case
    // fails this test.
    for (const Endpoint &row : programEndpoints()) {
        const QString name = rowNameOf(row);
        if (reached.contains(name))
            continue;
        const QString feature = featureOf(name);
        const QString where = (feature.isEmpty() ? u"the shared table"_s : u"the feature "_s + feature)
            + u"): no case in "_s + caseFileOf(feature);
        // The closing bracket comes from `where`. A shared row reads: Name (the shared table): no
        // case in tests/roads/EveryRowTest.cpp, nor perhaps its route in tools/sandbox/.
        missed << name + u" ("_s + where + u", nor perhaps its route in tools/sandbox/"_s;
    }
    // Sorted so that the message reads the same whatever order the rows are declared in, with a
    // provider's rows side by side.
    missed.sort();
    EXPECT_TRUE(missed.isEmpty()) << "rows without a case:\n" << qPrintable(missed.join(u"\n"_s));
}

// The dashboard's and the lists' charts over the demo shop: each has points
// in each of its four periods, read as the pages read them.
TEST_F(EveryRow, everyChartHasPointsInEachPeriodOfTheDemoShop)
{
    ASSERT_NO_FATAL_FAILURE(signInAs(u"owner"_s, u"demo-owner"_s));
    const QStringList periods { u"hour"_s, u"day_of_week"_s, u"day_of_month"_s, u"month"_s };
    const QList<Case> charts = chartCases();
    // Without this, an empty list would let the loop below pass having read nothing.
    ASSERT_FALSE(charts.isEmpty());
    for (const Case &c : charts)
        for (const QString &group : periods) {
            SCOPED_TRACE((QString::fromLatin1(c.row->operation) + u' ' + group).toStdString());
            // The request is made afresh from the case's row instead of through its `call`,
            // because the period has to change from one round to the next.
            const ApiReply reply = QCoro::waitFor(Provider::send(*c.row, { .payload = chartQuery(group) }));
            // Fatal for the whole test: the first refused chart ends it. The body is cut to 200
            // characters to keep the message readable.
            ASSERT_TRUE(reply.ok()) << qPrintable(reply.bodyText().left(200));
            // Read with the case's own chart options, such as its label or whether it counts, so
            // an answer with points under other names comes out empty and fails.
            EXPECT_FALSE(pointsOf(*c.chart, reply, group).isEmpty())
                << qPrintable(reply.bodyText().left(200));
        }
    // The visits' row has a reader that does nothing in the shared table, so its points are read
    // here through the controller.
    ViewController visits({ .visits = &ViewProvider::instance() });
    for (const QString &group : periods) {
        SCOPED_TRACE(group.toStdString());
        const std::optional<QList<Ordinal>> points
            = QCoro::waitFor(visits.searchViewProductsStatisticsFromServer(group, 1));
        // No value and an empty list are different failures: the first is fatal, since the next
        // line dereferences the result.
        ASSERT_TRUE(points.has_value());
        EXPECT_FALSE(points->isEmpty());
    }
}

} // namespace
