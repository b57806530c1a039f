// Every page of the route table over the sandbox's demo shop, opened through
// the program's own start-up, sign-in, router and window, as each demo
// account a page is for: the shop's real-looking records are what the pages
// show. No page shows a value the program never filled, leaves a price, total
// or quantity empty, draws a text too close to its background, offers a
// control with no name to read, or prints a QML warning; the sandbox answers
// every request the pages send but those it lists as beyond its reach (each
// other 501, and each path it does not know, is a finding); and the figure
// cards say what the sandbox counts, before and after a counter sale.
//
// Each case is one shard of the routes, walked over one program an
// account, each signed in once at the login screen: the owner and the
// buyer walk their shard one level in at 390 and 1440 px, then look at it at
// 800 px and in the dark look at 390 px; the cashier and the stock keeper
// (whose pages are the owner's with fewer rights: their layout at 800 px is
// the owner's) one level in at 390 and 1440 px; the owner in French at
// 390 px. Each page is read through: its lists to their end, its tabs and
// its folded cards, and what a press changes in place; a list's total is
// held to the sandbox's records. A control is pressed once a width in a
// case: at 1440 px only what 390 px did not show, and as the staff only
// what the owner did not press. No case confirms what would change the
// shop for the pages after.
#include "roads/Looks.h"
#include "roads/Openings.h"
#include "roads/QmlWarnings.h"
#include "roads/RoadFixture.h"
#include "support/AnimationTicks.h"
#include "support/UnpaintedFrames.h"
#include "support/Waits.h"

#include "controllers/AuthController.h"
#include "controllers/DataController.h"
#include "core/format/Format.h"
#include "models/shop/Sell.h"
#include "services/LanguageService.h"
#include "services/ThemeService.h"
#include "utils/RouteTable.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlIncubationController>
#include <QRegularExpression>
#include <QSet>
#include <QUrlQuery>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

struct DemoAccount
{
    const char *key;
    const char *user;
    const char *password;
};
const DemoAccount accounts[] = {
    { "owner", "owner", "demo-owner" },
    { "cashier", "cashier", "demo-cashier" },
    { "stockkeeper", "stockkeeper", "demo-stock" },
    { "buyer", "buyer", "demo-buyer" },
};

const DemoAccount &accountOf(const std::string &key)
{
    for (const DemoAccount &a : accounts)
        if (key == a.key)
            return a;
    return accounts[0];
}

// The pages of the shop a staff role reaches (its rights: the cashier sells
// and keeps customers, the stock keeper keeps stock).
const char *const cashierPages[] = { "/businesses/:shopId", "/businesses/:shop_id/orders",
    "/businesses/:shop_id/new_order", "/businesses/:shop_id/edit_order/", "/businesses/:shop_id/orders/",
    "/businesses/:shop_id/customers", "/new_customer", "/businesses/:shop_id/edit_customer/",
    "/businesses/:shop_id/products", "/businesses/:shop_id/stocks", "/printer_settings/", "/print_preview" };
const char *const stockKeeperPages[] = { "/businesses/:shopId", "/businesses/:shop_id/stocks", "/stocks",
    "/businesses/:shop_id/histories", "/histories", "/businesses/:shop_id/assets",
    "/businesses/:shop_id/products", "/businesses/:shopId/myproducts", "/businesses/:shop_id/suppliers" };

// Whether a route is one the account opens: the owner every page but the
// sign-out (the walk stays signed in), the staff their role's, the buyer
// every page but the shop's management.
bool routeFor(const std::string &account, const QString &pattern)
{
    if (pattern == u"/logout")
        return false;
    const auto among = [&](const auto &list) {
        for (const char *p : list)
            if (pattern == QLatin1String(p)
                || (QLatin1String(p).endsWith(u'/') && pattern.startsWith(QLatin1String(p))))
                return true;
        return false;
    };
    if (account == "cashier")
        return among(cashierPages);
    if (account == "stockkeeper")
        return among(stockKeeperPages);
    if (account == "buyer")
        return !pattern.startsWith(u"/businesses/") && !pattern.startsWith(u"/new_")
            && !pattern.startsWith(u"/stocks") && !pattern.startsWith(u"/histories")
            && !pattern.startsWith(u"/printer_settings") && pattern != u"/print_preview"
            && pattern != u"/shop/details/:shopId";
    return true;
}

// One look over a shard's pages: a width, the look, and whether what each
// control opens is walked too.
struct Pass
{
    int width;
    bool oneLevelIn = false;
    bool dark = false;
};

// One program: an account signed in, and the passes it makes over the
// case's pages.
struct AccountRun
{
    std::string account;
    std::vector<Pass> passes;
};

// One case: a shard of the routes, walked by each of its runs in turn, in
// French or not. The runs of a case share what they pressed at each width:
// a control the owner pressed on a page is not pressed again on the same
// page as the staff, whose pages are the owner's with fewer rights.
struct Walk
{
    std::string name;
    int shard;
    int shards;
    bool french = false;
    std::vector<AccountRun> runs;
};

std::vector<Walk> walks()
{
    std::vector<Walk> out;
    const auto add = [&](const char *name, int shards, bool french, const std::vector<AccountRun> &runs) {
        for (int s = 0; s < shards; ++s)
            out.push_back({ name, s, shards, french, runs });
    };
    // The owner and the buyer one level in at a phone's width and a
    // desktop's, their pages at a tablet's and in the dark look; the staff
    // one level in at both widths (their layout at 800 px is the owner's);
    // the owner's pages in French at a phone's.
    const std::vector<Pass> everyLook { { 390, true }, { 1440, true }, { 800 }, { 390, false, true } };
    const std::vector<Pass> bothWidths { { 390, true }, { 1440, true } };
    add("shop", 12, false,
        { { "owner", everyLook }, { "cashier", bothWidths }, { "stockkeeper", bothWidths } });
    add("buyer", 8, false, { { "buyer", everyLook } });
    add("owner_fr", 2, true, { { "owner", { { 390 } } } });
    return out;
}

// What the walk finds that another branch mends, or that is still open;
// each names its fault. The list empties as those land.
struct KnownFinding
{
    const char *site;
    const char *waitsFor;
};
// An entry names its site and, in a comment above it, the fault and the
// branch that mends it.
const std::vector<KnownFinding> knownFindings {};

// Whether `finding` is the one `site` names. A site "file.qml:N rest"
// holds while the code around it moves: the file at a line within
// kSiteDrift of N, followed by the rest, anywhere in the finding.
constexpr int kSiteDrift = 20;
bool names(const QString &site, const QString &finding)
{
    static const QRegularExpression placed(uR"(^(\S+\.qml):(\d+)(.*)$)"_s);
    const QRegularExpressionMatch m = placed.match(site);
    if (!m.hasMatch())
        return finding.contains(site);
    const QString file = m.captured(1);
    const int line = m.captured(2).toInt();
    const QString rest = m.captured(3);
    const QRegularExpression at(QRegularExpression::escape(file) + u":(\\d+)"_s);
    for (auto it = at.globalMatch(finding); it.hasNext();) {
        const QRegularExpressionMatch seen = it.next();
        if (std::abs(seen.captured(1).toInt() - line) <= kSiteDrift
            && finding.mid(seen.capturedEnd()).startsWith(rest))
            return true;
    }
    return false;
}

bool known(const QString &finding)
{
    for (const KnownFinding &k : knownFindings) {
        if (names(QString::fromUtf8(k.site), finding))
            return true;
    }
    return false;
}

// The requests the sandbox lists as beyond it that pages of the demo send
// all the same: the method, the path's start after "/api/", and why a page
// of the walk sends it. Any other 501 fails the walk.
struct ExpectedUnanswered
{
    const char *method;
    const char *path;
    const char *why;
};
const std::vector<ExpectedUnanswered> expectedUnansweredRows {
    { "POST", "find_products", "a product's search by photo, opened from a product page, sends its photo" },
};

bool expectedUnanswered(const QString &method, const QString &path)
{
    QString tail = path;
    tail.remove(QRegularExpression(u"^/?(api/)?"_s));
    for (const ExpectedUnanswered &e : expectedUnansweredRows)
        if (method == QLatin1String(e.method) && tail.startsWith(QLatin1String(e.path)))
            return true;
    return false;
}

double cpuSeconds()
{
    return double(std::clock()) / CLOCKS_PER_SEC;
}

// Where the walk is, said when the process crashes: a crash ends the case
// before it prints anything, and its page and step are where to look. The
// signal then goes on to the handler there was before (the sanitizers'
// report, or the default's core).
class CrashNote
{
public:
    static void at(const QString &where)
    {
        const QByteArray text = where.toUtf8();
        const std::size_t n = std::min(std::size_t(text.size()), sizeof(s_text) - 1);
        std::memcpy(s_text, text.constData(), n);
        s_text[n] = 0;
    }
    static void install()
    {
        if (s_installed)
            return;
        s_installed = true;
        for (std::size_t i = 0; i < std::size(signals); ++i) {
            struct sigaction own = {};
            own.sa_sigaction = &CrashNote::said;
            own.sa_flags = SA_SIGINFO;
            sigemptyset(&own.sa_mask);
            sigaction(signals[i], &own, &s_previous[i]);
        }
    }

private:
    static void said(int signal, siginfo_t *info, void *)
    {
        // Said once: the sanitizers' report of a fault ends in an abort.
        if (!s_said) {
            s_said = 1;
            static const char lead[] = "\nthe walk crashed while ";
            std::ignore = ::write(STDERR_FILENO, lead, sizeof(lead) - 1);
            std::ignore = ::write(STDERR_FILENO, s_text, std::strlen(s_text));
            std::ignore = ::write(STDERR_FILENO, "\n", 1);
        }
        // Back to the handler before: a fault is met again on return, with
        // its address; a signal sent (an abort) is sent again.
        for (std::size_t i = 0; i < std::size(signals); ++i)
            if (signals[i] == signal)
                sigaction(signal, &s_previous[i], nullptr);
        if (info->si_code <= 0)
            raise(signal);
    }
    static constexpr int signals[] = { SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL };
    static inline struct sigaction s_previous[std::size(signals)] = {};
    static inline char s_text[1024] = "starting the case";
    static inline bool s_installed = false;
    static inline volatile std::sig_atomic_t s_said = 0;
};

class DemoShop : public RoadTest
{
public:
    static void SetUpTestSuite() { startSandbox(false); }

protected:
    void SetUp() override
    {
        RoadTest::SetUp();
        if (HasFatalFailure())
            return;
        // The suite's sandbox serves each case its process runs: what it
        // could not answer before this case began is an earlier case's.
        unansweredSeen = sandbox->unanswered().size();
    }

    // A view makes the rows beyond its edge a piece at a time between
    // frames, each laid in the view before its bindings have run: such a
    // row has no name nor text yet, and is shown whole once made. A page is
    // read once its views have made what they started, frames drawn
    // meanwhile; what is still being made after ten settles that made
    // nothing more waits on something other than frames, and is not waited
    // for. (One such settle is not enough: where scripts run slowly, under
    // aggressive collection, a row takes several frames to make, and was
    // read half made, without its name.)
    void waitForRowsMade()
    {
        const QQmlIncubationController *making = startUp->engine()->incubationController();
        int before = making ? making->incubatingObjectCount() : 0;
        for (int turn = 0, idle = 0; before > 0 && turn < 100 && idle < 10; ++turn) {
            ASSERT_TRUE(hands().settle());
            const int now = making->incubatingObjectCount();
            idle = now < before ? 0 : idle + 1;
            before = now;
        }
    }

    // Settled: the stack shows its page, and the sandbox has answered no
    // request for 100 ms, of which at least 100 ms after the page showed.
    // With `toLook`, the page's fades are waited for too, as the page is
    // about to be judged; a copy of it opened for a press, or a page a press
    // left, is not judged again (what the press opens is judged once open),
    // and a fade that repeats would hold each of them for the whole wait.
    void settleHere(bool toLook = true)
    {
        QObject *stack = window->findChild<QObject *>(u"pageStack"_s);
        ASSERT_NE(stack, nullptr);
        WAIT_FOR(!stack->property("busy").toBool() && stack->property("currentItem").value<QObject *>());
        QElapsedTimer shown;
        shown.start();
        WAIT_FOR(shown.elapsed() >= 100 && sandbox->quietForMs() >= 100);
        ASSERT_TRUE(hands().settle());
        ASSERT_NO_FATAL_FAILURE(waitForRowsMade());
        // A text over a picture is judged over the picture, not over what
        // shows through while it loads.
        WAIT_EQ(looks::picturesLoading(sceneRoot()), 0);
        // A popup the page shows (the address book question) is judged once
        // open: while it fades in, its texts are fainter than a person reads.
        WAIT_EQ(looks::popupsOpening(sceneRoot()), 0);
        // A text fading in or out is judged once the fade is done. One that
        // repeats never settles: its texts are judged as they stand then.
        if (toLook)
            std::ignore = looks::fadesSettle(sceneRoot());
    }

    // A step through a page (a list scrolled on, a tab pressed, a card
    // unfolded) settled: its frames drawn, what it asked for answered, the
    // pictures it shows loaded.
    void settleStep()
    {
        QObject *stack = window->findChild<QObject *>(u"pageStack"_s);
        ASSERT_NE(stack, nullptr);
        ASSERT_TRUE(hands().settle());
        WAIT_FOR(!stack->property("busy").toBool() && sandbox->quietForMs() >= 100);
        ASSERT_TRUE(hands().settle());
        ASSERT_NO_FATAL_FAILURE(waitForRowsMade());
        WAIT_EQ(looks::picturesLoading(sceneRoot()), 0);
    }

    // The program started at `width` and the account signed in at the
    // login screen, its address book question answered.
    // `folder` names the program's own data folder in the case's.
    void startAs(
        const DemoAccount &account, int width, bool french, bool dark = false, const QString &folder = {})
    {
        ASSERT_NO_FATAL_FAILURE(startProgram(
            [&](StartUp::Options &o) {
                if (french)
                    o.deviceLocale = QLocale(u"fr_FR"_s);
            },
            folder));
        // The walk reads items, never pixels.
        UnpaintedFrames::on(window);
        window->resize(width, width < 600 ? 844 : 900);
        CoarseAnimationTicks::use();
        // The dark look, as the theme button switches it on.
        if (dark != ThemeService::instance()->isDark())
            ThemeService::instance()->switchTheme();
        ASSERT_NO_FATAL_FAILURE(signInAs(account));
    }
    void signInAs(const DemoAccount &account)
    {
        ASSERT_NO_FATAL_FAILURE(
            signIn(QString::fromLatin1(account.user), QString::fromLatin1(account.password)));
        AuthController *auth = startUp->registry().find<AuthController>();
        WAIT_FOR(auth->isLogged());
        if (std::string(account.key) != "buyer") {
            ShopController *shops = startUp->registry().find<ShopController>();
            WAIT_EQ(shops->currentShop().id, 1);
        }
        ASSERT_NO_FATAL_FAILURE(settleHere());
        ASSERT_NO_FATAL_FAILURE(answerContactsQuestion());
        signedInAs = auth->user().id;
    }

    // A route's location with the demo's records for its parameters: the
    // first of the kind that is the shop's (or the person's).
    QString sampleLocation(const QString &pattern)
    {
        static const QHash<QString, QString> kinds { { u"orderId"_s, u"orders"_s },
            { u"productId"_s, u"products"_s }, { u"purchaseId"_s, u"purchases"_s },
            { u"batchId"_s, u"batches"_s }, { u"deliveryId"_s, u"deliveries"_s },
            { u"returnId"_s, u"returns"_s }, { u"promotionId"_s, u"promotions"_s },
            { u"customerId"_s, u"customers"_s }, { u"supplierId"_s, u"suppliers"_s },
            { u"expenseId"_s, u"expenses"_s }, { u"warehouseId"_s, u"warehouses"_s },
            { u"administratorId"_s, u"administrators"_s }, { u"chatId"_s, u"chats"_s },
            { u"groupId"_s, u"groups"_s }, { u"paymentId"_s, u"payments"_s }, { u"wishId"_s, u"wishes"_s },
            { u"collectionId"_s, u"collections"_s }, { u"categoryId"_s, u"categories"_s },
            { u"typeId"_s, u"products"_s }, { u"oid"_s, u"products"_s } };
        static const QHash<QString, QString> fixed { { u"shop_id"_s, u"1"_s }, { u"shopId"_s, u"1"_s },
            { u"group"_s, u"order"_s }, { u"type"_s, u"product"_s } };
        QStringList segments = pattern.split(u'/');
        for (QString &s : segments) {
            if (!s.startsWith(u':'))
                continue;
            const QString name = s.mid(1);
            if (fixed.contains(name))
                s = fixed.value(name);
            else if (name == u"userId")
                s = QString::number(signedInAs);
            else
                s = QString::number(sampleId(kinds.value(name, u"products"_s)));
        }
        return segments.join(u'/');
    }
    qint64 sampleId(const QString &kind)
    {
        if (!ids.contains(kind)) {
            qint64 mine = 0;
            qint64 first = 0;
            for (const QJsonValue &v : sandbox->records(kind)) {
                const QJsonObject r = v.toObject();
                const qint64 id = r[u"id"_s].toInteger();
                first = first ? first : id;
                if (!mine
                    && (r[u"shop_id"_s].toInteger() == 1 || r[u"user_id"_s].toInteger() == signedInAs
                        || r[u"receiver_id"_s].toInteger() == signedInAs))
                    mine = id;
            }
            ids.insert(kind, mine ? mine : first);
        }
        return ids.value(kind);
    }

    // The sandbox's own figures of the shop, asked as its owner.
    QJsonObject heldFigures()
    {
        QNetworkAccessManager network;
        const auto send = [&](QNetworkReply *reply) {
            std::ignore = QTest::qWaitFor([reply] { return reply->isFinished(); }, 10000);
            const QJsonDocument d = QJsonDocument::fromJson(reply->readAll());
            reply->deleteLater();
            return d.object();
        };
        QUrl url = sandbox->api();
        url.setPath(url.path() + u"/connect"_s);
        QNetworkRequest connect(url);
        connect.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        const QJsonObject session = send(network.post(connect,
            QJsonDocument(QJsonObject { { u"email"_s, u"owner"_s }, { u"password"_s, u"demo-owner"_s } })
                .toJson()));
        url = sandbox->api();
        url.setPath(url.path() + u"/v1/shops/1"_s);
        QUrlQuery query;
        for (const char *flag : { "statistics", "today", "week", "month", "year", "delivery", "customer",
                 "supplier", "count_in_out" })
            query.addQueryItem(QString::fromLatin1(flag), qstrcmp(flag, "statistics") ? u"1"_s : u"true"_s);
        url.setQuery(query);
        QNetworkRequest ask(url);
        ask.setRawHeader("Authorization", "Bearer " + session[u"access_token"_s].toString().toUtf8());
        const QJsonObject shop = send(network.get(ask));
        return shop.contains(u"data"_s) ? shop[u"data"_s].toObject() : shop;
    }

    // The requests the sandbox could not answer since last asked: one
    // finding each that is not among the rows it lists with their reason
    // (those are kept in `listed`, said at the end of the case).
    QStringList unansweredSince()
    {
        QStringList out;
        const QJsonArray all = sandbox->unanswered();
        for (qsizetype i = unansweredSeen; i < all.size(); ++i) {
            const QJsonObject u = all[i].toObject();
            const QString request = u[u"method"_s].toString() + u' ' + u[u"path"_s].toString();
            // A request the sandbox lists as beyond it passes only where the
            // walk lists it too, with why a page of the demo sends it.
            if (u[u"listed"_s].toBool()
                && expectedUnanswered(u[u"method"_s].toString(), u[u"path"_s].toString())) {
                listed.insert(request);
                continue;
            }
            out.append(u"the sandbox answered "_s + QString::number(u[u"status"_s].toInt()) + u' ' + request
                + u": "_s + u[u"message"_s].toString());
            // Said at once too: a case that runs out of time still names it.
            std::printf("%s\n", qPrintable(out.last()));
        }
        unansweredSeen = all.size();
        return out;
    }
    // The totals a list shows ("Total: 12/40", "Total: 40") against the
    // records the sandbox holds for it: all of the shop's, as the list opens
    // with no filter chosen.
    QStringList totalsAgainstTheSandbox(const QString &location)
    {
        static const QHash<QString, QString> kinds { { u"/businesses/1/orders"_s, u"orders"_s },
            { u"/businesses/1/deliveries"_s, u"deliveries"_s },
            { u"/businesses/1/purchases"_s, u"purchases"_s }, { u"/businesses/1/expenses"_s, u"expenses"_s },
            { u"/businesses/1/customers"_s, u"customers"_s },
            { u"/businesses/1/suppliers"_s, u"suppliers"_s } };
        const QString kind = kinds.value(location);
        if (kind.isEmpty())
            return {};
        // A press on the home page may have switched the program to the
        // "Offline" data mode: its lists then count what its own store
        // holds (nothing of the sandbox's without an import), not the
        // service's records.
        if (startUp->registry().find<DataController>()->isOffline())
            return {};
        qint64 held = 0;
        for (const QJsonValue &v : sandbox->records(kind))
            held += v[u"shop_id"_s].toInteger() == 1;
        static const QRegularExpression total(u"^Total ?: (?:\\d+/)?(\\d+)$"_s);
        const auto shownTotals = [&] {
            QStringList out;
            std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
                if (!item->isVisible() || item->opacity() <= 0)
                    return;
                if (item->inherits("QQuickText")) {
                    const QString text = item->property("text").toString().trimmed();
                    if (total.match(text).hasMatch())
                        out.append(text);
                }
                for (QQuickItem *child : item->childItems())
                    walk(child);
            };
            walk(sceneRoot());
            return out;
        };
        // A list shows "Total: 0/0" until its first page has come.
        const auto agrees
            = [&](const QString &text) { return total.match(text).captured(1).toLongLong() == held; };
        QStringList shown;
        std::ignore = waits::until(
            [&] {
                shown = shownTotals();
                return !shown.isEmpty() && std::all_of(shown.cbegin(), shown.cend(), agrees);
            },
            held ? 3000 : 0);
        QStringList out;
        if (held && shown.isEmpty())
            out.append(u"the %1 list shows no total of the sandbox's %2"_s.arg(kind).arg(held));
        for (const QString &text : std::as_const(shown))
            if (!agrees(text))
                out.append(u"the %1 list's \"%2\" is not the sandbox's %3"_s.arg(kind, text).arg(held));
        return out;
    }

    QString listedSaid() const
    {
        QStringList rows(listed.begin(), listed.end());
        rows.sort();
        return rows.isEmpty() ? u"none"_s : rows.join(u", "_s);
    }

    // The window's whole scene, open popups (in its overlay) included.
    QQuickItem *sceneRoot() const
    {
        QQuickItem *root = window->contentItem();
        while (root->parentItem())
            root = root->parentItem();
        return root;
    }

    QHash<QString, qint64> ids;
    qint64 signedInAs = 0;
    qsizetype unansweredSeen = 0;
    QSet<QString> listed;
};

class DemoWalk : public DemoShop, public ::testing::WithParamInterface<Walk>
{
};

} // namespace

TEST_P(DemoWalk, EveryPageShowsFilledReadableNamedValuesAndPrintsNoWarning)
{
    const Walk &w = GetParam();
    CrashNote::install();
    const double cpuAtStart = cpuSeconds();
    const QmlWarnings printedWarnings(true);
    QString where;
    QStringList findings;
    QStringList waiting;
    QSet<QString> seen;
    const auto report = [&](const QString &finding, const QString &location) {
        // The same fault on every page of a shared widget, and in every row
        // of a list, is one finding at each width and account.
        static const QRegularExpression shownText(
            u" \"[^\"]*\"?$"_s, QRegularExpression::DotMatchesEverythingOption);
        // A row's objectName ends in its index, and a press that changed
        // the page in place shows again what the page showed.
        static const QRegularExpression rowIndex(u"(?<=[A-Za-z])_?\\d+\\b"_s);
        static const QRegularExpression inPlace(u"^.* changes the page: "_s);
        const QString site
            = QString(finding).remove(shownText).remove(inPlace).replace(rowIndex, u"_#"_s) + where;
        if (seen.contains(site))
            return;
        seen.insert(site);
        // A row still being made shows neither name nor text yet.
        const QQmlIncubationController *making = startUp->engine()->incubationController();
        const int unmade = making ? making->incubatingObjectCount() : 0;
        const QString still = unmade > 0 ? u" (%1 objects still being made)"_s.arg(unmade) : QString();
        (known(finding) ? waiting : findings).append(finding + u"   on "_s + location + where + still);
    };
    int pages = 0;
    int pressed = 0;
    int skipped = 0;
    int opened = 0;
    int reopened = 0;
    looks::Through through;
    double readingCpu = 0;
    double inCpu = 0;
    // What the case's runs pressed at each width.
    QHash<int, QSet<QString>> pressedAt;
    QSet<int> walkedIn;
    const QList<RouteEntry> &routes = RouteTable::entries();
    for (const AccountRun &run : w.runs) {
        const DemoAccount &account = accountOf(run.account);
        const QString as
            = u" as "_s + QString::fromStdString(run.account) + (w.french ? u" in French"_s : QString());
        CrashNote::at(u"closing the program before signing in as "_s + QString::fromStdString(run.account));
        startUp.reset();
        window = nullptr;
        const Pass &firstPass = run.passes.front();
        CrashNote::at(u"starting the program and signing in as "_s + QString::fromStdString(run.account));
        ASSERT_NO_FATAL_FAILURE(
            startAs(account, firstPass.width, w.french, firstPass.dark, QString::fromStdString(run.account)));
        where = u" at "_s + QString::number(firstPass.width) + u" px"_s + as;
        // What start-up and the sign-in print is what a person's first
        // screen printed: each warning, and each reply it could not read, is
        // a finding.
        for (const QString &warning : QmlWarnings::take()) {
            // Now and then Qt 6.4 starts the reply of a picture its cache
            // holds twice ("QNetworkReplyImpl::_q_startOperation was called
            // more than once"), and the picture fails to open: the many
            // pictures of the first screen meet it. Open: the cached
            // picture's read.
            if (warning.contains(u"QQuickImage: Error opening http"_s)) {
                waiting.append(u"printed "_s + warning + u"   on start-up"_s + where);
                continue;
            }
            report(u"printed "_s + warning, u"start-up"_s);
        }
        for (const QString &f : unansweredSince())
            report(f, u"start-up"_s);
        AuthController *auth = startUp->registry().find<AuthController>();
        LanguageService *language = LanguageService::instance();
        const QString spoken = w.french ? u"fr"_s : u"en"_s;
        // The look and the language the pass reads in, as a press that
        // chose another (the theme button, a language picked) leaves them.
        const auto keep = [&](const Pass &pass) {
            if (pass.dark != ThemeService::instance()->isDark())
                ThemeService::instance()->switchTheme();
            if (language->loadLanguageFromBox() != spoken)
                language->switchLanguage(spoken);
        };
        for (const Pass &pass : run.passes) {
            where = u" at "_s + QString::number(pass.width) + u" px"_s + as
                + (pass.dark ? u" in the dark look"_s : QString());
            window->resize(pass.width, pass.width < 600 ? 844 : 900);
            keep(pass);
            // At a width after the first walked one level in, a control
            // pressed at that first width is not pressed again: what it
            // opens was read there. What this width alone shows is pressed.
            const bool laterWidth = pass.oneLevelIn && !walkedIn.isEmpty() && !walkedIn.contains(pass.width);
            if (pass.oneLevelIn && walkedIn.isEmpty())
                walkedIn.insert(pass.width);
            const QSet<QString> pressedFirst
                = walkedIn.isEmpty() ? QSet<QString>() : pressedAt.value(*walkedIn.cbegin());
            QSet<QString> &pressedSites = pressedAt[pass.width];
            for (qsizetype r = 0; r < routes.size(); ++r) {
                const RouteEntry &e = routes[r];
                if (r % w.shards != w.shard || !RouteTable::fileInModule(e.file)
                    || !routeFor(run.account, e.pattern))
                    continue;
                const QString location = sampleLocation(e.pattern);
                const auto open = [&](bool toLook) {
                    CrashNote::at(u"opening "_s + location + where);
                    // A page that signs the person out (a press of "Sign
                    // out") is followed by a sign-in again.
                    if (!auth->isLogged() || auth->user().id != signedInAs)
                        signInAs(account);
                    // A page is read with no pointer over it: a press on the
                    // page before left the mouse where it pressed.
                    if (toLook) {
                        QEvent leave(QEvent::Leave);
                        QCoreApplication::sendEvent(window, &leave);
                    }
                    startUp->router()->offAll(location);
                    settleHere(toLook);
                    return !HasFatalFailure();
                };
                if (!open(true))
                    return;
                ++pages;
                const bool holdsRecord = location.contains(u"/edit_"_s) || e.pattern.contains(u":orderId"_s)
                    || e.pattern.contains(u":purchaseId"_s) || e.pattern.contains(u":batchId"_s);
                CrashNote::at(u"reading "_s + location + u" through"_s + where);
                // The page's list totals, read as it opened.
                for (const QString &f : totalsAgainstTheSandbox(location))
                    report(f, location);
                // The page as it opened, then each list to its end, each tab
                // and each folded card.
                const double readFrom = cpuSeconds();
                const QStringList onPage = looks::lookThrough(
                    sceneRoot(), { holdsRecord }, [&] { settleStep(); }, &through);
                readingCpu += cpuSeconds() - readFrom;
                if (HasFatalFailure())
                    return;
                for (const QString &f : onPage)
                    report(f, location);
                for (const QString &warning : QmlWarnings::take())
                    report(u"printed "_s + warning, location);
                for (const QString &f : unansweredSince())
                    report(f, location);
                if (!pass.oneLevelIn)
                    continue;
                openings::Page page;
                page.window = window;
                page.open = [&] { return open(false); };
                page.settle = [&] { settleHere(false); };
                page.location = [&] { return startUp->router()->location(); };
                page.requests = [&] { return sandbox->answered(); };
                page.writes = [&] { return sandbox->written(); };
                page.back = [&] {
                    startUp->router()->back();
                    return auth->isLogged() && auth->user().id == signedInAs;
                };
                page.pressConfirms = false;
                // The copy the page was read through in is the walk's first,
                // and a press that wrote nothing leaves one the next press
                // may use: the demo's presses send reads only.
                page.openedAlready = startUp->router()->location() == location;
                page.reuseChangedCopy = true;
                page.oneRowGoesForAll = true;
                page.pressing = [&](const QString &site) {
                    CrashNote::at(u"pressing "_s + site + u" on "_s + location + where);
                };
                if (laterWidth)
                    page.proven = [&](const QString &site) { return pressedFirst.contains(site); };
                // A popup is judged once open: while it fades in, its texts
                // are fainter than a person ever reads them.
                page.inspect = [&](QQuickItem *popup, const QString &) {
                    QObject *control = popup;
                    while (control && !control->inherits("QQuickPopup"))
                        control = control->parent();
                    const auto open = [&] {
                        WAIT_FOR(!control || control->property("opened").toBool());
                        WAIT_EQ(looks::picturesLoading(popup), 0);
                        std::ignore = looks::fadesSettle(popup);
                    };
                    open();
                    return HasFatalFailure() ? QStringList { u"never opened"_s }
                                             : looks::look(popup, { holdsRecord });
                };
                // What a press changes in place (a row unfolded, a filter
                // chosen) is read once drawn: what the page showed before is
                // found on it already.
                page.inspectInPlace = [&](const QString &) {
                    settleStep();
                    QStringList fresh;
                    for (const QString &f : looks::look(sceneRoot(), { holdsRecord }))
                        if (!onPage.contains(f))
                            fresh.append(f);
                    return fresh;
                };
                const double inFrom = cpuSeconds();
                const openings::Walk in = openings::walk(page, pressedSites);
                inCpu += cpuSeconds() - inFrom;
                if (HasFatalFailure())
                    return;
                pressed += in.pressed;
                skipped += in.skipped;
                opened += in.opened;
                reopened += in.reopened;
                for (const QString &f : in.findings)
                    report(f, location);
                for (const QString &warning : QmlWarnings::take())
                    report(u"printed while what the page opens was open: "_s + warning, location);
                for (const QString &f : unansweredSince())
                    report(f + u" (from what the page opens)"_s, location);
                keep(pass);
            }
        }
    }
    CrashNote::at(u"closing the program at the end of the walk"_s);
    std::printf("%s, shard %d of %d: %d pages, %d list steps over %d lists, %d tabs, %d cards unfolded, %d "
                "controls pressed (%d proven already), %d opened a "
                "popup, %d copies opened again, %lld known "
                "findings waiting, %.1f CPU-s (%.1f reading pages through, %.1f one level in); the sandbox's "
                "listed 501s: %s\n",
        w.name.c_str(), w.shard + 1, w.shards, pages, through.steps, through.lists, through.tabs,
        through.unfolded, pressed, skipped, opened, reopened, qlonglong(waiting.size()),
        cpuSeconds() - cpuAtStart, readingCpu, inCpu, qPrintable(listedSaid()));
    EXPECT_GT(pages, 0);
    EXPECT_TRUE(findings.isEmpty()) << findings.size() << " found over the demo shop:\n  "
                                    << findings.join(u"\n  "_s).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    DemoShop, DemoWalk, ::testing::ValuesIn(walks()), [](const ::testing::TestParamInfo<Walk> &info) {
        const Walk &w = info.param;
        return w.name + "_shard" + std::to_string(w.shard);
    });

namespace {

class DemoFigures : public DemoShop
{
protected:
    // The figure cards of a page against the sandbox's figures: each card's
    // shown value, waited for, and what it should say.
    struct Card
    {
        const char *name; // the card's objectName
        const char *value; // the objectName of its value under it
        std::function<QString(const QJsonObject &)> expected;
    };
    void compare(const QString &route, const QList<Card> &cards, const QJsonObject &held, const QString &when,
        QStringList &findings)
    {
        startUp->router()->offAll(route);
        ASSERT_NO_FATAL_FAILURE(settleHere());
        for (const Card &c : cards) {
            const QString want = c.expected(held);
            const auto shown = [&] {
                QQuickItem *card = find(QString::fromLatin1(c.name));
                QQuickItem *value = card ? shownItemUnder(card, QString::fromLatin1(c.value)) : nullptr;
                return value ? value->property("text").toString() : u"(not shown)"_s;
            };
            if (!QTest::qWaitFor([&] { return shown() == want; }, 3000))
                findings.append(QString::fromLatin1(c.name) + u" shows \""_s + shown()
                    + u"\", the sandbox \""_s + want + u"\"   on "_s + route + u" at 390 px as owner "_s
                    + when);
        }
    }
    static std::function<QString(const QJsonObject &)> money(const char *key, bool compact = false)
    {
        return [key, compact](const QJsonObject &h) {
            return formatPrice(h[u"currency_code"_s].toString(u"XAF"_s),
                SandboxService::decimal(h[QString::fromLatin1(key)]), compact);
        };
    }
    static std::function<QString(const QJsonObject &)> count(const char *key)
    {
        return [key](const QJsonObject &h) {
            return QString::number(qint64(SandboxService::decimal(h[QString::fromLatin1(key)])));
        };
    }
    // The sandbox's figures, those a count or a sum of its records gives
    // taken from its records: a figure it answers wrong shows as a card
    // that says other than what it holds.
    static QJsonObject fromRecords(QJsonObject held)
    {
        const auto shopCount = [](const char *kind) {
            qint64 n = 0;
            for (const QJsonValue &v : sandbox->records(QString::fromLatin1(kind)))
                n += v[u"shop_id"_s].toInteger() == 1;
            return n;
        };
        held[u"products_count"_s] = shopCount("products");
        held[u"customers_count"_s] = shopCount("customers");
        held[u"suppliers_count"_s] = shopCount("suppliers");
        held[u"promotions_count"_s] = shopCount("promotions");
        held[u"warehouses_count"_s] = shopCount("warehouses");
        held[u"today_sales"_s] = heldTodaySales();
        held[u"week_sales"_s] = heldWeekSales();
        return held;
    }
    void compareAll(const QJsonObject &answered, const QString &when, QStringList &findings)
    {
        const QJsonObject held = fromRecords(answered);
        const QList<std::pair<QString, QList<Card>>> pages {
            { u"/businesses/1"_s,
                { { "card_todayOrders", "cardValue", money("today_sales") },
                    { "card_pendingDeliveries", "cardValue", count("pending_deliveries_count") },
                    { "card_products", "cardValue", count("products_count") },
                    { "card_stocks", "cardValue", count("stocks_sum") },
                    { "card_in", "cardValue", count("stock_in") },
                    { "card_out", "cardValue", count("stock_out") },
                    { "card_returns", "cardValue", money("today_returns", true) },
                    { "card_purchases", "cardValue", money("today_purchases", true) },
                    { "card_supplies", "cardValue", money("today_batches", true) },
                    { "card_branches", "cardValue", count("warehouses_count") },
                    { "card_customers", "cardValue", count("customers_count") },
                    { "card_suppliers", "cardValue", count("suppliers_count") },
                    { "card_promotions", "cardValue", count("promotions_count") } } },
            { u"/businesses/1/orders"_s,
                { { "todayOrders", "figure", money("today_sales") },
                    { "weekOrders", "figure", money("week_sales") },
                    { "monthOrders", "figure", money("month_sales") },
                    { "yearOrders", "figure", money("year_sales") } } },
            { u"/businesses/1/deliveries"_s,
                { { "todayDeliveries", "figure", count("today_deliveries_count") },
                    { "pendingDeliveries", "figure", count("pending_deliveries_count") },
                    { "upcomingDeliveries", "figure", count("upcoming_deliveries_count") },
                    { "deliveredDeliveries", "figure", count("completed_deliveries_count") },
                    { "cancelledDeliveries", "figure", count("cancelled_deliveries_count") } } },
            { u"/businesses/1/returns"_s,
                { { "todayReturns", "figure", money("today_returns") },
                    { "weekReturns", "figure", money("week_returns") },
                    { "monthReturns", "figure", money("month_returns") },
                    { "yearReturns", "figure", money("year_returns") } } },
            { u"/businesses/1/purchases"_s,
                { { "todayPurchases", "figure", money("today_purchases") },
                    { "weekPurchases", "figure", money("week_purchases") },
                    { "monthPurchases", "figure", money("month_purchases") },
                    { "yearPurchases", "figure", money("year_purchases") } } },
            { u"/businesses/1/stocks"_s,
                { { "stockCardProducts", "stockCardProductsValue", count("products_count") },
                    { "stockCardStocks", "stockCardStocksValue", count("stocks_sum") },
                    { "stockCardIn", "stockCardInValue", count("stock_in") },
                    { "stockCardOut", "stockCardOutValue", count("stock_out") } } },
        };
        for (const auto &[route, cards] : pages)
            ASSERT_NO_FATAL_FAILURE(compare(route, cards, held, when, findings));
        stockBooks(held, when, findings);
        // Each list's total, at a phone's width and a desktop's.
        for (const int width : { 390, 1440 }) {
            window->resize(width, width < 600 ? 844 : 900);
            for (const char *kind :
                { "orders", "deliveries", "purchases", "expenses", "customers", "suppliers" }) {
                const QString route = u"/businesses/1/"_s + QString::fromLatin1(kind);
                startUp->router()->offAll(route);
                ASSERT_NO_FATAL_FAILURE(settleHere());
                for (const QString &f : totalsAgainstTheSandbox(route))
                    findings.append(f + u"   on "_s + route + u" at "_s + QString::number(width)
                        + u" px as owner "_s + when);
            }
        }
        window->resize(390, 844);
    }
    // The goods in and out the sandbox counts against the records it holds:
    // out, the units its paid orders took; in, what is left and what went out.
    void stockBooks(const QJsonObject &held, const QString &when, QStringList &findings)
    {
        qint64 sold = 0;
        for (const QJsonValue &v : sandbox->records(u"orders"_s)) {
            const QJsonObject o = v.toObject();
            if (o[u"shop_id"_s].toInteger() != 1 || !o[u"stock_taken"_s].toBool())
                continue;
            for (const QJsonValue &line : o[u"products"_s].toArray())
                sold += line[u"quantity"_s].toInteger();
        }
        const auto figure = [&](const char *key) {
            return qint64(SandboxService::decimal(held[QString::fromLatin1(key)]));
        };
        if (sold == 0 || figure("stock_out") != sold)
            findings.append(
                u"the sandbox's stock_out is %1, its orders took %2 units "_s.arg(figure("stock_out"))
                    .arg(sold)
                + when);
        if (figure("stock_in") - figure("stock_out") != figure("stocks_sum"))
            findings.append(u"the sandbox's stock_in %1 less its stock_out %2 is not its stocks_sum %3 "_s
                                .arg(figure("stock_in"))
                                .arg(figure("stock_out"))
                                .arg(figure("stocks_sum"))
                + when);
    }
};

} // namespace

// The figure cards of the dashboard and of the order, delivery, return,
// purchase and stock lists say what the sandbox counts, before a counter
// sale and after it; the counter form with its lines shows them filled.
TEST_F(DemoFigures, theCardsSayWhatTheSandboxCountsBeforeAndAfterACounterSale)
{
    const double cpuAtStart = cpuSeconds();
    const QmlWarnings printedWarnings;
    ASSERT_NO_FATAL_FAILURE(startAs(accounts[0], 390, false));
    QStringList findings;
    ASSERT_NO_FATAL_FAILURE(compareAll(heldFigures(), u"before a sale"_s, findings));

    // The counter form with two lines, looked at as a person sees it.
    startUp->router()->offAll(u"/businesses/1/orders"_s);
    ASSERT_TRUE(tapWhenShown(u"ordersAdd"_s));
    WAIT_FOR(find(u"searchField"_s) != nullptr);
    OrderController *orders = OrderController::instance();
    for (const QString &code : { u"20000011"_s, u"20000031"_s }) {
        const qsizetype before = orders->order().products.value_or(QList<OrderProduct>()).size();
        ASSERT_TRUE(typeInto(u"searchField"_s, code, true));
        WAIT_EQ(orders->order().products.value_or(QList<OrderProduct>()).size(), before + 1);
    }
    ASSERT_NO_FATAL_FAILURE(settleHere());
    for (const QString &f : looks::look(sceneRoot(), { true }))
        findings.append(f + u"   on the counter form with two lines at 390 px as owner"_s);
    ASSERT_TRUE(tap(u"detailsButton"_s));
    WAIT_FOR(find(u"receivedField"_s) != nullptr);
    const double due = orders->order().getTotal();
    ASSERT_TRUE(
        typeInto(u"receivedField"_s, QString::number(qint64(std::ceil(due / 1000) * 1000 + 1000)), false));
    ASSERT_TRUE(tap(u"saveButton"_s));
    ASSERT_TRUE(tapWhenShown(u"proceedSave"_s));
    WAIT_EQ(lastMessage(), u"Order placed"_s);
    ASSERT_NO_FATAL_FAILURE(settleHere());
    // The message bar that says so.
    for (const QString &f : looks::look(sceneRoot()))
        findings.append(f + u"   on the counter form once saved at 390 px as owner"_s);
    for (const QString &warning : QmlWarnings::take())
        findings.append(u"printed "_s + warning + u"   during the counter sale"_s);
    for (const QString &f : unansweredSince())
        findings.append(f + u"   before or during the counter sale"_s);

    ASSERT_NO_FATAL_FAILURE(compareAll(heldFigures(), u"after a sale"_s, findings));
    QStringList waiting;
    QStringList left;
    for (const QString &f : std::as_const(findings))
        (known(f) ? waiting : left).append(f);
    std::printf("figures before and after a sale: %lld known findings waiting, %.1f CPU-s\n",
        qlonglong(waiting.size()), cpuSeconds() - cpuAtStart);
    EXPECT_TRUE(left.isEmpty()) << left.size() << " found:\n  " << left.join(u"\n  "_s).toStdString();
}

namespace {

class DemoLayout : public DemoShop
{
protected:
    // The bars of every chart the page shows that stand only partly in their
    // chart's window, at the chart's zoom `zoom`.
    QStringList cutBars(double zoom)
    {
        QStringList cut;
        for (QQuickItem *viewport : shownItemsUnder(sceneRoot(), u"chartViewport"_s)) {
            viewport->parentItem()->setProperty("zoom", zoom);
            std::ignore = nextFrame(window);
            const double width = viewport->width();
            for (int i = 0;; ++i) {
                QQuickItem *bar = shownItemUnder(viewport, u"chartBar%1"_s.arg(i));
                if (!bar)
                    break;
                const double left = bar->mapToItem(viewport, QPointF(0, 0)).x();
                const double right = left + bar->width();
                const bool whole = left >= -0.5 && right <= width + 0.5;
                const bool away = right <= 0.5 || left >= width - 0.5;
                if (!whole && !away)
                    cut.append(u"bar %1 from %2 to %3 in a window %4 wide at zoom %5"_s.arg(i)
                                   .arg(left)
                                   .arg(right)
                                   .arg(width)
                                   .arg(zoom));
            }
        }
        return cut;
    }
    static QRectF onScene(QQuickItem *item)
    {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }
};

} // namespace

// The dashboard's order chart at 390 px shows whole bars, the rest being a
// pan away, at the usual zoom and zoomed all the way in.
TEST_F(DemoLayout, theDashboardsChartShowsWholeBarsAt390Px)
{
    ASSERT_NO_FATAL_FAILURE(startAs(accounts[0], 390, false));
    startUp->router()->offAll(u"/businesses/1"_s);
    ASSERT_NO_FATAL_FAILURE(settleHere());
    WAIT_FOR(shownItemUnder(sceneRoot(), u"chartBar0"_s) != nullptr);
    QStringList cut = cutBars(1);
    cut.append(cutBars(6));
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u"\n"_s).toStdString();
}

// The shop's lists at 390 px as the owner: each opens at its top, its
// first figures whole, once its header has filled with the sandbox's
// figures and charts, and its chart draws at its full size (the lists were
// left part-way into their header, and the deliveries' chart at no size).
TEST_F(DemoLayout, theShopsListsOpenAtTheirTopWithTheirChartDrawnAt390Px)
{
    ASSERT_NO_FATAL_FAILURE(startAs(accounts[0], 390, false));
    for (const char *kind : { "orders", "deliveries", "expenses", "purchases", "returns" }) {
        const QString name = QString::fromLatin1(kind);
        SCOPED_TRACE(kind);
        startUp->router()->offAll(u"/businesses/1/"_s + name);
        ASSERT_NO_FATAL_FAILURE(settleHere());
        QQuickItem *list = nullptr;
        WAIT_FOR((list = find(name + u"List"_s)) != nullptr);
        EXPECT_DOUBLE_EQ(list->property("contentY").toDouble(), list->property("originY").toDouble());
        QQuickItem *chart = shownItemUnder(list, u"chartViewport"_s);
        ASSERT_NE(chart, nullptr);
        EXPECT_GT(chart->width(), 200);
        EXPECT_GT(chart->height(), 100);
    }
}

// The market's welcome at 800 px as the buyer: scrolled to the end of its
// grid, its sections end above the call to create a shop and the contacts
// that stand over its foot.
TEST_F(DemoLayout, theLandingsSectionsEndAboveWhatStandsOverItsFoot)
{
    ASSERT_NO_FATAL_FAILURE(startAs(accounts[3], 800, false));
    startUp->router()->offAll(u"/"_s);
    ASSERT_NO_FATAL_FAILURE(settleHere());
    QQuickItem *landing = nullptr;
    WAIT_FOR((landing = find(u"landing"_s)) != nullptr);
    QQuickItem *grid = shownItemUnder(landing, u"landingGrid"_s);
    QQuickItem *sections = shownItemUnder(landing, u"landingSections"_s);
    QQuickItem *create = shownItemUnder(landing, u"createShopButton"_s);
    ASSERT_TRUE(grid && sections && create);
    // Where each stands on the page, which the feed slides away once the
    // grid's end is reached.
    grid->setProperty("contentY", grid->property("contentHeight").toReal() - grid->height());
    const qreal end = landing->mapFromItem(sections, QPointF(0, sections->height())).y();
    const qreal top = landing->mapFromItem(create, QPointF(0, 0)).y();
    EXPECT_LE(end, top) << "the sections reach " << end << ", the call to create a shop starts at " << top;
}

// The buyer's market rows as the sandbox ranks its listings: the popular
// row leads with the most sold product, the promotions row holds listings
// a reduction brings down, and neither is the newest listings' row.
TEST_F(DemoLayout, theMarketsPopularNewAndPromotionRowsShowTheirOwnListings)
{
    ASSERT_NO_FATAL_FAILURE(startAs(accounts[3], 390, false));
    startUp->router()->offAll(u"/"_s);
    ASSERT_NO_FATAL_FAILURE(settleHere());
    const auto shownIds = [&](const char *section) {
        QList<qint64> ids;
        QQuickItem *s = shownItemUnder(sceneRoot(), QString::fromLatin1(section));
        if (!s)
            return ids;
        const QVariantList values = s->property("values").toList();
        for (qsizetype i = 0; i < std::min<qsizetype>(values.size(), s->property("shownTiles").toInt()); ++i)
            ids.append(values[i].value<Sell>().id);
        return ids;
    };
    for (const char *section : { "popularWidget", "newSellsWidget", "promotionsWidget" })
        WAIT_FOR(!shownIds(section).isEmpty());
    const QList<qint64> popular = shownIds("popularWidget");
    const QList<qint64> fresh = shownIds("newSellsWidget");
    const QList<qint64> promotions = shownIds("promotionsWidget");

    QHash<qint64, qint64> sold;
    for (const QJsonValue &v : sandbox->records(u"orders"_s))
        if (v[u"status"_s].toInteger() >= 2)
            for (const QJsonValue &line : v[u"products"_s].toArray())
                sold[line[u"product_id"_s].toInteger()] += line[u"quantity"_s].toInteger();
    qint64 most = 0;
    for (auto s = sold.cbegin(); s != sold.cend(); ++s)
        most = std::max(most, s.value());
    QHash<qint64, QJsonObject> sells;
    for (const QJsonValue &v : sandbox->records(u"sells"_s))
        sells.insert(v[u"id"_s].toInteger(), v.toObject());

    const auto soldOf
        = [&](qint64 sellId) { return sold.value(sells.value(sellId)[u"type_id"_s].toInteger()); };
    EXPECT_EQ(soldOf(popular.first()), most) << "the popular row leads with listing " << popular.first();
    for (const qint64 id : promotions)
        EXPECT_GT(SandboxService::decimal(sells.value(id)[u"reduction"_s]), 0) << "listing " << id;
    EXPECT_NE(popular, fresh);
    EXPECT_NE(promotions, fresh);
}

// The stock page's "Stock In" and "Stock Out" open the movements they
// count: each direction lists only its own, each with its stock's title,
// and the sandbox's movements add up to the figures its cards show.
TEST_F(DemoLayout, theStockInAndOutPagesListTheMovementsTheirCardsCount)
{
    ASSERT_NO_FATAL_FAILURE(startAs(accounts[0], 390, false));
    const QJsonObject held = heldFigures();
    QHash<QString, qint64> moved;
    for (const QJsonValue &v : sandbox->records(u"histories"_s))
        if (v[u"shop_id"_s].toInteger() == 1)
            moved[v[u"type"_s].toString()] += v[u"quantity"_s].toInteger();
    EXPECT_EQ(moved.value(u"IN"_s), qint64(SandboxService::decimal(held[u"stock_in"_s])));
    EXPECT_EQ(moved.value(u"OUT"_s), qint64(SandboxService::decimal(held[u"stock_out"_s])));
    EXPECT_GT(moved.value(u"OUT"_s), 0);

    DataController *hub = DataController::instance();
    for (const QString &type : { u"IN"_s, u"OUT"_s }) {
        SCOPED_TRACE(type.toStdString());
        startUp->router()->offAll(u"/businesses/1/histories?type=%1&shopId=1"_s.arg(type));
        ASSERT_NO_FATAL_FAILURE(settleHere());
        WAIT_FOR(!hub->histories().isEmpty() && hub->histories().first().type == type);
        for (const History &h : hub->histories()) {
            EXPECT_EQ(h.type, type) << "movement " << h.id;
            EXPECT_FALSE(h.stockRecord().getTitle().isEmpty()) << "movement " << h.id;
            EXPECT_GT(h.quantity, 0) << "movement " << h.id;
        }
        const History &first = hub->histories().first();
        WAIT_FOR(find(u"historyTile_%1"_s.arg(first.id)) != nullptr);
    }
}

// The owner's promotions list names each of the demo's promotions.
TEST_F(DemoLayout, thePromotionsListNamesEachPromotion)
{
    ASSERT_NO_FATAL_FAILURE(startAs(accounts[0], 390, false));
    startUp->router()->offAll(u"/businesses/1/promotions"_s);
    ASSERT_NO_FATAL_FAILURE(settleHere());
    const std::function<bool(QQuickItem *, const QString &)> shows = [&](QQuickItem *item,
                                                                         const QString &text) {
        if (!item->isVisible())
            return false;
        if (item->property("text").toString() == text)
            return true;
        const QList<QQuickItem *> children = item->childItems();
        return std::any_of(children.begin(), children.end(), [&](QQuickItem *c) { return shows(c, text); });
    };
    for (const QJsonValue &p : sandbox->records(u"promotions"_s)) {
        const QString name = p[u"name"_s].toString();
        ASSERT_FALSE(name.isEmpty()) << "promotion " << p[u"id"_s].toInteger();
        EXPECT_TRUE(QTest::qWaitFor([&] { return shows(sceneRoot(), name); }, 5000)) << name.toStdString();
    }
}
