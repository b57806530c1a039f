// The shop pages' own objects as QML makes them, over the services of the
// engine that made them: none, or a set of the test's own.
#include "services/ApiTestSupport.h"
#include "support/QmlHarness.h"
#include "support/TestUses.h"

#include "controllers/AuthController.h"
#include "controllers/shop/ShopController.h"
#include "core/messages/MessageService.h"
#include "features/shop/pages/ShopBoard.h"
#include "models/shop/Shop.h"
#include "platform/ProgramServices.h"
#include "support/ControllerUses.h"
#include "support/Waits.h"

#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

class ShopServicesTest : public ApiTest
{
protected:
    // One object of the shop module, made by `engine` from `body`.
    static std::unique_ptr<QObject> make(QQmlEngine *engine, const QString &body)
    {
        QQmlComponent component(engine);
        component.setData((u"import Quorvel.Shops\n"_s + body).toUtf8(), QUrl(u"qrc:/test/Made.qml"_s));
        std::unique_ptr<QObject> made(component.create());
        EXPECT_TRUE(made) << qPrintable(component.errorString());
        return made;
    }

    MessageService messages;
};

// Made where no set was handed over, each object reads as empty, and what it
// starts ends as a refusal would: nothing is asked of the server behind the
// program's providers, which a hidden way around the set would reach.
TEST_F(ShopServicesTest, WithoutServicesTheObjectsAskNothingAndEndAsRefused)
{
    struct Case
    {
        QString body;
        QStringList calls;
    };
    const Case cases[] = {
        { u"ShopBoard {}"_s, { u"refreshMyShops"_s, u"newOrder"_s } },
        { u"ShopSettings {}"_s, { u"removeReceiptFooter"_s, u"editInContentGenerator"_s } },
        { u"ShopWizard {}"_s, { u"open"_s, u"generateInfo"_s, u"finish"_s } },
        { u"ShopPageLoad { shopId: 5 }"_s, { u"reload"_s, u"refresh"_s } },
        { u"ShopSells { shopId: 5 }"_s, {} },
        { u"SetupList { kind: \"attributes\" }"_s, { u"open"_s, u"saveShop"_s } },
        { u"SetupEntryForm {}"_s, { u"send"_s } },
    };
    QmlHarness h;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.body.toStdString());
        std::unique_ptr<QObject> made = make(h.engine(), c.body);
        ASSERT_TRUE(made);
        const QMetaObject *meta = made->metaObject();
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
            meta->property(i).read(made.get());
        for (const QString &call : c.calls) {
            const QByteArray name = call.toLatin1();
            if (call == u"finish")
                QMetaObject::invokeMethod(made.get(), name.constData(), Q_ARG(int, 390));
            else
                QMetaObject::invokeMethod(made.get(), name.constData());
        }
    }
    std::unique_ptr<QObject> sells = make(h.engine(), u"ShopSells { shopId: 5 }"_s);
    QMetaObject::invokeMethod(sells.get(), "load");
    WAIT_FOR(!sells->property("loading").toBool());
    EXPECT_EQ(server.requestCount(), 0);
}

// A board QML makes follows the shops of its engine's set: their current
// shop, and each change of it told to the views.
TEST_F(ShopServicesTest, ABoardFollowsTheShopsOfItsEnginesSet)
{
    AuthController auth { sessionUses() };
    ShopController shops { shopUses(nullptr, &auth) };
    auto set = std::make_shared<ProgramServices>();
    set->put(&shops);
    set->put(&auth);
    QmlHarness h;
    ProgramServices::handTo(h.engine(), set);
    std::unique_ptr<QObject> made = make(h.engine(), u"ShopBoard {}"_s);
    auto *board = qobject_cast<ShopBoard *>(made.get());
    ASSERT_NE(board, nullptr);
    QSignalSpy told(board, &ShopBoard::changed);

    Shop shop;
    shop.id = 12;
    shops.setCurrentShop(shop);
    shops.notifyListeners();
    EXPECT_EQ(board->shopId(), 12);
    EXPECT_FALSE(told.isEmpty());
}

} // namespace
