// What a cashier waits for at the counter, through the real order form page
// in a window (phone size, offline, over a store of 100,000 orders and
// 10,000 stocks of the shop; with QUORVEL_BENCH_AT_SCALE 1,000,000 and
// 100,000), each beside its floors, in turns:
//
// - scan to line: a code typed as a scanner types it (its digits, then
//   Enter) into the form's search field, until the first frame that draws
//   the new line; beside the floor page (FloorPage.qml): plain Qt Quick
//   items drawing what the form's phone window shows, each line as the
//   form's phone row draws it (its branch, title, total, quantity), the code
//   typed into its own field, looked up in the store with its item and its
//   line put on top, until the frame that draws it, in a window of the same
//   size; and beside a plain lookup of the code in the store and an append
//   to a list model of one-line rows, drawn likewise. Each side's p95 over 200 scans (QUORVEL_BENCH_SCANS),
//   by the wall clock: the cashier waits for the lookup, the row's making and the frame alike.
// - sale to receipt: "Save" pressed and its confirmation accepted while the
//   service cannot be reached, until the receipt's ESC/POS bytes have been
//   read by a printer on loopback; beside writing the same order to the
//   store, its body posted to the same closed port until refused, one frame
//   of the floor page showing the sale, and the same bytes to the same
//   printer on a socket of its own.
//   Each side's median over 20 sales (QUORVEL_BENCH_SALES).
//
// The store is made once for each size into a folder beside the executable
// (counter-store-<orders>-<stocks>, 2 GB at ten times the shop) and used in
// place by every run: the few orders a run saves join a million, and a copy
// for each run would take as much disk again.

#include "FloorLines.h"
#include "app/ProgramServiceList.h"
#include "common/Scale.h"
#include "common/Spread.h"
#include "common/StoredOrders.h"
#include "controllers/DataController.h"
#include "controllers/data/HubServers.h"
#include "controllers/shop/ShopController.h"
#include "core/messages/MessageService.h"
#include "database/objectbox/ObjectBox.h"
#include "features/orders/controllers/OrderController.h"
#include "features/printing/pages/PrinterSettings.h"
#include "models/sales/Order.h"
#include "models/shop/Shop.h"
#include "platform/ProgramServices.h"
#include "platform/kvstore/KvStore.h"
#include "providers/ShopProvider.h"
#include "providers/UserProvider.h"
#include "providers/ViewProvider.h"
#include "services/BaseService.h"
#include "services/printing/Printer.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlDebuggingEnabler>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QStringListModel>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

namespace {

const int kOrders = benchscale::atScale(100'000);
const int kStocks = benchscale::atScale(10'000);
constexpr qint64 kShop = 3;
const int kScans = qEnvironmentVariableIsSet("QUORVEL_BENCH_SCANS")
    ? qEnvironmentVariableIntValue("QUORVEL_BENCH_SCANS")
    : 200;
const int kSales = qEnvironmentVariableIsSet("QUORVEL_BENCH_SALES")
    ? qEnvironmentVariableIntValue("QUORVEL_BENCH_SALES")
    : 20;
// A basket: after this many lines the cashier starts the next order.
constexpr int kBasket = 8;
// The most a scan may take on the machine the bench names, in milliseconds.
constexpr double kFrameMs = 16;

// The code on stock i's label, as a scanner reads it: 13 digits.
QString codeOf(int i)
{
    return QStringLiteral("20%1").arg(i, 11, 10, QLatin1Char('0'));
}

double wallMs(const QElapsedTimer &clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

// Runs events until `done`, at most `ms` milliseconds; whether it came.
bool waitFor(const std::function<bool()> &done, int ms = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "counter bench: %s\n", what);
    std::exit(1);
}

// Under callgrind (count-instructions.sh, collecting nothing at start) only
// the timed part of each timed scan and sale is counted, each dumped under
// its side's name. Nothing natively.
bool g_counted = false;

void countFrom()
{
    if (g_counted)
        CALLGRIND_TOGGLE_COLLECT;
}

void countTo(const char *side)
{
    if (!g_counted)
        return;
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT(side);
}

// ---- The store ---------------------------------------------------------------

// The shop's orders over a year, two lines each, its products and their
// stocks, written into `folder`.
void fillStore(const QString &folder)
{
    const auto service = benchstore::open(folder);
    benchstore::putOrders(*service, kOrders, kShop);
    constexpr int batch = 20000;
    for (int from = 0; from < kStocks; from += batch) {
        std::vector<objectbox::Product> products;
        std::vector<objectbox::Stock> stocks;
        for (int i = from + 1; i <= std::min(kStocks, from + batch); ++i) {
            objectbox::Product p;
            p.uid = QString::number(i);
            p.title = QStringLiteral("Article %1").arg(i);
            p.price = 500 + (i % 90) * 50;
            p.currencyCode = QStringLiteral("XAF");
            p.shopId = kShop;
            products.push_back(std::move(p));
            objectbox::Stock s;
            s.uid = QString::number(i);
            s.stockableType = QStringLiteral("product");
            s.stockableId = i;
            s.level = 1'000'000;
            s.shopId = kShop;
            s.code = codeOf(i);
            s.sku = QStringLiteral("SKU-%1").arg(i);
            s.levelState = QStringLiteral("IN");
            stocks.push_back(std::move(s));
        }
        service->productBox.putMany(products);
        service->stockBox.putMany(stocks);
    }
}

// The store of this size, made once beside the executable: its folder.
QString cachedStore()
{
    const QString cached
        = QDir::current().filePath(QStringLiteral("counter-store-%1-%2").arg(kOrders).arg(kStocks));
    const QString done = QDir(cached).filePath(QStringLiteral("complete"));
    if (!QFile::exists(done)) {
        QDir(cached).removeRecursively();
        QDir().mkpath(cached);
        QElapsedTimer clock;
        clock.start();
        fillStore(cached);
        QFile mark(done);
        if (!mark.open(QIODevice::WriteOnly))
            fail("cannot mark the cached store");
        std::fprintf(stderr, "made the store of %d orders and %d stocks in %.1f s\n", kOrders, kStocks,
            double(clock.elapsed()) / 1000.0);
    }
    return cached;
}

// ---- The printer on loopback -----------------------------------------------------

// Reads what is sent to it: the bytes of the last connection that ended,
// and how many have ended.
class LoopbackPrinter : public QObject
{
public:
    LoopbackPrinter()
    {
        if (!m_server.listen(QHostAddress::LocalHost))
            fail("no loopback printer");
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                auto *bytes = new QByteArray;
                connect(
                    socket, &QTcpSocket::readyRead, this, [socket, bytes] { *bytes += socket->readAll(); });
                connect(socket, &QTcpSocket::disconnected, this, [this, socket, bytes] {
                    *bytes += socket->readAll();
                    m_last = *bytes;
                    delete bytes;
                    ++m_ended;
                    socket->deleteLater();
                });
            }
        });
    }
    QString port() const { return QString::number(m_server.serverPort()); }
    int ended() const { return m_ended; }
    const QByteArray &last() const { return m_last; }

private:
    QTcpServer m_server;
    QByteArray m_last;
    int m_ended = 0;
};

// ---- The program's part ---------------------------------------------------------

// The shop, its hub over the store, the counter's controller and the printer
// settings holding one network receipt printer, set as the instances the
// page finds; the service unreachable.
struct Counter
{
    QTemporaryDir dir;
    QNetworkAccessManager network;
    std::unique_ptr<KvStore> kv;
    std::shared_ptr<objectbox::ObjectBox> objects;
    ShopController shops { { .messages = MessageService::instance(),
        .shopProvider = &ShopProvider::instance(),
        .views = &ViewProvider::instance(),
        .users = &UserProvider::instance() } };
    std::unique_ptr<DataController> data;
    std::unique_ptr<OrderController> orders;
    std::unique_ptr<PrinterSettings> printers;

    explicit Counter(const QString &printerPort)
    {
        kv = std::make_unique<KvStore>(dir.path());
        if (!kv->openAll({ QStringLiteral("orders"), QStringLiteral("outbox"), QStringLiteral("printer"),
                QStringLiteral("printers"), QStringLiteral("language") }))
            fail("cannot open the containers");
        // Nothing listens on port 1: every post comes back offline at once.
        BaseService::Environment e;
        e.network = &network;
        e.store = kv.get();
        e.baseUrl = QUrl(QStringLiteral("http://127.0.0.1:1/api"));
        e.allowPlainHttp = true;
        BaseService::setEnvironment(e);
        objects = benchstore::open(cachedStore());
        Shop shop;
        shop.id = kShop;
        shop.currencyCode = QStringLiteral("XAF");
        shops.setCurrentShop(shop);
        data = std::make_unique<DataController>(DataController::Dependencies {
            .objects = objects, .shops = &shops, .servers = programHubServers() });
        data->setMode(DataController::Offline);
        shops.setDataController(data.get());
        ShopController::setInstance(&shops);
        DataController::setInstance(data.get());
        OrderController::Dependencies uses;
        uses.data = data.get();
        uses.shops = &shops;
        uses.objects = objects;
        uses.orders = kv->container(QStringLiteral("orders"));
        uses.outbox = kv->container(QStringLiteral("outbox"));
        uses.messages = MessageService::instance();
        uses.isShopAdmin = [] { return true; };
        orders = std::make_unique<OrderController>(std::move(uses));
        OrderController::setInstance(orders.get());
        printers = std::make_unique<PrinterSettings>(
            kv->container(QStringLiteral("printer")), kv->container(QStringLiteral("printers")));
        Printer receipt;
        receipt.code = QStringLiteral("order_receipt");
        receipt.name = QStringLiteral("Counter printer");
        receipt.type = QStringLiteral("RECEIPT");
        receipt.mode = PrintMode::NETWORK;
        receipt.printerAddress = QStringLiteral("127.0.0.1");
        receipt.printerPort = printerPort;
        receipt.shopName = QStringLiteral("Boutique du coin");
        printers->addTemplates({ receipt });
        PrinterSettings::setInstance(printers.get());
        QCoro::waitFor(orders->newOrder());
        orders->editOrder().shopId = kShop;
    }
    ~Counter()
    {
        PrinterSettings::setInstance(nullptr);
        OrderController::setInstance(nullptr);
        DataController::setInstance(nullptr);
        ShopController::setInstance(nullptr);
        BaseService::setEnvironment({});
    }
    Counter(const Counter &) = delete;
    Counter &operator=(const Counter &) = delete;

    qsizetype lines() const
    {
        const Order &o = orders->order();
        return o.products ? o.products->size() : 0;
    }
};

struct Window
{
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QObject> root;

    QQuickItem *item() const { return qobject_cast<QQuickItem *>(root.get()); }

    // The visible item of that name in the window (the page holds hidden
    // copies of some), or in the page's own objects (its dialogs).
    QQuickItem *find(const QString &name) const
    {
        if (QQuickItem *shown = shownItem(window->contentItem(), name))
            return shown;
        for (QQuickItem *found : root->findChildren<QQuickItem *>(name))
            if (found->isVisible())
                return found;
        return nullptr;
    }

    static QQuickItem *shownItem(QQuickItem *item, const QString &name)
    {
        if (!item->isVisible())
            return nullptr;
        if (item->objectName() == name)
            return item;
        for (QQuickItem *child : item->childItems())
            if (QQuickItem *found = shownItem(child, name))
                return found;
        return nullptr;
    }
};

Window load(const QUrl &url, const QVariantMap &properties)
{
    Window w;
    w.engine = std::make_unique<QQmlEngine>();
    ProgramServices::handTo(w.engine.get(), programServices());
    w.engine->addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(w.engine.get(), url);
    QObject *made = component.createWithInitialProperties(properties);
    if (!made) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        std::exit(1);
    }
    w.window = std::make_unique<QQuickWindow>();
    w.window->resize(390, 844);
    w.root.reset(made);
    w.item()->setParentItem(w.window->contentItem());
    w.item()->setSize(QSizeF(390, 844));
    w.window->show();
    w.window->requestActivate();
    // The keys a scanner sends go to the active window's focused field.
    waitFor([&w] { return w.window->isActive(); }, 2000);
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        w.window->grabWindow();
    }
    return w;
}

// The texts an item painting its own picture last drew (its `texts()`),
// the blanks around each aside; none for any other item.
QStringList paintedTexts(QQuickItem *item)
{
    QStringList texts;
    if (item->metaObject()->indexOfMethod("texts()") >= 0)
        QMetaObject::invokeMethod(item, "texts", Q_RETURN_ARG(QStringList, texts));
    for (QString &text : texts)
        text = text.trimmed();
    return texts;
}

// The font of the label showing `text` on the page (a line's title), or of
// the painted row drawing it, which the floor page draws its texts in.
QFont labelFont(const Window &page, const QString &text)
{
    const std::function<QQuickItem *(QQuickItem *)> find = [&](QQuickItem *item) -> QQuickItem * {
        if (item->inherits("QQuickLabel") && item->property("text").toString().trimmed() == text)
            return item;
        if (paintedTexts(item).contains(text) && item->property("font").isValid())
            return item;
        for (QQuickItem *child : item->childItems())
            if (QQuickItem *found = find(child))
                return found;
        return nullptr;
    };
    if (QQuickItem *label = find(page.window->contentItem()))
        return label->property("font").value<QFont>();
    fail("the page has no label of a line's title");
}

// A picture where a line has no photo, as the form's: grey, a darker mark.
QUrl placeholderPicture(const QString &folder)
{
    QImage picture(80, 80, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(0xe0, 0xe0, 0xe0));
    QPainter paint(&picture);
    paint.setRenderHint(QPainter::Antialiasing);
    paint.setBrush(QColor(0x9e, 0x9e, 0x9e));
    paint.setPen(Qt::NoPen);
    paint.drawEllipse(QPointF(54, 28), 8, 8);
    paint.drawPolygon(QPolygonF({ QPointF(10, 70), QPointF(32, 36), QPointF(52, 70) }));
    paint.end();
    const QString file = QDir(folder).filePath(QStringLiteral("placeholder.png"));
    if (!picture.save(file))
        fail("cannot write the placeholder picture");
    return QUrl::fromLocalFile(file);
}

// The keys of `text` and Enter, as a scanner sends them to the focused field.
void typeAsAScanner(QQuickWindow *window, const QString &text)
{
    for (const QChar c : text) {
        const int key = c.unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(window, &press);
        QCoreApplication::sendEvent(window, &release);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(window, &enter);
    QCoreApplication::sendEvent(window, &up);
}

// Whether what the window draws now shows `text`: a text item showing it
// (the blanks around it aside), or a painted item whose last picture drew
// it, it and every item above it visible and opaque, its box within the
// window and within every clipping item above it.
bool shows(QQuickWindow *window, const QString &text)
{
    const std::function<bool(QQuickItem *)> within = [&](QQuickItem *item) {
        if (!item->isVisible() || item->opacity() <= 0)
            return false;
        if ((item->inherits("QQuickText") && item->property("text").toString().trimmed() == text)
            || paintedTexts(item).contains(text)) {
            QRectF box = item->mapRectToScene(item->boundingRect()) & QRectF(QPointF(0, 0), window->size());
            for (QQuickItem *above = item->parentItem(); above && !box.isEmpty(); above = above->parentItem())
                if (above->clip())
                    box &= above->mapRectToScene(above->boundingRect());
            if (!box.isEmpty())
                return true;
        }
        const QList<QQuickItem *> children = item->childItems();
        return std::any_of(children.begin(), children.end(), within);
    };
    return within(window->contentItem());
}

// Frames drawn until one shows `text`, timed on `clock` from `from`
// milliseconds: the time at the end of that frame, not counting the looks
// between frames. How many frames came before it goes to `late`.
double untilDrawn(Window &w, const QString &text, const QElapsedTimer &clock, double from, int &late)
{
    double timed = from;
    for (int frame = 0; frame < 20; ++frame) {
        const double start = wallMs(clock);
        QCoreApplication::processEvents();
        w.window->grabWindow();
        timed += wallMs(clock) - start;
        if (shows(w.window.get(), text))
            return timed;
        ++late;
    }
    fail("the new line was not drawn in 20 frames");
}

// The processor the figures were taken on, as the system names it.
QString machineName()
{
    QFile info(QStringLiteral("/proc/cpuinfo"));
    if (info.open(QIODevice::ReadOnly))
        for (const QByteArray &line : info.readAll().split('\n'))
            if (line.startsWith("model name"))
                return QString::fromUtf8(line.mid(line.indexOf(':') + 1).trimmed());
    return QStringLiteral("an unnamed processor");
}

// ---- The rows -------------------------------------------------------------------------

struct Sides
{
    std::vector<double> measured, floor;
};

// The scans' floor is the floor page; `plain` the store's lookup and a
// one-line list.
Sides g_scans, g_sales;
std::vector<double> g_plainScans;
// Frames drawn before the one that showed the new line, each side's.
int g_lateFrames = 0, g_lateFloorFrames = 0;

// Which stock the n-th scan reads: spread over the whole shop.
int stockOfScan(int n)
{
    return 1 + int((qint64(n) * 7919) % kStocks);
}

// The title the line of the n-th scan shows.
QString titleOfScan(int n)
{
    return QStringLiteral("Article %1").arg(stockOfScan(n));
}

// The rows a view took away are deleted later, as an event loop deletes
// them once the event that removed them has ended; the bench runs events
// by hand and never returns to a loop, so without this every basket's rows
// stayed alive, each window's script heap grew with them (a tenth more
// objects to mark at each collection every 30 scans) and the order form's
// old rows went on following the form's signals. Between scans, untimed.
void dropRemovedRows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void startOrder(Counter &counter)
{
    QCoro::waitFor(counter.orders->newOrder());
    counter.orders->editOrder().shopId = kShop;
    QCoreApplication::processEvents();
}

// One scan into the page: the code typed into its search field, until the
// line is in the order and drawn.
double scanIntoPage(Counter &counter, Window &page, int n)
{
    QQuickItem *field = page.find(QStringLiteral("searchField"));
    if (!field)
        fail("no search field");
    // The cashier's window is the active one, its search field focused.
    if (!page.window->isActive()) {
        page.window->requestActivate();
        waitFor([&page] { return page.window->isActive(); }, 2000);
    }
    field->forceActiveFocus();
    const qsizetype before = counter.lines();
    const QString line = QStringLiteral("line_%1").arg(before);
    QElapsedTimer clock;
    countFrom();
    clock.start();
    typeAsAScanner(page.window.get(), codeOf(stockOfScan(n)));
    const double typed = wallMs(clock);
    if (!waitFor([&] { return counter.lines() > before; }))
        fail("a scanned code made no line");
    const double found = wallMs(clock);
    const double ms = untilDrawn(page, titleOfScan(n), clock, found, g_lateFrames);
    countTo("scan page");
    // QUORVEL_BENCH_SPLIT: where each scan's time went.
    if (qEnvironmentVariableIsSet("QUORVEL_BENCH_SPLIT"))
        std::fprintf(stderr, "scan %d: keys and Enter %.2f ms, until the line %.2f ms, drawn %.2f ms\n", n,
            typed, found - typed, ms - found);
    if (!page.find(line))
        fail("the new line has no row");
    return ms;
}

// The floor page's scan: the same keys into its field, until the frame that
// draws its line.
double scanIntoFloorPage(Window &floor, FloorLines &lines, int n)
{
    QQuickItem *field = floor.find(QStringLiteral("floorSearchField"));
    if (!field)
        fail("no floor search field");
    if (!floor.window->isActive()) {
        floor.window->requestActivate();
        waitFor([&floor] { return floor.window->isActive(); }, 2000);
    }
    field->forceActiveFocus();
    const int before = lines.rowCount();
    QElapsedTimer clock;
    countFrom();
    clock.start();
    typeAsAScanner(floor.window.get(), codeOf(stockOfScan(n)));
    const double typed = wallMs(clock);
    if (!waitFor([&] { return lines.rowCount() > before; }))
        fail("a scanned code made no floor line");
    const double found = wallMs(clock);
    const double ms = untilDrawn(floor, titleOfScan(n), clock, found, g_lateFloorFrames);
    countTo("scan floor");
    if (qEnvironmentVariableIsSet("QUORVEL_BENCH_SPLIT"))
        std::fprintf(stderr, "floor scan %d: keys and Enter %.2f ms, until the line %.2f ms, drawn %.2f ms\n",
            n, typed, found - typed, ms - found);
    return ms;
}

// The floor's scan: the code looked up in the store, a row appended to a
// plain list and the frame drawn.
double scanIntoPlainList(Counter &counter, Window &plain, QStringListModel &rows, int n)
{
    const QString code = codeOf(stockOfScan(n));
    QElapsedTimer clock;
    countFrom();
    clock.start();
    const auto found = counter.objects->stockBox
                           .query(objectstore::Condition::all({ objectbox::Stock_::shopId.equals(kShop),
                               objectbox::Stock_::code.equals(code, Qt::CaseSensitive) }))
                           .findFirst();
    if (!found)
        fail("the floor found no stock");
    const int at = rows.rowCount();
    rows.insertRows(at, 1);
    const QString row = QStringLiteral("%1  x1").arg(found->sku);
    rows.setData(rows.index(at), row);
    int late = 0;
    const double ms = untilDrawn(plain, row, clock, wallMs(clock), late);
    countTo("scan plain list");
    return ms;
}

void scansInTurns(
    Counter &counter, Window &page, Window &floor, FloorLines &lines, Window &plain, QStringListModel &rows)
{
    g_counted = true;
    const auto uncounted = qScopeGuard([] { g_counted = false; });
    for (int n = 0; n < kScans; ++n) {
        if (counter.lines() >= kBasket)
            startOrder(counter);
        if (lines.rowCount() >= kBasket)
            lines.clear();
        if (rows.rowCount() >= kBasket)
            rows.setStringList({});
        dropRemovedRows();
        // Each side first, second and last in turn.
        const std::function<void()> sides[] = {
            [&] { g_scans.measured.push_back(scanIntoPage(counter, page, n)); },
            [&] { g_scans.floor.push_back(scanIntoFloorPage(floor, lines, n)); },
            [&] { g_plainScans.push_back(scanIntoPlainList(counter, plain, rows, n)); },
        };
        for (int i = 0; i < 3; ++i)
            sides[(n + i) % 3]();
    }
}

// QUORVEL_BENCH_SPLIT: what a frame of each window costs drawn whole (its
// root's opacity changed at each, so that every pixel is drawn again), the
// median of 50: a scan's frame draws most of the page again, as the rows
// below the new line move.
void wholeFrames(Window &page, Window &floor, Window &plain)
{
    for (Window *w : { &page, &floor, &plain }) {
        std::vector<double> grabs;
        for (int i = 0; i < 50; ++i) {
            w->item()->setOpacity(i % 2 ? 1.0 : 0.999);
            QCoreApplication::processEvents();
            QElapsedTimer clock;
            clock.start();
            w->window->grabWindow();
            grabs.push_back(wallMs(clock));
        }
        w->item()->setOpacity(1.0);
        QCoreApplication::processEvents();
        std::fprintf(stderr, "a frame of the %s drawn whole: median %.2f ms\n",
            w == &page        ? "order form"
                : w == &floor ? "floor page"
                              : "plain list",
            median(grabs));
    }
}

void invoke(QQuickItem *button, const char *what)
{
    if (!button)
        fail(what);
    QMetaObject::invokeMethod(button, "clicked");
}

// Runs events until the window has drawn no frame for 100 ms (at most two
// seconds): its animations have ended.
void settle(Window &w)
{
    QElapsedTimer sinceFrame;
    sinceFrame.start();
    const QMetaObject::Connection framed = QObject::connect(
        w.window.get(), &QQuickWindow::frameSwapped, [&sinceFrame] { sinceFrame.start(); });
    waitFor([&sinceFrame] { return sinceFrame.elapsed() >= 100; }, 2000);
    QObject::disconnect(framed);
}

// One sale: its basket scanned untimed, then "Save" and "Proceed" pressed
// until the printer has read the receipt. The sale's time; `order` and
// `receipt` are the order saved and the bytes printed.
double saleOnPage(
    Counter &counter, Window &page, LoopbackPrinter &printer, int n, Order &order, QByteArray &receipt)
{
    startOrder(counter);
    dropRemovedRows();
    for (int i = 0; i < 3; ++i)
        scanIntoPage(counter, page, kScans + n * 3 + i);
    QQuickItem *printButton = page.find(QStringLiteral("printButton"));
    QObject *printing = printButton ? printButton->property("printing").value<QObject *>() : nullptr;
    if (!printing)
        fail("no print sheet model");
    // Timed from a still window, as the floor's sale is.
    settle(page);
    // The first sale is untimed.
    const QScopedValueRollback counting(g_counted, n > 0);
    const int ended = printer.ended();
    // QUORVEL_BENCH_SPLIT: the frames the window draws meanwhile, each from
    // its animations' step to its swap.
    const bool split = qEnvironmentVariableIsSet("QUORVEL_BENCH_SPLIT");
    int frames = 0;
    double frameMs = 0;
    QElapsedTimer frameClock;
    QMetaObject::Connection frameStarts, frameEnds;
    if (split) {
        frameStarts = QObject::connect(
            page.window.get(), &QQuickWindow::afterAnimating, [&frameClock] { frameClock.start(); });
        frameEnds = QObject::connect(page.window.get(), &QQuickWindow::frameSwapped, [&] {
            ++frames;
            frameMs += frameClock.isValid() ? wallMs(frameClock) : 0;
        });
    }
    QElapsedTimer clock;
    countFrom();
    clock.start();
    invoke(page.find(QStringLiteral("saveButton")), "no save button");
    // The confirmation, a dialog in the window's overlay.
    QQuickItem *proceed = nullptr;
    waitFor([&] { return (proceed = page.find(QStringLiteral("proceedSave"))) != nullptr; }, 2000);
    const double asked = wallMs(clock);
    invoke(proceed, "no proceed button");
    if (!waitFor([&] { return !counter.orders->saving() && counter.orders->order().saleOrder; }))
        fail("the order was not saved");
    const double saved = wallMs(clock);
    QMetaObject::invokeMethod(printing, "print", Q_ARG(int, 0));
    if (!waitFor([&] { return printer.ended() > ended; }))
        fail("no receipt reached the printer");
    const double ms = wallMs(clock);
    countTo("sale page");
    QObject::disconnect(frameStarts);
    QObject::disconnect(frameEnds);
    if (split)
        std::fprintf(stderr,
            "sale %d: to the confirmation %.2f ms, saved %.2f ms, printed %.2f ms; %d frames drawn in %.2f "
            "ms\n",
            n, asked, saved - asked, ms - saved, frames, frameMs);
    order = counter.orders->order();
    receipt = printer.last();
    return ms;
}

// The floor's sale: the same order written to the store (as a new one), its
// body posted to the same closed port until the refused connection comes
// back (the page's sale posts the order once stored), one frame of the floor
// page showing the order saved, and the same bytes sent to the same printer,
// until it has read them.
double saleByHand(Counter &counter, Window &floor, FloorLines &lines, LoopbackPrinter &printer, Order order,
    const QByteArray &receipt, int n)
{
    order.id.reset();
    order.saleOrder.reset();
    order.reference = QStringLiteral("FLOOR-%1").arg(n);
    const QScopedValueRollback counting(g_counted, n > 0);
    const int ended = printer.ended();
    QElapsedTimer clock;
    countFrom();
    clock.start();
    order.toObjectBox(*counter.objects->store);
    const double written = wallMs(clock);
    QNetworkRequest post(QUrl(QStringLiteral("http://127.0.0.1:1/api/orders")));
    post.setRawHeader("Content-Type", "application/json; charset=utf-8");
    QNetworkReply *posted = counter.network.post(post, order.toServerJson().dump());
    if (!waitFor([posted] { return posted->isFinished(); }))
        fail("the floor's post did not come back");
    if (posted->error() != QNetworkReply::ConnectionRefusedError)
        fail("the floor's post was not refused");
    posted->deleteLater();
    const double refused = wallMs(clock);
    lines.setSaved(order.reference);
    QCoreApplication::processEvents();
    floor.window->grabWindow();
    const double drawn = wallMs(clock);
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, printer.port().toUShort());
    if (!socket.waitForConnected(5000))
        fail("the floor could not reach the printer");
    socket.write(receipt);
    socket.disconnectFromHost();
    if (!waitFor([&] { return printer.ended() > ended; }))
        fail("the floor's bytes did not reach the printer");
    const double ms = wallMs(clock);
    countTo("sale floor");
    if (qEnvironmentVariableIsSet("QUORVEL_BENCH_SPLIT"))
        std::fprintf(stderr,
            "floor sale %d: written %.2f ms, refused %.2f ms, drawn %.2f ms, printed %.2f ms\n", n, written,
            refused - written, drawn - refused, ms - drawn);
    if (!shows(floor.window.get(), order.reference))
        fail("the floor page did not show the sale");
    if (printer.last() != receipt)
        fail("the printer read other bytes than the floor sent");
    return ms;
}

void salesInTurns(Counter &counter, Window &page, Window &floor, FloorLines &lines, LoopbackPrinter &printer)
{
    // One untimed sale of each first.
    for (int n = 0; n <= kSales; ++n) {
        Order order;
        QByteArray receipt;
        const double real = saleOnPage(counter, page, printer, n, order, receipt);
        if (receipt.size() < 64)
            fail("the receipt is too short to be one");
        // The form's last frames after its receipt (the confirmation's dim
        // fading) are drawn before the floor's sale starts: each one landing
        // within it added 1.2 to 1.7 ms to the floor's clock, in about one
        // sale of three, and moved its median run to run. Each side starts
        // from still windows.
        settle(page);
        settle(floor);
        int pageFrames = 0;
        const QMetaObject::Connection counting = QObject::connect(
            page.window.get(), &QQuickWindow::frameSwapped, [&pageFrames] { ++pageFrames; });
        const double byHand = saleByHand(counter, floor, lines, printer, order, receipt, n);
        QObject::disconnect(counting);
        if (qEnvironmentVariableIsSet("QUORVEL_BENCH_SPLIT"))
            std::fprintf(
                stderr, "floor sale %d: %d frames of the order form drawn meanwhile\n", n, pageFrames);
        if (n == 0)
            continue;
        g_sales.measured.push_back(real);
        g_sales.floor.push_back(byHand);
        if (n == 1)
            std::printf("a receipt of %lld bytes for an order of %lld lines\n",
                static_cast<long long>(receipt.size()),
                static_cast<long long>(order.products ? order.products->size() : 0));
    }
}

// The p95 of each pass of `per` samples (each pass's own ratio).
std::vector<double> passesOf(const Sides &sides, double share, size_t per)
{
    std::vector<double> ratios;
    for (size_t at = 0; at + per <= sides.measured.size() && at + per <= sides.floor.size(); at += per) {
        const std::vector<double> m(
            sides.measured.begin() + long(at), sides.measured.begin() + long(at + per));
        const std::vector<double> f(sides.floor.begin() + long(at), sides.floor.begin() + long(at + per));
        ratios.push_back(percentile(m, share) / std::max(1e-9, percentile(f, share)));
    }
    return ratios;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // QUORVEL_BENCH_PROFILE=1: the run takes qmlprofiler's -qmljsdebugger
    // argument, to see which bindings a scan evaluates.
    if (qEnvironmentVariableIsSet("QUORVEL_BENCH_PROFILE"))
        QQmlDebuggingEnabler::enableDebugging(true);
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    // The program's console lines (the offline post's warning) would be timed too.
    if (!qEnvironmentVariableIsSet("QUORVEL_BENCH_LOG"))
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
    std::printf(
        "the counter: %d stored orders, %d stocks; %d scans, %d sales\n", kOrders, kStocks, kScans, kSales);
    // The 16 ms is this machine's: named with the figures.
    std::printf("on %s\n", qPrintable(machineName()));
    LoopbackPrinter printer;
    Counter counter(printer.port());
    Window page = load(QUrl(QStringLiteral("qrc:/Quorvel/Orders/OrderFormPage.qml")),
        { { QStringLiteral("params"), QVariantMap { { QStringLiteral("shop_id"), QString::number(kShop) } } },
            // The cashier may create orders: the phone's bar holds the save and print buttons.
            { QStringLiteral("canCreate"), true } });
    // One untimed scan of each side, then the timed ones; the floor page
    // takes the font of the page's line.
    scanIntoPage(counter, page, kStocks / 2);
    FloorLines lines(counter.objects, kShop);
    const QFont face = labelFont(page, titleOfScan(kStocks / 2));
    QTemporaryDir pictures;
    Window floor = load(
        QUrl::fromLocalFile(QFileInfo(QStringLiteral(QUORVEL_BENCH_DIR "/FloorPage.qml")).absoluteFilePath()),
        { { QStringLiteral("lines"), QVariant::fromValue(static_cast<QObject *>(&lines)) },
            { QStringLiteral("family"), face.family() },
            { QStringLiteral("pixelSize"), QFontInfo(face).pixelSize() },
            { QStringLiteral("placeholder"), placeholderPicture(pictures.path()) } });
    QStringListModel rows;
    Window plain = load(
        QUrl::fromLocalFile(
            QFileInfo(QStringLiteral(QUORVEL_BENCH_DIR "/../orderlist/PlainList.qml")).absoluteFilePath()),
        { { QStringLiteral("rows"), QVariant::fromValue(static_cast<QObject *>(&rows)) } });
    // The print sheet's printers, as its button's tap lists them.
    QQuickItem *printButton = page.find(QStringLiteral("printButton"));
    QObject *printing = printButton ? printButton->property("printing").value<QObject *>() : nullptr;
    if (!printing)
        fail("no print button");
    QMetaObject::invokeMethod(printing, "load");
    if (!waitFor([printing] { return !printing->property("rows").toList().isEmpty(); }))
        fail("the print sheet lists no printer");
    scanIntoFloorPage(floor, lines, kStocks / 2);
    scanIntoPlainList(counter, plain, rows, kStocks / 2);
    g_lateFrames = g_lateFloorFrames = 0;
    scansInTurns(counter, page, floor, lines, plain, rows);
    const int lateFrames = g_lateFrames, lateFloorFrames = g_lateFloorFrames;
    if (qEnvironmentVariableIsSet("QUORVEL_BENCH_SPLIT"))
        wholeFrames(page, floor, plain);
    // QUORVEL_BENCH_SHOT=<prefix>: the form and the floor page as the last scan left them.
    if (const QString shot = qEnvironmentVariable("QUORVEL_BENCH_SHOT"); !shot.isEmpty()) {
        page.window->grabWindow().save(shot + QStringLiteral("-form.png"));
        floor.window->grabWindow().save(shot + QStringLiteral("-floor.png"));
    }
    salesInTurns(counter, page, floor, lines, printer);

    const double scan = percentile(g_scans.measured, 0.95), scanFloor = percentile(g_scans.floor, 0.95);
    std::printf("scan to line p95: order form %.3f ms, plain page %.3f ms, ratio %.2f (goal <= 1.30)\n", scan,
        scanFloor, scanFloor > 0 ? scan / scanFloor : 0.0);
    printPasses(passesOf(g_scans, 0.95, size_t(std::max(1, kScans / 5))));
    const double scanPlain = percentile(g_plainScans, 0.95);
    std::printf("scan to line p95: order form %.3f ms, store lookup and list append %.3f ms, ratio %.2f\n",
        scan, scanPlain, scanPlain > 0 ? scan / scanPlain : 0.0);
    printPasses(passesOf(Sides { g_scans.measured, g_plainScans }, 0.95, size_t(std::max(1, kScans / 5))));
    std::printf("scan to line p95 / %.0f ms frame: %.3f (goal <= 1.00)\n", kFrameMs, scan / kFrameMs);
    std::printf("scans whose line came after their first frame: order form %d, plain page %d of %d\n",
        lateFrames, lateFloorFrames, kScans);
    const double sale = median(g_sales.measured), saleFloor = median(g_sales.floor);
    std::printf(
        "sale to receipt median: order form %.3f ms, store write, refused post, socket and a frame %.3f "
        "ms, ratio %.2f (goal <= 1.50)\n",
        sale, saleFloor, saleFloor > 0 ? sale / saleFloor : 0.0);
    printPasses(ratiosOfPasses(g_sales.measured, g_sales.floor));
    return 0;
}
