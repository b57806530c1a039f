/*
 * Keeps the shop id and the paging's copy of it in step and refreshes the paged table; reload()
 * does nothing until install() has set that table.
 */
#include "controllers/workflow/WorkflowTableModel.h"

WorkflowTableModel::WorkflowTableModel(QObject *parent)
    : QObject(parent)
{
    m_paging.perPage = 20;
    m_paging.orderBy = QStringLiteral("updated_at");
}

WorkflowTableModel::~WorkflowTableModel() = default;

void WorkflowTableModel::setShopIdInt(int id)
{
    if (m_shopId == id)
        return;
    m_shopId = id;
    m_paging.shopId = id;
    Q_EMIT shopIdChanged();
}

void WorkflowTableModel::reload()
{
    if (m_pagedTable)
        m_pagedTable->refresh();
}

#include "moc_WorkflowTableModel.cpp"
