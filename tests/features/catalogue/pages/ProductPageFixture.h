#pragma once

#include "services/ApiTestSupport.h"

#include "app/ProgramServiceList.h"
#include "core/messages/MessageService.h"
#include "features/catalogue/controllers/ProductController.h"
#include "features/catalogue/providers/ProductProvider.h"
#include "models/CatalogueTestSupport.h"
#include "models/shop/Shop.h"
#include "platform/ProgramServices.h"
#include "platform/review/ReviewPrompt.h"
#include "providers/ViewProvider.h"
#include "support/QmlHarness.h"
#include "support/ViewServices.h"
#include "support/Waits.h"
#include "utils/RouteTable.h"

#include <QNetworkReply>
#include <QQmlEngine>
#include <QQuickItem>

#include <algorithm>

// A saved product of user `userId` priced 1250 XAF, with the shop 9 record
// when `withShop`.
inline Product kenteCloth(qint64 id, qint64 userId, bool withShop)
{
    Product p;
    p.id = id;
    p.title = QStringLiteral("Kente cloth");
    p.price = 1250;
    p.currencyCode = QStringLiteral("XAF");
    p.userId = userId;
    p.status = 1;
    p.photos = QList<Photo>();
    if (withShop) {
        Shop shop;
        shop.id = 9;
        shop.title = QStringLiteral("Kumasi weavers");
        p.shopId = 9;
        p.shop = shop;
    }
    return p;
}

// The product pages over a fake server: the product controller the views
// reach, their message bars, the signed-in user and the QML harness. A view
// of a product counts without a reply to wait for.
class ProductPageFixture : public ApiTest
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        ProgramServices::handTo(harness.engine(), programServices());
        ProductController::setInstance(&products);
        server.on("POST", QStringLiteral("/api/views"), FakeReply::json("{}"));
    }
    void TearDown() override
    {
        ProductController::setInstance(nullptr);
        ApiTest::TearDown();
    }
    // Opens `location` as the route table does.
    void openRoute(const QString &location, QSize size)
    {
        const RouteMatch route = RouteTable::match(location);
        ASSERT_TRUE(route.found());
        ASSERT_TRUE(harness.load(QUrl(route.pageUrl()), { { QStringLiteral("params"), route.params } }, size))
            << harness.errors().toStdString();
        waitForDetailList();
    }
    // The details page makes its list once its first frame is shown.
    void waitForDetailList()
    {
        WAIT_FOR(!harness.find(QStringLiteral("detailListLoader"))
            || harness.find(QStringLiteral("productDetailList")));
    }
    QString text(const QString &name) const
    {
        QQuickItem *i = harness.item(name);
        return i ? i->property("text").toString() : QString();
    }
    bool shown(const QString &name) const
    {
        QQuickItem *i = harness.item(name);
        return i && i->isVisible();
    }
    FakeContext context;
    MessageService messages;
    // What the store's review prompt was asked.
    RecordingReviewPrompt reviews;
    ProductController products { ProductController::Dependencies { .messages = &messages,
        .products = &ProductProvider::instance(),
        .views = &ViewProvider::instance(),
        .reviewPrompt = &reviews } };
    QmlHarness harness;
};
