// Every page of the route table, opened as a person opens it: the program's
// own start-up, router and window, over the fake server, signed in as the
// owner of a shop, at a phone's width and at a desktop's. On none of them is
// a visible, enabled control pressed into nothing, and none prints a QML
// error or warning while it opens (or while the page before it goes).
#include "app/StartUp.h"
#include "controllers/AuthController.h"
#include "controllers/shop/ShopController.h"
#include "core/messages/MessageService.h"
#include "models/shop/Shop.h"
#include "roads/CpuReport.h"
#include "roads/Openings.h"
#include "roads/Pressables.h"
#include "roads/QmlWarnings.h"
#include "roads/SourceScan.h"
#include "support/AnimationTicks.h"
#include "support/FakeServer.h"
#include "support/ProgramOptions.h"
#include "support/ShopOwner.h"
#include "support/TempDir.h"
#include "support/UnpaintedFrames.h"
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

#include <algorithm>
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
    return "{\"data\":[" + row
        + "],\"meta\":{\"to\":0,\"current_page\":1,\"per_page\":20,\"last_page\":1,\"total\":1},\"extra\":{}"
          "}";
}

// The program over the fake server, its store in the test's folder.
class ProgramOverFakeServer : public TempDir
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

    // The program started, its window at `width`, the owner of shop 5
    // signed in.
    QQuickWindow *start(StartUp &startUp, int width)
    {
        if (!QCoro::waitFor(startUp.run()))
            return nullptr;
        auto *window = qobject_cast<QQuickWindow *>(startUp.engine()->rootObjects().value(0));
        if (!window)
            return nullptr;
        // The road check reads items, never pixels, and pages once settled.
        UnpaintedFrames::on(window);
        window->resize(width, width < 600 ? 844 : 900);
        CoarseAnimationTicks::use();
        signIn();
        return window;
    }
    static void signIn()
    {
        Shop shop;
        shop.id = 5;
        shop.title = u"Boutique Akwa"_s;
        signInAsShopOwner(shop);
    }

    FakeServer server;
};

class EveryPage : public ProgramOverFakeServer, public ::testing::WithParamInterface<int>
{
};

} // namespace

TEST_P(EveryPage, OpensWithNoQmlWarningAndNoControlPressedIntoNothing)
{
    const int width = GetParam();
    const QmlWarnings warnings;
    StartUp startUp(programOptions(path(), server));
    QQuickWindow *window = start(startUp, width);
    ASSERT_NE(window, nullptr);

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
    std::printf("width %d: %lld routes, %d pages opened (%lld kinds), %d pressable controls, %lld dead\n",
        width, qlonglong(RouteTable::entries().size()), pages, qlonglong(opened.size()), pressable,
        qlonglong(dead.size()));
    EXPECT_GT(pages, 10);
    EXPECT_TRUE(printed.isEmpty()) << printed.size() << " QML warnings while pages opened:\n  "
                                   << printed.join(u"\n  "_s).toStdString();
    EXPECT_TRUE(dead.isEmpty()) << "controls pressed into nothing:\n  " << dead.join(u"\n  "_s).toStdString();
}

INSTANTIATE_TEST_SUITE_P(PhoneAndDesktop, EveryPage, ::testing::Values(390, 1440),
    [](const ::testing::TestParamInfo<int> &info) { return "width" + std::to_string(info.param); });

namespace {

// What the walk one level in finds that waits for the branch mending the
// dead controls and unreached widgets; each names the finding's site and the
// point of the issue it waits for. Emptied as those land.
struct KnownFinding
{
    const char *site;
    const char *waitsFor;
};
const KnownFinding knownFindings[] = {};

bool known(const QString &finding)
{
    for (const KnownFinding &k : knownFindings) {
        if (finding.contains(QLatin1String(k.site)))
            return true;
    }
    return false;
}

// The routes, split into this many shards run side by side.
constexpr int shards = 24;

// Whether a QML file of ours lays itself out or behaves by the width it is
// given: it compares a width or a height, or reads one of the width classes
// the views name ("wide", "narrow", "compact", "phone"...).
bool decidesOnWidth(const QString &file)
{
    static QHash<QString, bool> decided;
    if (const auto known = decided.constFind(file); known != decided.cend())
        return *known;
    static const QRegularExpression widthRule(
        u"(?i:width|height)\\s*[<>]|[<>]=?\\s*[\\w.]*(?i:width|height)\\b"
        "|\\b(wide|narrow|compact|phone|tablet|desktop|widthClass|windowClass|sideBySide|frameWidth)\\b"_s);
    QFile source(sourcescan::sourceRoot() + u'/' + file);
    // A file not read is taken to depend on the width.
    const bool depends = !source.open(QIODevice::ReadOnly)
        || widthRule.match(QString::fromUtf8(source.readAll())).hasMatch();
    decided.insert(file, depends);
    return depends;
}

} // namespace

class EveryPageOneLevelIn : public ProgramOverFakeServer, public ::testing::WithParamInterface<int>
{
};

// On every page, each control that opens a sheet, dialog, menu, drawer or
// popup is pressed in a fresh copy of the page, and what opened is held to
// the page's rule; a dialog's confirming button must lead to a request, a
// navigation or a change of the page. A control of a list or of a shared
// widget is pressed once a width, on the first page that shows it.
//
// Each shard walks its pages at a phone's width, then, in the same process,
// at a desktop's. There a control pressed at the phone's width is not
// pressed again when no file its press ran through (the one declaring it,
// and those declaring what it opened) decides anything on a width (see
// decidesOnWidth): what it opens holds the same controls, wired the same,
// at every width. Whatever a page lays out by its width is pressed at both.
TEST_P(EveryPageOneLevelIn, WhatEachControlOpensHasNoControlPressedIntoNothing)
{
    const int shard = GetParam();
    const QmlWarnings warnings;
    QElapsedTimer took;
    took.start();
    QSet<QString> printed;
    QmlWarnings::take();
    QStringList findings;
    QStringList waiting;
    // The controls whose press is the same at every width, once pressed.
    QSet<QString> sameAtEveryWidth;
    const QList<RouteEntry> &routes = RouteTable::entries();
    for (const int width : { 390, 1440 }) {
        // Each width over a program started afresh, with a store of its
        // own: what a press at one width kept (a language chosen, say) does
        // not change what the other walks.
        if (MessageService *bar = MessageService::instance())
            bar->clear();
        StartUp startUp(programOptions(filePath(QString::number(width)), server));
        QQuickWindow *window = start(startUp, width);
        ASSERT_NE(window, nullptr);
        const bool first = width == 390;
        QSet<QString> pressedSites;
        int pages = 0;
        int pressed = 0;
        int skipped = 0;
        int reopened = 0;
        int opened = 0;
        int confirms = 0;
        qint64 slowestMs = 0;
        QString slowest;
        QElapsedTimer widthTook;
        widthTook.start();
        for (qsizetype r = 0; r < routes.size(); ++r) {
            const RouteEntry &e = routes[r];
            if (!RouteTable::fileInModule(e.file) || r % shards != shard)
                continue;
            const QString location = sampleLocation(e.pattern);
            openings::Page page;
            page.window = window;
            page.open = [&] {
                // A press may have signed the owner out or moved to another
                // account: each copy is the owner's.
                const AuthController *auth = AuthController::instance();
                if (!auth->isLogged() || auth->account().typeId != 5)
                    signIn();
                startUp.router()->offAll(location);
                settle(window);
                return !HasFatalFailure();
            };
            page.settle = [&] { settle(window); };
            page.location = [&] { return startUp.router()->location(); };
            page.requests = [&] { return server.requestCount(); };
            page.writes = [&] {
                const QList<FakeRequest> all = server.requests();
                return qsizetype(std::count_if(
                    all.cbegin(), all.cend(), [](const FakeRequest &q) { return q.method != "GET"; }));
            };
            page.back = [&] {
                startUp.router()->back();
                const AuthController *auth = AuthController::instance();
                return auth->isLogged() && auth->account().typeId == 5;
            };
            if (!first)
                page.proven = [&](const QString &site) { return sameAtEveryWidth.contains(site); };
            QElapsedTimer routeTook;
            routeTook.start();
            const openings::Walk walk = openings::walk(page, pressedSites);
            if (routeTook.elapsed() > slowestMs) {
                slowestMs = routeTook.elapsed();
                slowest = location;
            }
            if (HasFatalFailure())
                return;
            ++pages;
            pressed += walk.pressed;
            skipped += walk.skipped;
            reopened += walk.reopened;
            opened += walk.opened;
            confirms += walk.confirms;
            if (first) {
                for (auto site = walk.sources.cbegin(); site != walk.sources.cend(); ++site) {
                    if (std::none_of(site->cbegin(), site->cend(), decidesOnWidth))
                        sameAtEveryWidth.insert(site.key());
                }
            }
            for (const QString &f : walk.findings)
                (known(f) ? waiting : findings)
                    .append(f + u"   on "_s + location + u" at "_s + QString::number(width) + u" px"_s);
            for (const QString &w : QmlWarnings::take()) {
                if (printed.contains(w))
                    continue;
                printed.insert(w);
                const QString f = u"printed while what "_s + location + u" opens was open at "_s
                    + QString::number(width) + u" px: "_s + w;
                (known(w) ? waiting : findings).append(f);
            }
        }
        std::printf(
            "width %d, shard %d of %d: %d pages, %d controls pressed, %d not pressed again (the same at "
            "every width), %d opened a popup, %d confirms pressed, %d copies opened again, %lld s (the "
            "longest page %s, %lld s)\n",
            width, shard + 1, shards, pages, pressed, skipped, opened, confirms, reopened,
            qlonglong(widthTook.elapsed() / 1000), qPrintable(slowest), qlonglong(slowestMs / 1000));
        EXPECT_GT(pages, 0);
    }
    std::printf("shard %d of %d: %lld known findings waiting, %lld s\n", shard + 1, shards,
        qlonglong(waiting.size()), qlonglong(took.elapsed() / 1000));
    EXPECT_TRUE(findings.isEmpty()) << findings.size() << " found one level in:\n  "
                                    << findings.join(u"\n  "_s).toStdString();
}

INSTANTIATE_TEST_SUITE_P(PhoneAndDesktop, EveryPageOneLevelIn, ::testing::Range(0, shards),
    [](const ::testing::TestParamInfo<int> &info) { return "shard" + std::to_string(info.param); });
