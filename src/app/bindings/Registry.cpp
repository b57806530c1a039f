#include "app/bindings/Registry.h"

#include <QStringList>

void Registry::dropInstances()
{
    for (auto &[key, e] : m_entries) {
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
    for (auto it = m_order.rbegin(); it != m_order.rend(); ++it) {
        Entry &e = m_entries.at(*it);
        if (e.instance && e.setInstance)
            e.setInstance(nullptr);
        e.instance.reset();
    }
    m_entries.clear();
    m_order.clear();
}
