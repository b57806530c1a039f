#include "controllers/AuthController.h"

namespace {
AuthController *g_instance = nullptr;
}

AuthController::AuthController(QObject *parent)
    : QObject(parent)
{
}

AuthController::~AuthController()
{
    if (g_instance == this)
        g_instance = nullptr;
}

AuthController *AuthController::instance()
{
    return g_instance;
}
void AuthController::setInstance(AuthController *controller)
{
    g_instance = controller;
}

void AuthController::onInit() { }

void AuthController::setSession(const User &user, const QString &token)
{
    m_user = user;
    m_token = token;
    m_isLogged = true;
    Q_EMIT sessionChanged();
}

void AuthController::clearSession()
{
    m_user = User();
    m_token.clear();
    m_isLogged = false;
    Q_EMIT sessionChanged();
}
