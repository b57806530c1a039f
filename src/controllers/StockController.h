#pragma once

#include "controllers/BranchChoice.h"
#include "models/Pagination.h"
#include "models/Stock.h"
#include "models/Warehouse.h"
#include "platform/Singleton.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantList>

class DataController;

class ShopController;

// The stock sub-application's shared state: the branch filter that the
// order form, its stock grid and the stock pages narrow their stock to (no
// branch chosen means every branch), the stock list's search text and level
// choice, and its paging record.
class StockController : public QObject, public Singleton<StockController>
{
    Q_OBJECT
    // The chosen branches (BranchChoice values).
    Q_PROPERTY(QVariantList chosenBranches READ chosenBranchesValue NOTIFY chosenBranchesChanged)
    Q_PROPERTY(bool hasBranchFilter READ hasBranchFilter NOTIFY chosenBranchesChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchChanged)
    // "" every level, else "IN", "LOW" or "OUT" (Stock::levelState).
    Q_PROPERTY(QString levelChoice READ levelChoice WRITE setLevelChoice NOTIFY searchChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // The hub's branches (BranchChoice values), for the branch button's
    // sheet.
    Q_PROPERTY(QVariantList branchChoices READ branchChoices NOTIFY branchChoicesChanged)
    // The name of the signed-in staff member's own branch; empty when none.
    Q_PROPERTY(QString ownBranchName READ ownBranchName NOTIFY branchChoicesChanged)

public:
    struct Dependencies
    {
        DataController *data = nullptr;
        // The signed-in staff member's branch.
        ShopController *shops = nullptr;
    };
    explicit StockController(Dependencies uses, QObject *parent = nullptr);
    ~StockController() override;

    const QList<Warehouse> &chosenBranches() const { return m_chosen; }
    QVariantList chosenBranchesValue() const;
    QList<qint64> chosenBranchIds() const;
    bool hasBranchFilter() const { return !m_chosen.isEmpty(); }
    void setChosenBranches(QList<Warehouse> branches);
    // Adds the branch unless it is chosen already.
    void chooseBranch(const Warehouse &branch);
    // The hub's branch of this id in or out of the filter; nothing for an
    // id the hub does not hold.
    Q_INVOKABLE void toggleBranch(double id);
    Q_INVOKABLE bool isChosen(double id) const;
    // No branch chosen, or the stock's branch among the chosen ones.
    bool allowsBranchOf(const Stock &stock) const;

    QVariantList branchChoices() const;
    QString ownBranchName() const;

    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    QString levelChoice() const { return m_levelChoice; }
    void setLevelChoice(const QString &state);
    const Pagination &pagination() const { return m_paging; }
    bool loading() const { return m_loading; }

    // The shop's stock: drops the chosen branches of other shops, starts the
    // paging afresh (50 a page, newest update first) and loads the stock of
    // the chosen branches from the local store when the hub is offline,
    // else from the server.
    QCoro::Task<> loadData(qint64 shopId);
    Q_INVOKABLE void load(double shopId);
    // The hub's stock of the shop that matches the search text, the level
    // choice and the branch filter, in the hub's order.
    QList<Stock> getStocks(qint64 shopId) const;
    Q_INVOKABLE QVariantList stocksOf(double shopId) const;

Q_SIGNALS:
    void chosenBranchesChanged();
    void searchChanged();
    void loadingChanged();
    void branchChoicesChanged();

private:
    DataController *data() const;
    void setLoading(bool on);

    QPointer<DataController> m_data;
    QPointer<ShopController> m_shops;
    QList<Warehouse> m_chosen;
    QString m_searchText;
    QString m_levelChoice;
    Pagination m_paging;
    bool m_loading = false;
};
