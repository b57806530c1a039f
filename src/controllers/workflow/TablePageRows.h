#pragma once

#include "controllers/workflow/PagedTableModel.h"
#include "models/shop/Pagination.h"

#include <optional>

// The page a kind's wide table shows from what its list read for it
// (`ListController<R>::tablePage`): no page read shows no row, and its next
// token names the first page; else the read paging is kept in `paging`,
// each record becomes a row through `rowOf`, and a token is always given
// (the table treats every page as having a next).
template<class Row, class Read, class MakeRow>
typename PagedTable<Row>::Page tablePageRows(
    const std::optional<Read> &read, Pagination &paging, MakeRow &&rowOf)
{
    typename PagedTable<Row>::Page page;
    if (!read) {
        page.nextToken = QStringLiteral("0");
        return page;
    }
    paging = read->paging;
    for (const auto &record : read->rows)
        page.rows.append(rowOf(record));
    page.nextToken = QString::number(paging.page);
    page.total = paging.total;
    return page;
}
