/*
 * Builds stock JSON and sets up a stock controller over a database file in the test's own
 * directory. The text helpers produce single rows and whole pages, and stockOf parses the same row
 * text, so a test can compare a served payload with the model it should become. Their defaults
 * agree with the fixture: the rows name shop 7 and branch 3, both of which SetUp registers. Tests
 * then observe results through the last message, the requests the server recorded and the stored
 * rows.
 */
#pragma once

#include "controllers/DataController.h"
#include "controllers/data/HubServers.h"
#include "controllers/shop/ShopController.h"
#include "core/json/JsonDoc.h"
#include "core/messages/MessageService.h"
#include "database/objectbox/ObjectBox.h"
#include "features/stocks/controllers/StockController.h"
#include "models/shop/Shop.h"
#include "platform/ProgramServices.h"
#include "providers/StockProvider.h"
#include "services/ApiTestSupport.h"
#include "support/ControllerUses.h"
#include "support/Waits.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

// A stock of shop 7 in branch `branch`, level `level`, with assets.
inline QByteArray stockJson(qint64 id, qint64 level, qint64 branch = 3, const QString &assets = u"[]"_s,
    const QString &updated = u"2024-05-01T10:00:00"_s)
{
    // Each single arg fills every copy of the lowest marker left, so the calls must stay in this
    // order: id, level, branch. With id 4 and level 9 the row has code C4, level 9 and warehouse
    // B3. The last two go in together, so a percent marker inside assets is not substituted again.
    return uR"({"id":%1,"shop_id":7,"warehouse_id":%3,"warehouse_code":"B%3","code":"C%1","sku":"SKU-%1",
        "level":%2,"alert_level":5,"stockable_type":"product","stockable_id":%1,
        "stockable":{"id":%1,"title":"Item %1","price":100},"trackables":%4,"updated_at":"%5"})"_s.arg(id)
        .arg(level)
        .arg(branch)
        .arg(assets, updated)
        .toUtf8();
}

inline Stock stockOf(qint64 id, qint64 level, qint64 branch = 3, const QString &assets = u"[]"_s)
{
    return readJson<Stock>(stockJson(id, level, branch, assets));
}

// The meta is not worked out from rows: the default claims 2 of 9 whatever is passed, so a test
// about page ends must give its own.
inline QByteArray pageOf(const QByteArrayList &rows,
    const QByteArray &meta = R"({"to":2,"current_page":1,"per_page":50,"total":9})")
{
    return "{\"data\":[" + rows.join(',') + "],\"meta\":" + meta + "}";
}

// The stock controller over a hub and a store of its own, its messages
// kept here.
class StockTest : public ApiTest
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        objects = QCoro::waitFor(objectbox::ObjectBox::create(dir().filePath(u"quorvel.db"_s)));
        data = std::make_unique<DataController>(DataController::Dependencies {
            .objects = objects, .shops = &shops, .servers = programHubServers() });
        Shop shop;
        shop.id = 7;
        shops.setCurrentShop(shop);
        stocks = std::make_unique<StockController>(StockController::Dependencies { .data = data.get(),
            .shops = &shops,
            .serviceBase = QUrl(u"https://shop.example/api"_s),
            .messages = &messages,
            .stocks = &StockProvider::instance() });
        // Codes B3 and B5 match the warehouse_code that stockJson writes for these branches.
        for (const qint64 id : { 3, 5 }) {
            Warehouse branch;
            branch.id = id;
            branch.shopId = 7;
            branch.code = u"B%1"_s.arg(id);
            branch.name = u"Branch %1"_s.arg(id);
            data->addWarehouse(branch);
        }
        services->put(data.get());
        services->put(stocks.get());
        services->put(&StockProvider::instance());
    }
    void TearDown() override
    {
        // The controller holds a raw pointer to data, so it goes first.
        stocks.reset();
        data.reset();
        ApiTest::TearDown();
    }
    QString lastMessage() const
    {
        const int n = messages.rowCount();
        return n ? messages.data(messages.index(n - 1), MessageService::MessageRole).toString() : QString();
    }
    qsizetype requestsTo(const QString &path) const
    {
        qsizetype n = 0;
        // The comparison adds 1 or 0, and only an exact path counts.
        for (const FakeRequest &r : server.requests())
            n += r.path == path;
        return n;
    }
    std::optional<objectbox::Stock> stored(qint64 id) const { return objects->getStock(QString::number(id)); }

    std::shared_ptr<objectbox::ObjectBox> objects;
    ShopController shops { shopUses() };
    MessageService messages;
    std::unique_ptr<DataController> data;
    std::unique_ptr<StockController> stocks;
    // What the stock views find, as a page's engine would hand them.
    std::shared_ptr<ProgramServices> services = std::make_shared<ProgramServices>();
};
