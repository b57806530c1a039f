/*
 * Holds a card's two source records and the card worked out from them, and offers each card field
 * to QML as a read-only property. Only the product and the shop can be written, and each write
 * works the whole card out again from both. A new card field needs a property, a getter, a signal
 * and its own line in `refresh`; without that line it keeps its initial value and no change is
 * told.
 */
#pragma once

#include "widgets/tiles/TileRules.h"

#include <QObject>
#include <QQmlEngine>

// What one product card shows, as plain properties of its own: a card reads
// each field straight from here, where reading a field of a whole record
// would copy the record first. Fed with the card's product and shop; each
// field tells its change only when its value changed, so a cell a grid
// reuses for another product redoes only the parts that differ.
class ProductCardView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Product product READ product WRITE setProduct NOTIFY productChanged FINAL)
    Q_PROPERTY(Shop shop READ shop WRITE setShop NOTIFY shopChanged FINAL)
    Q_PROPERTY(double id READ id NOTIFY idChanged FINAL)
    Q_PROPERTY(bool saved READ saved NOTIFY savedChanged FINAL)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged FINAL)
    Q_PROPERTY(QString description READ description NOTIFY descriptionChanged FINAL)
    Q_PROPERTY(QString thumbnail READ thumbnail NOTIFY thumbnailChanged FINAL)
    Q_PROPERTY(QString localPicture READ localPicture NOTIFY localPictureChanged FINAL)
    Q_PROPERTY(QString reductionLabel READ reductionLabel NOTIFY reductionLabelChanged FINAL)
    Q_PROPERTY(bool reduced READ reduced NOTIFY reducedChanged FINAL)
    Q_PROPERTY(double shownPrice READ shownPrice NOTIFY shownPriceChanged FINAL)
    Q_PROPERTY(double shownOriginal READ shownOriginal NOTIFY shownOriginalChanged FINAL)
    Q_PROPERTY(bool priced READ priced NOTIFY pricedChanged FINAL)
    Q_PROPERTY(QString priceText READ priceText NOTIFY priceTextChanged FINAL)
    Q_PROPERTY(QString originalText READ originalText NOTIFY originalTextChanged FINAL)
    Q_PROPERTY(bool editable READ editable NOTIFY editableChanged FINAL)
    Q_PROPERTY(bool video READ video NOTIFY videoChanged FINAL)
    Q_PROPERTY(QString categories READ categories NOTIFY categoriesChanged FINAL)
    Q_PROPERTY(double orders READ orders NOTIFY ordersChanged FINAL)
    Q_PROPERTY(bool cod READ cod NOTIFY codChanged FINAL)
    Q_PROPERTY(bool buys READ buys NOTIFY buysChanged FINAL)
    Q_PROPERTY(double stock READ stock NOTIFY stockChanged FINAL)
    Q_PROPERTY(double stockShopId READ stockShopId NOTIFY stockChanged FINAL)
    Q_PROPERTY(bool shopEditable READ shopEditable NOTIFY shopEditableChanged FINAL)
    Q_PROPERTY(bool variantsShown READ variantsShown NOTIFY variantsShownChanged FINAL)
    Q_PROPERTY(double variants READ variants NOTIFY variantsChanged FINAL)
    Q_PROPERTY(double wishes READ wishes NOTIFY wishesChanged FINAL)
    Q_PROPERTY(double status READ status NOTIFY statusChanged FINAL)
    Q_PROPERTY(double quantity READ quantity NOTIFY quantityChanged FINAL)
    Q_PROPERTY(bool countdown READ countdown NOTIFY countdownChanged FINAL)
    Q_PROPERTY(bool rated READ rated NOTIFY ratedChanged FINAL)
    Q_PROPERTY(Promotion promotion READ promotion NOTIFY promotionChanged FINAL)

public:
    using QObject::QObject;

    // Returns a copy of the whole record, so bindings that need one value do better with the card
    // fields below.
    Product product() const { return m_product; }
    // Setting an equal product is not filtered out: `productChanged` is told each time, while the
    // card's fields stay quiet if their values are the same.
    void setProduct(const Product &product);
    Shop shop() const { return m_shop; }
    // A reused cell that gets a new product and a new shop refreshes twice, and between the two
    // calls the card combines one new record with one old one.
    void setShop(const Shop &shop);

    // These getters only hand out what `refresh` stored, so reading them often costs no new
    // calculation. Numbers go out as double, the number type of QML's JavaScript, which holds
    // whole numbers exactly up to 9007199254740992.
    double id() const { return m_card.id; }
    bool saved() const { return m_card.saved; }
    QString title() const { return m_card.title; }
    QString description() const { return m_card.description; }
    QString thumbnail() const { return m_card.thumbnail; }
    QString localPicture() const { return m_card.localPicture; }
    QString reductionLabel() const { return m_card.reductionLabel; }
    bool reduced() const { return m_card.reduced; }
    double shownPrice() const { return m_card.shownPrice; }
    double shownOriginal() const { return m_card.shownOriginal; }
    bool priced() const { return m_card.priced; }
    QString priceText() const { return m_card.priceText; }
    QString originalText() const { return m_card.originalText; }
    bool editable() const { return m_card.editable; }
    bool video() const { return m_card.video; }
    QString categories() const { return m_card.categories; }
    double orders() const { return m_card.orders; }
    bool cod() const { return m_card.cod; }
    bool buys() const { return m_card.buys; }
    double stock() const { return m_card.stock; }
    // Read together with `stock`: both properties name `stockChanged`, so bindings on either are
    // evaluated again when one of them changes.
    double stockShopId() const { return m_card.stockShopId; }
    bool shopEditable() const { return m_card.shopEditable; }
    bool variantsShown() const { return m_card.variantsShown; }
    double variants() const { return m_card.variants; }
    double wishes() const { return m_card.wishes; }
    double status() const { return m_card.status; }
    double quantity() const { return m_card.quantity; }
    bool countdown() const { return m_card.countdown; }
    bool rated() const { return m_card.rated; }
    // Meaningful while `countdown` is true. When neither the old nor the new card counts down,
    // `refresh` leaves the stored promotion as it was.
    Promotion promotion() const { return m_card.promotion; }

Q_SIGNALS:
    void productChanged();
    void shopChanged();
    void idChanged();
    void savedChanged();
    void titleChanged();
    void descriptionChanged();
    void thumbnailChanged();
    void localPictureChanged();
    void reductionLabelChanged();
    void reducedChanged();
    void shownPriceChanged();
    void shownOriginalChanged();
    void pricedChanged();
    void priceTextChanged();
    void originalTextChanged();
    void editableChanged();
    void videoChanged();
    void categoriesChanged();
    void ordersChanged();
    void codChanged();
    void buysChanged();
    // Serves two properties, `stock` and `stockShopId`.
    void stockChanged();
    void shopEditableChanged();
    void variantsShownChanged();
    void variantsChanged();
    void wishesChanged();
    void statusChanged();
    void quantityChanged();
    void countdownChanged();
    void ratedChanged();
    // Told on each refresh where the old or the new card counts down, even if the promotion is the
    // same, so a handler must bear repeats.
    void promotionChanged();

private:
    // Works the card out again and tells the fields that changed.
    void refresh();

    // The records as last set. The card depends on both, so they are kept to work it out again
    // when only one is replaced.
    Product m_product;
    Shop m_shop;
    // Starts as the card of an empty product and shop, so the first `refresh` has real values to
    // compare with. A field whose first value equals that of the empty card is not told, and
    // bindings already read the right value from here.
    ProductCard m_card = TileRules::productCard(Product(), Shop());
};
