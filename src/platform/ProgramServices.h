#pragma once

#include <QObject>

#include <cstdlib>
#include <cxxabi.h>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

// The services the views' own objects use (controllers, providers, the
// platform's pickers and caches, the message bars, the language and the
// translator), as one set that start-up fills and hands to the QML engine the
// window runs in, and the program's main to the application. An object QML
// makes finds the set of the engine that made it, or of the nearest of its
// parents that has one; a test hands a set of its own to its engine, or to an
// object it builds by hand, and the test mains hand the application one
// holding the harness's bars, language and translator.
//
// A service is found each time it is asked for, through what was put: a
// controller start-up builds again after a sign-out is the one found next.
// What every object may need wherever it was made (the bars, the language,
// the translator) is asked with `ProgramServices::needFor<T>(this)`: the first
// set on the object's way up that has it, the application's last, so a
// test's set need not list them.
class ProgramServices
{
public:
    // What `find<T>()` answers from now on; the last put of a type wins.
    template<class T> void put(std::function<T *()> finder)
    {
        m_finders[std::type_index(typeid(T))] = [finder = std::move(finder)]() -> void * {
            return const_cast<std::remove_const_t<T> *>(finder());
        };
    }
    template<class T> void put(T *object)
    {
        put<T>(std::function<T *()>([object] { return object; }));
    }

    // Each of `T...` found, when asked, as its `instance()` answers then:
    // the object its owner set (start-up, or a test's double in its place).
    template<class... T> void putInstances()
    {
        (put<T>(std::function<T *()>([]() -> T * {
            if constexpr (std::is_pointer_v<decltype(T::instance())>)
                return T::instance();
            else
                return &T::instance();
        })),
            ...);
    }

    // The service of type T, or null when the set has none.
    template<class T> T *find() const
    {
        const auto it = m_finders.find(std::type_index(typeid(T)));
        return it == m_finders.end() ? nullptr : static_cast<T *>(it->second());
    }

    // The service of type T; throws std::out_of_range naming T when the set
    // has none, or its owner has none now.
    template<class T> T &need() const
    {
        T *found = find<T>();
        if (!found)
            throw std::out_of_range("no service in the set: " + typeName<T>());
        return *found;
    }

    // The service of type T for `context`: found in the first set on its way
    // (its own, its engine's, its parents' in turn, then the application's)
    // that finds one; null when none does.
    template<class T> static T *findFor(const QObject *context)
    {
        T *found = nullptr;
        forEachSetOf(context, [&found](const ProgramServices &set) {
            found = set.find<T>();
            return found != nullptr;
        });
        return found;
    }
    // The same, and throws std::out_of_range naming T when no set finds one.
    template<class T> static T &needFor(const QObject *context)
    {
        if (T *found = findFor<T>(context))
            return *found;
        throw std::out_of_range("no service for this object: " + typeName<T>());
    }

    // The set of `holder` (an engine, or any object) from now on: what QML
    // makes in that engine and the holder's children find it. A null set
    // takes it away.
    static void handTo(QObject *holder, std::shared_ptr<const ProgramServices> services);

    // The set of the object, else of the engine that made it, else of its
    // parents in turn; an empty set when none has one (then every `find`
    // answers null).
    static const ProgramServices &of(const QObject *object);

    // The set handed to this very holder, null when none.
    static std::shared_ptr<const ProgramServices> heldBy(const QObject *holder);

private:
    // Calls `visit` with each set on the way from `context`, as of() goes,
    // then the application's, until it answers true.
    static void forEachSetOf(
        const QObject *context, const std::function<bool(const ProgramServices &)> &visit);

    // T's name as written in the source (its namespaces included).
    template<class T> static std::string typeName()
    {
        int status = 0;
        char *readable = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
        std::string name = status == 0 && readable ? readable : typeid(T).name();
        std::free(readable);
        return name;
    }

    std::unordered_map<std::type_index, std::function<void *()>> m_finders;
};
