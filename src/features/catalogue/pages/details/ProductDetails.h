#pragma once

#include "features/catalogue/controllers/ProductController.h"
#include "features/catalogue/pages/details/ProductDetailRows.h"
#include "models/catalogue/Attribute.h"
#include "models/catalogue/Category.h"
#include "models/catalogue/Feature.h"
#include "models/catalogue/Product.h"
#include "models/shop/Shop.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include "widgets/AttributeForm.h"
#include "widgets/PhotosManager.h"

class DataController;
class ShopChoice;
class ShopController;

// What the product details page shows of the controller's current product,
// and the edits its sheets make. Every edit changes the current product in
// place and announces it through the controller, so the stage, the detail
// list and every open sheet show it at once; nothing here talks to the
// server (the product form's save sends the edited product).
class ProductDetails : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(ProductController *controller READ controller WRITE setController NOTIFY controllerChanged)
    Q_PROPERTY(Product product READ product NOTIFY changed)
    // The product's whole numbers, as QML reads them.
    // The title and the description as the page lays them out: a screenful
    // at most, as a text of the server's laid out whole holds the window.
    Q_PROPERTY(QString shownTitle READ shownTitle NOTIFY changed)
    Q_PROPERTY(QString shownDescription READ shownDescription NOTIFY changed)
    Q_PROPERTY(double productId READ productId NOTIFY changed)
    Q_PROPERTY(int stock READ stock NOTIFY changed)
    Q_PROPERTY(int status READ status NOTIFY changed)
    Q_PROPERTY(int wishesCount READ wishesCount NOTIFY changed)
    Q_PROPERTY(int orderProductsCount READ orderProductsCount NOTIFY changed)
    // Who is looking: the owner may edit the product; anybody else is a buyer.
    Q_PROPERTY(bool owner READ owner NOTIFY changed)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY changed)
    Q_PROPERTY(bool canAddVariant READ canAddVariant NOTIFY changed)
    Q_PROPERTY(bool canAddFeatures READ canAddFeatures NOTIFY changed)
    // The shop's grants "edit" on "Product" and on "Stock".
    Q_PROPERTY(bool mayEditProducts READ mayEditProducts NOTIFY changed)
    Q_PROPERTY(bool mayEditStock READ mayEditStock NOTIFY changed)
    Q_PROPERTY(bool userHasShops READ userHasShops NOTIFY changed)
    // The product carries its shop record; `shopId` is 0 without a shop id.
    Q_PROPERTY(bool hasShop READ hasShop NOTIFY changed)
    Q_PROPERTY(double shopId READ shopId NOTIFY changed)
    // The product's shop record; an empty shop without one.
    Q_PROPERTY(Shop shop READ shop NOTIFY changed)
    Q_PROPERTY(QString categoriesText READ categoriesText NOTIFY changed)
    Q_PROPERTY(QString featuresText READ featuresText NOTIFY changed)
    // The features one per line, "Name: Value".
    Q_PROPERTY(QString featureLines READ featureLines NOTIFY changed)
    Q_PROPERTY(QString variantsText READ variantsText NOTIFY changed)
    // The product's priced attribute values, one line each: maps of "index",
    // "name" (the attribute's) and "text" (its value and price).
    // One ProductAttributeLine per priced attribute value.
    Q_PROPERTY(QVariantList attributeLines READ attributeLines NOTIFY changed)
    // The product's categories as `category` values, for the category tiles.
    Q_PROPERTY(QVariantList categories READ categories NOTIFY changed)
    // What the category selector offers before any server page: the known
    // categories of the types the product's shop trades in, of no shop or of
    // the product's shop.
    Q_PROPERTY(QVariantList firstCategories READ firstCategories NOTIFY changed)
    // One ProductFeatureLine per entry of the feature list.
    Q_PROPERTY(QVariantList features READ features NOTIFY changed)
    // One ProductTileLink per collection, and per selling shop.
    Q_PROPERTY(QVariantList collections READ collections NOTIFY changed)
    Q_PROPERTY(QVariantList vendors READ vendors NOTIFY changed)
    // One ProductSlide per photo of the carousel.
    Q_PROPERTY(QVariantList slides READ slides NOTIFY changed)
    // The addresses of every photo ("" for one without), for the photo viewer.
    Q_PROPERTY(QStringList photoUrls READ photoUrls NOTIFY changed)
    // The photos as `photo` values, for the photo manager.
    Q_PROPERTY(QVariantList photos READ photos NOTIFY changed)
    // "- 12.5%"; "" without a reduction.
    Q_PROPERTY(QString reductionLabel READ reductionLabel NOTIFY changed)
    Q_PROPERTY(int flashQuantity READ flashQuantity NOTIFY changed)
    Q_PROPERTY(int flashLeft READ flashLeft NOTIFY changed)
    // The languages the texts are kept in (TextLanguage values).
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)
    Q_PROPERTY(QString language READ language NOTIFY changed)
    Q_PROPERTY(QString shareLink READ shareLink NOTIFY changed)
    // The shop's contact message: "I saw your item *<title>* on Quorvel <link>".
    Q_PROPERTY(QString contactMessage READ contactMessage NOTIFY changed)

public:
    explicit ProductDetails(QObject *parent = nullptr);

    ProductController *controller() const { return m_controller; }
    void setController(ProductController *controller);

    // The hub, the shops and the vendors' chooser of the engine that made it.
    void classBegin() override;
    void componentComplete() override { }

    Product product() const;
    QString shownTitle() const;
    QString shownDescription() const;
    double productId() const { return double(product().id); }
    int stock() const { return int(product().stock); }
    int status() const { return int(product().status); }
    int wishesCount() const { return int(product().wishesCount); }
    int orderProductsCount() const { return int(product().orderProductsCount); }
    bool owner() const;
    bool signedIn() const;
    bool canAddVariant() const;
    bool canAddFeatures() const;
    bool mayEditProducts() const;
    bool mayEditStock() const;
    bool userHasShops() const;
    bool hasShop() const;
    double shopId() const;
    Shop shop() const;
    QString categoriesText() const;
    QString featuresText() const;
    QString featureLines() const;
    QString variantsText() const;
    QVariantList attributeLines() const;
    QVariantList categories() const;
    QVariantList firstCategories() const;
    QVariantList features() const;
    QVariantList collections() const;
    QVariantList vendors() const;
    QVariantList slides() const;
    QStringList photoUrls() const;
    QVariantList photos() const;
    QString reductionLabel() const;
    int flashQuantity() const;
    int flashLeft() const;
    static QVariantList languages();
    QString language() const;
    QString shareLink() const;
    QString contactMessage() const;

    // The route of the product's page: "/products/<id>?&uid=..&collectionId=.."
    // and the wish it was reached through (none for an id below 1).
    Q_INVOKABLE QString pageRoute(double collectionId, double wishId = 0) const;

    // A text of a language ("" when none is kept for it).
    Q_INVOKABLE QString titleIn(const QString &code) const;
    Q_INVOKABLE QString descriptionIn(const QString &code) const;

    // ---- Edits --------------------------------------------------------------
    // A personal product keeps one name: it becomes the title and the name
    // of every language.
    Q_INVOKABLE void setTitleForAll(const QString &text);
    // A shop's product: the name of one language; the title follows the
    // user's language, or the typed text when no name is kept for it.
    Q_INVOKABLE void setTitleIn(const QString &code, const QString &text);
    Q_INVOKABLE void setDescriptionForAll(const QString &text);
    Q_INVOKABLE void setDescriptionIn(const QString &code, const QString &text);
    Q_INVOKABLE void setLink(const QString &link);
    Q_INVOKABLE void setVideoLink(const QString &link);
    Q_INVOKABLE void setSku(const QString &sku);
    // The scanner's answer: "-1" (cancelled) or nothing changes nothing.
    Q_INVOKABLE void takeScannedSku(const QString &code);
    Q_INVOKABLE void setService(bool isService);
    // A sub-category picked in the selector: added when the product does not
    // hold it, removed when it does.
    Q_INVOKABLE void toggleCategory(const Category &category);
    Q_INVOKABLE void removeCategory(const Category &category);
    Q_INVOKABLE void removeFeatureAt(int index);
    // A feature saved in the feature form: added unless the product holds
    // one with the same feature and value.
    Q_INVOKABLE void addFeature(const Feature &feature);
    // The attribute editor set up on the product's attribute at `index`, or
    // on a new one (-1), of the current shop.
    Q_INVOKABLE void setUpAttributeForm(AttributeForm *form, int index) const;
    // What the editor's save or delete on the server leaves in the product:
    // the attribute edited at `index` (-1: a new one, matched by its product
    // attribute id, else by its attribute and value) replaced or appended,
    // or removed.
    Q_INVOKABLE void keepAttribute(int index, const Attribute &attribute);
    Q_INVOKABLE void dropAttribute(int index, const Attribute &attribute);
    // A new feature of this product for the feature form.
    Q_INVOKABLE Feature newFeature() const;
    Q_INVOKABLE Feature featureAt(int index) const;
    // Reordering by drag: the entry at `from` moves to `to`.
    Q_INVOKABLE void moveCollection(int from, int to);
    Q_INVOKABLE void moveVendor(int from, int to);
    // The vendors' "Select": the user's shops chosen on their page become
    // the product's shops.
    Q_INVOKABLE void chooseVendors();
    // The photo manager's list: the photos, and as unsaved photos those
    // without id or still holding their picture.
    Q_INVOKABLE void takePhotos(PhotosManager *manager);
    void takePhotos(const QList<Photo> &photos);
    // The selector's loaded categories join the categories known here.
    Q_INVOKABLE void keepLoadedCategories(const QVariantList &categories);
    // The first-frame load of the categories of the product's shop.
    Q_INVOKABLE void loadCategories(double shopId);

Q_SIGNALS:
    void controllerChanged();
    void changed();

private:
    template<class Edit> void edit(Edit change);
    // The name or the description: `text` with its per-language map.
    void setTextForAll(QString Product::*text, Json Product::*perLanguage, const QString &typed);
    void setTextIn(
        QString Product::*text, Json Product::*perLanguage, const QString &code, const QString &typed);

    QPointer<ProductController> m_controller;
    QPointer<DataController> m_hub;
    QPointer<ShopController> m_shops;
    QPointer<ShopChoice> m_choice;
};
