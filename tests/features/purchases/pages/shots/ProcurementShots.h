#pragma once

#include <QObject>

// The shop, purchases and supplies of the procurement shots, reached from
// their QML files as the singleton `ProcurementShots` of
// "QuorvelProcurementShots". open(shopId, title) makes the program's data
// hub (offline, holding the records), shop controller and the purchases and
// supplies controllers, so that the lists, forms and pages read them as they
// do without a network. Pages that read those controllers load after it.
class ProcurementShots : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~ProcurementShots() override;

    Q_INVOKABLE void open(double shopId, const QString &title);
};
