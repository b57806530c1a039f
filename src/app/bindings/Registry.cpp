/*
 * Keeps one entry per type and remembers the order of registration, which names() reports and
 * clear() walks backwards.
 */
#include "app/bindings/Registry.h"

#include <QStringList>

QObject *Registry::putEager(ServiceRegistration service)
{
    // The first registration of a type wins: a later service is dropped and its hooks never run.
    if (auto it = m_entries.find(service.type); it != m_entries.end())
        return built(it->second);
    Entry &e = m_entries[service.type];
    e.name = std::move(service.name);
    e.instance = std::move(service.object);
    e.setInstance = std::move(service.setInstance);
    e.startHook = std::move(service.start);
    m_order.push_back(service.type);
    // Set before the start hook, which may already need it.
    if (e.setInstance)
        e.setInstance(e.instance.get());
    if (e.startHook)
        e.startHook(e.instance.get());
    return e.instance.get();
}

void Registry::dropInstances()
{
    for (auto &[key, e] : m_entries) {
        // The entry and its place in m_order stay; only the object goes.
        if (e.lazy && e.instance) {
            if (e.setInstance)
                e.setInstance(nullptr);
            e.instance.reset();
        }
    }
}

QStringList Registry::names() const
{
    QStringList out;
    for (const auto &key : m_order)
        out.append(m_entries.at(key).name);
    return out;
}

void Registry::clear()
{
    // With A registered before B, B is destroyed while A still exists.
    for (auto it = m_order.rbegin(); it != m_order.rend(); ++it) {
        Entry &e = m_entries.at(*it);
        if (e.instance && e.setInstance)
            e.setInstance(nullptr);
        e.instance.reset();
    }
    m_entries.clear();
    m_order.clear();
}
