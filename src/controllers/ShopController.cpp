/*
 * Keeps the current shop and staff record, and looks up the signed-in user's record among the
 * hub's staff. The two setters store without signalling, so a caller that wants views to follow
 * must call notifyListeners afterwards. loadAdmin does so itself, and only when it finds a match.
 */
#include "controllers/ShopController.h"

#include "controllers/AuthController.h"
#include "controllers/DataController.h"
#include "models/User.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

ShopController::ShopController(DataController *data, AuthController *auth, QObject *parent)
    : QObject(parent)
    , m_data(data)
    , m_auth(auth)
{
}

ShopController::~ShopController()
{
}

void ShopController::setCurrentShop(const Shop &shop)
{
    m_currentShop = shop;
}

void ShopController::setCurrentAdministrator(const Administrator &administrator)
{
    m_currentAdministrator = administrator;
}

void ShopController::notifyListeners()
{
    Q_EMIT changed();
}

DataController *ShopController::data() const
{
    return m_data ? m_data : DataController::instance();
}

AuthController *ShopController::authController() const
{
    return m_auth ? m_auth : AuthController::instance();
}

QCoro::Task<> ShopController::loadAdmin(qint64 shopId)
{
    QPointer<ShopController> self(this);
    QPointer<DataController> hub(data());
    if (!hub)
        co_return;
    // The task's own result is not used; the members are read from the hub's list once it has
    // finished.
    QCoro::Task<QList<Administrator>> loading = hub->loadAdministrators(shopId);
    co_await std::move(loading);
    // Either object may have been destroyed during the wait, so both are checked before the list
    // is read.
    if (!self || !hub)
        co_return;
    const AuthController *auth = authController();
    const qint64 userId = auth ? auth->user().id : 0;
    for (const Administrator &member : hub->administrators()) {
        if (member.shopId == shopId && member.userId == userId) {
            m_currentAdministrator = member;
            notifyListeners();
            // The stock module's branch filter joins once that module exists.
            break;
        }
    }
}
