#pragma once

// A road through the running program over the sandbox service: the suite's
// one sandbox, and per case a fresh program (start-up, window, router) with
// its store in the case's own folder; what a person does there (sign in,
// tap, type) and what the tests read back.

#include "roads/CpuReport.h"
#include "roads/Looks.h"
#include "roads/Pressables.h"
#include "roads/QmlWarnings.h"
#include "roads/SandboxService.h"

#include "app/StartUp.h"
#include "app/bindings/Registry.h"
#include "controllers/shop/ShopController.h"
#include "core/i18n/Translator.h"
#include "core/messages/MessageService.h"
#include "features/import/controllers/DataImport.h"
#include "features/orders/controllers/OrderController.h"
#include "support/Frames.h"
#include "support/QmlHarness.h"
#include "support/TempDir.h"
#include "support/Waits.h"
#include "support/WindowHands.h"
#include "utils/Router.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QKeyEvent>
#include <QPointer>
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
        // the road itself names in warnedHere pass.
        QStringList printed = QmlWarnings::take();
        printed.removeIf([this](const QString &line) {
            const auto matches = [&line](const KnownWarning &known) {
                return line.contains(QLatin1String(known.file)) && line.contains(QLatin1String(known.text));
            };
            return std::any_of(warnedHere.cbegin(), warnedHere.cend(), matches);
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

    // Signs in on the sign-in screen the program shows, by what it shows.
    void signIn(const QString &username, const QString &password)
    {
        ASSERT_NO_FATAL_FAILURE(signInAsPerson(username, password, window->width()));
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
    // A counter sale from the order list, opened from the menu: one line
    // per code (typed as a scanner types it), cash received, saved; the
    // message the save shows is left to the caller. Gives the order's
    // reference.
    QString ringUp(const QStringList &codes, double cash)
    {
        const auto failed = [this](const char *step) {
            ADD_FAILURE() << "the sale stopped at " << step << ": " << qPrintable(shownNames());
            return QString();
        };
        openFromMenu(QStringLiteral("Orders"));
        if (testing::Test::HasFatalFailure() || !press(QStringLiteral("Add")))
            return failed("Add");
        if (!waits::until([&] { return find(QStringLiteral("searchField")) != nullptr; }, 5000))
            return failed("the counter");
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
                return failed("a code");
        }
        if (!press(QStringLiteral("Order details")))
            return failed("Order details");
        if (!waits::until([&] { return find(QStringLiteral("receivedField")) != nullptr; }, 5000))
            return failed("the cash received");
        typeInto(QStringLiteral("receivedField"), QString::number(qint64(cash)), false);
        // The details' sheet closed as a person closes it, over "Save".
        if (!closeSheet())
            return failed("closing the details");
        if (!press(QStringLiteral("Save")))
            return failed("Save");
        if (!press(QStringLiteral("Proceed")))
            return failed("Proceed");
        return reference;
    }
    // The shop's dashboard, as a person reaches it: back to the first page,
    // and on a phone the home screen's "Profile" tab.
    void openDashboard()
    {
        ASSERT_NO_FATAL_FAILURE(backToStart());
        const QString shown = firstShown({ QStringLiteral("Menu"), QStringLiteral("Profile") });
        if (shown != QStringLiteral("Menu"))
            ASSERT_TRUE(press(QStringLiteral("Profile"))) << qPrintable(shownNames());
        ASSERT_TRUE(shows(QStringLiteral("Menu"))) << qPrintable(shownNames());
    }
    // "Import data" on the dashboard, "Start", and the run to its end.
    void importData()
    {
        ASSERT_NO_FATAL_FAILURE(openDashboard());
        ASSERT_TRUE(press(QStringLiteral("Import data"))) << qPrintable(shownNames());
        ASSERT_TRUE(press(QStringLiteral("Start"))) << qPrintable(shownNames());
        DataImport *import = DataImport::instance();
        ASSERT_TRUE(waits::until([&] { return !import->busy() && !import->summary().isEmpty(); }, 120000))
            << qPrintable(import->summary());
    }
    // "Online" or "Offline" on the shop's dashboard.
    void chooseMode(const QString &mode)
    {
        ASSERT_NO_FATAL_FAILURE(openDashboard());
        ASSERT_TRUE(press(mode)) << qPrintable(shownNames());
    }
    // The shop's dashboard opened afresh: the "Today Orders" card as it
    // shows once the shop's figures have come in (waiting for `expected`).
    QString todayOrdersCard(const QString &expected)
    {
        openDashboard();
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
    // What a person does, by what the window shows: a control found by its
    // text or accessible name (a drop-down by its current choice), shown,
    // enabled and on screen, above any open popup's shade, and pressed with
    // the mouse at its middle.

    // Whether a person sees the item: shown, enabled, drawn, its middle in
    // the window (or anywhere, with `anywhere`: scrolled out of sight).
    bool inView(const QQuickItem *item, bool anywhere = false) const
    {
        if (!item || !item->isVisible() || !item->isEnabled() || item->opacity() <= 0 || item->width() <= 0
            || item->height() <= 0)
            return false;
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        if (anywhere)
            return true;
        // Inside what clips it too: a form's list ends above its save bar.
        for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem())
            if (up->clip() && !up->mapRectToScene(QRectF(0, 0, up->width(), up->height())).contains(centre))
                return false;
        return QRectF(0, 0, window->width(), window->height()).contains(centre);
    }
    // What a control reads: exactly `name`, or starting with `start`.
    static std::function<bool(const QString &)> named(const QString &name)
    {
        return [name](const QString &read) { return read == name; };
    }
    static std::function<bool(const QString &)> startingWith(const QString &start)
    {
        return [start](const QString &read) { return read.startsWith(start); };
    }
    // Whether a text drawn under the item reads so.
    static bool drawsText(QQuickItem *row, const std::function<bool(const QString &)> &reads)
    {
        return !drawnText(row, reads).isNull();
    }
    // The first text drawn under the item that reads so (null when none).
    static QString drawnText(QQuickItem *row, const std::function<bool(const QString &)> &reads)
    {
        if (row->inherits("QQuickText") && row->isVisible()) {
            const QString text = row->property("text").toString();
            if (reads(text))
                return text;
        }
        for (QQuickItem *child : row->childItems()) {
            const QString found = drawnText(child, reads);
            if (!found.isNull())
                return found;
        }
        return {};
    }
    static QQuickItem *itemOf(QObject *control)
    {
        QQuickItem *item = qobject_cast<QQuickItem *>(control);
        return item ? item : control->property("parent").value<QQuickItem *>();
    }
    static bool inPopup(const QQuickItem *item)
    {
        for (const QQuickItem *up = item; up; up = up->parentItem())
            if (up->inherits("QQuickPopupItem"))
                return true;
        return false;
    }
    // Whether a modal popup (a drawer, a sheet, a dialog) is shown: what
    // lies under its shade takes no press.
    bool modalShown() const
    {
        const QList<QObject *> shown = shownPopups(window);
        return std::any_of(
            shown.cbegin(), shown.cend(), [](const QObject *o) { return o->property("modal").toBool(); });
    }
    // The controls a person reads as `reads` accepts, under `under` (the
    // window when none), with what each says; an open popup's last.
    QList<std::pair<QString, QQuickItem *>> controlsSaying(const std::function<bool(const QString &)> &reads,
        QQuickItem *under = nullptr, bool anywhere = false) const
    {
        QList<std::pair<QString, QQuickItem *>> out;
        const bool shaded = modalShown();
        // Each control once: a tap handler's is its item's, and an area
        // inside a control saying the same is the control.
        const auto take = [&](const QString &said, QQuickItem *item) {
            const bool listed = item && std::any_of(out.cbegin(), out.cend(), [&](const auto &c) {
                return c.second == item || (c.first == said && c.second->isAncestorOf(item));
            });
            if (!listed && inView(item, anywhere) && (!shaded || inPopup(item)) && reads(said))
                out.append({ said, item });
        };
        QQuickItem *root = under ? under : window->contentItem();
        for (const pressables::Control &c : pressables::scan(root).live) {
            if (!c.object)
                continue;
            // A row without a name of its own says what it draws (a city's
            // name over its code).
            const QString name = looks::spokenName(c.object);
            QQuickItem *item = itemOf(c.object);
            const QString drawn = name.isEmpty() && item ? drawnText(item, reads) : QString();
            take(drawn.isNull() ? name : drawn, item);
        }
        // A drop-down says its current choice.
        const std::function<void(QQuickItem *)> boxes = [&](QQuickItem *item) {
            if (!item->isVisible() || item->opacity() <= 0)
                return;
            if (item->inherits("QQuickComboBox"))
                take(item->property("displayText").toString(), item);
            for (QQuickItem *child : item->childItems())
                boxes(child);
        };
        boxes(root);
        std::stable_partition(out.begin(), out.end(), [](const auto &c) { return !inPopup(c.second); });
        return out;
    }
    QList<QQuickItem *> controlsWhere(const std::function<bool(const QString &)> &reads,
        QQuickItem *under = nullptr, bool anywhere = false) const
    {
        QList<QQuickItem *> out;
        for (const auto &[said, item] : controlsSaying(reads, under, anywhere))
            out.append(item);
        return out;
    }
    QList<QQuickItem *> controlsNamed(const QString &name, QQuickItem *under = nullptr) const
    {
        return controlsWhere([&name](const QString &read) { return read == name; }, under);
    }
    // The control of that name a press reaches: the topmost, the last drawn.
    QQuickItem *control(const QString &name, QQuickItem *under = nullptr) const
    {
        const QList<QQuickItem *> found = controlsNamed(name, under);
        return found.isEmpty() ? nullptr : found.last();
    }
    // The first of `names` that comes to show within `ms` (empty when
    // none). The address book's question, when it comes in the way, is
    // answered "Deny" first.
    QString firstShown(const QStringList &names, QQuickItem *under = nullptr, int ms = 10000)
    {
        QElapsedTimer spent;
        spent.start();
        const bool deny = names.contains(QStringLiteral("Deny"));
        while (true) {
            bool asked = false;
            QString shown;
            const bool found = waits::until(
                [&] {
                    std::ignore = hands().settle();
                    const auto seen = controlsSaying(
                        [&](const QString &read) {
                            return names.contains(read) || (!deny && read == QStringLiteral("Deny"));
                        },
                        under);
                    asked = false;
                    shown.clear();
                    for (const QString &name : names)
                        if (shown.isEmpty() && std::any_of(seen.cbegin(), seen.cend(), [&](const auto &c) {
                                return c.first == name;
                            }))
                            shown = name;
                    asked = shown.isEmpty() && !seen.isEmpty();
                    return !seen.isEmpty();
                },
                int(std::max<qint64>(1, ms - spent.elapsed())));
            if (!found || !asked)
                return shown;
            denyIfAsked();
            if (testing::Test::HasFatalFailure())
                return {};
        }
    }
    // Whether that control comes to show within `ms`.
    bool shows(const QString &name, QQuickItem *under = nullptr, int ms = 10000)
    {
        return !firstShown({ name }, under, ms).isEmpty();
    }
    // What the window shows, for a failure's message: where the router
    // stands, the popups shown (and whether each is still moving), and the
    // names of the controls a press reaches.
    QString shownNames() const
    {
        QStringList popups;
        for (const QObject *o : shownPopups(window))
            popups << o->objectName()
                    + (o->property("opened").toBool() ? QStringLiteral("") : QStringLiteral(" (moving)"));
        QStringList names;
        for (const auto &[said, item] : controlsSaying([](const QString &) { return true; }))
            names << said;
        names.removeAll(QString());
        names.removeDuplicates();
        return QStringLiteral("at %1 (depth %2); popups: [%3]; controls: [%4]")
            .arg(startUp->router()->location())
            .arg(startUp->router()->depth())
            .arg(popups.join(QStringLiteral(", ")), names.join(QStringLiteral(" | ")));
    }

    // A press of the mouse on the control of that name, once it shows and
    // stands still (the pages not sliding, no popup on its way in or out);
    // one scrolled out of sight is turned into it with the wheel first. The
    // address book's question, when it comes in the way, is answered "Deny"
    // first, as a person would.
    bool press(const QString &name, QQuickItem *under = nullptr) { return pressWhere(named(name), under); }
    // The control whose name holds `part`.
    bool pressHolding(const QString &part, QQuickItem *under = nullptr)
    {
        return pressWhere([&part](const QString &read) { return read.contains(part); }, under);
    }
    bool pressWhere(const std::function<bool(const QString &)> &reads, QQuickItem *under = nullptr)
    {
        const bool deny = reads(QStringLiteral("Deny"));
        // One look over the window: the question in the way, the control on
        // screen, or out of sight above or below in a list the wheel turns
        // (not on a tab beside the one shown).
        struct Look
        {
            bool asked = false;
            QQuickItem *onScreen = nullptr;
            QQuickItem *outOfSight = nullptr;
        };
        const auto look = [&] {
            Look out;
            const auto seen = controlsSaying(
                [&](const QString &read) { return (!deny && read == QStringLiteral("Deny")) || reads(read); },
                under, true);
            for (const auto &[said, item] : seen) {
                const bool wanted = reads(said);
                if (!wanted) {
                    out.asked = out.asked || inView(item);
                } else if (inView(item)) {
                    out.onScreen = item;
                } else {
                    const qreal x = item->mapToScene(QPointF(item->width() / 2, 0)).x();
                    if (x >= 0 && x < window->width())
                        out.outOfSight = item;
                }
            }
            return out;
        };
        QObject *stack = window->findChild<QObject *>(QStringLiteral("pageStack"));
        QElapsedTimer spent;
        spent.start();
        while (spent.elapsed() < 10000) {
            Look now;
            const bool found = waits::until(
                [&] {
                    std::ignore = hands().settle();
                    if ((stack && stack->property("busy").toBool()) || popupMoving())
                        return false;
                    now = look();
                    return now.asked || now.onScreen || now.outOfSight;
                },
                int(std::max<qint64>(1, 10000 - spent.elapsed())));
            if (!found)
                return false;
            if (now.asked) {
                denyIfAsked();
                if (testing::Test::HasFatalFailure())
                    return false;
                continue;
            }
            if (!now.onScreen && !scrollTo(now.outOfSight))
                return false;
            return pressAtCentre(standingStill([&] { return look().onScreen; }));
        }
        return false;
    }
    // The control named `name` on the row that shows `text`: the one level
    // with it.
    bool pressOnRowOf(const QString &text, const QString &name)
    {
        return pressAtCentre(standingStill([&]() -> QQuickItem * {
            QQuickItem *shown = textShown(window->contentItem(), text);
            if (!shown)
                return nullptr;
            const qreal y = shown->mapToScene(QPointF(0, shown->height() / 2)).y();
            QQuickItem *best = nullptr;
            qreal off = 0;
            for (QQuickItem *c : controlsNamed(name)) {
                const qreal d = qAbs(c->mapToScene(QPointF(0, c->height() / 2)).y() - y);
                if (!best || d < off) {
                    best = c;
                    off = d;
                }
            }
            return best && off < 24 ? best : nullptr;
        }));
    }
    // Scrolls the list holding `item` with the mouse wheel until the item
    // is on screen, as a person does to reach an entry below the fold: the
    // nearest list that turns up and down (a row of tiles turning sideways
    // sits in the page that does).
    bool scrollTo(QQuickItem *item)
    {
        QQuickItem *list = item ? item->parentItem() : nullptr;
        while (list
            && !(list->inherits("QQuickFlickable")
                && list->property("contentHeight").toReal() > list->height() + 1))
            list = list->parentItem();
        // Outside a list, it comes on screen once its row is laid out again
        // (a button that shows as text is typed).
        if (item && !list)
            return waits::until([&] { return inView(item); }, 3000);
        for (int turn = 0; list && turn < 20 && !inView(item); ++turn) {
            const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            const QRectF shown = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
            wheelOver(window, list, box.center().y() > shown.center().y() ? 2 : -2);
            if (!hands().settle())
                return false;
            std::ignore = waits::until([list] { return !list->property("moving").toBool(); }, 3000);
        }
        return inView(item);
    }
    // The shown text item under `under` that reads `text`.
    QQuickItem *textShown(QQuickItem *under, const QString &text) const
    {
        const QList<QQuickItem *> found = textsShown(under, named(text), true);
        return found.isEmpty() ? nullptr : found.first();
    }
    // The shown items under `under` whose text `reads` takes, on screen, in
    // the order of the tree (the first alone, with `first`).
    QList<QQuickItem *> textsShown(
        QQuickItem *under, const std::function<bool(const QString &)> &reads, bool first = false) const
    {
        QList<QQuickItem *> out;
        const std::function<bool(QQuickItem *)> walk = [&](QQuickItem *item) {
            for (QQuickItem *child : item->childItems()) {
                if (!child->isVisible())
                    continue;
                const QVariant text = child->property("text");
                if (text.isValid() && reads(text.toString()) && inView(child)) {
                    out.append(child);
                    if (first)
                        return true;
                }
                if (walk(child))
                    return true;
            }
            return false;
        };
        walk(under);
        return out;
    }
    // On a partners' list (`kind` "customers" or "suppliers", its cards and
    // form named by `prefix`): the card of the record of this name found
    // with the search, unfolded, and its "Edit" pressed: the form opens on it.
    bool editFromItsCard(const QString &kind, const QString &prefix, const QString &name)
    {
        QQuickItem *list = nullptr;
        if (!waits::until(
                [&] { return (list = find(kind + QStringLiteral("Page"))) != nullptr && !popupMoving(); },
                10000)
            || !standingStill([&] { return list; })
            || !typeText(fieldBroughtUp(QStringLiteral("Search..."), list), name))
            return false;
        QTest::keyClick(window, Qt::Key_Return);
        const auto title = [&]() -> QQuickItem * {
            for (QQuickItem *t :
                QmlHarness::itemsNamed(window->contentItem(), prefix + QStringLiteral("CardTitle")))
                if (t->isVisible() && t->property("text").toString() == name && inView(t))
                    return t;
            return nullptr;
        };
        if (!pressAtCentre(standingStill(title)))
            return false;
        // The form is read once it has come in, as a person reads it: while
        // the page still slides in, its controls take no press.
        return press(QStringLiteral("Edit"))
            && standingStill([&] { return find(prefix + QStringLiteral("FormPage")); }) != nullptr;
    }

    // Whether a person reads `text` on screen now: a control saying it, or
    // a text drawn so.
    bool seen(const QString &text) const
    {
        return !controlsNamed(text).isEmpty() || textShown(window->contentItem(), text) != nullptr;
    }
    // The text field shown on screen with this hint (its placeholder).
    // With `anywhere`, also one scrolled out of sight.
    QQuickItem *fieldShown(const QString &hint, QQuickItem *under = nullptr, bool anywhere = false) const
    {
        QQuickItem *found = nullptr;
        const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (!item->isVisible())
                return;
            if (item->property("placeholderText").toString() == hint && inView(item, anywhere))
                found = item;
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        walk(under ? under : window->contentItem());
        return found;
    }
    // The field of that hint (its label on a form), once it shows, turned
    // on screen with the wheel when it lies below the fold.
    QQuickItem *fieldBroughtUp(const QString &hint, QQuickItem *under = nullptr)
    {
        QQuickItem *found = nullptr;
        if (!waits::until([&] { return (found = fieldShown(hint, under, true)) != nullptr; }, 10000))
            return nullptr;
        return scrollTo(found) ? found : nullptr;
    }
    // The field of that hint pressed, once it shows, and `text` typed in.
    bool typeAt(const QString &hint, const QString &text, bool enter = false)
    {
        QQuickItem *field = standingStill([&] { return fieldShown(hint); });
        if (!field || !pressAtCentre(field))
            return false;
        // Keys for plain letters; whole characters, as an input method
        // gives them, for accents and emoji.
        const bool plain = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 128; });
        if (plain)
            return hands().typeInto(field, text, enter);
        if (!typeText(field, text))
            return false;
        if (enter)
            QTest::keyClick(window, Qt::Key_Return);
        return hands().settle();
    }
    // The address book's question, when it shows (or comes within `ms`),
    // answered "Deny".
    void denyIfAsked(int ms = 0)
    {
        ASSERT_TRUE(hands().settle());
        if (!waits::until([&] { return !controlsNamed(QStringLiteral("Deny")).isEmpty(); }, ms))
            return;
        ++questionsAsked;
        ASSERT_TRUE(press(QStringLiteral("Deny")));
        WAIT_FOR(controlsNamed(QStringLiteral("Deny")).isEmpty());
    }
    // Signs in on the sign-in screen by what it shows in the program's
    // language, the window `width` wide: the user name and the password
    // typed into their fields, "LOGIN".
    void signInAsPerson(const QString &user, const QString &password, int width = 390)
    {
        window->setWidth(width);
        window->setHeight(width >= 720 ? 900 : 844);
        const QString login = tr_("LOGIN");
        ASSERT_TRUE(shows(login)) << qPrintable(shownNames());
        ASSERT_TRUE(typeAt(tr_("Username"), user)) << qPrintable(shownNames());
        ASSERT_TRUE(typeAt(tr_("Password"), password));
        ASSERT_TRUE(press(login)) << qPrintable(shownNames());
    }
    // The shop's side menu, opened by "Menu" from the page shown (at a
    // phone's width the shop's page is the home screen's "Profile" tab), its
    // entries come to rest.
    QQuickItem *openMenu()
    {
        const QString shown = firstShown({ QStringLiteral("Menu"), QStringLiteral("Profile") });
        if (shown.isEmpty() || (shown != QStringLiteral("Menu") && !press(shown))
            || !press(QStringLiteral("Menu")))
            return nullptr;
        QQuickItem *menu = nullptr;
        if (!waits::until(
                [&] { return (menu = find(QStringLiteral("shopMenu"))) != nullptr && popupEntered(menu); },
                5000))
            return nullptr;
        return hands().settle() ? menu : nullptr;
    }
    // The entries the open side menu shows, as it says them.
    QStringList menuEntries() const
    {
        QStringList out;
        QQuickItem *menu = find(QStringLiteral("shopMenu"));
        const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (!item->isVisible())
                return;
            if (item->objectName().startsWith(u"menu_"))
                out << looks::spokenName(item);
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        if (menu)
            walk(menu);
        return out;
    }
    // A page opened from the side menu by the entry's shown name, from the
    // first page (gone back to, a page at a time).
    void openFromMenu(const QString &entry)
    {
        ASSERT_NO_FATAL_FAILURE(backToStart());
        QQuickItem *menu = openMenu();
        ASSERT_NE(menu, nullptr) << qPrintable(shownNames());
        ASSERT_TRUE(press(entry, menu)) << qPrintable(entry) << ": " << qPrintable(shownNames());
        WAIT_FOR(
            find(QStringLiteral("shopMenu")) == nullptr || !find(QStringLiteral("shopMenu"))->isVisible());
    }
    // Back a page as a person goes: the page's "Back", else Escape.
    void goBack()
    {
        const QString from = startUp->router()->location();
        const int depth = startUp->router()->depth();
        if (shows(QStringLiteral("Back"), nullptr, 3000))
            ASSERT_TRUE(press(QStringLiteral("Back"))) << qPrintable(shownNames());
        else
            QTest::keyClick(window, Qt::Key_Escape);
        WAIT_FOR(startUp->router()->depth() < depth || startUp->router()->location() != from)
            << qPrintable(shownNames());
    }
    // Back to the page the side menu opens from, a page at a time.
    void backToStart()
    {
        // The home screen or, at a desk, the shop's dashboard.
        const auto atStart = [&] {
            const QString at = startUp->router()->location();
            return startUp->router()->depth() == 1
                && (at == QStringLiteral("/") || at == QStringLiteral("/businesses/1"));
        };
        for (int pages = 0; pages < 8 && !atStart(); ++pages)
            ASSERT_NO_FATAL_FAILURE(goBack());
        ASSERT_TRUE(atStart()) << qPrintable(shownNames());
    }
    // The sheet open now closed as a person closes it, Escape, once it has
    // come in; true once no sheet shades the page.
    bool closeSheet()
    {
        if (!waits::until([&] { return !popupMoving(); }, 5000))
            return false;
        QTest::keyClick(window, Qt::Key_Escape);
        return waits::until([&] { return !modalShown(); }, 5000);
    }
    // A supply's page from the shop's supplies: at a desk its row's "More",
    // "View Supply"; on a phone its tile unfolded, "View".
    void openSupply(const QString &reference)
    {
        WAIT_EQ(startUp->router()->pageName(), QStringLiteral("Batches"));
        if (window->width() < 600) {
            ASSERT_TRUE(pressHolding(QStringLiteral("#") + reference)) << qPrintable(shownNames());
            ASSERT_TRUE(press(QStringLiteral("View"))) << qPrintable(shownNames());
        } else {
            ASSERT_TRUE(pressOnRowOf(QStringLiteral("#") + reference, QStringLiteral("More")))
                << qPrintable(shownNames());
            ASSERT_TRUE(press(QStringLiteral("View Supply"))) << qPrintable(shownNames());
        }
        WAIT_EQ(startUp->router()->pageName(), QStringLiteral("BatchPage"));
    }
    int questionsAsked = 0;

    WindowHands hands() const { return { window }; }
    QQuickItem *find(const QString &name) const { return hands().find(name); }
    bool tap(const QString &name) const { return hands().tap(name); }
    bool tapWhenShown(const QString &name) const { return hands().tapWhenShown(name); }
    bool typeInto(const QString &name, const QString &text, bool enter) const
    {
        return hands().typeInto(name, text, enter);
    }
    // Types `text` into a shown field as a keyboard with an input method
    // does: whole characters, accents and emoji among them, over what it
    // held; true once the field reads it.
    bool typeText(const QString &name, const QString &text) const { return typeText(find(name), text); }
    bool typeText(QQuickItem *field, const QString &text) const
    {
        if (!field)
            return false;
        window->requestActivate();
        field->forceActiveFocus();
        QMetaObject::invokeMethod(field, "selectAll");
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, text);
        // A field its sheet makes afresh as the text changes goes with it.
        const QPointer<QQuickItem> typed(field);
        QCoreApplication::sendEvent(window, &press);
        QCoreApplication::sendEvent(window, &release);
        return hands().settle() && typed && typed->property("text").toString() == text;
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

    // Puts the top sheet away as a person does with no button for it: a
    // tap on the dimmed page above it.
    void tapAbove()
    {
        const QPoint above(window->width() / 2, 8);
        QTest::mouseMove(window, above);
        QTest::mouseClick(window, Qt::LeftButton, {}, above, 20);
        settle();
    }
    // Every error bar the program shows from now on, kept in `errorBars`
    // for the road to read at its end (a bar may be gone by then).
    void watchErrorBars()
    {
        MessageService *bar = MessageService::instance();
        QObject::connect(bar, &QAbstractItemModel::rowsInserted, window,
            [this, bar](const QModelIndex &, int first, int last) {
                for (int i = first; i <= last; ++i)
                    if (bar->data(bar->index(i), MessageService::KindRole).toInt() == MessageService::Error)
                        errorBars.append(bar->data(bar->index(i), MessageService::MessageRole).toString());
            });
    }
    QStringList errorBars;

    // A warning a road may print: the file and a part of the text, and why.
    struct KnownWarning
    {
        const char *file;
        const char *text;
        const char *why;
    };
    // Warnings one road prints for a reason it gives, passed on that road
    // alone.
    std::vector<KnownWarning> warnedHere;
    std::unique_ptr<QmlWarnings> warnings;
    std::unique_ptr<StartUp> startUp;
    QQuickWindow *window = nullptr;
};
