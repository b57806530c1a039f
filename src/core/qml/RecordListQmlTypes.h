#pragma once

#include "core/RecordListModel.h"

#include <QQmlEngine>

// The one list shape: rows with a role per record field and "record".
struct RecordListModelQml
{
    Q_GADGET
    QML_FOREIGN(RecordListModelBase)
    QML_NAMED_ELEMENT(RecordListModel)
    QML_UNCREATABLE("Lists come from the controllers.")
};
