#pragma once

// A road through the running program over the sandbox service: the suite's
// one sandbox, and per case a fresh program (start-up, window, router) with
// its store in the case's own folder; what a person does there (sign in,
// tap, type) and what the tests read back.

#include "roads/CpuReport.h"
#include "roads/QmlWarnings.h"
#include "roads/SandboxService.h"

#include "app/StartUp.h"
#include "app/bindings/Registry.h"
#include "controllers/shop/ShopController.h"
#include "core/messages/MessageService.h"
#include "features/import/controllers/DataImport.h"
#include "features/orders/controllers/OrderController.h"
#include "support/Frames.h"
#include "support/TempDir.h"
#include "support/Waits.h"
#include "support/WindowHands.h"
#include "utils/Router.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QJsonArray>
#include <QKeyEvent>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

class RoadTest : public WithSandbox<TempDir>
{
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        ASSERT_TRUE(startError.isEmpty()) << qPrintable(startError);
        ASSERT_TRUE(sandbox->clearFaults());
        MessageService::instance()->clear();
        // Once a process: the style is fixed with the first QML loaded.
        if (QQuickStyle::name() != QLatin1String("Material"))
            QQuickStyle::setStyle(QStringLiteral("Material"));
        warnings = std::make_unique<QmlWarnings>();
    }
    void TearDown() override
    {
        startUp.reset();
        // A road fails on a QML warning printed on the way, as the road
        // check does: a script error is a fault a person meets. Only those
        // of knownWarnings pass, each until it is mended.
        QStringList printed = QmlWarnings::take();
        printed.removeIf([](const QString &line) {
            return std::any_of(
                std::begin(knownWarnings), std::end(knownWarnings), [&line](const KnownWarning &known) {
                    return line.contains(QLatin1String(known.file))
                        && line.contains(QLatin1String(known.text));
                });
        });
        warnings.reset();
        EXPECT_TRUE(printed.isEmpty()) << printed.size() << " QML warnings on the road:\n  "
                                       << printed.join(QStringLiteral("\n  ")).toStdString();
        TempDir::TearDown();
    }

    // The program as main.cpp starts it, its window at phone size; `adjust`
    // changes its options, `folder` names its own data folder in the case's.
    void startProgram(const std::function<void(StartUp::Options &)> &adjust = {}, const QString &folder = {})
    {
        StartUp::Options options = sandbox->programOptions(folder.isEmpty() ? path() : filePath(folder));
        if (adjust)
            adjust(options);
        startUp = std::make_unique<StartUp>(std::move(options));
        ASSERT_TRUE(QCoro::waitFor(startUp->run()));
        window = qobject_cast<QQuickWindow *>(startUp->engine()->rootObjects().value(0));
        ASSERT_NE(window, nullptr);
        window->setWidth(390);
        window->setHeight(844);
        window->show();
    }

    // Signs in on the login screen with a user name and a password.
    void signIn(const QString &username, const QString &password)
    {
        startUp->router()->to(QStringLiteral("/login"));
        WAIT_FOR(find(QStringLiteral("usernameField")) != nullptr);
        ASSERT_TRUE(typeInto(QStringLiteral("usernameField"), username, false));
        ASSERT_TRUE(typeInto(QStringLiteral("passwordField"), password, false));
        ASSERT_TRUE(tap(QStringLiteral("loginButton")));
    }

    // The owner at the shop, the staff record in: the person starts once
    // the shop has opened.
    void openShopAsOwner(const QString &folder = {})
    {
        ASSERT_NO_FATAL_FAILURE(startProgram({}, folder));
        ASSERT_NO_FATAL_FAILURE(signIn(QStringLiteral("owner"), QStringLiteral("demo-owner")));
        ShopController *shops = startUp->registry().find<ShopController>();
        WAIT_EQ(shops->currentShop().id, 1);
        WAIT_EQ(shops->currentAdministrator().userId, 1);
        WAIT_FOR(startUp->router()->location() == QStringLiteral("/"));
    }
    // A counter sale from the order list: one line per code (typed as a
    // scanner types it), cash received, saved; the message the save shows
    // is left to the caller. Gives the order's reference.
    QString ringUp(const QStringList &codes, double cash)
    {
        startUp->router()->to(QStringLiteral("/businesses/1/orders"));
        if (!tapWhenShown(QStringLiteral("ordersAdd")))
            return {};
        if (!waits::until([&] { return find(QStringLiteral("searchField")) != nullptr; }, 5000))
            return {};
        OrderController *orders = OrderController::instance();
        const QString reference = orders->order().reference;
        for (const QString &code : codes) {
            const qsizetype before = orders->order().products.value_or(QList<OrderProduct>()).size();
            typeInto(QStringLiteral("searchField"), code, true);
            if (!waits::until(
                    [&] {
                        return orders->order().products.value_or(QList<OrderProduct>()).size() == before + 1;
                    },
                    5000))
                return {};
        }
        tap(QStringLiteral("detailsButton"));
        if (!waits::until([&] { return find(QStringLiteral("receivedField")) != nullptr; }, 5000))
            return {};
        typeInto(QStringLiteral("receivedField"), QString::number(qint64(cash)), false);
        tap(QStringLiteral("saveButton"));
        if (!tapWhenShown(QStringLiteral("proceedSave")))
            return {};
        return reference;
    }
    // "Import data", "Start", and the run to its end.
    void importData()
    {
        startUp->router()->to(QStringLiteral("/businesses/1/import"));
        ASSERT_TRUE(tapWhenShown(QStringLiteral("importStart")));
        DataImport *import = DataImport::instance();
        ASSERT_TRUE(waits::until([&] { return !import->busy() && !import->summary().isEmpty(); }, 120000))
            << qPrintable(import->summary());
    }
    // "Online" or "Offline" on the shop's page.
    void chooseMode(const QString &mode)
    {
        startUp->router()->to(QStringLiteral("/businesses/1"));
        ASSERT_TRUE(tapWhenShown(QStringLiteral("mode") + mode));
    }
    // The shop's dashboard opened afresh: the "Today Orders" card as it
    // shows once the shop's figures have come in (waiting for `expected`).
    QString todayOrdersCard(const QString &expected)
    {
        startUp->router()->to(QStringLiteral("/businesses/1"));
        const auto shown
            = [&] { return shownFigure(QStringLiteral("card_todayOrders"), QStringLiteral("cardValue")); };
        std::ignore = waits::until([&] { return shown() == expected; }, 10000);
        return shown();
    }
    // A figure card's amount as shown, where it stands: the dashboard's
    // (its "cardValue") or the order list's (its "figure").
    QString shownFigure(const QString &card, const QString &value) const
    {
        QQuickItem *holder = find(card);
        QQuickItem *shown = holder ? shownItemUnder(holder, value) : nullptr;
        return shown ? shown->property("text").toString() : QString();
    }
    // The sales as the service holds them: the shop's orders paid or gone
    // further made on `from` or after, by what each was sold for.
    static double heldSales(const QDate &from)
    {
        double sum = 0;
        for (const QJsonValue &o : sandbox->records(QStringLiteral("orders"))) {
            const QDate made = QDate::fromString(
                o[QStringLiteral("created_at")].toString().left(10), QStringLiteral("yyyy-MM-dd"));
            if (o[QStringLiteral("shop_id")].toInteger() == 1 && o[QStringLiteral("status")].toInteger() >= 2
                && made >= from)
                sum += SandboxService::decimal(o[QStringLiteral("order_total")]);
        }
        return sum;
    }
    static double heldTodaySales() { return heldSales(QDate::currentDate()); }
    static double heldWeekSales()
    {
        const QDate today = QDate::currentDate();
        return heldSales(today.addDays(1 - today.dayOfWeek()));
    }
    // What a sale saved without a connection tells.
    static QString offlineSaveMessage()
    {
        return QStringLiteral("No internet access. You order will be saved once you are online.");
    }
    // The digits of an amount as shown: the screen writes the currency and
    // groups the thousands, a receipt writes neither.
    static QString digits(const QString &text)
    {
        QString out;
        for (const QChar c : text)
            if (c.isDigit())
                out += c;
        return out;
    }
    // How many orders of this reference the service holds.
    static qsizetype heldCopies(const QString &reference)
    {
        qsizetype n = 0;
        for (const QJsonValue &o : sandbox->records(QStringLiteral("orders")))
            n += o[QStringLiteral("reference")].toString() == reference;
        return n;
    }
    // A press of the mouse on a shown control once the pages are still (a
    // tile's top answers a press, not a signal).
    bool click(const QString &name)
    {
        QObject *stack = window->findChild<QObject *>(QStringLiteral("pageStack"));
        if (stack && !waits::until([stack] { return !stack->property("busy").toBool(); }, 5000))
            return false;
        if (!hands().settle())
            return false;
        return pressAtCentre(find(name));
    }
    // A press of the mouse at the middle of a shown item, and the window
    // settled after it.
    bool pressAtCentre(QQuickItem *target)
    {
        if (!target)
            return false;
        const QPoint centre
            = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
        QTest::mouseMove(window, centre);
        QTest::mouseClick(window, Qt::LeftButton, {}, centre, 20);
        return hands().settle();
    }
    // Whether a popup is on its way in or out: still see-through, its shade
    // already (or still) takes a press, and a press outside may close it.
    bool popupMoving() const
    {
        const QList<QObject *> shown = shownPopups(window);
        return std::any_of(
            shown.cbegin(), shown.cend(), [](const QObject *o) { return !o->property("opened").toBool(); });
    }
    // The item `pick` gives, once it stands where a press reaches it: the
    // pages not sliding, no popup on its way in or out, its own popup in,
    // and at the same place two looks running. Null when not within `ms`.
    QQuickItem *standingStill(const std::function<QQuickItem *()> &pick, int ms = 10000)
    {
        QObject *stack = window->findChild<QObject *>(QStringLiteral("pageStack"));
        QQuickItem *target = nullptr;
        QPointF at;
        const bool ready = waits::until(
            [&] {
                std::ignore = hands().settle();
                if ((stack && stack->property("busy").toBool()) || popupMoving())
                    return false;
                QQuickItem *now = pick();
                if (!now || !popupEntered(now))
                    return false;
                const QPointF place = now->mapToScene(QPointF(now->width() / 2, now->height() / 2));
                const bool still = now == target && place == at;
                target = now;
                at = place;
                return still;
            },
            ms);
        return ready ? target : nullptr;
    }
    // The question a sign-in asks (may the program read the address book)
    // is modal: a press reaches the page once it is answered, "Deny".
    void answerContactsQuestion()
    {
        if (!find(QStringLiteral("contactsPermissionCancel")))
            return;
        WAIT_FOR(popupEntered(find(QStringLiteral("contactsPermissionCancel"))));
        ASSERT_TRUE(click(QStringLiteral("contactsPermissionCancel")));
        WAIT_FOR(find(QStringLiteral("contactsPermissionCancel")) == nullptr);
    }
    WindowHands hands() const { return { window }; }
    QQuickItem *find(const QString &name) const { return hands().find(name); }
    bool tap(const QString &name) const { return hands().tap(name); }
    bool tapWhenShown(const QString &name) const { return hands().tapWhenShown(name); }
    bool typeInto(const QString &name, const QString &text, bool enter) const
    {
        return hands().typeInto(name, text, enter);
    }
    // Types `text` into a shown field as a keyboard with an input method
    // does: whole characters, accents and emoji among them.
    bool typeText(const QString &name, const QString &text) const
    {
        QQuickItem *field = find(name);
        if (!field)
            return false;
        window->requestActivate();
        field->forceActiveFocus();
        QMetaObject::invokeMethod(field, "selectAll");
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, text);
        QCoreApplication::sendEvent(window, &press);
        QCoreApplication::sendEvent(window, &release);
        return hands().settle();
    }
    QString textOf(const QString &name) const { return hands().textOf(name); }
    void settle() const { ASSERT_TRUE(hands().settle()); }
    static QString lastMessage()
    {
        MessageService *bar = MessageService::instance();
        const int n = bar->rowCount();
        return n ? bar->data(bar->index(n - 1), MessageService::MessageRole).toString() : QString();
    }
    // Whether a message of this text is on the bar, wherever it stands.
    static bool messageShown(const QString &text)
    {
        MessageService *bar = MessageService::instance();
        for (int i = 0; i < bar->rowCount(); ++i)
            if (bar->data(bar->index(i), MessageService::MessageRole).toString() == text)
                return true;
        return false;
    }

    // Warnings the roads print that wait for their own mend: the file and
    // a part of the text, and why it is not mended yet.
    struct KnownWarning
    {
        const char *file;
        const char *text;
        const char *why;
    };
    // None waits now; an entry names its file, a part of its text and why.
    static inline const std::vector<KnownWarning> knownWarnings {};
    std::unique_ptr<QmlWarnings> warnings;
    std::unique_ptr<StartUp> startUp;
    QQuickWindow *window = nullptr;
};
