/*
 * Attaches the record, filling order when type and record both fit.
 */
#include "apps/chat/models/Chat.h"

void Chat::setChatable(const QVariant &record)
{
    chatable = record;
    if (type == u"order" && record.canConvert<Order>())
        order = record.value<Order>();
}
