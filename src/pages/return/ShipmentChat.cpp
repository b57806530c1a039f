/*
 * Opens a chat about a record through ChatApp, with the id as a whole number.
 */
#include "pages/return/ShipmentChat.h"

#include "apps/chat/ChatApp.h"

void ShipmentChat::open(const QVariant &record, double id, const QString &type) const
{
    ChatApp::openChat(this, record, qint64(id), type);
}
