#pragma once

#include "models/shop/Pagination.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

// Where a paged picker reads its pages when the program works offline: the
// local store, through the form that opened the picker. The picker hands it
// its paging record; `page` gives the records of that page (`perPage`
// records at offset `perPage` × (`to` − 1) that match `term`) as views read
// them, `count` the number of records that match `term`.
class LocalPageSource : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A local page source comes from the form that opens the picker.")

public:
    using QObject::QObject;

    virtual QCoro::Task<qint64> count(Pagination paging) = 0;
    virtual QCoro::Task<QVariantList> page(Pagination paging) = 0;
};
