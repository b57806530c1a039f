#pragma once

#include "utils/FeatureEntry.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <vector>

// The dependency registry behind the start-up bindings.
//
// Rules: one instance per type; the first registration of a type wins (a
// later one is dropped without its start hook running); a start hook
// (`onInit()`) runs once per object, at its first lookup, which for an eager
// registration is the registration itself. A type with a static
// `setInstance(T *)` gets it called, so `T::instance()` answers everywhere.
class Registry
{
public:
    Registry() = default;
    ~Registry() { clear(); }
    Registry(const Registry &) = delete;
    Registry &operator=(const Registry &) = delete;

    // Registers `object` as a permanent single instance and starts it, unless
    // the type is registered already: then `object` is discarded and the
    // first instance comes back.
    template<class T> T *putEager(std::unique_ptr<T> object)
    {
        return static_cast<T *>(putEager(ServiceRegistration::of(std::move(object))));
    }
    // The same for an object whose type the caller erased (a feature's
    // wiring, FeatureWiring::put()).
    QObject *putEager(ServiceRegistration service);

    // Registers a builder; the instance is made and started at the first
    // lookup, and made again after dropInstances().
    template<class T> void lazyPut(std::function<std::unique_ptr<T>()> builder)
    {
        const std::type_index key(typeid(T));
        if (m_entries.count(key))
            return;
        Entry &e = m_entries[key];
        e.name = QString::fromLatin1(T::staticMetaObject.className());
        e.lazy = true;
        e.setInstance = ServiceRegistration::instanceSetter<T>();
        e.build = [builder = std::move(builder)]() -> std::unique_ptr<QObject> { return builder(); };
        e.startHook = ServiceRegistration::starter<T>();
        m_order.push_back(key);
    }

    // The instance; throws std::out_of_range naming the type when it is not
    // registered.
    template<class T> T *find()
    {
        auto it = m_entries.find(std::type_index(typeid(T)));
        if (it == m_entries.end())
            throw std::out_of_range(std::string("not registered: ") + T::staticMetaObject.className());
        return static_cast<T *>(built(it->second));
    }

    // The instance of a type the caller erased (a feature's wiring,
    // FeatureWiring::find()); null when it is not registered.
    QObject *findIfRegistered(std::type_index type)
    {
        auto it = m_entries.find(type);
        return it == m_entries.end() ? nullptr : built(it->second);
    }

    template<class T> bool isRegistered() const { return m_entries.count(std::type_index(typeid(T))) > 0; }

    // Sign-out: drops the built instances of lazy registrations so the next
    // lookup builds them afresh. Eager ones keep their object and state.
    void dropInstances();

    // Type names in registration order.
    QStringList names() const;

    // Destroys every instance, newest first.
    void clear();

private:
    struct Entry
    {
        QString name;
        std::unique_ptr<QObject> instance;
        std::function<std::unique_ptr<QObject>()> build;
        std::function<void(QObject *)> startHook;
        std::function<void(QObject *)> setInstance;
        bool lazy = false;
    };

    QObject *built(Entry &e)
    {
        if (!e.instance && e.build) {
            e.instance = e.build();
            if (e.setInstance)
                e.setInstance(e.instance.get());
            if (e.startHook)
                e.startHook(e.instance.get());
        }
        return e.instance.get();
    }

    std::unordered_map<std::type_index, Entry> m_entries;
    std::vector<std::type_index> m_order;
};
