#pragma once

#include "controllers/data/ImportOutbox.h"
#include "models/shop/Pagination.h"
#include "platform/Singleton.h"

#include <QAbstractListModel>
#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

class DataImport;
class KvContainer;
struct Batch;
struct Endpoint;
struct Collection;
struct Customer;
struct Delivery;
struct Expense;
struct Order;
struct Product;
struct Promotion;
struct Purchase;
struct Stock;
struct Warehouse;
namespace objectstore {
class Store;
}
namespace dataimport {
class ReceivedIds;
}

// One step of an import as its row shows it.
struct ImportModel
{
    QString title; // translation key
    bool loading = false;
    bool done = false;
    Pagination meta;
    bool tappable = false;
    // What went wrong, with the server's message; "" when nothing did.
    QString message;
    // Records of the step's kind sent, refused, and pulled in this run.
    int sent = 0;
    int refused = 0;
    int pulled = 0;
};

// The rows of an import, one per step, for the page's list.
class ImportRows : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { Title = Qt::UserRole + 1, Loading, Done, To, Total, Progress, Tappable, Message };
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<ImportModel> &rows() const { return m_rows; }
    const ImportModel &at(int i) const { return m_rows.at(i); }
    void reset(QList<ImportModel> rows);
    void update(int i, const std::function<void(ImportModel &)> &change);

private:
    QList<ImportModel> m_rows;
};

// What a kind's push did in one run.
struct ImportTally
{
    int sent = 0;
    int refused = 0;
};

// One step: what its row shows, where its pages come from (`path`: "" for
// the shop and the listings, which have rows of their own; `endpoint`: a
// feature's own list row, asked with the shop's id where its path holds
// "%1"), its pull, and, for a kind kept here, its push with what the page
// says meanwhile and its place among the pushes (`pushRank`, lowest first).
// A feature's kept kind makes its step with DataImport::keptStep<R, E>()
// (DataImportSteps.h), and its entry's `importSteps` hands it to start-up.
struct ImportStep
{
    const char *title;
    const char *path;
    int perPage;
    bool tappable;
    std::function<QCoro::Task<>(DataImport &, int step)> pull = {};
    std::function<QCoro::Task<ImportTally>(DataImport &, int step)> push = {};
    const char *saving = "";
    int pushRank = 0;
    const Endpoint *endpoint = nullptr;
};

// The data import of one shop: first the shop's records kept on this machine
// and not yet accepted by the server are sent, one at a time, each through
// its kind's own re-send; then the shop's data set is pulled into the local
// store in twenty steps, and one more for each kind a feature keeps. Nothing unsent is lost on the way:
//   - a record counts as delivered only on a 2xx, and then its stored copy is
//     the server's; refused, it stays as it was, marked, and is sent again by
//     the next run with the same client key (its reference or uid);
//   - the pull never writes a server row over a record still waiting to be
//     sent;
//   - a step that replaces a kind removes nothing before every page of it has
//     arrived with a 2xx, and then removes, at once, only the shop's rows of
//     that kind that have a server id, are not waiting to be sent and were
//     not received (and the rows this run delivered, whose server copies
//     came in); the listings step also removes the shop's products and
//     collections kept under keys of their own that no stored listing
//     offers any more;
//   - a failed page ends its step and removes nothing; its row says why.
// One run at a time: a start while one runs starts nothing more, and the
// page of another shop opened meanwhile ends that run at its next safe
// point and imports the shop opened.
class DataImport : public QObject, public Singleton<DataImport>
{
    Q_OBJECT
    Q_PROPERTY(int shopId READ shopId NOTIFY changed)
    // The pull is under way (Stop shows).
    Q_PROPERTY(bool running READ running NOTIFY changed)
    // A push or a pull is under way (Start does nothing).
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    // What the record being sent is ("Saving order"...), "" between sends.
    Q_PROPERTY(QString saving READ saving NOTIFY changed)
    // What the last run did: sent, refused, pulled.
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    Q_PROPERTY(QAbstractListModel *rows READ rowModel CONSTANT)

public:
    // The twenty shared steps, in order; the features' kept kinds' steps
    // follow them (stepCount()).
    enum Step {
        ShopStep,
        Attributes,
        Features,
        Categories,
        ShopCategories,
        Countries,
        Cities,
        Customers,
        Suppliers,
        Products,
        Stocks,
        Orders,
        Purchases,
        Supplies,
        ExpenseCategories,
        Expenses,
        Administrators,
        Branches,
        Promotions,
        Deliveries,
        StepCount
    };

    // Each kind's re-send: true once the server took the record (a 2xx) and
    // its stored copy is the server's. Unset: the kind is not sent and its
    // records stay waiting.
    struct Dependencies
    {
        std::shared_ptr<objectstore::Store> store;
        KvContainer *outbox = nullptr; // the marks' container; null: kept in memory
        std::function<QCoro::Task<bool>(Order)> sendOrder;
        std::function<QCoro::Task<bool>(Delivery)> sendDelivery;
        std::function<QCoro::Task<bool>(Purchase)> sendPurchase;
        std::function<QCoro::Task<bool>(Expense)> sendExpense;
        // A stock update (POST "/shop/stocks/update"), true on a 2xx.
        std::function<QCoro::Task<bool>(Stock)> sendStock;
        std::function<QCoro::Task<bool>(Product)> sendProduct;
        std::function<QCoro::Task<bool>(Collection)> sendCollection;
        std::function<QCoro::Task<bool>(Batch)> sendSupply;
        std::function<QCoro::Task<bool>(Customer)> sendCustomer;
        std::function<QCoro::Task<bool>(Warehouse)> sendBranch;
        std::function<QCoro::Task<bool>(Promotion)> sendPromotion;
        // The steps of the kinds the features keep (their entries'
        // `importSteps`), pulled after the shared ones in this order.
        QList<ImportStep> steps = {};
    };

    explicit DataImport(Dependencies uses, QObject *parent = nullptr);
    ~DataImport() override;

    int shopId() const { return int(m_shopId); }
    bool running() const { return m_running; }
    bool busy() const { return m_busy; }
    QString saving() const { return m_saving; }
    QString summary() const { return m_summary; }
    QAbstractListModel *rowModel() { return &m_rows; }
    const QList<ImportModel> &steps() const { return m_rows.rows(); }
    ImportOutbox &outbox() { return m_outbox; }

    // The page opened for `shopId`: fresh rows, then a run; while this
    // shop's run is under way the page shows it, while another shop's is,
    // that one ends at its next safe point.
    Q_INVOKABLE void open(int shopId);
    // Start: one more run (push, then pull), unless one runs.
    Q_INVOKABLE void start();
    // Stop: the step under way finishes, the later ones wait.
    Q_INVOKABLE void stop();
    // A row tapped: "Products", "Stocks" and "Orders" push their kind, then
    // pull it again; the others do nothing.
    Q_INVOKABLE void tap(int index);

    // A whole run, awaitable (the page's open and Start start one).
    QCoro::Task<> run();
    // The push: every waiting record of the shop, kind after kind.
    QCoro::Task<> saveData();
    // The pull: the steps in order, while not stopped.
    QCoro::Task<> loadData();
    // One row again, its kind pushed first.
    QCoro::Task<> retry(int index);

Q_SIGNALS:
    void changed();
    void finished();

public:
    using Tally = ImportTally;
    using StepRow = ImportStep;
    // The steps, in step order (the shared ones, then the features'): a
    // step is its row.
    const StepRow &stepRow(int step) const { return m_steps.at(step); }
    int stepCount() const { return int(m_steps.size()); }
    // The path a step's pages are asked at below the service's base, for
    // `shopId` ("/orders", "/v1/shops/3").
    QString stepPath(int step, qint64 shopId) const;
    // A feature's kind kept by key as a step (defined in DataImportSteps.h):
    // `row` with its pull, and its push through `send` when it sends any.
    template<class R, class E>
    static StepRow keptStep(StepRow row, std::function<QCoro::Task<bool>(R)> send = {});

private:
    // The shared steps' table, StepCount rows in step order.
    static const StepRow *sharedSteps();
    QCoro::Task<> pushKind(int step);
    QCoro::Task<> pullStep(int step);
    template<class R, class E>
    QCoro::Task<Tally> pushEach(int step, std::function<QCoro::Task<bool>(R)> send);
    template<class R, class E> QCoro::Task<> pullPages(int step, bool clears);
    QCoro::Task<> pullShop();
    template<class E> QCoro::Task<> clearUnreceived(int step, dataimport::ReceivedIds received);
    void resetRow(int step);
    void setBusy(bool busy);
    void setSaving(const QString &text);
    void summarise();

    Dependencies m_uses;
    QList<StepRow> m_steps;
    ImportOutbox m_outbox;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    qint64 m_shopId = 0;
    bool m_running = false;
    bool m_busy = false;
    QString m_saving;
    QString m_summary;
    ImportRows m_rows;
    // Local keys of the records this run delivered, by step: their stored
    // copies may go once the step's pages have all come.
    QHash<int, QSet<QString>> m_delivered;
};
