#include "database/objectbox/StoreModel.h"

#include "database/objectbox/Campaign.h"
#include "database/objectbox/StaffStore.h"

#include <QCoro/QCoroTimer>

#include <chrono>

namespace objectbox {

using objectstore::IdUid;
using objectstore::ModelEntity;
using objectstore::ModelProperty;
using objectstore::PropertyType;

namespace {

std::shared_ptr<const std::vector<ModelEntity>> buildEntities()
{
    auto entities = std::make_shared<std::vector<ModelEntity>>();
#define ENTITY(ID, UID, NAME, LAST)                                                                          \
    entities->push_back(ModelEntity { IdUid { ID, UID }, NAME, IdUid { LAST, 0 }, 0, {} });
#define PROPERTY(ID, UID, NAME, TYPE, FLAGS, INDEX, INDEXUID)                                                \
    entities->back().properties.push_back(ModelProperty {                                                    \
        IdUid { ID, UID }, NAME, static_cast<PropertyType>(TYPE), FLAGS, IdUid { INDEX, INDEXUID } });
#include "database/objectbox/ModelData.inc"
#undef ENTITY
#undef PROPERTY
    // The last property id of a kind carries the uid of that property, or of
    // the retired one that held the id last (unknown here, so the kind's own).
    for (auto &e : *entities) {
        const ModelProperty *last = e.property(e.lastPropertyId.id);
        e.lastPropertyId.uid = last ? last->id.uid : e.id.uid;
    }
    return entities;
}

template<typename T> void bindDescribed(objectstore::ModelDefinition &definition)
{
    const auto *entity = definition.model.entity(objectstore::EntityDescription<T>::entityId);
    objectstore::checkDescription<T>(*entity);
    definition.bind(objectstore::bindingOf<T>());
}

} // namespace

const std::shared_ptr<const std::vector<ModelEntity>> &storeEntities()
{
    static const auto entities = buildEntities();
    return entities;
}

objectstore::ModelDefinition getObjectBoxModel()
{
    objectstore::ModelDefinition definition;
    definition.model.entities = storeEntities();
    definition.model.lastEntityId = IdUid { 55, storeEntities()->back().id.uid };
    const ModelProperty *lastIndex = nullptr;
    for (const auto &e : *storeEntities())
        for (const auto &p : e.properties)
            if (p.indexId.id == 75)
                lastIndex = &p;
    definition.model.lastIndexId = IdUid { 75, lastIndex ? lastIndex->indexId.uid : 0 };
    definition.model.lastRelationId = IdUid { 0, 0 };
    bindDescribed<Campaign>(definition);
    bindStaffKinds(definition);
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
