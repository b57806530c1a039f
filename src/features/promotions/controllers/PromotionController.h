#pragma once

#include "controllers/workflow/ListController.h"
#include "controllers/workflow/WorkflowController.h"
#include "core/RecordListModel.h"
#include "models/shop/Promotion.h"
#include "models/shop/Sell.h"
#include "platform/Singleton.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QVariantList>

#include <functional>

#include <memory>
#include <optional>

// The shop's promotions and the current flash sales: the promotion of the
// form or page (`promotion`), the lists' filters, search, dates and paging
// on the workflow list frame, the JSON save, the delete and the fetch of
// one promotion.
class PromotionController : public WorkflowController, public Singleton<PromotionController>
{
    Q_OBJECT
    Q_PROPERTY(Promotion promotion READ promotion NOTIFY promotionChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY flagsChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY flagsChanged)
    Q_PROPERTY(bool localLoading READ localLoading NOTIFY flagsChanged)
    Q_PROPERTY(double promotionsTotal READ promotionsTotal NOTIFY totalChanged)
    Q_PROPERTY(QString searchTerm READ search WRITE setSearch NOTIFY filtersChanged)
    Q_PROPERTY(RecordListModelBase *promotions READ promotionsModel CONSTANT)
    Q_PROPERTY(QVariantList flashSales READ flashSalesList NOTIFY flashSalesChanged)
    Q_PROPERTY(bool flashSalesChecked READ flashSalesChecked NOTIFY flashSalesChanged)
    Q_PROPERTY(bool hasFlashSales READ hasFlashSales NOTIFY flashSalesChanged)
    // The form's item search: the items whose title holds it are shown.
    Q_PROPERTY(QString itemSearchTerm READ itemSearchTerm WRITE setItemSearchTerm NOTIFY promotionChanged)
    // Rises at every change of the promotion: views that read it through
    // invokables bind to it.
    Q_PROPERTY(int revision READ revision NOTIFY promotionChanged)

public:
    explicit PromotionController(ListDependencies uses, QObject *parent = nullptr);
    ~PromotionController() override;

    static KindTraits<Promotion> traits();
    // A blank promotion of `shopId`, by the percentage, running from `now`
    // for `days` days.
    static Promotion blankOf(qint64 shopId, const QDateTime &now, int days);

    ListController<Promotion> &list() { return *m_list; }
    const ListController<Promotion> &list() const { return *m_list; }

    const Promotion &promotion() const { return m_list->current(); }
    void setPromotion(const Promotion &record) { m_list->setCurrent(record); }
    bool busy() const { return m_busy; }
    bool loading() const { return m_list->fetching(); }
    bool localLoading() const { return m_list->localFetching(); }
    double promotionsTotal() const { return m_list->total(); }
    void setSearchTerm(const QString &text) { setSearch(text); }
    RecordListModelBase *promotionsModel() { return &m_promotions; }

    const QList<Promotion> &flashSales() const { return m_flashSales; }
    QVariantList flashSalesList() const;
    bool flashSalesChecked() const { return m_flashSalesChecked; }
    bool hasFlashSales() const { return m_hasFlashSales; }
    // The start screen's one request of the current flash sales.
    QCoro::Task<> checkFlashSales();
    Q_INVOKABLE void askFlashSales();

    // ---- The list ----------------------------------------------------------------
    void refresh(int shopId) override;

    QCoro::Task<bool> searchShopPromotionsFromServer(qint64 shopId)
    {
        return m_list->searchFromServer(shopId);
    }
    QList<Promotion> getPromotions(std::optional<qint64> shopId) const;

    // ---- One promotion ---------------------------------------------------------------
    Q_INVOKABLE void newPromotion();
    Q_INVOKABLE void edit(const Promotion &record);
    // The per-language name and description; the English ones are also the
    // plain texts.
    Q_INVOKABLE void setText(const QString &field, const QString &language, const QString &text);
    Q_INVOKABLE QString text(const QString &field, const QString &language) const;
    Q_INVOKABLE void setDates(const QDateTime &start, const QDateTime &end);
    Q_INVOKABLE void setReduction(double reduction, const QString &type);
    // The reduction as typed, its sign taken off; a text that is no number
    // ("Infinity", "0x10", "12abc") leaves it as it was.
    Q_INVOKABLE void typeReduction(const QString &typed);
    Q_INVOKABLE void setFlags(bool isFlash, bool onlyFollowers, bool onlyCustomers);
    // The language the plain name, description and banner follow.
    void setLanguageSource(std::function<QString()> language) { m_language = std::move(language); }
    Q_INVOKABLE QString currentLanguage() const;
    // The banner of `language`: its address ("" when none), whether the
    // promotion holds an entry for it, its upload and its removal.
    Q_INVOKABLE QString photoOf(const QString &language) const;
    Q_INVOKABLE bool hasPhoto(const QString &language) const;
    Q_INVOKABLE void setPhoto(const QString &language, const QString &url);
    Q_INVOKABLE void removePhoto(const QString &language);
    Q_INVOKABLE void uploadBanner(const QString &language, const QStringList &files);
    QCoro::Task<> uploadBannerNow(QString language, QString path);
    Q_INVOKABLE void setStatus(bool on);

    // The offer picker: the offers the hub holds, the rows of a server page
    // kept in the hub and the store, the variants of an offer, and the
    // toggles of an offer's own item and of a variant's.
    Q_INVOKABLE QVariantList heldOffers() const;
    Q_INVOKABLE void keepOffers(const QVariantList &rows);
    Q_INVOKABLE QVariantList variantsOf(const Sell &sell) const;
    Q_INVOKABLE void toggleSell(const Sell &sell);
    Q_INVOKABLE void toggleVariant(const Sell &sell, int index);
    Q_INVOKABLE bool sellChosen(const Sell &sell) const;
    // The variant's item, or the whole product's, is in the promotion.
    Q_INVOKABLE bool variantChosen(const Sell &sell, int index) const;
    // An item's own reduction and maximum quantity, never below 0.
    Q_INVOKABLE void setItemReduction(const QString &type, double typeId, double reduction);
    Q_INVOKABLE void setItemQuantity(const QString &type, double typeId, int quantity);
    // The items whose title holds the item search, in order.
    Q_INVOKABLE QVariantList shownItems() const;
    Q_INVOKABLE int shownCount() const { return int(shownItems().size()); }
    // The shown item at `row` (an empty item past the end).
    Q_INVOKABLE PromotionProduct shownItemAt(int row) const;
    QString itemSearchTerm() const { return m_itemSearch; }
    int revision() const { return m_revision; }
    void setItemSearchTerm(const QString &term);

    // Adds the item of (type, type_id), or takes it out when it is there.
    Q_INVOKABLE void toggleItem(const QString &type, double typeId, const QString &name);
    Q_INVOKABLE bool hasItem(const QString &type, double typeId) const;
    Q_INVOKABLE QVariantList items() const { return itemsOf(m_list->current()); }
    // The items of `record` (PromotionProduct values), in order; the first
    // `most` of them when it is not negative.
    Q_INVOKABLE QVariantList itemsOf(const Promotion &record, int most = -1) const;
    // The categories the promotion holds as items (Category values).
    Q_INVOKABLE QVariantList chosenCategories() const;
    // What the form refuses first ("" when it may be saved): no items, then
    // no name.
    Q_INVOKABLE QString check() const;
    Q_INVOKABLE void save();
    QCoro::Task<std::optional<Promotion>> saveNow();
    Q_INVOKABLE void remove(int id);
    // True when the server deleted it; a refusal shows the server's message.
    QCoro::Task<bool> deletePromotion(qint64 id);
    // A promotion kept here sent again: true on a 2xx, and then the kept
    // copy gives way to the server's.
    QCoro::Task<bool> saveOld(Promotion promotion);
    // The promotion of `id` for its page (openState: 0 loading, 1 shown, 2 not found).
    Q_INVOKABLE void open(const QString &id);
    QCoro::Task<std::optional<Promotion>> getPromotion(QString id);
    void addShopPromotion(const Promotion &record);
    void addPromotion(const Promotion &record);

    // ---- Exports and links -------------------------------------------------------------
    Q_INVOKABLE QString getPromotionsUrl(int shopId) const { return m_list->listExportUrl(shopId); }
    Q_INVOKABLE QString getPromotionsProductsUrl(int shopId) const
    {
        return m_list->figuresExportUrl(shopId);
    }
    Q_INVOKABLE QString shareLink(const Promotion &record, bool withShop) const;
    Q_INVOKABLE QString shareText(const Promotion &record) const;
    // The phase of `record` at the clock's moment: "upcoming", "running" or "ended".
    Q_INVOKABLE QString phase(const Promotion &record) const { return phaseAt(record, now()); }
    Q_INVOKABLE QString phaseAt(const Promotion &record, const QDateTime &at) const;
    Q_INVOKABLE QDateTime now() const { return m_list->uses().currentTime(); }

    // ---- Record values for the views (numbers QML reads) -------------------------------
    Q_INVOKABLE double idOf(const Promotion &record) const { return double(record.id); }
    Q_INVOKABLE int statusOf(const Promotion &record) const { return int(record.status); }
    Q_INVOKABLE int shopIdOf(const Promotion &record) const { return int(record.shopId); }
    Q_INVOKABLE double itemTypeIdOf(const PromotionProduct &item) const { return double(item.typeId); }
    Q_INVOKABLE int itemQuantityOf(const PromotionProduct &item) const { return int(item.quantity); }
    Q_INVOKABLE double sellTypeIdOf(const Sell &record) const { return double(record.typeId); }
    // The flash sales of `sales` held by the shop `shopId` (all of them when it is 0).
    Q_INVOKABLE QVariantList flashSalesOfShop(const QVariantList &sales, int shopId) const;

Q_SIGNALS:
    void promotionChanged();
    void flashSalesChanged();

private:
    void setBusy(bool on);
    // Edits the item of (type, type_id) in place, when the promotion holds it.
    void editItem(const QString &type, qint64 typeId, const std::function<void(PromotionProduct &)> &edit);
    void keep(const Promotion &record);
    // A promotion kept here under `uid` that the server now holds goes from the hub and the store.
    void forgetKept(const QString &uid);

    std::unique_ptr<ListController<Promotion>> m_list;
    RecordListModel<Promotion, QString> m_promotions;
    QList<Promotion> m_flashSales;
    bool m_flashSalesChecked = false;
    bool m_hasFlashSales = false;
    bool m_busy = false;
    QString m_itemSearch;
    int m_revision = 0;
    std::function<QString()> m_language;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
