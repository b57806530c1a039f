#pragma once

#include "core/QmlValueType.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/Variant.h"
#include "models/shop/Shop.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQml/qqml.h>
#include <QtQmlIntegration/qqmlintegration.h>

class MessageService;
class ProductProvider;

// A row of the variants list: the variant's name, SKU, price (reduced) and
// the price before the reduction ("" without one), photo, ids and stock.
struct VariantRow
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString sku MEMBER sku)
    Q_PROPERTY(QString price MEMBER price)
    Q_PROPERTY(QString originalPrice MEMBER originalPrice)
    Q_PROPERTY(QString photo MEMBER photo)
    Q_PROPERTY(double id MEMBER id)
    Q_PROPERTY(double stock MEMBER stock)
    Q_PROPERTY(double shopId MEMBER shopId)

public:
    bool operator==(const VariantRow &) const = default;
    QString name = {};
    QString sku = {};
    QString price = {};
    QString originalPrice = {};
    QString photo = {};
    double id = 0;
    double stock = 0;
    double shopId = 0;
};
Q_DECLARE_METATYPE(VariantRow)
FOREIGN_QML_VALUE(VariantRow, variantRow, "Rows come from the variants list.")

// The variants page's state: the product whose variant list it manages (every
// addition, replacement or removal is made in that list), the search term and
// the variant the form is open on. The page's owner hears `changed` for a
// variant saved (or kept after a failed save) and `deleted` for a variant
// removed.
class VariantsModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(Product product READ product WRITE setProduct NOTIFY listChanged)
    Q_PROPERTY(QString term READ term WRITE setTerm NOTIFY listChanged)
    // The rows of getVariants (VariantRow values).
    Q_PROPERTY(QVariantList rows READ rows NOTIFY listChanged)
    // The names of the product's variants (each id once), joined by ", ".
    Q_PROPERTY(QString names READ names NOTIFY listChanged)
    // A delete from the list is under way (the modal loader shows).
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)

public:
    explicit VariantsModel(QObject *parent = nullptr);

    // Tests hand their own message service; null: the program's.
    void setServices(MessageService *messages);
    // The server the deletes go to; made by QML, the one of its engine.
    void setServer(ProductProvider *server) { m_server = server; }

    void classBegin() override;
    void componentComplete() override { }

    const Product &product() const { return m_product; }
    void setProduct(const Product &product);
    QString term() const { return m_term; }
    void setTerm(const QString &term);
    bool loading() const { return m_loading; }
    QString names() const;

    // The variants matching the term, in list order.
    QList<Variant> getVariants() const;
    QVariantList rows() const;
    // Replaces the entry with the same non-empty uid, else the same positive
    // id; appends the variant when none matches.
    void addVariant(const Variant &variant);
    // A scanner's result: anything but "-1" or nothing becomes the term.
    Q_INVOKABLE bool scanned(const QString &code);

    // "Add": a new variant of the product and its shop, uid
    // "V<product id>-<count>-<µs>"; `now` (microseconds since the epoch) is
    // the clock's when below 0.
    Q_INVOKABLE Variant startNew(qint64 now = -1);
    // A tap on a row of getVariants.
    Q_INVOKABLE Variant startEdit(int row);
    // What the form reports about the variant it is open on. `formError` and
    // `formDeleted` end with `closeForm`.
    Q_INVOKABLE void formChanged(const Variant &variant);
    Q_INVOKABLE void formError(const Variant &variant);
    Q_INVOKABLE void formDeleted(const Variant &variant);

    // A row's delete icon: an unsaved variant goes at once; a saved one asks
    // first (`confirmDelete`) and is deleted on the server.
    Q_INVOKABLE void askDelete(int row);
    Q_INVOKABLE void confirmedDelete(qint64 id);
    QCoro::Task<> sendDelete(qint64 id);

Q_SIGNALS:
    void listChanged();
    void loadingChanged();
    void confirmDelete(qint64 id);
    void closeForm();
    void changed(const Variant &variant);
    void deleted(const Variant &variant);

private:
    MessageService *messages() const;
    void putInPlaceOfOpened(const Variant &variant);
    void removeWithId(qint64 id);

    MessageService *m_messages = nullptr;
    ProductProvider *m_server = nullptr;
    Product m_product;
    QString m_term;
    bool m_loading = false;
    // The form's variant: its place in the product's list, -1 for a new one.
    qsizetype m_opened = -1;
};
