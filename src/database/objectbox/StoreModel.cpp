#include "database/objectbox/StoreModel.h"

#include <QCoro/QCoroTimer>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace objectbox {

using objectstore::IdUid;
using objectstore::ModelEntity;
using objectstore::ModelProperty;
using objectstore::PropertyType;

namespace {

std::shared_ptr<const std::vector<ModelEntity>> buildEntities()
{
    std::vector<ModelEntity> entities;
    addStoredEntities(entities);
    return std::make_shared<const std::vector<ModelEntity>>(modelOfKinds(std::move(entities)));
}

} // namespace

std::vector<ModelEntity> modelOfKinds(std::vector<ModelEntity> entities)
{
    std::ranges::sort(entities, {}, [](const ModelEntity &e) { return e.id.id; });
    std::set<std::string> names;
    std::map<std::uint32_t, std::string> indexes;
    for (std::size_t i = 0; i < entities.size(); ++i) {
        const ModelEntity &e = entities[i];
        if (i > 0 && entities[i - 1].id.id == e.id.id)
            throw objectstore::ModelMismatchError("the store kinds " + entities[i - 1].name + " and " + e.name
                + " both take entity id " + std::to_string(e.id.id));
        if (!names.insert(e.name).second)
            throw objectstore::ModelMismatchError("the store kind " + e.name + " is declared twice");
        for (const ModelProperty &p : e.properties) {
            if (!p.indexId.id)
                continue;
            const auto [at, fresh] = indexes.emplace(p.indexId.id, e.name + "." + p.name);
            if (!fresh)
                throw objectstore::ModelMismatchError("the indexes of " + at->second + " and " + e.name + "."
                    + p.name + " both take index id " + std::to_string(p.indexId.id));
        }
    }
    return entities;
}

const std::shared_ptr<const std::vector<ModelEntity>> &storeEntities()
{
    static const auto entities = buildEntities();
    return entities;
}

objectstore::ModelDefinition getObjectBoxModel()
{
    objectstore::ModelDefinition definition;
    definition.model.entities = storeEntities();
    // The last ids handed out: the highest entity id, and the highest index id
    // of any kind (no index was retired above it).
    const ModelEntity &lastEntity = storeEntities()->back();
    definition.model.lastEntityId = IdUid { lastEntity.id.id, lastEntity.id.uid };
    IdUid lastIndex;
    for (const auto &e : *storeEntities())
        for (const auto &p : e.properties)
            if (p.indexId.id > lastIndex.id)
                lastIndex = p.indexId;
    definition.model.lastIndexId = lastIndex;
    definition.model.lastRelationId = IdUid { 0, 0 };
    bindStoredKinds(definition);
    return definition;
}

QCoro::Task<std::shared_ptr<objectstore::Store>> openStore(
    QString directory, objectstore::StoreOptions options)
{
    // Hand the caller its task before the store is built.
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    co_return objectstore::Store::open(directory, getObjectBoxModel(), options);
}

} // namespace objectbox
