/*
 * Passes a page's request on to ChatApp, with QML's double id made whole.
 */
#include "features/returns/pages/ShipmentChat.h"

#include "features/chat/ChatApp.h"

void ShipmentChat::open(const QVariant &record, double id, const QString &type) const
{
    ChatApp::openChat(this, record, qint64(id), type);
}

#include "moc_ShipmentChat.cpp"
