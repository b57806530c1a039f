#pragma once

#include "models/procurement/Warehouse.h"
#include "models/stocks/Stock.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantList>

class MessageService;
class StockController;

// The stock editor's state: one stock edited in place, in plain, edit or
// transfer mode, with the destination branch and the assets of a transfer,
// and its one save to the server. A stock the server has not named yet is
// first asked for by its sellable and branch.
class StockForm : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Stock stock READ stock NOTIFY stockChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY stateChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY stateChanged)
    Q_PROPERTY(bool transferring READ transferring NOTIFY stateChanged)
    Q_PROPERTY(bool hasDestination READ hasDestination NOTIFY stateChanged)
    Q_PROPERTY(Warehouse toBranch READ toBranch NOTIFY stateChanged)
    // The codes of the chosen assets.
    Q_PROPERTY(QStringList selectedCodes READ selectedCodes NOTIFY stateChanged)
    Q_PROPERTY(QString selectedText READ selectedText NOTIFY stateChanged)

public:
    explicit StockForm(QObject *parent = nullptr);
    ~StockForm() override;

    Stock stock() const { return m_stock; }
    bool loading() const { return m_loading; }
    bool loaded() const { return m_loaded; }
    bool editing() const { return m_editing; }
    bool transferring() const { return m_transferring; }
    bool hasDestination() const { return m_toBranch.has_value(); }
    Warehouse toBranch() const { return m_toBranch.value_or(Warehouse {}); }
    QStringList selectedCodes() const;
    QString selectedText() const;
    // Where the messages go and which controller saves (the program's own
    // when none is set).
    void setMessages(MessageService *messages);
    void setController(StockController *controller);

    // Takes the stock; one without id is asked of the server first.
    Q_INVOKABLE void start(const Stock &stock);
    QCoro::Task<> begin(Stock stock);
    Q_INVOKABLE void toggleEditing();
    Q_INVOKABLE void toggleTransferring();
    // A field's text into the stock: "sku", "code" (texts), "amount",
    // "alertLevel", "minLevel", "maxLevel" (whole numbers), "unitCost",
    // "fifoUnitCost", "lifoUnitCost", "wacUnitCost" (decimals). A number
    // that does not read leaves the value as it was.
    Q_INVOKABLE void setField(const QString &field, const QString &text);
    // The hub's branch of this id as the destination; nothing for another.
    Q_INVOKABLE void chooseBranch(double id);
    Q_INVOKABLE void clearBranch();
    // The stock's asset of this code in or out of the transfer.
    Q_INVOKABLE void toggleAsset(const QString &code);
    // The hub's branches whose name holds `filter` (any case), for the
    // destination picker.
    Q_INVOKABLE QVariantList branches(const QString &filter = {}) const;

    // Checks in order: the SKU, the destination of a transfer, the quantity
    // against the level, a destination other than the stock's own branch,
    // the number of assets; then one POST "/shop/stocks/update".
    Q_INVOKABLE void send();
    QCoro::Task<> save();

Q_SIGNALS:
    void stockChanged();
    void stateChanged();
    // The server gave a stock (the one the editor was given, after the first
    // lookup; the server's, after a save).
    void changed(const Stock &stock);

private:
    MessageService *messages() const;
    StockController *controller() const;
    void setLoading(bool on);

    QPointer<MessageService> m_messages;
    QPointer<StockController> m_controller;
    Stock m_stock;
    bool m_loading = false;
    bool m_loaded = false;
    bool m_editing = false;
    bool m_transferring = false;
    std::optional<Warehouse> m_toBranch;
    QList<Trackable> m_selected;
};
