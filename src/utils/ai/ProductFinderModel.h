#pragma once

#include "models/catalogue/Product.h"
#include "models/catalogue/Variant.h"
#include "utils/ai/FinderCandidate.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

class AuthController;
class DataController;
class LanguageService;
class MessageService;
class ProductController;
class UploadProvider;

// The product finder behind "Generate content": it sends a shop's product
// with its photos to the photo matcher, fills the product from the first
// candidate found, and keeps the candidates for the options page, where
// another becomes the main one, a variant or a product of its own. It works
// on the product controller's current product, taken at each tap, and makes
// each change of it the current product again.
class ProductFinderModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Product product READ product NOTIFY updated)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY candidatesChanged)
    Q_PROPERTY(QVariantList candidates READ candidateList NOTIFY candidatesChanged)

public:
    struct Dependencies
    {
        MessageService *messages = nullptr;
        DataController *hub = nullptr;
        LanguageService *language = nullptr;
        ProductController *products = nullptr;
        AuthController *auth = nullptr;
        // The variants' photo uploads; without them a chosen photo stays on
        // its variant as a refused upload leaves it.
        UploadProvider *uploads = nullptr;
    };

    // What a finder a page makes uses: start-up sets them, and clears them
    // (with an empty set) as it ends. A service left out is gone without.
    static void setDefaults(Dependencies uses);
    // A page's finder, over the defaults.
    explicit ProductFinderModel(QObject *parent = nullptr);
    ProductFinderModel(Dependencies dependencies, QObject *parent = nullptr);

    const Product &product() const { return m_product; }
    // The product worked on: a product other than the one held starts
    // without candidates.
    void setProduct(const Product &product);
    bool busy() const { return m_busy; }
    int selectedIndex() const { return m_selectedIndex; }
    const QList<FinderCandidate> &candidates() const { return m_candidates; }
    QVariantList candidateList() const;

    // The button: a search while fewer than two candidates are held, else
    // the options (optionsRequested()). Ignored while a search runs.
    Q_INVOKABLE void generate();
    QCoro::Task<> findProducts();

    // The candidate's price, stock, names, descriptions and lists become
    // the product's.
    Q_INVOKABLE void makeMain(int index);
    // A variant made of the candidate joins the product's variants (none
    // when one has its name); the candidate leaves the list at once. With
    // photos, the photo editor chooses the variant's picture first
    // (photosRequested()); an edited one is uploaded.
    Q_INVOKABLE void addVariant(int index);
    // A product of its own made of the candidate, saved; the candidate
    // leaves the list once it is. With photos, the photo editor chooses its
    // photos first.
    Q_INVOKABLE void addProduct(int index);
    // The photo editor's answer for the variant or product waiting on it:
    // the list it closed with, or keepPhotos() when it closed without one.
    Q_INVOKABLE void takePhotos(const QVariantList &photos);
    Q_INVOKABLE void keepPhotos();
    Q_INVOKABLE void remove(int index);
    // The options page's fields: an empty or negative number stores 0, a
    // text that is no number leaves the value.
    Q_INVOKABLE void setPriceText(int index, const QString &text);
    Q_INVOKABLE void setStockText(int index, const QString &text);

Q_SIGNALS:
    void updated();
    void busyChanged();
    void candidatesChanged();
    void optionsRequested();
    // The photo editor opens on these, the last one shown.
    void photosRequested(const QVariantList &photos);

private:
    QString language() const;
    void apply(const FinderCandidate &candidate);
    // The photo editor opens; `then` gets its list, or none.
    void askPhotos(const QList<Photo> &photos, std::function<void(std::optional<QList<Photo>>)> then);
    QCoro::Task<> sendVariantPhoto(Variant variant);
    void joinVariant(const Variant &variant);
    QCoro::Task<bool> saveAsProduct(FinderCandidate candidate, Product made);
    void take(QList<FinderCandidate> found);
    // The product changed: it becomes the current product.
    void changed();
    bool valid(int index) const { return index >= 0 && index < m_candidates.size(); }

    Dependencies m_deps;
    Product m_product;
    QList<FinderCandidate> m_candidates;
    bool m_busy = false;
    int m_selectedIndex = 0;
    std::function<void(std::optional<QList<Photo>>)> m_waiting;
};
