// The sandbox's own word, as a careful service would give it: a body whose
// figures disagree is refused with a "message" the program shows, an
// endpoint it does not answer says so with its path, and the fault switch
// cuts a connection before the request is stored.

#include "core/json/JsonDoc.h"
#include "features/deliveries/pages/DeliveryTableModel.h"
#include "features/expenses/pages/ExpenseTableModel.h"
#include "features/orders/pages/OrderTableModel.h"
#include "features/promotions/pages/PromotionTableModel.h"
#include "features/purchases/pages/PurchaseTableModel.h"
#include "features/supplies/pages/BatchTableModel.h"
#include "models/catalogue/Product.h"
#include "roads/SandboxService.h"
#include "services/ApiResult.h"
#include "support/Waits.h"

#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>
#include <QUrlQuery>

#include <algorithm>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class SandboxContract : public WithSandbox<::testing::Test>
{
protected:
    void SetUp() override { ASSERT_TRUE(startError.isEmpty()) << qPrintable(startError); }

    struct Answer
    {
        int status = 0; // 0: no answer at all
        QJsonObject body;
    };
    Answer post(const QString &path, const QJsonObject &body, const QString &token = {}) const
    {
        QUrl url = sandbox->api();
        url.setPath(url.path() + path);
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        if (!token.isEmpty())
            request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        return answerOf(network.post(request, QJsonDocument(body).toJson()));
    }
    QString ownerToken() const { return sandbox->signIn(u"owner"_s, u"demo-owner"_s); }
    QString buyerToken() const { return sandbox->signIn(u"buyer"_s, u"demo-buyer"_s); }
    // A counter order of one line of `quantity` × `price`, its figures as given.
    static QJsonObject order(const QString &reference, double lineTotal, double total, double due)
    {
        const QJsonArray lines { QJsonObject { { u"quantity"_s, 2 }, { u"price"_s, u"1500.0"_s },
            { u"total_price"_s, QString::number(lineTotal, 'f', 1) }, { u"stock_id"_s, 1 } } };
        return { { u"reference"_s, reference }, { u"shop_id"_s, 1 }, { u"warehouse_id"_s, 1 },
            { u"products"_s, QString::fromUtf8(QJsonDocument(lines).toJson(QJsonDocument::Compact)) },
            { u"total"_s, QString::number(total, 'f', 1) },
            { u"order_total"_s, QString::number(due, 'f', 1) }, { u"transport"_s, u"0.0"_s },
            { u"reduction"_s, u"0.0"_s }, { u"payment_method"_s, u"CASH"_s } };
    }

    Answer get(const QString &path, const QString &query, const QString &token = {}) const
    {
        QUrl url = sandbox->api();
        url.setPath(url.path() + path);
        url.setQuery(query);
        QNetworkRequest request(url);
        if (!token.isEmpty())
            request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        return answerOf(network.get(request));
    }

    // The answer once it has come, or status 0 after 10 s without one.
    static Answer answerOf(QNetworkReply *reply)
    {
        if (!waits::until([reply] { return reply->isFinished(); }, 10000))
            reply->abort();
        Answer a { reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
            QJsonDocument::fromJson(reply->readAll()).object() };
        reply->deleteLater();
        return a;
    }

    mutable QNetworkAccessManager network;
};

// The shop's figures: the periods asked, to its owner only, and a sale of
// today in today's, this week's and this year's sales at once.
TEST_F(SandboxContract, theShopsFiguresAreThePeriodsAskedAndOnlyForItsPeople)
{
    const QString token = ownerToken();
    const QString asked = u"statistics=true&today=1&year=1&customer=1"_s;
    const Answer before = get(u"/v1/shops/1"_s, asked, token);
    ASSERT_EQ(before.status, 200);
    EXPECT_TRUE(before.body[u"today_sales"_s].isString()) << "money as a decimal text";
    EXPECT_TRUE(before.body[u"year_sales"_s].isString());
    EXPECT_FALSE(before.body.contains(u"week_sales"_s)) << "a period not asked is not answered";
    EXPECT_EQ(before.body[u"customers_count"_s].toInteger(), 30);
    EXPECT_EQ(before.body[u"products_count"_s].toInteger(), 40);
    EXPECT_FALSE(before.body.contains(u"suppliers_count"_s));

    // An order left unpaid is no sale; one paid in cash is.
    ASSERT_EQ(post(u"/orders"_s, order(u"FIGURES-1"_s, 3000, 3000, 3000), token).status, 201);
    QJsonObject paid = order(u"FIGURES-2"_s, 3000, 3000, 3000);
    paid.insert(u"cash_received"_s, u"3000.0"_s);
    ASSERT_EQ(post(u"/orders"_s, paid, token).status, 201);
    const double paidNow = 3000;
    const Answer after = get(u"/v1/shops/1"_s, asked + u"&week=1"_s, token);
    EXPECT_DOUBLE_EQ(SandboxService::decimal(after.body[u"today_sales"_s]),
        SandboxService::decimal(before.body[u"today_sales"_s]) + paidNow);
    EXPECT_DOUBLE_EQ(SandboxService::decimal(after.body[u"year_sales"_s]),
        SandboxService::decimal(before.body[u"year_sales"_s]) + paidNow);
    EXPECT_GE(SandboxService::decimal(after.body[u"week_sales"_s]),
        SandboxService::decimal(after.body[u"today_sales"_s]));

    // The order chart's points of today sum to today's sales.
    const QString midnight = QDate::currentDate().startOfDay().toString(u"yyyy-MM-dd HH:mm:ss.zzz"_s);
    QUrl url = sandbox->api();
    url.setPath(url.path() + u"/orderproducts"_s);
    QUrlQuery chart { { u"shop_id"_s, u"1"_s }, { u"group_by"_s, u"hour"_s }, { u"date_start"_s, midnight } };
    url.setQuery(chart);
    QNetworkRequest request(url);
    request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    QNetworkReply *reply = network.get(request);
    ASSERT_TRUE(waits::until([reply] { return reply->isFinished(); }, 10000));
    const QJsonArray points = QJsonDocument::fromJson(reply->readAll()).array();
    reply->deleteLater();
    double charted = 0;
    for (const QJsonValue &p : points)
        charted += SandboxService::decimal(p[u"total"_s]);
    EXPECT_DOUBLE_EQ(charted, SandboxService::decimal(after.body[u"today_sales"_s]));

    // Its place, as its address row names it: the market zone and the city.
    EXPECT_EQ(before.body[u"zone"_s][u"name"_s].toString(), u"Akwa"_s);
    EXPECT_EQ(before.body[u"city"_s][u"name"_s].toString(), u"Douala"_s);

    // A visitor and a signed-out reader get the shop, not its business.
    const QString buyer = buyerToken();
    for (const QString &who : { buyer, QString() }) {
        const Answer seen = get(u"/v1/shops/1"_s, asked, who);
        EXPECT_EQ(seen.status, 200);
        EXPECT_EQ(seen.body[u"title"_s].toString(), u"Demo Market"_s);
        EXPECT_FALSE(seen.body.contains(u"today_sales"_s));
        EXPECT_FALSE(seen.body.contains(u"customers_count"_s));
    }
}

// A shop's list of money records carries the sum of its rows under
// "extra", as the lists' totals read it.
TEST_F(SandboxContract, theShopsListsSumTheirRowsUnderExtra)
{
    const QString token = ownerToken();
    const struct
    {
        const char *path, *total, *amount;
    } lists[] = { { "/orders", "orders_total", "order_total" }, { "/expenses", "expenses_total", "amount" },
        { "/returns", "returns_total", "total" }, { "/purchases", "purchases_total", "total_amount" },
        { "/batches", "batches_total", "total_amount" },
        { "/deliveries", "deliveries_total", "total_amount" } };
    for (const auto &l : lists) {
        SCOPED_TRACE(l.path);
        const Answer page = get(QString::fromLatin1(l.path), u"shop_id=1&per_page=1000"_s, token);
        ASSERT_EQ(page.status, 200);
        double sum = 0;
        for (const QJsonValue &row : page.body[u"data"_s].toArray())
            sum += SandboxService::decimal(row[QString::fromLatin1(l.amount)]);
        EXPECT_GT(sum, 0);
        EXPECT_DOUBLE_EQ(SandboxService::decimal(page.body[u"extra"_s][QString::fromLatin1(l.total)]), sum);
    }
}

// A list asked for some branches ("warehouses", the ids as JSON) holds the
// rows of those branches only, its total theirs.
TEST_F(SandboxContract, theShopsListsKeepTheBranchesAsked)
{
    const QString token = ownerToken();
    for (const char *path :
        { "/shop/stocks", "/orders", "/deliveries", "/returns", "/purchases", "/batches" }) {
        SCOPED_TRACE(path);
        const Answer every = get(QString::fromLatin1(path), u"shop_id=1&per_page=1000"_s, token);
        ASSERT_EQ(every.status, 200);
        QHash<qint64, qint64> perBranch;
        for (const QJsonValue &row : every.body[u"data"_s].toArray())
            ++perBranch[row[u"warehouse_id"_s].toInteger()];
        ASSERT_FALSE(perBranch.isEmpty());
        for (const qint64 branch : { 1, 2 }) {
            const Answer one = get(QString::fromLatin1(path),
                u"shop_id=1&per_page=1000&warehouses=%1"_s.arg(
                    QString::fromUtf8(QUrl::toPercentEncoding(u"[%1]"_s.arg(branch)))),
                token);
            ASSERT_EQ(one.status, 200);
            const QJsonArray rows = one.body[u"data"_s].toArray();
            EXPECT_EQ(rows.size(), perBranch.value(branch)) << "branch " << branch;
            EXPECT_EQ(one.body[u"meta"_s][u"total"_s].toInteger(), perBranch.value(branch));
            EXPECT_TRUE(std::all_of(rows.begin(), rows.end(),
                [branch](const QJsonValue &row) { return row[u"warehouse_id"_s].toInteger() == branch; }));
        }
    }
}

// A stock list searched by the name of what it holds finds that stock in
// each branch, and counts what it found.
TEST_F(SandboxContract, aStockIsFoundByItsItemsName)
{
    const QString token = ownerToken();
    const Answer rice = get(u"/shop/stocks"_s, u"shop_id=1&per_page=50&term=rice"_s, token);
    ASSERT_EQ(rice.status, 200);
    const QJsonArray found = rice.body[u"data"_s].toArray();
    ASSERT_FALSE(found.isEmpty());
    EXPECT_EQ(rice.body[u"meta"_s][u"total"_s].toInteger(), found.size());
    for (const QJsonValue &row : found)
        EXPECT_TRUE(row[u"stockable"_s][u"title"_s].toString().contains(u"rice"_s, Qt::CaseInsensitive))
            << qPrintable(row[u"stockable"_s][u"title"_s].toString());
}

// A movement names its stock as the stock list answers it: a product
// saved with its shops as ids (as the product form sends them) is not
// answered with those ids where a shop's record belongs.
TEST_F(SandboxContract, aMovementsStockIsAnsweredInTheStockListsShape)
{
    const QString token = ownerToken();
    const Answer stocks = get(u"/shop/stocks"_s, u"shop_id=1&per_page=1"_s, token);
    const QJsonObject stock = stocks.body[u"data"_s][0].toObject();
    const QJsonObject item = stock[u"stockable"_s].toObject();
    ASSERT_FALSE(item.isEmpty());
    const Answer saved = post(u"/v3/products"_s,
        { { u"id"_s, item[u"id"_s] }, { u"title"_s, item[u"title"_s] }, { u"price"_s, item[u"price"_s] },
            { u"shop_id"_s, 1 }, { u"shops"_s, u"[1]"_s } },
        token);
    ASSERT_LT(saved.status, 300) << qPrintable(saved.body[u"message"_s].toString());
    const Answer moves
        = get(u"/shop/histories"_s, u"shop_id=1&stock_id=%1"_s.arg(stock[u"id"_s].toInteger()), token);
    ASSERT_EQ(moves.status, 200);
    const QJsonArray rows = moves.body[u"data"_s].toArray();
    ASSERT_FALSE(rows.isEmpty());
    for (const QJsonValue &row : rows)
        for (const QJsonValue &shop : row[u"stock"_s][u"stockable"_s][u"shops"_s].toArray())
            EXPECT_TRUE(shop.isObject())
                << qPrintable(QString::fromUtf8(QJsonDocument(row.toObject()).toJson()));
}

// A shop's product saved as its form sends it ("with_sell", its names,
// features and attributes as JSON texts) is answered as the shop's offer,
// the product in it; a variant the variant form posts for it comes back
// with the product, as do its names in each language, its features and its
// attributes, whenever it is read.
TEST_F(SandboxContract, aProductKeepsItsNamesVariantsFeaturesAndAttributes)
{
    const QString token = ownerToken();
    const auto text = [](const QJsonValue &v) {
        return QString::fromUtf8(v.isArray() ? QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact)
                                             : QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    };
    const QJsonObject names { { u"en"_s, u"Wax shirt 👕"_s }, { u"fr"_s, u"Chemise en pagne 👕"_s } };
    const QJsonArray features { QJsonObject { { u"id"_s, 3 }, { u"name"_s, u"Tissu"_s },
        { u"type"_s, u"product"_s },
        { u"value"_s, QJsonObject { { u"id"_s, 8 }, { u"name"_s, u"Coton"_s }, { u"feature_id"_s, 3 } } } } };
    const QJsonArray attributes { QJsonObject { { u"id"_s, 2 }, { u"name"_s, u"Taille"_s },
        { u"price"_s, 250.5 },
        { u"value"_s, QJsonObject { { u"id"_s, 5 }, { u"name"_s, u"XL"_s }, { u"attribute_id"_s, 2 } } } } };
    const Answer saved = post(u"/v3/products"_s,
        { { u"id"_s, 0 }, { u"title"_s, names[u"en"_s] }, { u"name"_s, text(names) },
            { u"price"_s, u"1999.5"_s }, { u"shop_id"_s, 1 }, { u"features"_s, text(features) },
            { u"attributes"_s, text(attributes) }, { u"variants"_s, u"[]"_s },
            { u"with_sell"_s, u"true"_s } },
        token);
    ASSERT_LT(saved.status, 300) << qPrintable(saved.body[u"message"_s].toString());
    EXPECT_EQ(saved.body[u"type"_s].toString(), u"product"_s) << "the answer is the offer";
    const qint64 id = saved.body[u"sellable"_s][u"id"_s].toInteger();
    ASSERT_GT(id, 0) << qPrintable(text(saved.body));
    EXPECT_EQ(saved.body[u"type_id"_s].toInteger(), id);

    const QJsonObject label { { u"en"_s, u"Blue, XL"_s }, { u"fr"_s, u"Bleu, XL"_s } };
    const Answer variant = post(u"/variants"_s,
        { { u"id"_s, 0 }, { u"name"_s, u"Blue, XL"_s }, { u"price"_s, 2250.75 }, { u"stock"_s, 7 },
            { u"cost_price"_s, u"1500.0"_s }, { u"product_id"_s, id }, { u"shop_id"_s, 1 },
            { u"label"_s, text(label) }, { u"attributes"_s, text(attributes) } },
        token);
    ASSERT_LT(variant.status, 300) << qPrintable(variant.body[u"message"_s].toString());
    EXPECT_EQ(variant.body[u"label"_s].toObject(), label);

    const Answer read = get(u"/v3/products/%1"_s.arg(id), {}, token);
    ASSERT_EQ(read.status, 200);
    const QJsonObject p = read.body;
    QStringList wrong;
    const auto check = [&](const char *what, const QJsonValue &held, const QJsonValue &want) {
        if (held != want)
            wrong << u"%1: %2, not %3"_s.arg(
                QLatin1String(what), held.toVariant().toString(), want.toVariant().toString());
    };
    check("name fr", p[u"name"_s][u"fr"_s], names[u"fr"_s]);
    check("variants", p[u"variants"_s].toArray().size(), 1);
    check("variant price", SandboxService::decimal(p[u"variants"_s][0][u"price"_s]), 2250.75);
    check("variant stock", p[u"variants"_s][0][u"stock"_s], 7);
    check("variant name fr", p[u"variants"_s][0][u"label"_s][u"fr"_s], label[u"fr"_s]);
    check("variant attribute", p[u"variants"_s][0][u"attributes"_s][0][u"value"_s][u"name"_s], u"XL"_s);
    check("has variants", p[u"has_variant"_s], 1);
    check("feature", p[u"features"_s][0][u"name"_s], u"Tissu"_s);
    check("feature value", p[u"features"_s][0][u"value"_s][u"name"_s], u"Coton"_s);
    check("attribute", p[u"attributes"_s][0][u"name"_s], u"Taille"_s);
    check("attribute price", SandboxService::decimal(p[u"attributes"_s][0][u"price"_s]), 250.5);
    check("attribute value", p[u"attributes"_s][0][u"value"_s][u"name"_s], u"XL"_s);
    EXPECT_TRUE(wrong.isEmpty()) << qPrintable(wrong.join(u'\n'));
}

// A shop's collection saved as its form sends it (a multipart form: its
// prices, names as JSON text, "with_sell" and a picture as "images[]") is
// answered as the shop's offer, the collection in it, and read back with
// each price, its names and the picture kept as a photo of the service's.
TEST_F(SandboxContract, aCollectionKeepsItsPricesNamesAndPicture)
{
    const QString token = ownerToken();
    QHttpMultiPart *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    const auto field = [&](const QString &name, const QString &value) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader, u"form-data; name=\"%1\""_s.arg(name));
        part.setBody(value.toUtf8());
        form->append(part);
    };
    const QJsonObject names { { u"en"_s, u"Breakfast box ☕"_s }, { u"fr"_s, u"Coffret petit-déjeuner ☕"_s } };
    field(u"id"_s, u"0"_s);
    field(u"title"_s, names[u"en"_s].toString());
    field(u"name"_s, QString::fromUtf8(QJsonDocument(names).toJson(QJsonDocument::Compact)));
    field(u"shop_id"_s, u"1"_s);
    field(u"price"_s, u"4999.5"_s);
    field(u"cost_price"_s, u"3250.25"_s);
    field(u"original_price"_s, u"5500.0"_s);
    field(u"can_buy"_s, u"true"_s);
    field(u"photos"_s, u"null"_s);
    field(u"with_sell"_s, u"true"_s);
    QHttpPart picture;
    picture.setHeader(QNetworkRequest::ContentDispositionHeader,
        QStringLiteral("form-data; name=\"images[]\"; filename=\"box.png\""));
    picture.setBody(QByteArrayLiteral("\x89PNG"));
    form->append(picture);
    QUrl url = sandbox->api();
    url.setPath(url.path() + u"/v1/collections"_s);
    QNetworkRequest request(url);
    request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    QNetworkReply *reply = network.post(request, form);
    form->setParent(reply);
    const Answer saved = answerOf(reply);
    ASSERT_LT(saved.status, 300) << qPrintable(saved.body[u"message"_s].toString());
    EXPECT_EQ(saved.body[u"type"_s].toString(), u"collection"_s) << "the answer is the offer";
    const qint64 id = saved.body[u"sellable"_s][u"id"_s].toInteger();
    ASSERT_GT(id, 0);

    const Answer read = get(u"/v1/collections/%1"_s.arg(id), {}, token);
    ASSERT_EQ(read.status, 200);
    const QJsonObject c = read.body;
    QStringList wrong;
    const auto check = [&](const char *what, const QJsonValue &held, const QJsonValue &want) {
        if (held != want)
            wrong << u"%1: %2, not %3"_s.arg(
                QLatin1String(what), held.toVariant().toString(), want.toVariant().toString());
    };
    check("name fr", c[u"name"_s][u"fr"_s], names[u"fr"_s]);
    check("price", SandboxService::decimal(c[u"price"_s]), 4999.5);
    check("cost price", SandboxService::decimal(c[u"cost_price"_s]), 3250.25);
    check("original price", SandboxService::decimal(c[u"original_price"_s]), 5500.0);
    check("can buy", c[u"can_buy"_s], true);
    check("photos", c[u"photos"_s].toArray().size(), 1);
    check("photo kept", c[u"photos"_s][0][u"id"_s].toInteger() > 0, true);
    EXPECT_TRUE(wrong.isEmpty()) << qPrintable(wrong.join(u'\n'));
}

// A supply received against a purchase comes back with that purchase, on
// its save and whenever it is read.
TEST_F(SandboxContract, aSupplyOfAPurchaseComesBackWithItsPurchase)
{
    const QString token = ownerToken();
    const QJsonArray lines { QJsonObject { { u"type"_s, u"product"_s }, { u"type_id"_s, 11 },
        { u"quantity"_s, 2 }, { u"total_amount"_s, u"1000.0"_s }, { u"warehouse_id"_s, 1 } } };
    const QJsonObject supply { { u"reference"_s, u"B1-contract-1"_s }, { u"shop_id"_s, 1 },
        { u"warehouse_id"_s, 1 }, { u"purchase_id"_s, 2 }, { u"supplier_id"_s, 2 },
        { u"products"_s, QString::fromUtf8(QJsonDocument(lines).toJson(QJsonDocument::Compact)) } };
    const Answer saved = post(u"/batches"_s, supply, token);
    ASSERT_EQ(saved.status, 201) << qPrintable(saved.body[u"message"_s].toString());
    EXPECT_EQ(saved.body[u"purchase"_s][u"id"_s].toInteger(), 2);
    EXPECT_EQ(saved.body[u"purchase"_s][u"reference"_s].toString(), u"PU00002"_s);
    EXPECT_FALSE(saved.body[u"purchase"_s][u"products"_s].toArray().isEmpty());
    const Answer read = get(u"/batches/B1-contract-1"_s, {}, token);
    ASSERT_EQ(read.status, 200);
    EXPECT_EQ(read.body[u"purchase"_s][u"reference"_s].toString(), u"PU00002"_s);
    // One without a purchase carries none.
    const Answer plain = get(u"/batches"_s, u"shop_id=1&per_page=1000"_s, token);
    for (const QJsonValue &row : plain.body[u"data"_s].toArray()) {
        EXPECT_EQ(row[u"purchase"_s].isObject(), row[u"purchase_id"_s].toInteger() > 0);
        // Each line received against the purchase's carries it, with the
        // unit price the supply's card shows.
        for (const QJsonValue &line : row[u"products"_s].toArray())
            if (line[u"purchase_item_id"_s].toInteger() > 0)
                EXPECT_GT(SandboxService::decimal(line[u"purchase_item"_s][u"unit_price"_s]), 0);
        // And each its supplier, whose name the supplies' table shows.
        EXPECT_EQ(row[u"supplier"_s][u"id"_s].toInteger(), row[u"supplier_id"_s].toInteger());
        EXPECT_FALSE(row[u"supplier"_s][u"name"_s].toString().isEmpty());
    }
}

// A customer, a supplier, a branch and a city come with their own figures,
// counted from the shop's records: what their cards and chips show.
TEST_F(SandboxContract, aCustomerASupplierABranchAndACityCarryTheFiguresOfTheirRecords)
{
    const QString token = ownerToken();
    const auto rows = [&](const char *path) {
        const Answer a = get(QString::fromLatin1(path), u"shop_id=1&per_page=1000"_s, token);
        EXPECT_EQ(a.status, 200) << path;
        return a.body[u"data"_s].toArray();
    };
    const auto orders = SandboxService::tally(rows("/orders"), u"customer_id"_s, u"order_total"_s);
    const auto purchases = SandboxService::tally(rows("/purchases"), u"supplier_id"_s, u"total_amount"_s);
    const auto atBranch = SandboxService::tally(rows("/orders"), u"warehouse_id"_s, u"order_total"_s);
    QHash<qint64, double> units;
    for (const QJsonValue &s : rows("/shop/stocks"))
        units[s[u"warehouse_id"_s].toInteger()] += SandboxService::decimal(s[u"level"_s]);

    const struct
    {
        const char *path, *count, *sum;
        QHash<qint64, std::pair<qint64, double>> expected;
    } kinds[] = { { "/customers", "orders_count", "orders_sum", orders },
        { "/suppliers", "purchases_count", "purchases_sum", purchases },
        { "/warehouses", nullptr, "orders_sum", atBranch } };
    for (const auto &k : kinds) {
        SCOPED_TRACE(k.path);
        double shown = 0;
        for (const QJsonValue &r : rows(k.path)) {
            const auto [n, sum] = k.expected.value(r[u"id"_s].toInteger());
            if (k.count) {
                EXPECT_EQ(r[QString::fromLatin1(k.count)].toInteger(), n);
            }
            EXPECT_DOUBLE_EQ(SandboxService::decimal(r[QString::fromLatin1(k.sum)]), sum);
            shown += sum;
        }
        EXPECT_GT(shown, 0) << "the demo shop's partners and branches have records";
    }
    const QJsonArray branches = rows("/warehouses");
    ASSERT_FALSE(branches.isEmpty());
    for (const QJsonValue &b : branches)
        EXPECT_DOUBLE_EQ(SandboxService::decimal(b[u"stocks_sum"_s]), units.value(b[u"id"_s].toInteger()));
    // One customer read alone says the same.
    const QJsonArray customers = rows("/customers");
    ASSERT_FALSE(customers.isEmpty());
    const qint64 first = customers.first()[u"id"_s].toInteger();
    const Answer one = get(u"/customers/"_s + QString::number(first), u"shop_id=1"_s, token);
    ASSERT_EQ(one.status, 200);
    EXPECT_DOUBLE_EQ(SandboxService::decimal(one.body[u"orders_sum"_s]), orders.value(first).second);

    // A city counts the shop's deliveries made to it, as the deliveries'
    // chips ask.
    QHash<qint64, qint64> deliveries;
    for (const QJsonValue &d : rows("/deliveries"))
        ++deliveries[d[u"city_id"_s].toInteger()];
    const Answer cities = get(u"/cities"_s, u"shop=1&with_deliveries_count=1&per_page=500"_s, token);
    ASSERT_EQ(cities.status, 200);
    qint64 counted = 0;
    for (const QJsonValue &c : cities.body[u"data"_s].toArray()) {
        EXPECT_EQ(c[u"deliveries_count"_s].toInteger(), deliveries.value(c[u"id"_s].toInteger()));
        counted += c[u"deliveries_count"_s].toInteger();
    }
    EXPECT_GT(counted, 0);

    // A listing's product holds what its branches hold, as its tile says.
    QHash<qint64, double> held;
    for (const QJsonValue &s : rows("/shop/stocks"))
        if (s[u"stockable_type"_s].toString() == u"product"_s)
            held[s[u"stockable_id"_s].toInteger()] += SandboxService::decimal(s[u"level"_s]);
    double listed = 0;
    for (const QJsonValue &sell : rows("/sells"))
        if (sell[u"type"_s].toString() == u"product"_s) {
            const double stock = sell[u"sellable"_s][u"stock"_s].toDouble();
            EXPECT_EQ(stock, held.value(sell[u"type_id"_s].toInteger())) << sell[u"id"_s].toInteger();
            listed += stock;
        }
    EXPECT_GT(listed, 0);

    // The shop counts the lines its standing orders sold, as its own page
    // shows them, read alone or among its owner's shops.
    qint64 lines = 0;
    for (const QJsonValue &o : rows("/orders"))
        if (o[u"status"_s].toInteger() != -1)
            lines += o[u"products"_s].toArray().size();
    EXPECT_GT(lines, 0);
    EXPECT_EQ(get(u"/v1/shops/1"_s, {}, token).body[u"order_products_count"_s].toInteger(), lines);
    for (const QJsonValue &shop : get(u"/v1/my/shops"_s, {}, token).body[u"data"_s].toArray())
        if (shop[u"id"_s].toInteger() == 1)
            EXPECT_EQ(shop[u"order_products_count"_s].toInteger(), lines);
    // The shop saved comes back with the same counts: the program takes the
    // reply as the shop, and its page read "0 Orders, 0 Stocks" after a save.
    QJsonObject shop = get(u"/v1/shops/1"_s, {}, token).body;
    const Answer saved = post(u"/v1/shops"_s, shop, token);
    ASSERT_EQ(saved.status, 200);
    EXPECT_EQ(saved.body[u"order_products_count"_s].toInteger(), lines);
    double levels = 0;
    for (const QJsonValue &s : rows("/shop/stocks"))
        levels += SandboxService::decimal(s[u"level"_s]);
    EXPECT_GT(levels, 0);
    EXPECT_DOUBLE_EQ(SandboxService::decimal(saved.body[u"stocks_sum"_s]), levels);
}

// The income statement gives its lines for the period and the categories
// asked (this year by default), and a net profit that is theirs.
TEST_F(SandboxContract, theIncomeStatementGivesItsLinesForThePeriodAndCategoriesAsked)
{
    const QString token = ownerToken();
    const auto statement = [&](const QString &query) {
        const Answer a = get(u"/v1/income_statement/1"_s, query, token);
        EXPECT_EQ(a.status, 200);
        return a.body;
    };
    const auto lineOf = [](const QJsonObject &s, const QString &title) {
        for (const QJsonValue &l : s[u"records"_s].toArray())
            if (l[u"title"_s].toString() == title)
                return SandboxService::decimal(l[u"value"_s]);
        ADD_FAILURE() << "no line " << title.toStdString();
        return 0.0;
    };
    const QJsonObject year = statement({});
    const Answer figures = get(u"/v1/shops/1"_s, u"statistics=true&year=1"_s, token);
    EXPECT_DOUBLE_EQ(lineOf(year, u"Sales"_s), SandboxService::decimal(figures.body[u"year_sales"_s]));
    EXPECT_DOUBLE_EQ(lineOf(year, u"Expenses"_s), -SandboxService::decimal(figures.body[u"year_expenses"_s]));
    EXPECT_DOUBLE_EQ(SandboxService::decimal(year[u"net_profit"_s]),
        lineOf(year, u"Gross Profit"_s) + lineOf(year, u"Expenses"_s));
    EXPECT_EQ(year[u"currency_code"_s].toString(), u"XAF"_s);
    EXPECT_EQ(
        year[u"period_start"_s].toString(), QDate(QDate::currentDate().year(), 1, 1).toString(Qt::ISODate));
    // The categories asked alone: the demo's transport (3).
    const QJsonObject transport = statement(u"categories=%5B3%5D"_s);
    EXPECT_DOUBLE_EQ(lineOf(transport, u"Expenses"_s), lineOf(transport, u"Transport"_s));
    EXPECT_LT(lineOf(transport, u"Expenses"_s), 0);
    EXPECT_GT(lineOf(transport, u"Expenses"_s), lineOf(year, u"Expenses"_s));
    // Today alone: today's sales, and the period's bounds as asked.
    const QString midnight = QDate::currentDate().startOfDay().toString(Qt::ISODate);
    const QJsonObject today = statement(u"date_start="_s + midnight);
    const Answer todays = get(u"/v1/shops/1"_s, u"statistics=true&today=1"_s, token);
    EXPECT_DOUBLE_EQ(lineOf(today, u"Sales"_s), SandboxService::decimal(todays.body[u"today_sales"_s]));
    EXPECT_EQ(today[u"period_start"_s].toString(), QDate::currentDate().toString(Qt::ISODate));
}

TEST_F(SandboxContract, anOrderWhoseFiguresDisagreeIsRefusedWithAMessageAndNotKept)
{
    const QString token = ownerToken();
    ASSERT_FALSE(token.isEmpty());
    const struct
    {
        const char *name;
        double line, total, due;
        int status;
    } cases[] = {
        { "agrees", 3000, 3000, 3000, 201 },
        { "line is not quantity times price", 2950, 2950, 2950, 422 },
        { "total is not the lines' sum", 3000, 2950, 2950, 422 },
        { "amount due is off by 50", 3000, 3000, 3050, 422 },
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString reference = u"CONTRACT-%1"_s.arg(++n);
        const Answer a = post(u"/orders"_s, order(reference, c.line, c.total, c.due), token);
        EXPECT_EQ(a.status, c.status);
        if (c.status != 201) {
            EXPECT_FALSE(a.body[u"message"_s].toString().isEmpty());
        }
        EXPECT_EQ(sandbox->record(u"orders"_s, u"reference"_s, reference).has_value(), c.status == 201);
    }
    // No session, no order; another shop's staff neither.
    EXPECT_EQ(post(u"/orders"_s, order(u"CONTRACT-X"_s, 3000, 3000, 3000)).status, 401);
}

// And it keeps each such request for the walk to read: a path it does not
// know, under "/api" or beside it, unlisted; a row it cannot stand in for,
// listed with its reason; a request it answers, not at all.
TEST_F(SandboxContract, anEndpointItDoesNotAnswerSaysSoWithItsPathAndIsKept)
{
    const QString token = ownerToken();
    const qsizetype before = sandbox->unanswered().size();
    const Answer a = post(u"/no/such/endpoint"_s, {}, token);
    EXPECT_EQ(a.status, 501);
    EXPECT_TRUE(a.body[u"message"_s].toString().contains(u"/no/such/endpoint"_s));
    EXPECT_EQ(post(u"/print_code"_s, {}, token).status, 501);
    EXPECT_EQ(get(u"/v1/shops/1"_s, {}, token).status, 200);
    QUrl beside = sandbox->api();
    beside.setPath(u"/nowhere/at/all"_s);
    QNetworkReply *reply = network.get(QNetworkRequest(beside));
    EXPECT_EQ(answerOf(reply).status, 404);

    const QJsonArray all = sandbox->unanswered();
    ASSERT_EQ(all.size(), before + 3);
    const struct
    {
        const char *method, *path;
        int status;
        bool listed;
    } kept[] = { { "POST", "/no/such/endpoint", 501, false }, { "POST", "/print_code", 501, true },
        { "GET", "/nowhere/at/all", 404, false } };
    for (qsizetype i = 0; i < 3; ++i) {
        const QJsonObject u = all[before + i].toObject();
        SCOPED_TRACE(kept[i].path);
        EXPECT_EQ(u[u"method"_s].toString(), QLatin1String(kept[i].method));
        EXPECT_EQ(u[u"path"_s].toString(), QLatin1String(kept[i].path));
        EXPECT_EQ(u[u"status"_s].toInt(), kept[i].status);
        EXPECT_EQ(u[u"listed"_s].toBool(), kept[i].listed);
        EXPECT_FALSE(u[u"message"_s].toString().isEmpty());
    }
}

TEST_F(SandboxContract, aCutBeforeAnswersNothingAndStoresNothing)
{
    const QString token = ownerToken();
    // Two requests: the client sends a request again, once, when a kept-alive
    // connection closes before any answer.
    ASSERT_TRUE(sandbox->fault(u"/orders"_s, u"cut-before"_s, 0, 2));
    EXPECT_EQ(post(u"/orders"_s, order(u"CUT-1"_s, 3000, 3000, 3000), token).status, 0);
    EXPECT_FALSE(sandbox->record(u"orders"_s, u"reference"_s, u"CUT-1"_s).has_value());
    // The fault is spent: the same order goes through the next time.
    EXPECT_EQ(post(u"/orders"_s, order(u"CUT-1"_s, 3000, 3000, 3000), token).status, 201);
    // A cut after storing: stored once, and sent again it stays once.
    ASSERT_TRUE(sandbox->fault(u"/orders"_s, u"cut-after"_s, 0, 2));
    EXPECT_EQ(post(u"/orders"_s, order(u"CUT-2"_s, 3000, 3000, 3000), token).status, 0);
    EXPECT_TRUE(sandbox->record(u"orders"_s, u"reference"_s, u"CUT-2"_s).has_value());
    EXPECT_EQ(post(u"/orders"_s, order(u"CUT-2"_s, 3000, 3000, 3000), token).status, 200);
    qsizetype copies = 0;
    for (const QJsonValue &o : sandbox->records(u"orders"_s))
        copies += o[u"reference"_s].toString() == u"CUT-2"_s;
    EXPECT_EQ(copies, 1);
}

// "Mine" is asked as "me" = "true" by the wishes and the lists, as "1"
// elsewhere: either way the buyer gets its own wishes and lists alone.
TEST_F(SandboxContract, thePersonsOwnWishesAndListsAreAskedByEitherFlag)
{
    const QString buyer = buyerToken();
    ASSERT_FALSE(buyer.isEmpty());
    const qint64 buyerId
        = sandbox->record(u"users"_s, u"username"_s, u"buyer"_s).value()[u"id"_s].toInteger();
    for (const QString &path : { u"/v1/wishes"_s, u"/collections"_s })
        for (const QString &flag : { u"true"_s, u"1"_s }) {
            SCOPED_TRACE(qPrintable(path + u"?me="_s + flag));
            const Answer a = get(path, u"me="_s + flag, buyer);
            ASSERT_EQ(a.status, 200);
            const QJsonArray rows = a.body[u"data"_s].toArray();
            EXPECT_FALSE(rows.isEmpty());
            for (const QJsonValue &r : rows)
                EXPECT_EQ(r[u"user_id"_s].toInteger(), buyerId)
                    << qPrintable(r[u"id"_s].toVariant().toString());
        }
}

// A wish made at a product's heart comes back with the product wished, as
// the list gives it: the program shows the reply as the wish, and a new
// wish's card was blank.
TEST_F(SandboxContract, aWishSavedComesBackWithWhatIsWished)
{
    const QString buyer = buyerToken();
    ASSERT_FALSE(buyer.isEmpty());
    const QString title = sandbox->record(u"products"_s, u"id"_s, 40).value()[u"title"_s].toString();
    ASSERT_FALSE(title.isEmpty());
    const Answer saved = post(u"/wishes"_s,
        { { u"type"_s, u"product"_s }, { u"object"_s, 40 }, { u"status"_s, true },
            { u"description"_s, u""_s } },
        buyer);
    ASSERT_TRUE(saved.status == 200 || saved.status == 201) << saved.status;
    EXPECT_EQ(saved.body[u"wishable"_s][u"title"_s].toString(), title);
    const Answer listed = get(u"/v1/wishes/"_s + QString::number(saved.body[u"id"_s].toInteger()), {}, buyer);
    ASSERT_EQ(listed.status, 200);
    EXPECT_EQ(saved.body[u"wishable"_s], listed.body[u"wishable"_s]);
}

// The buyer's paid group and its orders come with their city, which the
// group's page names (the seeded one read "Please select a city/town").
TEST_F(SandboxContract, aGroupAndItsOrdersComeWithTheirCity)
{
    const QString buyer = buyerToken();
    const Answer groups = get(u"/groups"_s, {}, buyer);
    ASSERT_EQ(groups.status, 200);
    const QJsonArray rows = groups.body[u"data"_s].toArray();
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.first()[u"city"_s][u"name"_s].toString(), u"Douala"_s);
    const Answer group = get(u"/groups/"_s + QString::number(rows.first()[u"id"_s].toInteger()), {}, buyer);
    ASSERT_EQ(group.status, 200);
    EXPECT_EQ(group.body[u"city"_s][u"name"_s].toString(), u"Douala"_s);
    const QJsonArray orders = group.body[u"orders"_s].toArray();
    ASSERT_FALSE(orders.isEmpty());
    for (const QJsonValue &o : orders)
        EXPECT_EQ(o[u"city"_s][u"name"_s].toString(), u"Douala"_s);
}

// A collection's products are a list's page of products in the collection's
// order, read as the program reads a page; a collection not held, or none
// named, is refused with a message.
TEST_F(SandboxContract, aCollectionsProductsArePagedInItsOrder)
{
    const QString buyer = buyerToken();
    ASSERT_FALSE(buyer.isEmpty());
    QList<qint64> expected;
    for (const QJsonValue &id :
        sandbox->record(u"collections"_s, u"id"_s, 1).value()[u"product_ids"_s].toArray())
        expected.append(id.toInteger());
    ASSERT_EQ(expected.size(), 5);
    const QString named = u"collection=1&ids="_s + QString::fromUtf8(QUrl::toPercentEncoding(u"[1]"_s));
    QList<qint64> seen;
    for (qint64 p = 1; p <= 3; ++p) {
        SCOPED_TRACE(p);
        const Answer a = get(u"/v3/collections_products"_s, named + u"&per_page=2&page=%1"_s.arg(p), buyer);
        ASSERT_EQ(a.status, 200);
        const Page<Product> page
            = ReplyReader<Page<Product>>::read(JsonDoc::parse(QJsonDocument(a.body).toJson()).root());
        ASSERT_TRUE(page.meta.has_value());
        EXPECT_EQ(page.meta->currentPage, p);
        EXPECT_EQ(page.meta->lastPage, 3);
        EXPECT_EQ(page.meta->total, 5);
        for (const Product &row : page.data) {
            EXPECT_FALSE(row.title.isEmpty());
            EXPECT_GT(row.price, 0);
            seen.append(row.id);
        }
    }
    EXPECT_EQ(seen, expected);

    const struct
    {
        const char *query;
        int status;
    } refused[] = { { "collection=99", 404 }, { "ids=%5B1%2C99%5D", 404 }, { "", 422 }, { "ids=one", 422 } };
    for (const auto &r : refused) {
        SCOPED_TRACE(r.query);
        const Answer a = get(u"/v3/collections_products"_s, QString::fromLatin1(r.query), buyer);
        EXPECT_EQ(a.status, r.status);
        EXPECT_FALSE(a.body[u"message"_s].toString().isEmpty());
    }
}

// A new customer or supplier whose first answer was lost comes again under
// its client key: the sandbox keeps the one it has, as it does an order.
TEST_F(SandboxContract, aPartnerSentAgainUnderItsClientKeyIsKeptOnce)
{
    const QString token = ownerToken();
    for (const QString &kind : { u"customers"_s, u"suppliers"_s }) {
        SCOPED_TRACE(qPrintable(kind));
        const QString uid = u"local-%1-1"_s.arg(kind);
        const QJsonObject body { { u"name"_s, u"Ama"_s }, { u"shop_id"_s, 1 }, { u"uid"_s, uid } };
        const Answer first = post(u"/"_s + kind, body, token);
        ASSERT_EQ(first.status, 201);
        const Answer again = post(u"/"_s + kind, body, token);
        EXPECT_EQ(again.status, 200);
        EXPECT_EQ(again.body[u"id"_s].toInteger(), first.body[u"id"_s].toInteger());
        qsizetype copies = 0;
        for (const QJsonValue &r : sandbox->records(kind))
            copies += r[u"uid"_s].toString() == uid;
        EXPECT_EQ(copies, 1);
    }
}

// A follow says the state wanted (true to follow, false to stop): sent
// again, as a connection that closed unanswered sends it, it stays what it
// asked.
TEST_F(SandboxContract, aFollowSentAgainStaysTheStateItAsks)
{
    const QString token = buyerToken();
    const qint64 product = sandbox->records(u"products"_s).last()[u"id"_s].toInteger();
    const auto held = [&] {
        qsizetype n = 0;
        for (const QJsonValue &f : sandbox->records(u"follows"_s))
            n += f[u"type"_s].toString() == u"product" && f[u"type_id"_s].toInteger() == product;
        return n;
    };
    ASSERT_EQ(held(), 0);
    for (const auto &[status, after] :
        { std::pair { true, 1 }, std::pair { true, 1 }, std::pair { false, 0 }, std::pair { false, 0 } }) {
        const Answer answer = post(u"/follows"_s,
            { { u"type"_s, u"product"_s }, { u"type_id"_s, product }, { u"status"_s, status } }, token);
        EXPECT_LT(answer.status, 300) << status;
        EXPECT_EQ(answer.body[u"status"_s].toInteger(), after) << status;
        EXPECT_EQ(held(), after) << status;
    }
}

// A wish or a follow is a JSON body whose state is a JSON flag and whose
// ids are numbers: a text standing for either ("true", "1", "5") is
// refused with the key it names, and nothing is kept.
TEST_F(SandboxContract, aWishOrFollowTakesItsStateAsAFlagAndItsIdsAsNumbers)
{
    const QString token = buyerToken();
    const qint64 product = sandbox->records(u"products"_s).last()[u"id"_s].toInteger();
    const QJsonObject wish { { u"type"_s, u"product"_s }, { u"object"_s, product }, { u"status"_s, true },
        { u"description"_s, u""_s }, { u"collection"_s, QJsonValue() }, { u"ownable_type"_s, QJsonValue() },
        { u"ownable_id"_s, QJsonValue() }, { u"variant_id"_s, 0 } };
    const QJsonObject follow { { u"type"_s, u"product"_s }, { u"type_id"_s, product },
        { u"status"_s, true } };
    const struct
    {
        const char *path;
        QJsonObject base;
        const char *key;
        QJsonValue sent;
    } refused[] = {
        { "/wishes", wish, "status", u"true"_s },
        { "/wishes", wish, "status", 1 },
        { "/wishes", wish, "status", QJsonValue() },
        { "/wishes", wish, "object", QString::number(product) },
        { "/wishes", wish, "collection", u"3"_s },
        { "/follows", follow, "status", u"1"_s },
        { "/follows", follow, "status", 0 },
        { "/follows", follow, "type_id", QString::number(product) },
    };
    const qsizetype wishes = sandbox->records(u"wishes"_s).size();
    const qsizetype follows = sandbox->records(u"follows"_s).size();
    for (const auto &r : refused) {
        QJsonObject body = r.base;
        body.insert(QLatin1String(r.key), r.sent);
        SCOPED_TRACE(QJsonDocument(body).toJson(QJsonDocument::Compact).toStdString());
        const Answer a = post(QLatin1String(r.path), body, token);
        EXPECT_EQ(a.status, 422);
        EXPECT_TRUE(a.body[u"message"_s].toString().contains(QLatin1String(r.key)))
            << qPrintable(a.body[u"message"_s].toString());
    }
    EXPECT_EQ(sandbox->records(u"wishes"_s).size(), wishes);
    EXPECT_EQ(sandbox->records(u"follows"_s).size(), follows);
    // The same bodies as sent are taken, and a false takes each back.
    for (const auto &[path, base] : { std::pair { u"/wishes"_s, wish }, std::pair { u"/follows"_s, follow } })
        for (const bool status : { true, false }) {
            QJsonObject body = base;
            body.insert(u"status"_s, status);
            const Answer a = post(path, body, token);
            EXPECT_LT(a.status, 300) << qPrintable(path) << status;
            EXPECT_EQ(a.body[u"status"_s].toInteger(), status ? 1 : 0) << qPrintable(path);
        }
}

} // namespace

// A wide table's sortable header asks for a key the service sorts its rows
// by: the rows come in the order of the field the column shows, both ways.
TEST_F(SandboxContract, theWideTablesHeadersSortTheRowsTheyShow)
{
    const QString token = ownerToken();
    const struct
    {
        const char *path;
        QList<PagedTableModel::Column> columns;
        const char *header, *field, *inside;
    } cases[] = {
        { "/expenses", ExpenseTableModel::columns(), "Date", "created_at", nullptr },
        { "/expenses", ExpenseTableModel::columns(), "Amount", "amount", nullptr },
        { "/purchases", PurchaseTableModel::columns(), "Supplier", "supplier", "name" },
        { "/batches", BatchTableModel::columns(), "Supplier", "supplier_id", nullptr },
        // The demo's supplies arrived on days of their own.
        { "/batches", BatchTableModel::columns(), "Arrival Date", "arrival_date", nullptr },
        { "/deliveries", DeliveryTableModel::columns(), "Delivery Total", "total_amount", nullptr },
        { "/orders", OrderTableModel::columns(), "Order Total", "order_total", nullptr },
        { "/promotions", PromotionTableModel::columns(), "Start Date", "start_date", nullptr },
    };
    // Texts of numbers as numbers, other texts as they read.
    const auto before = [](const QJsonValue &x, const QJsonValue &y) {
        bool xNumber = false, yNumber = false;
        const double dx = x.isString() ? x.toString().toDouble(&xNumber) : (xNumber = true, x.toDouble());
        const double dy = y.isString() ? y.toString().toDouble(&yNumber) : (yNumber = true, y.toDouble());
        return xNumber && yNumber ? dx < dy : x.toString() < y.toString();
    };
    // The expense table's headers send the service's own fields.
    QStringList expenseKeys;
    for (const PagedTableModel::Column &k : ExpenseTableModel::columns())
        if (k.sortable)
            expenseKeys << k.key;
    EXPECT_EQ(expenseKeys,
        (QStringList { u"reference_number"_s, u"amount"_s, u"status"_s, u"created_at"_s, u"creator_id"_s,
            u"validator_id"_s, u"rejector_id"_s, u"description"_s }));
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.header);
        const auto column = std::find_if(c.columns.cbegin(), c.columns.cend(),
            [&](const PagedTableModel::Column &k) { return k.title == QString::fromLatin1(c.header); });
        ASSERT_NE(column, c.columns.cend());
        ASSERT_TRUE(column->sortable);
        for (const char *direction : { "ASC", "DESC" }) {
            SCOPED_TRACE(direction);
            const Answer page = get(QString::fromLatin1(c.path),
                u"shop_id=1&per_page=1000&order_by=%1&direction=%2"_s.arg(
                    column->key, QLatin1String(direction)),
                token);
            ASSERT_EQ(page.status, 200);
            QList<QJsonValue> shown;
            for (const QJsonValue &row : page.body[u"data"_s].toArray()) {
                const QJsonValue v = row[QString::fromLatin1(c.field)];
                shown.append(c.inside ? v[QString::fromLatin1(c.inside)] : v);
            }
            ASSERT_GE(shown.size(), 2);
            QList<QJsonValue> sorted = shown;
            std::stable_sort(sorted.begin(), sorted.end(), before);
            if (QLatin1String(direction) == QLatin1String("DESC"))
                std::reverse(sorted.begin(), sorted.end());
            EXPECT_TRUE(before(sorted.first(), sorted.last()) || before(sorted.last(), sorted.first()))
                << "the rows differ in what the column shows";
            for (qsizetype i = 1; i < shown.size(); ++i) {
                const bool inOrder = QLatin1String(direction) == QLatin1String("ASC")
                    ? !before(shown[i], shown[i - 1])
                    : !before(shown[i - 1], shown[i]);
                EXPECT_TRUE(inOrder) << "row " << i << ": "
                                     << shown[i - 1].toVariant().toString().toStdString() << " then "
                                     << shown[i].toVariant().toString().toStdString();
            }
        }
    }
}
