#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

// The services the views' own objects use (controllers, providers, the
// platform's pickers and caches), as one set that start-up fills and hands to
// the QML engine the window runs in. An object QML makes finds the set of the
// engine that made it, or of the nearest of its parents that has one; a test
// hands a set of its own to its engine, or to an object it builds by hand.
//
// A service is found each time it is asked for, through what was put: a
// controller start-up builds again after a sign-out is the one found next.
// The message bars, the language and the translator are not here: any line
// may call them (`MessageService::instance()`), and the test harness puts
// them back between cases. Taking them from the set is not a mechanical
// change: the view models that fall back to them are also built by hand, in
// tests that give them no set and read what the harness's bars were shown,
// and the list controllers hook the translator's language change when they
// start, where no set is at hand (their wiring would have to carry it).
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
    std::unordered_map<std::type_index, std::function<void *()>> m_finders;
};
