#include "controllers/ContactController.h"

namespace {
ContactController *g_instance = nullptr;
}

ContactController::ContactController(QObject *parent)
    : QObject(parent)
{
}

ContactController::~ContactController()
{
    if (g_instance == this)
        g_instance = nullptr;
}

ContactController *ContactController::instance()
{
    return g_instance;
}
void ContactController::setInstance(ContactController *controller)
{
    g_instance = controller;
}
