#pragma once

// The counter's floor: the lines of an order as a plain list model, each what
// the order form's phone row shows of a line (its branch's code and name, the
// title, the total), a scanned code looked up in the store with its item and
// its line put on top, as the form puts it.

#include "core/format/Format.h"
#include "database/objectbox/ObjectBox.h"

#include <QAbstractListModel>
#include <QString>

#include <memory>
#include <vector>

class FloorLines : public QAbstractListModel
{
    Q_OBJECT
    // The order's count of items and its total, as the form's totals show
    // them; the reference of the order last saved.
    Q_PROPERTY(int items READ items NOTIFY linesChanged)
    Q_PROPERTY(QString total READ total NOTIFY linesChanged)
    Q_PROPERTY(QString saved READ saved NOTIFY savedChanged)

public:
    enum Role { CodeRole = Qt::UserRole + 1, BranchRole, TitleRole, TotalRole };

    FloorLines(std::shared_ptr<objectbox::ObjectBox> objects, qint64 shop)
        : m_objects(std::move(objects))
        , m_shop(shop)
    {
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_lines.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= int(m_lines.size()))
            return {};
        const Line &line = m_lines[size_t(index.row())];
        switch (role) {
        case CodeRole:
            return line.code;
        case BranchRole:
            return line.branch;
        case Qt::DisplayRole:
        case TitleRole:
            return line.title;
        case TotalRole:
            return line.total;
        default:
            return {};
        }
    }

    QHash<int, QByteArray> roleNames() const override
    {
        return { { CodeRole, "code" }, { BranchRole, "branch" }, { TitleRole, "title" },
            { TotalRole, "total" } };
    }

    // The code as the scan field hands it over: its stock and item read from
    // the store, and its line put on top. Whether the code was found.
    Q_INVOKABLE bool scan(const QString &code)
    {
        const std::optional<objectbox::Stock> stock = m_objects->getStockByShopAndSKU(m_shop, code);
        if (!stock)
            return false;
        const std::optional<objectbox::Product> product
            = m_objects->getProduct(QString::number(stock->stockableId));
        if (!product)
            return false;
        Line line;
        line.code = stock->warehouseCode;
        // A stock kept in a branch names it, as the form's row does.
        if (stock->warehouseId != 0)
            if (const std::optional<objectbox::Warehouse> branch
                = m_objects->getWarehouse(QString::number(stock->warehouseId)))
                line.branch = branch->name;
        line.title = product->title;
        // One of it, as a scan adds it.
        line.total = formatPrice(product->currencyCode, product->price);
        beginInsertRows({}, 0, 0);
        m_lines.insert(m_lines.begin(), std::move(line));
        endInsertRows();
        m_sum += product->price;
        m_currency = product->currencyCode;
        Q_EMIT linesChanged();
        return true;
    }

    void clear()
    {
        beginResetModel();
        m_lines.clear();
        endResetModel();
        m_sum = 0;
        Q_EMIT linesChanged();
    }

    int items() const { return int(m_lines.size()); }
    QString total() const { return formatPrice(m_currency, m_sum); }

    QString saved() const { return m_saved; }
    void setSaved(const QString &reference)
    {
        m_saved = reference;
        Q_EMIT savedChanged();
    }

Q_SIGNALS:
    void linesChanged();
    void savedChanged();

private:
    struct Line
    {
        QString code, branch, title, total;
    };
    std::shared_ptr<objectbox::ObjectBox> m_objects;
    qint64 m_shop;
    std::vector<Line> m_lines;
    double m_sum = 0;
    QString m_currency;
    QString m_saved;
};
