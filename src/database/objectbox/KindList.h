#pragma once

// A list of entity kinds, each kind's entry in the store's model, and the
// binding of every kind in such a list.

#include "database/objectbox/StoredModel.h"
#include "platform/objectstore/Entity.h"
#include "platform/objectstore/Model.h"

namespace objectbox {

template<typename... T> struct KindList
{
};

// The kind's entity in the store's model, read from its rows
// (StoredModel<T>). Its last property id carries the uid of that property,
// or of the retired one that held the id last (unknown here, so the kind's
// own).
template<typename T> objectstore::ModelEntity modelEntityOf()
{
    using M = StoredModel<T>;
    objectstore::ModelEntity e { { M::entity.id, M::entity.uid }, M::entity.name,
        { M::entity.lastPropertyId, 0 }, 0, {} };
    for (const ModelPropertyRow &p : M::properties)
        e.properties.push_back(objectstore::ModelProperty { { p.id, p.uid }, p.name,
            static_cast<objectstore::PropertyType>(p.type), p.flags, { p.indexId, p.indexUid } });
    const objectstore::ModelProperty *last = e.property(e.lastPropertyId.id);
    e.lastPropertyId.uid = last ? last->id.uid : e.id.uid;
    return e;
}

template<typename... T> void addModelEntities(std::vector<objectstore::ModelEntity> &out, KindList<T...>)
{
    (out.push_back(modelEntityOf<T>()), ...);
}

// Checks the kind's description against its model entry and adds its binding.
template<typename T> void bindKind(objectstore::ModelDefinition &definition)
{
    const auto *entity = definition.model.entity(objectstore::EntityDescription<T>::entityId);
    if (!entity)
        throw objectstore::ModelMismatchError("the model lacks a described kind");
    objectstore::checkDescription<T>(*entity);
    definition.bind(objectstore::bindingOf<T>());
}

template<typename... T> void bindKinds(objectstore::ModelDefinition &definition, KindList<T...>)
{
    (bindKind<T>(definition), ...);
}

} // namespace objectbox
