#pragma once

#include "models/Collection.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Deletes a collection through the collection controller: `busy` while the
// request runs, `done` with whether the server took it (the collection and
// its wishes have left the lists then; a refusal showed the server's word).
class CollectionDelete : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit CollectionDelete(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    bool busy() const { return m_busy; }
    Q_INVOKABLE void remove(const Collection &collection);

Q_SIGNALS:
    void busyChanged();
    void done(bool deleted);

private:
    bool m_busy = false;
};
