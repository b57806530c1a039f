#pragma once

// A list of entity kinds, and the binding of every kind in such a list.

#include "platform/objectstore/Entity.h"

namespace objectbox {

template<typename... T> struct KindList
{
};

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
