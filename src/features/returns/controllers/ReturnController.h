#pragma once

#include "controllers/workflow/CardListModel.h"
#include "controllers/workflow/ListController.h"
#include "controllers/workflow/WorkflowController.h"
#include "core/RecordListModel.h"
#include "models/Ordinal.h"
#include "models/sales/Order.h"
#include "models/sales/Return.h"
#include "models/shop/Shop.h"
#include "platform/Singleton.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QVariantList>

#include <memory>
#include <optional>

// The shop's returns: the return being written or shown (`orderReturn`),
// the returns list's filters, search, dates and paging, and the server
// work, all on the workflow list frame. The names below are the pages'.
class ReturnController : public WorkflowController, public Singleton<ReturnController>
{
    Q_OBJECT
    // name                  what the frame holds
    Q_PROPERTY(Return orderReturn READ orderReturn NOTIFY orderReturnChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY flagsChanged)
    Q_PROPERTY(bool fetching READ fetching NOTIFY flagsChanged)
    Q_PROPERTY(bool localFetching READ localFetching NOTIFY flagsChanged)
    Q_PROPERTY(bool reloading READ reloading NOTIFY flagsChanged)
    Q_PROPERTY(double total READ total NOTIFY totalChanged)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY filtersChanged)
    Q_PROPERTY(int status READ statusTab WRITE setStatusTab NOTIFY filtersChanged)
    // The statistics tabs the list shows (ChartTab values): they follow the
    // filters.
    Q_PROPERTY(QVariantList charts READ tabs NOTIFY filtersChanged)
    // The returns the list shows (refresh()).
    Q_PROPERTY(RecordListModelBase *returns READ returnsModel CONSTANT)

public:
    explicit ReturnController(ListDependencies uses = {}, QObject *parent = nullptr);
    ~ReturnController() override;

    static KindTraits<Return> traits();

    ListController<Return> &list() { return *m_list; }
    const ListController<Return> &list() const { return *m_list; }

    const Return &orderReturn() const { return m_list->current(); }
    // Kept as the older name the order card uses.
    const Return &currentReturn() const { return orderReturn(); }
    void setCurrentReturn(const Return &record) { m_list->setCurrent(record); }

    // A return of `order`'s goods for `shop`, to the order's customer.
    static Return returnOf(const Order &order, const Shop &shop);

    bool loading() const { return m_list->loading(); }
    bool fetching() const { return m_list->fetching(); }
    bool localFetching() const { return m_list->localFetching(); }
    bool reloading() const { return m_list->reloading(); }
    double total() const { return m_list->total(); }
    RecordListModelBase *returnsModel() { return &m_returns; }

    // ---- The list ----------------------------------------------------------------
    // The returns of the shop that pass the filters, into `returns`.
    void refresh(int shopId) override;

    QCoro::Task<bool> searchShopReturnsFromServer(qint64 shopId) { return m_list->searchFromServer(shopId); }
    QList<Return> getReturns(qint64 shopId) const { return m_list->select(shopId); }
    QCoro::Task<std::optional<Return>> getReturn(QString id, bool refresh = false)
    {
        return m_list->getOne(std::move(id), refresh);
    }

    // ---- One return ------------------------------------------------------------------
    // Makes the return of `key` current for its page (openState).
    Q_INVOKABLE void open(const QString &key, bool refresh);
    // The shown return fetched again from the server (a pull on its page);
    // nothing while one is on its way, or for a return the server lacks.
    Q_INVOKABLE void reload(const QString &key);
    // A fresh return of the current shop becomes current.
    Q_INVOKABLE void newReturn();
    Q_INVOKABLE void save();
    Q_INVOKABLE void action(const Return &record, bool refreshReturn = false);
    Q_INVOKABLE void cancel(const Return &record);
    // A step a person may take on `record`: there is one, its label is not
    // "-", and the rights allow it.
    Q_INVOKABLE bool canStep(const Return &record) const;
    Q_INVOKABLE bool canCancel(const Return &record) const;
    Q_INVOKABLE QString shareLink(const Return &record) const { return m_list->shareLink(record, true); }
    Q_INVOKABLE QString cardLink(const Return &record) const { return m_list->shareLink(record, false); }

    // ---- The form -------------------------------------------------------------------------
    // The order, lines, reason, action and description are the return's to
    // change until it is validated; the edits below refuse a validated one.
    Q_INVOKABLE bool editable(const Return &record) const { return record.status < ReturnStatus::Validated; }
    // The chosen order: its lines are offered, the customer and shop taken.
    Q_INVOKABLE void chooseOrder(const Order &order);
    // Toggles the return of an order line (by its index in the order).
    Q_INVOKABLE void toggleLine(int orderLine);
    Q_INVOKABLE bool lineChosen(const Return &record, int orderLine) const;
    // The quantity of a chosen line, kept within what was ordered; its
    // amount is its unit price times the quantity. At 0 the line leaves the
    // return.
    Q_INVOKABLE void setLineQuantity(int orderLine, int quantity);
    Q_INVOKABLE int lineQuantity(const Return &record, int orderLine) const;
    // A scanned code toggles the first order line whose stock code holds it;
    // false when none does.
    Q_INVOKABLE bool scanLine(const QString &code);
    Q_INVOKABLE void setReason(int reasonId);
    Q_INVOKABLE void setReturnAction(int actionId);
    Q_INVOKABLE void setDescription(const QString &text);
    // The date the return is recorded under; now when it holds none that parses.
    Q_INVOKABLE QDateTime createdAtDate(const Return &record) const { return record.createdDate().dateTime; }
    Q_INVOKABLE void setCreatedDate(const QDateTime &at);
    // The receipts and pictures of the return, as the photo manager reads them.
    Q_INVOKABLE QVariantList photosOf(const Return &record) const;
    // Whether the photos may still be changed: up to processing, with the right.
    Q_INVOKABLE bool photosEditable(const Return &record) const;
    // The manager's list becomes the return's photos. Without the right to
    // change them, only a new order of the same photos is taken.
    Q_INVOKABLE void setPhotos(const QVariantList &photos);
    // The lines of the order `record` is taken against.
    Q_INVOKABLE QVariantList orderLinesOf(const Return &record) const;

    // ---- What the cards and pages show of a return -----------------------------------
    // The return's total in its shop's currency.
    Q_INVOKABLE QString totalText(const Return &record) const;
    // The staff who moved the return on (CardInfoRow values).
    Q_INVOKABLE QVariantList staffRows(const Return &record) const;
    // The person of a staff row, for their card.
    Q_INVOKABLE User staffMember(const Return &record, double userId) const;
    // The photos' addresses ("" for one without), for the viewer.
    Q_INVOKABLE QStringList photoUrls(const Return &record) const;
    Q_INVOKABLE QString keyOf(const Return &record) const { return m_list->traits().key(record); }
    // The amount of `record` in the shop's currency: its own, or for one
    // never sent that has none, its lines' (the offline total sums these).
    Q_INVOKABLE QString amountText(const Return &record) const { return m_list->amountText(record); }
    Q_INVOKABLE QString customerName(const Return &record) const;
    Q_INVOKABLE QString orderReference(const Return &record) const;
    // The card's title: "Ref: #" with the order's reference (the one the
    // return carries, else that of its order as the hub or the store holds
    // it) and the return's id; without a reference "Return" and the id.
    Q_INVOKABLE QString cardTitle(const Return &record) const;
    // The labels of the reason and the action of that id in the settings'
    // tables; for an id they do not hold an empty text, or with `orId` (the
    // card) the id itself.
    Q_INVOKABLE QString reasonText(int reasonId, bool orId = false) const;
    Q_INVOKABLE QString actionText(int actionId, bool orId = false) const;
    Q_INVOKABLE QVariantList linesOf(const Return &record) const;
    Q_INVOKABLE QString createdText(const Return &record) const;
    Q_INVOKABLE int shopIdOf(const Return &record) const { return int(record.shopId); }
    Q_INVOKABLE Order orderOf(const Return &record) const { return record.order ? *record.order : Order {}; }
    Q_INVOKABLE double orderIdOf(const Return &record) const { return double(record.orderId); }
    Q_INVOKABLE int statusOf(const Return &record) const { return int(record.status); }
    // "<quantity> x <unit price>" of a returned line, in the shop's currency.
    Q_INVOKABLE QString lineText(const ReturnProduct &line) const;
    // What was ordered of an order line (its index in the order).
    Q_INVOKABLE int orderedQuantity(const Return &record, int orderLine) const;

    // ---- Charts and exports ------------------------------------------------------------
    QCoro::Task<std::optional<QList<Ordinal>>> searchReturnProductsStatisticsFromServer(
        QString group, qint64 shopId)
    {
        return m_list->points(std::move(group), shopId);
    }
    Q_INVOKABLE QString getReturnsUrl(int shopId) const { return m_list->listExportUrl(shopId); }
    Q_INVOKABLE QString getReturnsProductsUrl(int shopId) const { return m_list->figuresExportUrl(shopId); }

    // The form closed; `withReturn` when it handed `record` back.
    static QCoro::Task<std::optional<Return>> openFormAndWait(
        QPointer<ReturnController> returns, QString route);
    Q_INVOKABLE void closeForm(bool withReturn);
    // The return's form, on `record`; fetched again there once validated.
    // What the form hands back joins the hub's list and the store.
    Q_INVOKABLE void edit(const Return &record);
    Q_INVOKABLE bool canEdit(const Return &record) const;

Q_SIGNALS:
    void orderReturnChanged();
    void currentReturnChanged();
    void formClosed(bool withReturn, const Return &record);

private:
    qint64 currentShopId() const;
    // The reference of the return's order, looked up by its id when the
    // return came without it (a list page carries no order); empty when
    // neither the hub nor the store holds that order.
    QString titleReference(const Return &record) const;

    std::unique_ptr<ListController<Return>> m_list;
    CardListModel<Return> m_returns;
};
