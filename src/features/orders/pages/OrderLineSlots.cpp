/*
 * Keeps a list model of an order's lines in step with the order while touching as few rows as it
 * can. Each new set of lines is turned into keyed rows, compared with the rows held from both
 * ends, and the stretch between is removed and inserted; kept rows report a change if they would
 * draw differently. Price texts are made late, for new or changed rows, and otherwise carried over
 * from the old row. The places of the shown lines travel apart from the rows, with their own
 * signal, so a search leaves the rows untouched.
 */
#include "features/orders/pages/OrderLineSlots.h"

#include "core/format/Format.h"
#include "models/procurement/Warehouse.h"
#include "models/stocks/Stock.h"

namespace {

// The line's info, its figures' texts aside.
OrderLineInfo orderLineFiguresOf(const OrderProduct &line)
{
    // Points into the line's own optional, so it is valid just as long as the line is.
    const Stock *stock = line.stock ? &*line.stock : nullptr;
    return OrderLineInfo {
        .hasStock = stock != nullptr,
        .stockId = double(line.stockId),
        .title = line.getTitle(),
        .photo = stock ? stock->getPhoto() : QString(),
        .hasBranch = bool(line.warehouse),
        .branchName = line.warehouse ? line.warehouse->name : QString(),
        .branchCode = line.branchCode(),
        .hasAssets = stock && stock->trackables && !stock->trackables->isEmpty(),
        .assetCount = line.trackables ? double(line.trackables->size()) : 0.0,
        .quantity = double(line.quantity),
        .price = line.price,
        .totalPrice = line.totalPrice,
    };
}

void orderLineSpell(OrderLineInfo &info, const QString &currency)
{
    info.totalText = formatPrice(currency, info.totalPrice);
    // The cast prints the quantity whole: a double of 1000000 would otherwise come out as 1e+06.
    info.quantityPriceText
        = QString::number(qint64(info.quantity)) + QStringLiteral(" x ") + formatPrice(currency, info.price);
}

} // namespace

OrderLineInfo orderLineInfoOf(const OrderProduct &line, const QString &currency)
{
    OrderLineInfo info = orderLineFiguresOf(line);
    orderLineSpell(info, currency);
    return info;
}

OrderLineSlots::OrderLineSlots(QObject *parent)
    : QAbstractListModel(parent)
{
}

int OrderLineSlots::rowCount(const QModelIndex &parent) const
{
    // A flat list has rows under the invalid root index alone.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant OrderLineSlots::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Held &row = m_rows.at(index.row());
    switch (role) {
    case LineRole:
        return QVariant::fromValue(row.line);
    case InfoRole:
        return QVariant::fromValue(row.info);
    default:
        return {};
    }
}

QHash<int, QByteArray> OrderLineSlots::roleNames() const
{
    return { { LineRole, "line" }, { InfoRole, "info" } };
}

OrderLineSlots::Held OrderLineSlots::held(const OrderProduct &line)
{
    // A stock is on one line of an order at most; a free line has its uid
    // from the form, a line of a fetched order its id.
    QString key;
    // The letter keeps the number spaces apart: stock 7 gives s7 and line id 7 gives i7, so they
    // never match in take.
    if (line.stockId)
        key = u's' + QString::number(line.stockId);
    else if (!line.uid.isEmpty())
        key = u'u' + line.uid;
    else
        key = u'i' + QString::number(line.id);
    // The texts stay empty here; take either spells them or copies them from the old row.
    return { .key = key, .line = line, .info = orderLineFiguresOf(line) };
}

void OrderLineSlots::spell(Held &row) const
{
    orderLineSpell(row.info, m_currency);
}

bool OrderLineSlots::drawsAlike(const Held &was, const Held &now)
{
    const OrderProduct &a = was.line;
    const OrderProduct &b = now.line;
    const auto stockOf = [](const OrderProduct &line) {
        return line.stock ? std::pair { line.stock->code, line.stock->level }
                          : std::pair { QString(), qint64(0) };
    };
    OrderLineInfo figures = now.info;
    // The new row has no texts yet, so the old ones are lent to the copy; otherwise the comparison
    // would fail on them alone.
    figures.totalText = was.info.totalText;
    figures.quantityPriceText = was.info.quantityPriceText;
    return was.info == figures && a.productName == b.productName && a.productSku == b.productSku
        && a.stockLevel == b.stockLevel && a.warehouseId == b.warehouseId && a.reduction == b.reduction
        && a.reductionType == b.reductionType && a.uid == b.uid && a.id == b.id && stockOf(a) == stockOf(b);
}

QList<int> OrderLineSlots::placesOf(qsizetype lines, const QList<qsizetype> &shown)
{
    // With 4 lines and shown 2, 0 the places are 1, -1, 0, -1.
    QList<int> places(lines, -1);
    for (qsizetype at = 0; at < shown.size(); ++at)
        if (shown.at(at) < places.size())
            places[shown.at(at)] = int(at);
    return places;
}

void OrderLineSlots::show(const QList<qsizetype> &shown)
{
    const QList<int> places = placesOf(m_rows.size(), shown);
    if (places == m_places)
        return;
    m_places = places;
    Q_EMIT placesChanged();
}

void OrderLineSlots::take(
    const QList<OrderProduct> &lines, const QList<qsizetype> &shown, const QString &currency)
{
    const QList<int> places = placesOf(lines.size(), shown);
    QList<Held> next;
    next.reserve(lines.size());
    for (const OrderProduct &line : lines)
        next.append(held(line));
    // Another currency spells every row anew.
    const bool respell = currency != m_currency;
    m_currency = currency;
    // The places are the new ones before any row moves: a slot whose row
    // moves reads its place at its new row, and every slot reads them again
    // once the rows are in place.
    const bool moved = places != m_places;
    m_places = places;

    // The rows kept are those before and after the first and last row whose
    // line is another; what lies between is removed and inserted.
    const qsizetype was = m_rows.size();
    const qsizetype now = next.size();
    qsizetype head = 0;
    while (head < was && head < now && m_rows.at(head).key == next.at(head).key)
        ++head;
    // Counting the tail stops at the head, so no row is counted in both. Keys a b c becoming x a b
    // c give head 0 and tail 3: nothing is removed and row 0 is inserted.
    qsizetype tail = 0;
    while (tail < was - head && tail < now - head
        && m_rows.at(was - 1 - tail).key == next.at(now - 1 - tail).key)
        ++tail;

    if (was - tail > head) {
        beginRemoveRows({}, int(head), int(was - tail - 1));
        m_rows.remove(head, was - tail - head);
        endRemoveRows();
    }
    if (now - tail > head) {
        beginInsertRows({}, int(head), int(now - tail - 1));
        for (qsizetype i = head; i < now - tail; ++i) {
            // Spelled before it goes in, so a view reading the row on insertion finds its texts.
            spell(next[i]);
            m_rows.insert(i, next.at(i));
        }
        endInsertRows();
    }
    // Old and new rows now have the same count and order, so one index serves both lists.
    for (qsizetype i = 0; i < now; ++i) {
        if (i >= head && i < now - tail)
            continue;
        const bool alike = !respell && drawsAlike(m_rows.at(i), next.at(i));
        Held &row = next[i];
        if (alike) {
            row.info.totalText = m_rows.at(i).info.totalText;
            row.info.quantityPriceText = m_rows.at(i).info.quantityPriceText;
        } else {
            spell(row);
        }
        // Stored even when nothing drawn has changed, so that LineRole gives the latest line.
        m_rows[i] = row;
        if (alike)
            continue;
        const QModelIndex at = index(int(i));
        Q_EMIT dataChanged(at, at);
    }
    if (moved)
        Q_EMIT placesChanged();
}

#include "moc_OrderLineSlots.cpp"
