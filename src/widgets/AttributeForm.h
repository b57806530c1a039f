#pragma once

#include "models/catalogue/Attribute.h"
#include "models/catalogue/Photo.h"
#include "models/catalogue/Product.h"
#include "models/shop/Shop.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

class HomeProvider;
class KvContainer;
class MessageService;
class ProductProvider;

// The variant editor's state: one priced attribute value of a product, the
// shop's attributes to choose from (kept in the container "attributes" for
// next time), the product's saved photos, and the save and delete calls.
// The edited record keeps every change, saved or not; it is handed back
// through `saved` and `deleted`.
class AttributeForm : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    Q_PROPERTY(Attribute attribute READ attribute NOTIFY recordChanged)
    Q_PROPERTY(QString variantName READ variantName NOTIFY recordChanged)
    Q_PROPERTY(QString valueName READ valueName NOTIFY recordChanged)
    Q_PROPERTY(QString photoDescription READ photoDescription NOTIFY recordChanged)
    Q_PROPERTY(QString photoUrl READ photoUrl NOTIFY recordChanged)
    Q_PROPERTY(QString priceText READ priceText NOTIFY recordChanged)
    Q_PROPERTY(QString originalPriceText READ originalPriceText NOTIFY recordChanged)
    Q_PROPERTY(bool showStock READ showStock NOTIFY recordChanged)
    // The product attribute whose stocks the form shows.
    Q_PROPERTY(double productAttributeId READ productAttributeId NOTIFY recordChanged)
    // The variant's stock level, shown while `showStock`.
    Q_PROPERTY(int quantity READ quantity NOTIFY recordChanged)
    // Rows of the three pickers: maps of "id", "name" and "selected" ("photo" for photos).
    Q_PROPERTY(QVariantList attributeRows READ attributeRows NOTIFY listsChanged)
    Q_PROPERTY(QVariantList valueRows READ valueRows NOTIFY listsChanged)
    Q_PROPERTY(QVariantList photoRows READ photoRows NOTIFY listsChanged)

public:
    explicit AttributeForm(QObject *parent = nullptr);

    // Tests hand their own container and message service; null: the program's.
    void setServices(KvContainer *attributes, MessageService *messages);
    // What saves and deletes the variant and lists the shop's attributes;
    // made by QML, those of the engine that made it unless handed.
    void setProviders(ProductProvider *products, HomeProvider *home);

    void classBegin() override;
    void componentComplete() override { }

    // The editor starts on this variant of the product of the shop.
    void setUp(Attribute attribute, Product product, Shop shop);
    // After the first frame: the shop's attributes from the server.
    Q_INVOKABLE void loadAttributes();
    QCoro::Task<> fetchAttributes();

    const Attribute &attribute() const { return m_attribute; }
    const QList<Attribute> &attributes() const { return m_attributes; }
    const QList<Photo> &photos() const { return m_photos; }
    bool saving() const { return m_saving; }

    QString variantName() const { return m_attribute.name; }
    QString valueName() const;
    QString photoDescription() const;
    QString photoUrl() const;
    QString priceText() const;
    QString originalPriceText() const;
    bool showStock() const { return m_attribute.productAttributeId >= 1; }
    double productAttributeId() const { return double(m_attribute.productAttributeId); }
    int quantity() const { return int(m_attribute.quantity); }
    QVariantList attributeRows() const;
    QVariantList valueRows() const;
    QVariantList photoRows() const;
    // The values offered: those of the chosen attribute that no variant of
    // the product uses yet.
    QList<AttributeValue> offeredValues() const;

    // The pickers, by the row's id.
    Q_INVOKABLE void chooseAttribute(qint64 id);
    Q_INVOKABLE void chooseValue(qint64 id);
    Q_INVOKABLE void choosePhoto(qint64 id);
    // What the price calculator reports.
    Q_INVOKABLE void setPrices(double price, double costPrice, double profit, double reduction,
        const QString &profitType, const QString &reductionType);

    // "Save" and "Delete": a missing choice is told and nothing is sent;
    // "Delete" asks for confirmation first (`confirmDelete`).
    Q_INVOKABLE void save();
    Q_INVOKABLE void remove();
    Q_INVOKABLE void confirmedDelete();
    QCoro::Task<> sendSave();
    QCoro::Task<> sendDelete();
    // The message of a missing choice, none when both are chosen.
    std::optional<QString> missingChoice() const;

Q_SIGNALS:
    void savingChanged();
    void recordChanged();
    void listsChanged();
    void confirmDelete();
    void saved(const Attribute &attribute);
    void deleted(const Attribute &attribute);

private:
    KvContainer *container() const;
    MessageService *messages() const;
    void setSaving(bool saving);
    void storeAttributes() const;

    KvContainer *m_container = nullptr;
    MessageService *m_messages = nullptr;
    ProductProvider *m_products = nullptr;
    HomeProvider *m_home = nullptr;
    Attribute m_attribute;
    Product m_product;
    Shop m_shop;
    QList<Attribute> m_attributes;
    QList<Photo> m_photos;
    bool m_saving = false;
};
