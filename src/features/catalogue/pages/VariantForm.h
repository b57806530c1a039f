#pragma once

#include "models/catalogue/Attribute.h"
#include "models/catalogue/Feature.h"
#include "models/catalogue/Photo.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/Variant.h"
#include "models/shop/Shop.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

class MessageService;
class ProductController;
class ProductProvider;
class UploadProvider;

// The variant form's state: the variant edited in place, its names and
// descriptions per language, its attributes and features, the product's saved
// photos it may take one of, and the save and delete calls. The variant is
// saved on its own with POST "/variants"; its attributes and features travel
// with it.
//
// `changed` tells the owner of a saved variant and of every change of its
// attribute or feature list made here; `error` of a variant that only this
// machine holds after a failed save; `deleted` of a variant the server removed.
class VariantForm : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(Variant variant READ variant NOTIFY recordChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    Q_PROPERTY(bool canDelete READ canDelete NOTIFY recordChanged)
    Q_PROPERTY(QString priceText READ priceText NOTIFY recordChanged)
    Q_PROPERTY(QString originalPriceText READ originalPriceText NOTIFY recordChanged)
    Q_PROPERTY(QString photoUrl READ photoUrl NOTIFY recordChanged)
    Q_PROPERTY(QString photoDescription READ photoDescription NOTIFY recordChanged)
    // One map per language: "code", "title", "name", "description".
    Q_PROPERTY(QVariantList languages READ languages NOTIFY recordChanged)
    // Rows of the two tabs: "name" and "value" (the chosen value's name).
    Q_PROPERTY(QVariantList attributeRows READ attributeRows NOTIFY listsChanged)
    Q_PROPERTY(QVariantList featureRows READ featureRows NOTIFY listsChanged)

public:
    struct Language
    {
        QString code;
        QString title;
    };

    struct Services
    {
        // Null: the program's message bars.
        MessageService *messages = nullptr;
        // The server the variant and its links are saved on or deleted from.
        ProductProvider *server = nullptr;
        UploadProvider *uploads = nullptr;
        // The catalogue whose product takes an uploaded picture.
        ProductController *products = nullptr;
    };

    explicit VariantForm(QObject *parent = nullptr);

    // Made by QML, the services not given are those of its engine.
    void setServices(Services services);

    void classBegin() override;
    void componentComplete() override { }
    // The languages offered and the interface language ("en" by default).
    void setLanguages(QList<Language> languages, QString interfaceLanguage);

    // The form starts on this variant of the product of the shop: the variant
    // takes the product's id and currency and the shop.
    void start(const Variant &variant, const Product &product, const Shop &shop);
    // The same from a view, whose variant may be none (a blank one then).
    Q_INVOKABLE void startWith(const QVariant &variant, const Product &product, const Shop &shop);

    const Variant &variant() const { return m_variant; }
    const QList<Attribute> &attributes() const { return m_attributes; }
    const QList<Feature> &features() const { return m_features; }
    const QList<Photo> &photos() const { return m_photos; }
    const Json &label() const { return m_label; }
    const Json &info() const { return m_info; }
    bool saving() const { return m_saving; }
    bool canDelete() const { return m_variant.id > 0; }
    QString priceText() const;
    QString originalPriceText() const;
    QString photoUrl() const;
    QString photoDescription() const;
    QVariantList languages() const;
    QVariantList attributeRows() const;
    QVariantList featureRows() const;

    // The fields. A name or description typed in the interface language is
    // the variant's own name or description too.
    Q_INVOKABLE void setName(const QString &code, const QString &text);
    Q_INVOKABLE void setDescription(const QString &code, const QString &text);
    Q_INVOKABLE void setPrices(double price, double costPrice, double profit, double reduction,
        const QString &profitType, const QString &reductionType);
    Q_INVOKABLE void setSku(const QString &sku);
    // A scanner's result: "-1" or nothing leaves the SKU as it is.
    Q_INVOKABLE void scanned(const QString &code);
    // One of the product's saved photos, by id.
    Q_INVOKABLE void choosePhoto(qint64 id);
    // The picture picked on this machine, read for the image editor (no
    // bytes when it cannot be read).
    Q_INVOKABLE Photo pickedPicture(const QStringList &paths) const;
    // The picture as the editor left it becomes the variant's photo and, once
    // uploaded, one of the product's photos too.
    Q_INVOKABLE void takePicture(const Photo &photo);
    QCoro::Task<> sendPicture(Photo photo);
    // The photo chooser's cells whose description holds `term`: "id", "url",
    // "description", "selected".
    Q_INVOKABLE QVariantList photoRows(const QString &term = {}) const;

    // "Save": the variant's server form to POST "/variants".
    Q_INVOKABLE void save();
    QCoro::Task<> sendSave();
    // "Delete" asks first (`confirmDelete`); the confirmation sends it.
    Q_INVOKABLE void askDelete();
    Q_INVOKABLE void confirmedDelete();
    QCoro::Task<> sendDelete();

    // ---- Attributes tab ------------------------------------------------------
    // A blank attribute of the product for the "Add attribute" sheet.
    Q_INVOKABLE Attribute newAttribute() const;
    Q_INVOKABLE Attribute attributeAt(int row) const;
    // Replaces the entry with the same attribute id and value id, else appends.
    void addAttribute(const Attribute &attribute);
    // The attribute picker's results.
    Q_INVOKABLE void attributeSaved(const Attribute &attribute);
    Q_INVOKABLE void attributeDeleted(const Attribute &attribute);
    // A row's delete icon: an entry without a link on the server goes at
    // once; a linked one asks first (`confirmAttributeDelete`) and is
    // unlinked on the server.
    Q_INVOKABLE void removeAttributeRow(int row);
    Q_INVOKABLE void confirmedAttributeDelete(int row);
    QCoro::Task<> sendAttributeDelete(int row);

    // ---- Features tab ----------------------------------------------------------
    Q_INVOKABLE Feature newFeature() const;
    Q_INVOKABLE Feature featureAt(int row) const;
    // Replaces the entry with the same id, type id and type, else appends.
    void addFeature(const Feature &feature);
    Q_INVOKABLE void featureSaved(const Feature &feature);
    // A row's delete icon: the feature goes at once; nothing is sent.
    Q_INVOKABLE void removeFeatureRow(int row);

Q_SIGNALS:
    void recordChanged();
    void listsChanged();
    void savingChanged();
    void confirmDelete();
    void confirmAttributeDelete(int row);
    void changed(const Variant &variant);
    void error(const Variant &variant);
    void deleted(const Variant &variant);

private:
    MessageService *messages() const;
    void setSaving(bool saving);
    void setLanguageText(Json &map, const QString &code, const QString &text);
    void attributesToVariant();
    void featuresToVariant();

    MessageService *m_messages = nullptr;
    ProductProvider *m_server = nullptr;
    UploadProvider *m_uploads = nullptr;
    QPointer<ProductController> m_products;
    QList<Language> m_languages;
    QString m_interfaceLanguage;
    Variant m_variant;
    Product m_product;
    Shop m_shop;
    QList<Attribute> m_attributes;
    QList<Feature> m_features;
    QList<Photo> m_photos;
    Json m_label;
    Json m_info;
    bool m_saving = false;
};
