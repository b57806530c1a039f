#pragma once

#include "core/RecordListModel.h"
#include "models/people/Will.h"
#include "platform/Singleton.h"

#include <QObject>

class KvContainer;
struct Collection;
struct Product;

// The wills the client holds: "wills" and "newwills" of the container
// "will" (each written back whole when the list changes), and the user's own
// (kept in memory only). Products and collections changed elsewhere reach
// the first will holding them.
class WillController : public QObject, public Singleton<WillController>
{
    Q_OBJECT
    Q_PROPERTY(RecordListModelBase *wills READ willsModel CONSTANT)
    Q_PROPERTY(RecordListModelBase *newWills READ newWillsModel CONSTANT)
    Q_PROPERTY(RecordListModelBase *myWills READ myWillsModel CONSTANT)

public:
    // `container`: "will"; none keeps the lists in memory only.
    explicit WillController(KvContainer *container = nullptr, QObject *parent = nullptr);
    ~WillController() override;

    // Start hook: restores both stored lists and starts their write-back.
    void onInit();

    RecordListModel<Will> *willsModel() { return &m_wills; }
    RecordListModel<Will> *newWillsModel() { return &m_newWills; }
    RecordListModel<Will> *myWillsModel() { return &m_myWills; }
    const QList<Will> &wills() const { return m_wills.records(); }
    const QList<Will> &newWills() const { return m_newWills.records(); }
    const QList<Will> &myWills() const { return m_myWills.records(); }

    Q_INVOKABLE void collectionChanged(const Collection &collection);
    Q_INVOKABLE void productChanged(const Product &product);

Q_SIGNALS:
    void changed();

private:
    void watch(RecordListModel<Will> &list, const QString &key);

    KvContainer *m_box = nullptr;
    RecordListModel<Will> m_wills;
    RecordListModel<Will> m_newWills;
    RecordListModel<Will> m_myWills;
};
