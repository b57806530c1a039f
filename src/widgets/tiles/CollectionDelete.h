#pragma once

#include "models/catalogue/Collection.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class CollectionController;

// Deletes a collection through the collection controller: `busy` while the
// request runs, `done` with whether the server took it (the collection and
// its wishes have left the lists then; a refusal showed the server's word).
class CollectionDelete : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit CollectionDelete(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    bool busy() const { return m_busy; }
    Q_INVOKABLE void remove(const Collection &collection);

    // Takes the collection controller from the engine that made it.
    void classBegin() override;
    void componentComplete() override { }

Q_SIGNALS:
    void busyChanged();
    void done(bool deleted);

private:
    QPointer<CollectionController> m_collections;
    bool m_busy = false;
};
