#include "controllers/ContactController.h"

ContactController::ContactController(QObject *parent)
    : QObject(parent)
{
}

ContactController::~ContactController()
{
}
