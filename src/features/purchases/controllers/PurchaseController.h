#pragma once

#include "controllers/workflow/CardListModel.h"
#include "controllers/workflow/ListController.h"
#include "controllers/workflow/WorkflowController.h"
#include "core/RecordListModel.h"
#include "models/Ordinal.h"
#include "models/people/Friend.h"
#include "models/procurement/Purchase.h"
#include "models/procurement/PurchaseProduct.h"
#include "models/procurement/Supplier.h"
#include "models/shop/Sell.h"
#include "models/shop/Shop.h"
#include "platform/Singleton.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

class AuthController;

// The shop's purchases from suppliers: the purchase being written or shown
// (`purchase`), the purchase lists' filters, search, dates and paging, and
// the server work, on the workflow list frame. The names below are the
// pages'.
class PurchaseController : public WorkflowController, public Singleton<PurchaseController>
{
    Q_OBJECT
    Q_PROPERTY(Purchase purchase READ purchase NOTIFY purchaseChanged)
    // A save, a step, a cancel or the fetch of one purchase runs.
    Q_PROPERTY(bool busy READ busy NOTIFY flagsChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY flagsChanged)
    Q_PROPERTY(bool loadingLocal READ loadingLocal NOTIFY flagsChanged)
    Q_PROPERTY(double purchasesTotal READ purchasesTotal NOTIFY totalChanged)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY filtersChanged)
    // The form's line search: the lines whose titles hold it are listed.
    Q_PROPERTY(QString lineSearch READ lineSearch WRITE setLineSearch NOTIFY purchaseChanged)
    // The date filter, also as `filterByDate`.
    Q_PROPERTY(bool dateFilterOn READ filterByDate WRITE setFilterByDate NOTIFY filtersChanged)
    // The purchases the phone list shows (refresh()).
    Q_PROPERTY(RecordListModelBase *purchases READ purchasesModel CONSTANT)

public:
    explicit PurchaseController(ListDependencies uses = {}, QObject *parent = nullptr);
    ~PurchaseController() override;

    static KindTraits<Purchase> traits();

    ListController<Purchase> &list() { return *m_list; }
    const ListController<Purchase> &list() const { return *m_list; }

    const Purchase &purchase() const { return m_list->current(); }
    void setPurchase(const Purchase &record) { m_list->setCurrent(record); }

    // "P", then the year, month, day, hour, minute and second of `at`, then
    // `count`; the count rises until the reference is free here.
    QString dateReference(const QDateTime &at, qint64 count) const;

    bool busy() const { return m_list->loading(); }
    bool loading() const { return m_list->fetching(); }
    bool loadingLocal() const { return m_list->localFetching(); }
    double purchasesTotal() const { return m_list->total(); }
    QString lineSearch() const { return m_lineSearch; }
    void setLineSearch(const QString &text);
    RecordListModelBase *purchasesModel() { return &m_purchases; }

    // ---- The lists ------------------------------------------------------------------
    void refresh(int shopId) override;
    // The offer in the product filter, or out again.
    Q_INVOKABLE void toggleSell(const Sell &sell);
    // A variant the product picker unfolds under its product offer (see
    // variantsOf), chosen or given up as an offer of its own.
    Q_INVOKABLE void toggleVariant(const Sell &sell, const Variant &variant);
    Q_INVOKABLE bool variantFiltered(const Variant &variant) const;
    QCoro::Task<bool> searchShopPurchasesFromServer(qint64 shopId)
    {
        return m_list->searchFromServer(shopId);
    }
    QList<Purchase> getPurchases(qint64 shopId) const { return m_list->select(shopId); }

    // ---- One purchase --------------------------------------------------------------------
    // The purchase of `key` (a reference, or a server id) current for its
    // page (openState).
    Q_INVOKABLE void open(const QString &key, bool refresh);
    QCoro::Task<std::optional<Purchase>> getPurchase(QString key, bool refresh = false)
    {
        return m_list->getOne(std::move(key), refresh);
    }
    // A fresh purchase of the current shop becomes current, its reference
    // made by `reference` from the count of purchases listed, rising until it
    // is free here. A current purchase with lines stays in the list first.
    void startPurchase(const std::function<QString(qint64)> &reference);
    // The same with a reference of the date and time; then its form opens.
    Q_INVOKABLE void newPurchase();
    // The same with a reference of the shop, the moment and the count of the
    // shop's listed purchases (shopReference); its form is not opened.
    Q_INVOKABLE void prepareNew();
    // "P", the shop, "-", the moment in milliseconds, "-", the count.
    static QString shopReference(qint64 shopId, qint64 epochMillis, qint64 count);
    Q_INVOKABLE void save();
    QCoro::Task<bool> saveOld(Purchase record) { return m_list->saveOld(std::move(record)); }
    Q_INVOKABLE void action(const Purchase &record, bool refreshPurchase = false);
    Q_INVOKABLE void cancel(const Purchase &record);
    // A step a person may take: the server knows the purchase, the step has
    // a path and a name other than "-", and the rights allow it.
    Q_INVOKABLE bool canStep(const Purchase &record) const;
    Q_INVOKABLE bool canCancel(const Purchase &record) const;
    Q_INVOKABLE bool canEdit(const Purchase &record) const;
    // The signed-in user is the purchase's own user: the one who confirms
    // its reception (its receiver and its supplier's user confirm delivery).
    Q_INVOKABLE bool isOwnUser(const Purchase &record) const;
    // The purchase is brought to an address: its page shows the delivery
    // fee and the sub total above the total.
    Q_INVOKABLE bool hasDeliveryAddress(const Purchase &record) const { return bool(record.deliveryAddress); }
    Q_INVOKABLE double transportOf(const Purchase &record) const { return record.transport; }
    // What the shop owes: the amount of the lines and the delivery fee. The
    // card and the page both show it, so they agree with the fee listed.
    Q_INVOKABLE double dueOf(const Purchase &record) const { return record.totalAmount + record.transport; }
    // "Confirm reception" on a purchase in status 5, for its user, its
    // receiver or its supplier's user.
    Q_INVOKABLE bool showsReception(const Purchase &record) const;
    Q_INVOKABLE QString shareLink(const Purchase &record) const { return m_list->shareLink(record, true); }
    // The route of the purchase's page: its id, else its reference.
    Q_INVOKABLE QString pageRoute(const Purchase &record) const;
    Q_INVOKABLE QString formRoute(const Purchase &record) const;
    // Makes `record` current and opens its form.
    Q_INVOKABLE void edit(const Purchase &record);

    // ---- The form -------------------------------------------------------------------------------
    Q_INVOKABLE void chooseSupplier(const Supplier &supplier);
    Q_INVOKABLE void chooseContact(const Friend &contact);
    Q_INVOKABLE void chooseShop(const Shop &shop);
    Q_INVOKABLE void removeSupplier();
    // A supplier typed in: "name", "contactName", "phone" or "email".
    Q_INVOKABLE void setSupplierField(const QString &field, const QString &text);
    Q_INVOKABLE bool hasPickedSupplier(const Purchase &record) const;
    Q_INVOKABLE void setReference(const QString &text);
    Q_INVOKABLE void setDescription(const QString &text);
    Q_INVOKABLE void setPurchaseDate(const QDateTime &at);
    Q_INVOKABLE void setDeliveryDate(const QDateTime &at);
    Q_INVOKABLE QDateTime purchaseDateOf(const Purchase &record) const { return record.createdDate(); }
    Q_INVOKABLE QDateTime deliveryDateOf(const Purchase &record) const { return record.deliveryAtDate(); }
    Q_INVOKABLE void setPhotos(const QVariantList &photos);

    // The offer taken in as a line, or out again.
    Q_INVOKABLE void addSell(const Sell &sell);
    // The offer's product's variants (Variant values).
    Q_INVOKABLE QVariantList variantsOf(const Sell &sell) const;
    // The variant at `index` of the offer's product taken in, or out again.
    Q_INVOKABLE void addVariant(const Sell &sell, int index);
    // Whether `record` has a line of the offer's item, of the variant.
    Q_INVOKABLE bool sellChosen(const Purchase &record, const Sell &sell) const;
    Q_INVOKABLE bool variantChosen(const Purchase &record, const Sell &sell, int index) const;
    // A free line named by the line search, which is then emptied.
    Q_INVOKABLE void addFreeLine();
    // The indexes of the lines the line search lists.
    Q_INVOKABLE QVariantList visibleLines(const Purchase &record) const;
    Q_INVOKABLE PurchaseProduct lineAt(const Purchase &record, int index) const;
    // Quantity (1 or more; a minus at 1 removes a catalogue line) and unit
    // price (0 or more); the line's amount follows, then the totals.
    Q_INVOKABLE void setLineQuantity(int index, int quantity);
    Q_INVOKABLE void lessOfLine(int index, int quantity);
    Q_INVOKABLE void setLinePrice(int index, double price);
    Q_INVOKABLE void setLineName(int index, const QString &name);
    Q_INVOKABLE void setLineSku(int index, const QString &sku);
    // A scanned code becomes the line's SKU; a cancelled scan ("-1") or an
    // empty one changes nothing.
    Q_INVOKABLE bool scanLineSku(int index, const QString &code);
    Q_INVOKABLE void removeLine(int index);

    // ---- The pickers' records ----------------------------------------------------------------
    // The hub's suppliers of the shop, offers, and the shops known here,
    // where the pickers start; what the pickers load joins the hub.
    Q_INVOKABLE QVariantList heldSuppliers(int shopId) const;
    Q_INVOKABLE void keepSuppliers(const QVariantList &rows);
    Q_INVOKABLE QVariantList heldOffers() const;
    Q_INVOKABLE void keepOffers(const QVariantList &rows);
    Q_INVOKABLE QVariantList heldShops() const;

    // ---- What the cards and pages show ---------------------------------------------------------
    Q_INVOKABLE QString amountText(const Purchase &record) const { return m_list->amountText(record); }
    Q_INVOKABLE QString priceText(const Purchase &record, double amount) const;
    // "<quantity> x <unit price>".
    Q_INVOKABLE QString lineText(const Purchase &record, const PurchaseProduct &line) const;
    Q_INVOKABLE QVariantList linesOf(const Purchase &record) const;
    Q_INVOKABLE QVariantList batchesOf(const Purchase &record) const;
    Q_INVOKABLE QString dateText(const QDateTime &at) const;
    // The card's staff rows (`cardInfoRow` values): "Cashier", "Validator",
    // "Processor" and "Shipper", each for the person the purchase carries.
    Q_INVOKABLE QVariantList staffRows(const Purchase &record) const;
    // The person of a staff row, for their card.
    Q_INVOKABLE User staffMember(const Purchase &record, double userId) const;
    Q_INVOKABLE QString supplierName(const Purchase &record) const;
    Q_INVOKABLE int shopIdOf(const Purchase &record) const { return int(record.shopId); }
    Q_INVOKABLE int statusOf(const Purchase &record) const { return int(record.status); }
    Q_INVOKABLE int quantityOf(const PurchaseProduct &line) const { return int(line.quantity); }
    // A line that names no catalogue item.
    Q_INVOKABLE bool isFreeLine(const PurchaseProduct &line) const { return line.typeId == 0; }
    Q_INVOKABLE bool isSupplierOf(const Purchase &record, const Supplier &supplier) const;
    Q_INVOKABLE double serverIdOf(const Purchase &record) const { return record.id ? double(*record.id) : 0; }
    Q_INVOKABLE bool hasId(const Purchase &record) const { return record.id.has_value(); }
    Q_INVOKABLE QVariantList photosOf(const Purchase &record) const;

    // ---- Charts and exports ----------------------------------------------------------------------
    Q_INVOKABLE QString getPurchasesUrl(int shopId) const { return m_list->listExportUrl(shopId); }
    Q_INVOKABLE QString getPurchasesProductsUrl(int shopId) const { return m_list->figuresExportUrl(shopId); }

    // The form closed; `withPurchase` when it handed the purchase back.
    static QCoro::Task<std::optional<Purchase>> openFormAndWait(
        QPointer<PurchaseController> purchases, QString route);
    Q_INVOKABLE void closeForm(bool withPurchase);

Q_SIGNALS:
    void purchaseChanged();
    void formClosed(bool withPurchase, const Purchase &purchase);

private:
    // The session of the current shop's controller; none without one.
    const AuthController *signedInSession() const;
    // Applies `edit` to the current purchase's line at `index`, then the
    // totals; nothing when there is none.
    void editLine(int index, const std::function<void(PurchaseProduct &)> &edit);
    void changed();

    std::unique_ptr<ListController<Purchase>> m_list;
    CardListModel<Purchase> m_purchases;
    QString m_lineSearch;
};
