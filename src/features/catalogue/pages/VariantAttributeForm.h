#pragma once

#include "core/json/Json.h"
#include "models/catalogue/Attribute.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/Variant.h"
#include "models/shop/Shop.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

class DataController;
class KvContainer;
class MessageService;
class HomeProvider;
class ProductProvider;

// The attribute picker of a variant: one of the shop's attribute definitions
// and one of its values. For a variant the server holds, Save links the pair
// there at once; a refused link puts the entry back as it was, shows the
// server's message and hands nothing back. Without any reply the choice is
// handed back all the same, so that it travels with the next save of the
// variant. A linked entry can be unlinked again.
//
// The definitions offered are kept in the container "attributes" for next
// time, merged by id with the local store's and the server's.
class VariantAttributeForm : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(Attribute attribute READ attribute NOTIFY recordChanged)
    Q_PROPERTY(QString attributeName READ attributeName NOTIFY recordChanged)
    Q_PROPERTY(QString valueName READ valueName NOTIFY recordChanged)
    Q_PROPERTY(bool linked READ linked NOTIFY recordChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    Q_PROPERTY(int offeredCount READ offeredCount NOTIFY listsChanged)

public:
    explicit VariantAttributeForm(QObject *parent = nullptr);

    // Tests hand their own container, hub and message service; a null
    // container or message service: the program's. Made by QML, the hub is
    // the one of its engine.
    void setServices(KvContainer *attributes, DataController *hub, MessageService *messages);
    // The server the links are saved on; made by QML, the one of its engine.
    void setServer(ProductProvider *server) { m_server = server; }
    void setAttributesServer(HomeProvider *home) { m_home = home; }

    void classBegin() override;
    void componentComplete() override { }

    // The picker starts on this entry of the variant of the product of the
    // shop; the stored definitions are offered at once.
    void start(const Attribute &attribute, const Product &product, const Variant &variant, const Shop &shop);
    // The same from a view, whose records may be none (blank ones then).
    Q_INVOKABLE void startWith(
        const QVariant &attribute, const Product &product, const QVariant &variant, const Shop &shop);
    // After the first frame: the local store's and the server's definitions.
    Q_INVOKABLE void load();
    QCoro::Task<> loadFromHub();
    QCoro::Task<> loadFromServer();

    const Attribute &attribute() const { return m_attribute; }
    const QList<Attribute> &offered() const { return m_offered; }
    QString attributeName() const { return m_attribute.name; }
    QString valueName() const;
    bool linked() const { return m_attribute.productAttributeId > 0; }
    bool saving() const { return m_saving; }
    int offeredCount() const { return int(m_offered.size()); }

    // The searchable lists' rows: "id", "name", "selected".
    Q_INVOKABLE QVariantList attributeRows(const QString &term = {}) const;
    // The chosen definition's values, less those the product's own
    // attributes use.
    Q_INVOKABLE QVariantList valueRows(const QString &term = {}) const;
    Q_INVOKABLE void chooseAttribute(qint64 id);
    Q_INVOKABLE void chooseValue(qint64 id);

    Q_INVOKABLE void save();
    QCoro::Task<> sendSave();
    // "Delete" asks first (`confirmDelete`); the confirmation sends it.
    Q_INVOKABLE void askDelete();
    Q_INVOKABLE void confirmedDelete();
    QCoro::Task<> sendDelete();

    // The body that unlinks an attribute value from a variant.
    static Json unlinkBody(const Attribute &attribute, qint64 variantId);

Q_SIGNALS:
    void recordChanged();
    void listsChanged();
    void savingChanged();
    void confirmDelete();
    void saved(const Attribute &attribute);
    void deleted(const Attribute &attribute);

private:
    KvContainer *container() const;
    DataController *hub() const;
    MessageService *messages() const;
    void setSaving(bool saving);
    void storeOffered() const;

    KvContainer *m_container = nullptr;
    DataController *m_hub = nullptr;
    MessageService *m_messages = nullptr;
    ProductProvider *m_server = nullptr;
    // Where the shop's attributes are asked for.
    HomeProvider *m_home = nullptr;
    Attribute m_attribute;
    // The entry as the picker was opened on it: what a refused link restores.
    Attribute m_opened;
    Product m_product;
    Variant m_variant;
    Shop m_shop;
    QList<Attribute> m_offered;
    bool m_saving = false;
};
