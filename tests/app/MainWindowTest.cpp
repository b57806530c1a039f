// The program's own window, started as the program starts it, driven the
// way a person drives it: sign out from the home page, sign in as staff of
// this machine, make the window phone-sized, replace the whole stack.
#include "app/StartUp.h"
#include "controllers/AuthController.h"
#include "database/objectbox/Administrator.h"
#include "database/objectbox/Shop.h"
#include "database/objectbox/StoreModel.h"
#include "models/staff/Administrator.h"
#include "support/TempDir.h"
#include "support/Waits.h"
#include "utils/Router.h"

#include <QCoro/QCoroTask>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class MainWindowTest : public TempDir
{
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        QQuickStyle::setStyle(u"Material"_s);
    }

    StartUp::Options options() const
    {
        StartUp::Options o;
        o.dataFolder = path();
        CloudSettings s;
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        // Nothing answers there: the program works offline.
        s.remoteConfigUrl = QUrl(u"http://127.0.0.1:%1/config"_s.arg(probe.serverPort()));
        s.apiUrl = QUrl(u"http://127.0.0.1:%1/api"_s.arg(probe.serverPort()));
        s.allowPlainHttp = true;
        o.settings = s;
        o.showWindow = true;
        return o;
    }

    // Staff of shop 2 kept on this machine, as an earlier run left them.
    void seedStaff()
    {
        auto store = QCoro::waitFor(objectbox::openStore(filePath(u"quorvel.db"_s)));
        objectbox::Shop shop;
        shop.uid = u"2"_s;
        shop.title = u"Boutique"_s;
        store->box<objectbox::Shop>().put(shop);
        Administrator a;
        a.id = 12;
        a.shopId = 2;
        a.userId = 5;
        a.username = u"ama"_s;
        a.password = u"pw"_s;
        a.toObjectBox(*store);
        store->close();
    }

    static QQuickWindow *windowOf(StartUp &startUp)
    {
        const QList<QObject *> roots = startUp.engine()->rootObjects();
        return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
    }

    // Through the visual tree: pages of the stack have no QObject parent.
    static QQuickItem *item(QQuickItem *under, const QString &name)
    {
        for (QQuickItem *child : under->childItems()) {
            if (child->objectName() == name && child->isVisible())
                return child;
            if (QQuickItem *found = item(child, name))
                return found;
        }
        return nullptr;
    }
    static QQuickItem *item(QQuickWindow *window, const QString &name)
    {
        return item(window->contentItem(), name);
    }

    // Lets queued calls and deferred deletions run, and what they queue in turn.
    static void settle()
    {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    static bool click(QQuickWindow *window, QQuickItem *target)
    {
        if (!target || !target->isVisible() || !target->isEnabled())
            return false;
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
        return true;
    }
};

} // namespace

TEST_F(MainWindowTest, SignOutLocalSignInAndAPhoneWidthWindowKeepTheProgramRunning)
{
    seedStaff();
    StartUp startUp(options());
    ASSERT_TRUE(QCoro::waitFor(startUp.run()));
    QQuickWindow *window = windowOf(startUp);
    ASSERT_NE(window, nullptr);
    window->resize(1440, 900);
    AuthController *auth = AuthController::instance();
    ASSERT_NE(auth, nullptr);

    // The home page at desktop width, then sign out from it.
    auth->setLogged(true);
    startUp.router()->offAll(u"/"_s);
    settle();
    ASSERT_EQ(startUp.router()->location(), u"/");
    auth->signOut();
    settle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return startUp.router()->location() == u"/login"; }, 5000));
    settle();

    // Staff of this machine sign in on the login screen.
    QQuickItem *username = item(window, u"usernameField"_s);
    QQuickItem *password = item(window, u"passwordField"_s);
    ASSERT_NE(username, nullptr);
    ASSERT_NE(password, nullptr);
    username->setProperty("text", u"ama"_s);
    password->setProperty("text", u"pw"_s);
    ASSERT_TRUE(click(window, item(window, u"loginButton"_s)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return startUp.router()->location() == u"/businesses/2"; }, 5000))
        << startUp.router()->location().toStdString();
    EXPECT_TRUE(auth->isLogged());
    settle();

    // Phone width: the home page becomes the tabbed home screen.
    startUp.router()->offAll(u"/"_s);
    settle();
    window->resize(390, 844);
    WAIT_FOR(item(window, u"homeScreen"_s) != nullptr);
    window->resize(1440, 900);
    settle();
    window->resize(390, 844);
    startUp.router()->offAll(u"/"_s);
    settle();

    // Everything replaced at once, again and again.
    for (int i = 0; i < 3; ++i) {
        startUp.router()->offAll(u"/"_s);
        startUp.router()->to(u"/timeline"_s);
        startUp.router()->offAll(u"/login"_s);
    }
    settle();
    WAIT_EQ(startUp.router()->location(), u"/login");
    EXPECT_TRUE(window->isVisible());
}

// The session's dialogs are made after the first frame; a request the session
// makes then still opens its dialog over the running program.
TEST_F(MainWindowTest, SessionDialogsOpenOnRequestOnceTheWindowIsShown)
{
    StartUp startUp(options());
    ASSERT_TRUE(QCoro::waitFor(startUp.run()));
    QQuickWindow *window = windowOf(startUp);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return window->findChild<QObject *>(u"sessionDialogs"_s) != nullptr; }, 5000));
    AuthController *auth = AuthController::instance();
    ASSERT_NE(auth, nullptr);
    Q_EMIT auth->dialogRequested(u"referrer"_s);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            QObject *dialog = window->findChild<QObject *>(u"promoterCodeDialog"_s);
            return dialog && dialog->property("opened").toBool();
        },
        3000));
}
