#pragma once

// A store service over a fresh store in a temporary folder.

#include "SettleTask.h"
#include "database/objectbox/ObjectBox.h"
#include "support/TempDir.h"

#include <QDateTime>
#include <QTimeZone>

class ServiceTest : public TempDir
{
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        service = settle(objectbox::ObjectBox::create(
            filePath(QStringLiteral("quorvel.db")), { objectstore::StoreOptions::Durability::NoSync }));
    }

    objectbox::ObjectBox &box() { return *service; }

    // Day d of May 2024 at noon, UTC.
    static QDateTime day(int d, int hour = 12)
    {
        return QDateTime(QDate(2024, 5, d), QTime(hour, 0), QTimeZone::utc());
    }

    std::shared_ptr<objectbox::ObjectBox> service;
};
