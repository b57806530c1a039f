#pragma once

#include "core/messages/MessageService.h"

#include <QStringList>

// The texts of the message bars of one kind, oldest first.
inline QStringList barTexts(const MessageService &messages, MessageService::Kind kind)
{
    QStringList out;
    for (int i = 0; i < messages.rowCount(); ++i) {
        const QModelIndex at = messages.index(i);
        if (messages.data(at, MessageService::KindRole).toInt() == kind)
            out.append(messages.data(at, MessageService::MessageRole).toString());
    }
    return out;
}
