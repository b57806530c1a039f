#pragma once

#include "core/RecordListModel.h"
#include "features/profiles/models/Withdraw.h"
#include "models/shop/Pagination.h"
#include "platform/Singleton.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class KvContainer;
class MessageService;
class WithdrawProvider;

// The user's withdrawals: the requests to pay the balance out to a
// mobile-money number, listed page by page from the server and kept in the
// container "withdraw" between runs.
class WithdrawController : public QObject, public Singleton<WithdrawController>
{
    Q_OBJECT
    Q_PROPERTY(RecordListModelBase *withdraws READ withdrawsModel CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // The balance that may be withdrawn: referral and sales balances together.
    Q_PROPERTY(double available READ available NOTIFY changed)

public:
    struct Dependencies
    {
        // "withdraw"; none: the list lives in memory only.
        KvContainer *box = nullptr;
        MessageService *messages = nullptr; // required
        // The signed-in user's referral and sales balances together.
        std::function<double()> available = {};
        // Reloads the signed-in user, whose balances change with a withdrawal.
        std::function<void()> reloadUser = {};
        // The smallest amount a withdrawal may leave with ("quorvel_min_withdrawal").
        std::function<double()> minimum = {};
        // The server's withdrawals; required.
        WithdrawProvider *withdrawals = nullptr;
    };

    explicit WithdrawController(Dependencies uses, QObject *parent = nullptr);
    ~WithdrawController() override;

    // Start hook: the stored list comes back and every change is written.
    void onInit();

    static Pagination freshPagination();

    RecordListModel<Withdraw> *withdrawsModel() const { return m_list.get(); }
    const QList<Withdraw> &withdraws() const { return m_list->records(); }
    const Pagination &pagination() const { return m_pagination; }
    bool loading() const { return m_loading; }
    double available() const;

    // The next page, merged by id. Nothing is asked while a page loads or
    // once the last reply said there is no page after it.
    QCoro::Task<> getWithdrawsFromServer();
    // A withdrawal to `phone`; true when the server took it.
    QCoro::Task<bool> withdraw(QString phone);

    // The page's steps: its next page; a pull to refresh (from page one,
    // rows kept); the dialog's confirmation, checked against the minimum.
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void confirm(const QString &phone);

    // Sign-out: the list (amounts, numbers) and its paging go, and the
    // emptied list is what stays stored, so the next person starts at page one.
    void forget();

Q_SIGNALS:
    void changed();

private:
    MessageService *messages() const;
    void store();

    Dependencies m_uses;
    std::unique_ptr<RecordListModel<Withdraw>> m_list;
    Pagination m_pagination = freshPagination();
    bool m_loading = false;
    // Counts sign-outs: a page asked for before one is not the next person's.
    quint64 m_session = 0;
};
