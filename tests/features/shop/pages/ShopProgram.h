#pragma once

// The program started through its real start-up over the fake server, its
// window shown at a width, and the ways the shop tests look into it.
#include "app/ProgramServiceList.h"
#include "app/StartUp.h"
#include "app/bindings/Registry.h"
#include "controllers/AuthController.h"
#include "controllers/DataController.h"
#include "controllers/shop/ShopController.h"
#include "core/messages/MessageService.h"
#include "database/objectbox/ObjectBox.h"
#include "features/shop/controllers/ViewController.h"
#include "platform/ProgramServices.h"
#include "screens/user/LoginActions.h"
#include "support/FakeServer.h"
#include "support/Frames.h"
#include "support/ProgramOptions.h"
#include "support/ShopStaff.h"
#include "support/TempDir.h"
#include "support/Waits.h"
#include "utils/Permissions.h"
#include "utils/Router.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QJSValue>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

class ShopProgram : public TempDir
{
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        QQuickStyle::setStyle(u"Material"_s);
        server = std::make_unique<FakeServer>();
        ASSERT_TRUE(server->isListening());
    }
    void TearDown() override
    {
        startUp.reset();
        TempDir::TearDown();
    }

    // The program started and its window shown at `width`.
    void start(int width)
    {
        // A restart: the last run's work in flight lets go of its store
        // before the next run opens it.
        std::weak_ptr<objectstore::Store> last;
        if (startUp)
            last = startUp->objectBox()->store;
        startUp.reset();
        WAIT_FOR(last.expired());
        startUp = std::make_unique<StartUp>(programOptions(path(), *server));
        ASSERT_TRUE(QCoro::waitFor(startUp->run()));
        window = qobject_cast<QQuickWindow *>(startUp->engine()->rootObjects().value(0));
        ASSERT_NE(window, nullptr);
        window->show();
        resize(width);
    }
    void resize(int width)
    {
        window->setWidth(width);
        window->setHeight(900);
        settle();
    }
    ShopController *shops() const { return startUp->registry().find<ShopController>(); }
    Router *router() const { return startUp->router(); }

    QQuickItem *find(const QString &name) const { return shownItem(window, name); }
    bool shown(const QString &name) const { return find(name) != nullptr; }
    bool tap(const QString &name)
    {
        // Nobody taps while pages slide: the page stack takes no press then,
        // and the page leaving is still drawn, its items found by name first.
        const QObject *pages = window->findChild<QObject *>(u"pageStack"_s);
        if (pages && !waits::until([&] { return !pages->property("busy").toBool(); }, 5000))
            return false;
        if (!waits::until([&] { return find(name) != nullptr; }, 5000))
            return false;
        QMetaObject::invokeMethod(find(name), "clicked");
        settle();
        return true;
    }
    // The texts the message bar shows now.
    static QStringList said()
    {
        QStringList texts;
        MessageService *bar = MessageService::instance();
        for (int i = 0; i < bar->rowCount(); ++i)
            texts << bar->data(bar->index(i), MessageService::MessageRole).toString();
        return texts;
    }
    // What the last step changed laid out and drawn.
    void settle() const { ASSERT_TRUE(nextFrame(window)); }
    // The texts of a view's list property (a script array or a list).
    QStringList textsOf(const QString &name, const char *property) const
    {
        const QQuickItem *item = find(name);
        if (!item)
            return {};
        QVariant value = item->property(property);
        if (value.metaType() == QMetaType::fromType<QJSValue>())
            value = value.value<QJSValue>().toVariant();
        return value.toStringList();
    }
    FakeRequest lastTo(const QString &path) const
    {
        FakeRequest found;
        for (const FakeRequest &r : server->requests())
            if (r.path == path)
                found = r;
        return found;
    }
    // The member of shop 2 (of `productsCount` products) stored on this
    // machine, signed in locally; the business home of the shop opened.
    void signInLocally(const QStringList &roles, const QStringList &permissions,
        std::int64_t productsCount = 0, std::int64_t branch = 0)
    {
        putShopAndMember(*startUp->objectBox()->store, u"ama"_s, roles, permissions, productsCount, branch);
        LoginActions login(*programServices());
        QCoro::waitFor(login.signIn(u"ama"_s, u"pw"_s));
        WAIT_EQ(shops()->currentAdministrator().id, 12);
        // The sign-in's own opening first, or it sweeps the page away.
        const QString landing = window->width() <= 600 ? u"/"_s : u"/businesses/2"_s;
        WAIT_EQ(router()->location(), landing);
        settle();
        router()->offAll(u"/businesses/2"_s);
        WAIT_FOR(shown(u"businessHomePage"_s));
        settle();
    }
    // The keys of the side menu's entries shown.
    QStringList menuShown()
    {
        if (!shown(u"shopDrawer"_s))
            tap(u"openShopDrawer"_s);
        QStringList keys;
        QQuickItem *menu = nullptr;
        if (!waits::until([&] { return (menu = find(u"shopMenu"_s)) != nullptr; }, 5000))
            return keys;
        collect(menu, keys);
        return keys;
    }
    static void collect(QQuickItem *under, QStringList &keys)
    {
        for (QQuickItem *child : under->childItems()) {
            if (!child->isVisible())
                continue;
            if (child->objectName().startsWith(u"menu_"))
                keys << child->objectName().mid(5);
            collect(child, keys);
        }
    }

    std::unique_ptr<FakeServer> server;
    std::unique_ptr<StartUp> startUp;
    QQuickWindow *window = nullptr;
};
