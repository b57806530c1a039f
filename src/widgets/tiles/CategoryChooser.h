#pragma once

#include "controllers/CategoryCache.h"
#include "features/listings/controllers/SellController.h"
#include "models/catalogue/Category.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QSet>

class HomeProvider;

// One category chooser: the levels of one tree share this object, so a tick
// is one selection for the whole tree. A level that is collapsed and opened
// again shows the same ticks, and each change is reported once, by the
// chooser, whichever level made it.
//
// Each level's children are asked for once per chooser, when the level is
// first opened; what the cache knows shows at once, and a reply replaces it
// with the server's order. A reply after the chooser left changes nothing.
class CategoryChooser : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // A list to views: what QML holds of records is a list of variants, which
    // this Qt does not turn into a list of categories.
    Q_PROPERTY(QVariantList selected READ selectedList WRITE setSelectedList NOTIFY revisionChanged)
    // Bumped on every change of the selection and of the children known, so
    // that bindings over the Q_INVOKABLEs re-read.
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)
    // Bumped when a level starts or stops loading, for isLoading(). Apart
    // from the revision: a level opens as a view builds its parent's rows
    // from the revision, and its request changes no level's rows.
    Q_PROPERTY(int loadingRevision READ loadingRevision NOTIFY loadingChanged)

public:
    explicit CategoryChooser(QObject *parent = nullptr);

    QList<Category> selected() const { return m_selected; }
    void setSelected(const QList<Category> &categories);
    QVariantList selectedList() const;
    void setSelectedList(const QVariantList &categories);
    int revision() const { return m_revision; }
    int loadingRevision() const { return m_loadingRevision; }

    QList<Category> childrenOf(double parentId) const;
    // The same for views, as a list they can use as a model.
    Q_INVOKABLE QVariantList childrenList(double parentId) const;
    Q_INVOKABLE bool isLoading(double parentId) const;
    Q_INVOKABLE bool isSelected(double categoryId) const;
    // Asks for the level's children the first time; later calls do nothing.
    Q_INVOKABLE void open(double parentId);
    Q_INVOKABLE void toggle(const Category &category);
    QCoro::Task<> load(qint64 parentId);

    // Takes the category cache and the provider that lists a level from the
    // engine that made the chooser.
    void classBegin() override;
    void componentComplete() override { }

Q_SIGNALS:
    void revisionChanged();
    void loadingChanged();
    void added(const Category &category);
    void removed(const Category &category);

private:
    void bump();
    void bumpLoading();

    QPointer<CategoryCache> m_cache;
    HomeProvider *m_home = nullptr;
    QList<Category> m_selected;
    QHash<qint64, QList<Category>> m_children;
    QSet<qint64> m_asked;
    QSet<qint64> m_loading;
    int m_revision = 0;
    int m_loadingRevision = 0;
};
