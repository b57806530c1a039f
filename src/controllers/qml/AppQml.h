#pragma once

#include "platform/ProgramServices.h"

#include <QQmlEngine>

#include <type_traits>

// How a QML singleton's create() finds its object: the instance the engine's
// service set finds (ProgramServices: start-up's, or a test's), owned by C++;
// an engine whose set has none (a component test that hands no set) gets a
// fresh one of its own, which create() builds over what `found` gives and the
// message bars the engine finds (`ProgramServices::needFor`).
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

// What a fresh singleton of an engine whose set has none is built over: the
// T the engine's set (else the application's) finds, else the program's
// one, T's instance() (a provider, which holds nothing; a controller
// start-up set, null before it). Not handed over: the singleton only uses it.
template<class T> T *found(QQmlEngine *engine)
{
    if (T *inSet = ProgramServices::findFor<T>(engine))
        return inSet;
    if constexpr (std::is_pointer_v<decltype(T::instance())>)
        return T::instance();
    else
        return &T::instance();
}
} // namespace AppQml
