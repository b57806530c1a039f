// Every page of the route table, opened as a person opens it: the program's
// own start-up, router and window, over the fake server, signed in as the
// owner of a shop, at a phone's width and at a desktop's. On none of them is
// a visible, enabled control pressed into nothing, and none prints a QML
// error or warning while it opens (or while the page before it goes).
#include "app/StartUp.h"
#include "controllers/AuthController.h"
#include "controllers/ShopController.h"
#include "models/Shop.h"
#include "roads/Pressables.h"
#include "support/FakeServer.h"
#include "support/ProgramOptions.h"
#include "support/ShopOwner.h"
#include "support/TempDir.h"
#include "support/Waits.h"
#include "utils/RouteTable.h"
#include "utils/Router.h"

#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>

#include <utility>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Values for a route's parameters: the shop, order and product the fake
// server knows.
QString sampleLocation(const QString &pattern)
{
    static const QHash<QString, QString> values { { u"shop_id"_s, u"5"_s }, { u"shopId"_s, u"5"_s },
        { u"orderId"_s, u"4100"_s }, { u"productId"_s, u"501"_s }, { u"group"_s, u"order"_s },
        { u"type"_s, u"product"_s }, { u"typeId"_s, u"501"_s } };
    QStringList segments = pattern.split(u'/');
    for (QString &s : segments) {
        if (s.startsWith(u':'))
            s = values.value(s.mid(1), u"7"_s);
    }
    return segments.join(u'/');
}

QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(QUORVEL_TEST_FIXTURES) + u'/' + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray page(const QByteArray &row)
{
    return "{\"data\":[" + row + "],\"meta\":{\"to\":0,\"current_page\":1,\"per_page\":20,\"last_page\":1,\"total\":1},\"extra\":{}}";
}

// The warnings QML prints (errors in bindings and scripts, console.warn and
// console.error), each with the page open while it came.
class QmlWarnings
{
public:
    QmlWarnings() { s_lines.clear(), s_previous = qInstallMessageHandler(&QmlWarnings::handler); }
    ~QmlWarnings() { qInstallMessageHandler(s_previous); }
    QmlWarnings(const QmlWarnings &) = delete;
    QmlWarnings &operator=(const QmlWarnings &) = delete;

    // Taken: the ones printed since the last take.
    static QStringList take() { return std::exchange(s_lines, {}); }

private:
    static bool fromQml(const QMessageLogContext &context, const QString &text)
    {
        static const QRegularExpression located(u"\\.(qml|js|mjs):\\d+"_s);
        const QString file = QString::fromUtf8(context.file);
        return file.endsWith(u".qml") || file.endsWith(u".js") || file.endsWith(u".mjs")
            || located.match(text).hasMatch();
    }
    // A picture the network did not give (the fixtures' hosts are not
    // there, the fake server has no pictures): the widget shows its
    // placeholder, as it does for a person offline.
    static bool pictureNotFetched(const QString &text)
    {
        static const QRegularExpression network(
            u"QML QQuickImage: (Host \\S+ not found|Error transferring |Connection refused)"_s);
        return network.match(text).hasMatch();
    }
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (type != QtDebugMsg && type != QtInfoMsg && fromQml(context, text) && !pictureNotFetched(text))
            s_lines.append(text);
        s_previous(type, context, text);
    }
    static inline QStringList s_lines;
    static inline QtMessageHandler s_previous = nullptr;
};

class EveryPage : public TempDir, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        QQuickStyle::setStyle(u"Material"_s);
        ASSERT_TRUE(server.isListening());
        const QByteArray order = fixture(u"sales/order.json"_s);
        const QByteArray product = fixture(u"catalogue/product.json"_s);
        const QByteArray shop = fixture(u"shop/shop.json"_s);
        ASSERT_FALSE(order.isEmpty());
        server.on("GET", u"/api/orders/4100"_s, FakeReply::json(order));
        server.on("GET", u"/api/orders"_s, FakeReply::json(page(order)));
        server.on("GET", u"/api/products/501"_s, FakeReply::json(product));
        server.on("GET", u"/api/products"_s, FakeReply::json(page(product)));
        server.on("GET", u"/api/v1/shops/5"_s, FakeReply::json(shop));
    }

    // Settled: the stack shows its page and no request came in for 60 ms,
    // of which at least 60 ms after the page was shown.
    void settle(QQuickWindow *window)
    {
        QObject *stack = window->findChild<QObject *>(u"pageStack"_s);
        ASSERT_NE(stack, nullptr);
        WAIT_FOR(!stack->property("busy").toBool() && stack->property("currentItem").value<QObject *>());
        QElapsedTimer shown;
        shown.start();
        WAIT_FOR(shown.elapsed() >= 60 && server.quietFor() >= 60);
    }

    FakeServer server;
};

} // namespace

TEST_P(EveryPage, OpensWithNoQmlWarningAndNoControlPressedIntoNothing)
{
    const int width = GetParam();
    const QmlWarnings warnings;
    StartUp startUp(programOptions(path(), server));
    ASSERT_TRUE(QCoro::waitFor(startUp.run()));
    auto *window = qobject_cast<QQuickWindow *>(startUp.engine()->rootObjects().value(0));
    ASSERT_NE(window, nullptr);
    window->resize(width, width < 600 ? 844 : 900);

    // The owner of shop 5, signed in.
    ASSERT_NE(AuthController::instance(), nullptr);
    Shop shop;
    shop.id = 5;
    shop.title = u"Boutique Akwa"_s;
    signInAsShopOwner(shop);

    int pages = 0;
    int pressable = 0;
    QStringList printed;
    for (const QString &w : QmlWarnings::take())
        printed.append(u"start-up: "_s + w);
    QStringList dead;
    QSet<QString> seenDead;
    QSet<QString> opened;
    for (const RouteEntry &e : RouteTable::entries()) {
        if (!RouteTable::fileInModule(e.file))
            continue;
        const QString location = sampleLocation(e.pattern);
        startUp.router()->offAll(location);
        settle(window);
        if (HasFatalFailure())
            return;
        ++pages;
        for (const QString &w : QmlWarnings::take())
            printed.append(location + u": "_s + w);
        opened.insert(startUp.router()->pageName());
        const pressables::Scan scan = pressables::scan(window->contentItem());
        pressable += scan.pressable;
        for (const pressables::Control &c : scan.dead) {
            if (seenDead.contains(c.where))
                continue;
            seenDead.insert(c.where);
            dead.append(c.describe() + u"   on "_s + location);
        }
    }
    std::printf("width %d: %lld routes, %d pages opened (%lld kinds), %d pressable controls, %lld dead\n", width,
        qlonglong(RouteTable::entries().size()), pages, qlonglong(opened.size()), pressable, qlonglong(dead.size()));
    EXPECT_GT(pages, 10);
    EXPECT_TRUE(printed.isEmpty()) << printed.size() << " QML warnings while pages opened:\n  "
                                   << printed.join(u"\n  "_s).toStdString();
    EXPECT_TRUE(dead.isEmpty()) << "controls pressed into nothing:\n  " << dead.join(u"\n  "_s).toStdString();
}

INSTANTIATE_TEST_SUITE_P(PhoneAndDesktop, EveryPage, ::testing::Values(390, 1440),
    [](const ::testing::TestParamInfo<int> &info) { return "width" + std::to_string(info.param); });
