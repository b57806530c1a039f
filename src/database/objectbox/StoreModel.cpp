#include "database/objectbox/StoreModel.h"

#include <QCoro/QCoroTimer>

#include <chrono>
#include <cstdint>

namespace objectbox {

using objectstore::IdUid;
using objectstore::ModelEntity;
using objectstore::ModelProperty;
using objectstore::PropertyType;

namespace {

// One row per line of the model data: an entity row opens a kind, the
// property rows after it belong to that kind. Plain data read in a loop, so
// the 1,300 lines cost no code.
struct ModelRow
{
    bool entity;
    std::uint32_t id;
    std::uint64_t uid;
    const char *name;
    std::uint32_t typeOrLastPropertyId; // the type code of a property, the last property id of an entity
    std::uint32_t flags;
    std::uint32_t indexId;
    std::uint64_t indexUid;
};

constexpr ModelRow modelRows[] = {
#define ENTITY(ID, UID, NAME, LAST) { true, ID, UID, NAME, LAST, 0, 0, 0 },
#define PROPERTY(ID, UID, NAME, TYPE, FLAGS, INDEX, INDEXUID)                                                \
    { false, ID, UID, NAME, TYPE, FLAGS, INDEX, INDEXUID },
#include "database/objectbox/ModelData.inc"
#undef ENTITY
#undef PROPERTY
};

std::shared_ptr<const std::vector<ModelEntity>> buildEntities()
{
    auto entities = std::make_shared<std::vector<ModelEntity>>();
    for (const ModelRow &row : modelRows) {
        if (row.entity) {
            entities->push_back(ModelEntity {
                IdUid { row.id, row.uid }, row.name, IdUid { row.typeOrLastPropertyId, 0 }, 0, {} });
        } else {
            entities->back().properties.push_back(ModelProperty { IdUid { row.id, row.uid }, row.name,
                static_cast<PropertyType>(row.typeOrLastPropertyId), row.flags,
                IdUid { row.indexId, row.indexUid } });
        }
    }
    // The last property id of a kind carries the uid of that property, or of
    // the retired one that held the id last (unknown here, so the kind's own).
    for (auto &e : *entities) {
        const ModelProperty *last = e.property(e.lastPropertyId.id);
        e.lastPropertyId.uid = last ? last->id.uid : e.id.uid;
    }
    return entities;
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
    // The last index given: the stock's SKU (78).
    constexpr std::uint32_t lastIndexId = 78;
    const ModelProperty *lastIndex = nullptr;
    for (const auto &e : *storeEntities())
        for (const auto &p : e.properties)
            if (p.indexId.id == lastIndexId)
                lastIndex = &p;
    definition.model.lastIndexId = IdUid { lastIndexId, lastIndex ? lastIndex->indexId.uid : 0 };
    definition.model.lastRelationId = IdUid { 0, 0 };
    bindSalesKinds(definition);
    bindCatalogueKinds(definition);
    bindProcurementKinds(definition);
    bindPlacesKinds(definition);
    bindPeopleKinds(definition);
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
