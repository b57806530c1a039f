#pragma once

#include "controllers/workflow/CardListModel.h"
#include "controllers/workflow/ListController.h"
#include "controllers/workflow/WorkflowController.h"
#include "core/RecordListModel.h"
#include "models/Ordinal.h"
#include "models/procurement/Batch.h"
#include "models/procurement/BatchProduct.h"
#include "models/procurement/Purchase.h"
#include "platform/Singleton.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

// The shop's supplies: goods received into its branches against a
// validated purchase. The supply being written or shown (`batch`), the
// supply lists' filters, search, dates and paging, and the server work, on
// the workflow list frame. The names below are the pages'.
class BatchController : public WorkflowController, public Singleton<BatchController>
{
    Q_OBJECT
    Q_PROPERTY(Batch batch READ batch NOTIFY batchChanged)
    // A save, a step, a cancel or the fetch of one supply runs.
    Q_PROPERTY(bool isProcessing READ isProcessing NOTIFY flagsChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY flagsChanged)
    Q_PROPERTY(bool isLoadingLocal READ isLoadingLocal NOTIFY flagsChanged)
    Q_PROPERTY(double total READ total NOTIFY totalChanged)
    Q_PROPERTY(QString searchText READ search WRITE setSearch NOTIFY filtersChanged)
    // The date filter, also as `filterByDate`.
    Q_PROPERTY(bool dateFilter READ filterByDate WRITE setFilterByDate NOTIFY filtersChanged)
    Q_PROPERTY(RecordListModelBase *batches READ batchesModel CONSTANT)

public:
    explicit BatchController(ListDependencies uses = {}, QObject *parent = nullptr);
    ~BatchController() override;

    static KindTraits<Batch> traits();

    ListController<Batch> &list() { return *m_list; }
    const ListController<Batch> &list() const { return *m_list; }

    const Batch &batch() const { return m_list->current(); }
    void setBatch(const Batch &record) { m_list->setCurrent(record); }

    // "B", the shop, "-", the year, "-", the month, "-", the day, "-", the
    // count plus one.
    static QString supplyReference(qint64 shopId, const QDate &day, qint64 count);

    bool isProcessing() const { return m_list->loading(); }
    bool isLoading() const { return m_list->fetching(); }
    bool isLoadingLocal() const { return m_list->localFetching(); }
    double total() const { return m_list->total(); }
    RecordListModelBase *batchesModel() { return &m_batches; }

    // ---- The lists -----------------------------------------------------------------
    void refresh(int shopId) override;
    QList<Batch> getBatches(qint64 shopId) const { return m_list->select(shopId); }

    // ---- One supply ---------------------------------------------------------------------
    Q_INVOKABLE void open(const QString &key, bool refresh);
    QCoro::Task<std::optional<Batch>> getBatch(QString key, bool refresh = false)
    {
        return m_list->getOne(std::move(key), refresh);
    }
    // A fresh supply of the current shop, its reference free here (the
    // count of the shop's listed supplies rising until it is).
    Q_INVOKABLE void prepareNew();
    // The same, received against `purchase`, its form opened; the supply it
    // saves joins the purchase's supplies.
    Q_INVOKABLE void newSupplyFrom(const Purchase &purchase);
    Q_INVOKABLE void save();
    QCoro::Task<bool> saveOld(Batch record) { return m_list->saveOld(std::move(record)); }
    Q_INVOKABLE void action(const Batch &record, bool refreshBatch = false);
    Q_INVOKABLE void cancel(const Batch &record);
    Q_INVOKABLE bool canStep(const Batch &record) const;
    Q_INVOKABLE bool canCancel(const Batch &record) const;
    Q_INVOKABLE bool canEdit(const Batch &record) const;
    // The next step's name and question: "Validate", "Process",
    // "Delivered"; "-" when there is none.
    Q_INVOKABLE QString stepText(const Batch &record) const;
    Q_INVOKABLE QString stepQuestion(const Batch &record) const;
    Q_INVOKABLE QString shareLink(const Batch &record) const { return m_list->shareLink(record, true); }
    Q_INVOKABLE QString pageRoute(const Batch &record) const;
    Q_INVOKABLE QString formRoute(const Batch &record) const;
    Q_INVOKABLE void edit(const Batch &record);

    // ---- The form ---------------------------------------------------------------------------
    // The validated purchases of the shop the chooser starts from.
    Q_INVOKABLE QVariantList validatedPurchases(int shopId) const;
    Q_INVOKABLE void keepPurchases(const QVariantList &rows);
    Q_INVOKABLE void choosePurchase(const Purchase &purchase);
    Q_INVOKABLE bool hasPurchase(const Batch &record) const;
    Q_INVOKABLE Purchase purchaseOf(const Batch &record) const;
    // The linked purchase's lines (PurchaseProduct values), with what is
    // left to receive of each.
    Q_INVOKABLE QVariantList purchaseLinesOf(const Batch &record) const;
    Q_INVOKABLE int remainingOf(const PurchaseProduct &line) const;
    Q_INVOKABLE bool purchaseLineTaken(const Batch &record, const PurchaseProduct &line) const;
    // The purchase line at `index` taken in, or out again; a line with
    // nothing left to receive is not taken in.
    Q_INVOKABLE void togglePurchaseLine(int index);
    // A scanned code takes in (or out) the linked purchase's line whose
    // offer's SKU holds it; false when none does, or it has nothing left.
    Q_INVOKABLE bool scanLine(const QString &code);
    Q_INVOKABLE QVariantList linesOf(const Batch &record) const;
    Q_INVOKABLE BatchProduct lineAt(const Batch &record, int index) const;
    // 1 up to what is left of the line's purchase line; above is ignored.
    Q_INVOKABLE void setLineQuantity(int index, int quantity);
    Q_INVOKABLE int limitOf(const BatchProduct &line) const;
    Q_INVOKABLE void setLineBranch(int index, double warehouseId);
    Q_INVOKABLE void setLineExpiry(int index, const QDateTime &day);
    Q_INVOKABLE void removeLine(int index);
    // The shop's branches (maps of "id" and "name") the lines choose from,
    // read from the store into the hub by loadBranches.
    Q_INVOKABLE QVariantList branches() const;
    Q_INVOKABLE void loadBranches(int shopId);
    Q_INVOKABLE QString branchName(const BatchProduct &line) const;
    Q_INVOKABLE QString expiryText(const BatchProduct &line) const;
    Q_INVOKABLE QString expiryColor(const BatchProduct &line) const { return line.expirationColor(); }
    Q_INVOKABLE bool hasExpiry(const BatchProduct &line) const { return !line.expirationDate.isNull(); }
    Q_INVOKABLE void setArrivalDate(const QDateTime &day);
    Q_INVOKABLE void setReference(const QString &text);
    Q_INVOKABLE void setDescription(const QString &text);
    Q_INVOKABLE void setPhotos(const QVariantList &photos);
    Q_INVOKABLE QVariantList photosOf(const Batch &record) const;

    // ---- What the cards and pages show -------------------------------------------------------
    Q_INVOKABLE QString amountText(const Batch &record) const { return m_list->amountText(record); }
    Q_INVOKABLE QString priceText(const Batch &record, double amount) const;
    Q_INVOKABLE QString lineText(const Batch &record, const BatchProduct &line) const;
    Q_INVOKABLE QString titleOf(const Batch &record) const;
    Q_INVOKABLE QString dateText(const QDateTime &at) const;
    Q_INVOKABLE QString staffName(const Batch &record, const QString &role) const;
    Q_INVOKABLE bool hasId(const Batch &record) const { return record.id.has_value(); }
    Q_INVOKABLE int shopIdOf(const Batch &record) const { return int(record.shopId); }
    Q_INVOKABLE int statusOf(const Batch &record) const { return int(record.status); }
    Q_INVOKABLE int quantityOf(const BatchProduct &line) const { return int(line.quantity); }
    // Whether `purchase` is the one the supply is received against.
    Q_INVOKABLE bool isPurchaseOf(const Batch &record, const Purchase &purchase) const
    {
        return record.purchaseId > 0 && purchase.id == record.purchaseId;
    }
    Q_INVOKABLE double serverIdOf(const Batch &record) const { return record.id ? double(*record.id) : 0; }

    // ---- Charts and exports ------------------------------------------------------------------
    Q_INVOKABLE QString getBatchesUrl(int shopId) const { return m_list->listExportUrl(shopId); }
    Q_INVOKABLE QString getBatchesProductsUrl(int shopId) const { return m_list->figuresExportUrl(shopId); }

    static QCoro::Task<std::optional<Batch>> openFormAndWait(
        QPointer<BatchController> batches, QString route);
    Q_INVOKABLE void closeForm(bool withBatch);

Q_SIGNALS:
    void batchChanged();
    void formClosed(bool withBatch, const Batch &batch);

private:
    void editLine(int index, const std::function<void(BatchProduct &)> &edit);
    void changed();

    std::unique_ptr<ListController<Batch>> m_list;
    CardListModel<Batch> m_batches;
};
