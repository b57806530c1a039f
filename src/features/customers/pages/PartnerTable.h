#pragma once

// What the customers' and the suppliers' wide tables do alike: a row per
// record of the page the partner list reads for them, editable text cells
// saved silently (a refused save puts the cell back), and the status and
// date cells.

#include "controllers/workflow/PagedTableModel.h"
#include "controllers/workflow/WorkflowTableModel.h"
#include "core/format/Format.h"
#include "features/orders/pages/OrderRows.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>

#include <optional>

namespace partnertable {

// A sortable text column edited in place.
inline PagedTableModel::Column textColumn(const char *key, const char *title, int width)
{
    PagedTableModel::Column c = PagedTableModel::column(key, title, true, width);
    c.editable = true;
    return c;
}

// The record of a shown row, an empty one past the rows.
template<class R, class Row> R recordAt(const QList<Row> &rows, int row)
{
    return row >= 0 && row < rows.size() ? rows.at(row).record : R {};
}

// The status cell: the record's status text in its colour.
template<class R> OrderTableCell statusCell(const R &record)
{
    return { .text = record.getStatusText(), .color = R::getStatusColorByStatus(record.status) };
}

// The date cell: the record's creation, as a numeric date and its time.
template<class R> QString dateCell(const R &record, const QString &language)
{
    return formatDateToShortLocale(record.createdDate(), language, true);
}

// A row whose edited cell the controller saved: the saved record's row,
// else none.
template<class Row, class R, class Controller>
QCoro::Task<std::optional<Row>> saveCell(
    QPointer<Controller> controller, Row before, QString key, QString text)
{
    if (!controller)
        co_return std::nullopt;
    auto saving = controller->saveField(before.record, key, text);
    const std::optional<R> saved = co_await saving;
    if (!saved)
        co_return std::nullopt;
    co_return Row::of(*saved, PagedTableModel::language());
}

} // namespace partnertable
