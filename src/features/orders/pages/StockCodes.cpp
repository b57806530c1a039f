#include "features/orders/pages/StockCodes.h"

#include <QChar>

#include <algorithm>
#include <cstdint>

StockCodes::StockCodes(QObject *parent)
    : QObject(parent)
{
}

std::size_t StockCodes::keyOf(QStringView code)
{
    // Folded a character at a time, as a comparison without case folds
    // them, so that two codes it finds equal have one key.
    std::uint64_t key = 14695981039346656037ULL;
    for (qsizetype i = 0; i < code.size(); ++i) {
        char32_t c = code[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < code.size() && code[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(code[i], code[i + 1]);
            ++i;
        }
        key = (key ^ QChar::toCaseFolded(c)) * 1099511628211ULL;
    }
    return std::size_t(key);
}

void StockCodes::follow(HubList<Stock> &list)
{
    if (m_list == &list)
        return;
    if (m_list)
        disconnect(m_list, nullptr, this, nullptr);
    m_list = &list;
    m_stale = true;
    const auto stale = [this] { m_stale = true; };
    // Rows put after the last are taken in at the next lookup; rows put
    // anywhere else move those below them.
    connect(&list, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int, int last) {
        if (m_list && last + 1 != m_list->size())
            m_stale = true;
    });
    connect(&list, &QAbstractItemModel::rowsRemoved, this, stale);
    connect(&list, &QAbstractItemModel::rowsMoved, this, stale);
    connect(&list, &QAbstractItemModel::modelReset, this, stale);
    connect(&list, &QAbstractItemModel::layoutChanged, this, stale);
    // A stock changed in place (a sale, a supply, an asset sold) may hold
    // other codes now: they lead to its row too.
    connect(&list, &QAbstractItemModel::dataChanged, this,
        [this](const QModelIndex &from, const QModelIndex &to) {
            if (m_stale)
                return;
            for (int row = from.row(); row <= to.row() && row < m_taken; ++row)
                takeRow(row);
        });
}

void StockCodes::takeRow(qsizetype row)
{
    const Stock &stock = m_list->at(row);
    const auto put = [this, row](const QString &code) {
        if (code.isEmpty())
            return;
        const std::size_t key = keyOf(code);
        const auto [first, last] = m_rows.equal_range(key);
        if (std::none_of(first, last, [row](const auto &held) { return held.second == row; }))
            m_rows.emplace(key, row);
    };
    put(stock.code);
    put(stock.sku);
    if (stock.trackables)
        for (const Trackable &asset : *stock.trackables)
            put(asset.code);
}

void StockCodes::rebuild()
{
    m_rows.clear();
    m_taken = 0;
    m_stale = false;
    m_rows.reserve(std::size_t(m_list->size()) * 2);
    takeNewRows();
}

void StockCodes::takeNewRows()
{
    for (; m_taken < m_list->size(); ++m_taken)
        takeRow(m_taken);
}

std::optional<Stock> StockCodes::find(
    HubList<Stock> &list, const QString &code, const std::function<bool(const Stock &)> &take)
{
    follow(list);
    if (m_stale)
        rebuild();
    else
        takeNewRows();
    const auto [first, last] = m_rows.equal_range(keyOf(code));
    std::optional<qsizetype> found;
    for (auto at = first; at != last; ++at) {
        const qsizetype row = at->second;
        if ((!found || row < *found) && row < list.size() && take(list.at(row)))
            found = row;
    }
    if (!found)
        return std::nullopt;
    return list.at(*found);
}
