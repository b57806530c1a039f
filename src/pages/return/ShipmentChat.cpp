#include "pages/return/ShipmentChat.h"

#include "apps/chat/ChatApp.h"

void ShipmentChat::open(const QVariant &record, double id, const QString &type)
{
    ChatApp::openChat(record, qint64(id), type);
}
