/*
 * Switches the account the person acts as. choose() and chooseRow() find the account by type and
 * id and start chooseAccount(), a coroutine that does the whole switch. It waits for the session's
 * lists, makes a shop account's shop current, sets the account, stores it and then asks the sheet
 * to close. The order matters: a shop that is not found ends the switch before anything is set,
 * and listeners of the account hear of it only after the shop is in place.
 */
#include "screens/user/AccountSwitcher.h"

#include "controllers/AuthController.h"
#include "controllers/DataController.h"
#include "controllers/shop/ShopController.h"
#include "core/messages/Detached.h"
#include "core/messages/Navigation.h"
#include "models/people/Account.h"
#include "models/shop/Shop.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"
#include "screens/NavController.h"

#include <QDebug>
#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

AccountSwitcher::AccountSwitcher(QObject *parent)
    : QObject(parent)
{
}

AccountSwitcher::AccountSwitcher(const ProgramServices &services, QObject *parent)
    : QObject(parent)
{
    takeServices(services);
}

// The engine is known only from here on, not yet in the constructor.
void AccountSwitcher::classBegin()
{
    takeServices(ProgramServices::of(this));
}

// The session is the one service a switch cannot do without; chooseAccount() skips the steps of
// the others when they are null.
void AccountSwitcher::takeServices(const ProgramServices &services)
{
    m_services = Services { .session = services.find<AuthController>(),
        .shops = services.find<ShopController>(),
        .hub = services.find<DataController>(),
        .nav = services.find<NavController>() };
}

void AccountSwitcher::choose(const QString &type, qint64 typeId)
{
    const AuthController *auth = m_services.session;
    if (!auth)
        return;
    const QList<Account> &accounts = auth->accounts();
    const auto found = std::find_if(accounts.cbegin(), accounts.cend(),
        [&](const Account &a) { return a.type == type && a.typeId == typeId; });
    if (found != accounts.cend())
        chooseAccount(*found); // runs on by itself; the signals report its steps
}

// The account comes by value: it is kept across the waits and changed below without touching the
// session's list.
QCoro::Task<bool> AccountSwitcher::chooseAccount(Account account)
{
    QPointer<AccountSwitcher> self(this);
    // The switch goes on if the sheet goes meanwhile.
    const Services services = m_services;
    QPointer<AuthController> auth = services.session;
    if (!auth)
        co_return false;
    // The session's stored shops come in after the first frame.
    co_await auth->waitForLists();
    // The session may have been destroyed during the wait, so the weak pointer is checked again.
    if (!auth)
        co_return false;

    if (account.type == u"shop") {
        // The session's copy of the shop is the fresh one; the account may
        // hold an older copy from the stored list.
        const qint64 shopId = account.shop && account.shop->id > 0 ? account.shop->id : account.typeId;
        // A shop record with id 12 is looked up as 12 whatever the type id; with no record, or id
        // 0, the type id is used.
        const QList<Shop> &shops = auth->shops();
        const auto shop
            = std::find_if(shops.cbegin(), shops.cend(), [&](const Shop &s) { return s.id == shopId; });
        if (shop == shops.cend()) {
            qCDebug(lcScreens) << "account switch: shop" << shopId << "is not among the session's shops";
            co_return false;
        }
        // The fresh copy goes into the account too, so the account set and stored below does not
        // carry the older one.
        account.shop = *shop;
        ShopController *current = services.shops;
        if (current) {
            current->setCurrentShop(*shop);
            current->notifyListeners();
        }
        // Neither load is waited for: the screens fill in as they arrive.
        if (DataController *data = services.hub)
            startDetached(data->loadWarehouses(shopId), u"Switching account: the shop's branches"_s);
        if (current)
            startDetached(current->loadAdmin(shopId), u"Switching account: the staff record of the shop"_s);
        Q_EMIT shopChanged();
    }

    auth->setAccount(account);
    auth->notifyListeners();
    // No tab value has changed here; the signal makes bindings on the navigation state read it
    // again under the new account.
    if (NavController *nav = services.nav)
        Q_EMIT nav->changed();
    co_await auth->storeAccount();

    if (self)
        Q_EMIT self->closeRequested();
    // This comes after storing, so the start route opens with the choice already kept. A shop
    // account stays on the page it was on.
    if (account.type != u"shop")
        Navigation::offAll(u"/"_s);
    co_return true;
}

// The type is checked as well as the record, so a shop account that also holds a user still gives
// an empty User.
User AccountSwitcher::userOf(const Account &account) const
{
    return account.type == u"user" && account.user ? *account.user : User();
}

Shop AccountSwitcher::shopOf(const Account &account) const
{
    return account.type == u"shop" && account.shop ? *account.shop : Shop();
}

void AccountSwitcher::chooseRow(const Account &account)
{
    choose(account.type, account.typeId);
}

// Only the identity is compared, so two copies of an account with differing shop or user records
// still count as the same.
bool AccountSwitcher::same(const Account &a, const Account &b) const
{
    return a.type == b.type && a.typeId == b.typeId;
}

QString AccountSwitcher::rowName(const Account &account) const
{
    // Type shop with id 12 gives shop_12.
    return account.type + u'_' + QString::number(account.typeId);
}

#include "moc_AccountSwitcher.cpp"
