#pragma once

#include <QList>

#include <vector>

// The records of stored entities, in the store's order, for records rebuilt from their entity
// alone (R::fromObjectBox(const Entity &)).
template<class R, class Entity> QList<R> rebuiltFrom(const std::vector<Entity> &entities)
{
    QList<R> records;
    records.reserve(qsizetype(entities.size()));
    for (const Entity &e : entities)
        records.append(R::fromObjectBox(e));
    return records;
}
