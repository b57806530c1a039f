#pragma once

#include "platform/ProgramServices.h"

#include <QQmlEngine>

// How a QML singleton's create() finds its object: the instance the engine's
// service set finds (ProgramServices: start-up's, or a test's), owned by C++;
// an engine whose set has none (a component test that hands no set) gets a
// fresh one of its own, which create() builds.
namespace AppQml {
template<class T> T *handOver(T *existing)
{
    if (existing) {
        QQmlEngine::setObjectOwnership(existing, QQmlEngine::CppOwnership);
        return existing;
    }
    return nullptr;
}

// What the engine's set finds for T, handed over; null when it has none.
template<class T> T *fromSet(QQmlEngine *engine)
{
    return handOver(ProgramServices::of(engine).find<T>());
}
} // namespace AppQml
