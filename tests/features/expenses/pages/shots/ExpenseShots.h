#pragma once

#include <QObject>

// The shop, expenses and promotions of the expense shots, reached from their
// QML files as the singleton `ExpenseShots` of "QuorvelExpenseShots".
// open(shopId, title) makes the program's data hub (offline, holding the
// records), shop controller and the expense and promotion controllers, so
// that the lists, forms and pages read them as they do without a network.
// Pages that read those controllers load after it.
class ExpenseShots : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~ExpenseShots() override;

    Q_INVOKABLE void open(double shopId, const QString &title);
};
