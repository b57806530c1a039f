#pragma once

#include "controllers/workflow/PagedTableModel.h"
#include "controllers/workflow/WorkflowTableModel.h"
#include "features/orders/pages/OrderRows.h"
#include "models/shop/Pagination.h"
#include "models/shop/Promotion.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

class PromotionController;

// One row of the wide promotion table: a property per column, named by the
// column's key, and the promotion itself for the countdown, the row menu
// and the items panel.
struct PromotionTableRow
{
    Q_GADGET
    Q_PROPERTY(Promotion promotion MEMBER promotion)
    Q_PROPERTY(OrderTableCell act MEMBER act)
    Q_PROPERTY(QString time MEMBER time)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(OrderTableCell status MEMBER status)
    Q_PROPERTY(QString start_date MEMBER startDate)
    Q_PROPERTY(QString end_date MEMBER endDate)
    Q_PROPERTY(QString reduction MEMBER reduction)
    Q_PROPERTY(OrderTableCell is_flash MEMBER isFlash)

public:
    Promotion promotion = {};
    OrderTableCell act = {};
    QString time = {};
    QString name = {};
    OrderTableCell status = {};
    QString startDate = {};
    QString endDate = {};
    QString reduction = {};
    OrderTableCell isFlash = {};
};
Q_DECLARE_METATYPE(PromotionTableRow)

// The wide promotion table: one row per promotion of the page the promotion
// list reads for it, with the list's filters and the search field's words,
// 20 rows at first (the first page asked as page 0). The row menu offers
// viewing, editing, sharing and, for a promotion the server holds and to
// one who may create promotions, deleting.
class PromotionTableModel : public WorkflowTableModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

public:
    explicit PromotionTableModel(QObject *parent = nullptr);
    explicit PromotionTableModel(PromotionController *promotions, QObject *parent = nullptr);

    // Made by QML: the controller of the engine's set, unless one was handed.
    void classBegin() override;
    void componentComplete() override { }

    PagedTable<PromotionTableRow> *table() { return &m_table; }

    // What the row menu offers (OrderRowAction values): "view", "edit",
    // "share", "delete".
    Q_INVOKABLE QVariantList rowActions(int row) const;
    Q_INVOKABLE Promotion rowPromotion(int row) const;
    // The items of the row's promotion whose title holds `term`, ignoring
    // case (PromotionProduct values; all of them for an empty term).
    Q_INVOKABLE QVariantList rowItems(int row, const QString &term) const;

    // The row's start and end, long local dates with hours and minutes, joined by " - ".
    Q_INVOKABLE QString rowPeriod(int row) const;

    static PromotionTableRow rowOf(const Promotion &promotion, const QString &language);
    static QList<PagedTableModel::Column> columns();
    // "10.0": at least one decimal.
    Q_INVOKABLE static QString reductionText(double reduction);

private:
    void setController(PromotionController *controller);

    QPointer<PromotionController> m_controller;
    PagedTable<PromotionTableRow> m_table;
};
