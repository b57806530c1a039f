/*
 * Each mark is one joined name, held in the container when one was given and otherwise in a set
 * that ends with this object. Marking twice leaves a single mark, and clearing one that is absent
 * changes nothing in the set. Listing a kind strips the kind off again.
 */
#include "controllers/data/ImportOutbox.h"

#include "platform/kvstore/KvContainer.h"

namespace {

QString importOutboxKey(const QString &kind, const QString &key)
{
    return kind + u'/' + key;
}

} // namespace

ImportOutbox::ImportOutbox(KvContainer *container)
    : m_container(container)
{
}

void ImportOutbox::mark(const QString &kind, const QString &key)
{
    if (key.isEmpty())
        return;
    if (m_container)
        m_container->write(importOutboxKey(kind, key), QByteArrayLiteral("1"));
    else
        m_memory.insert(importOutboxKey(kind, key));
}

void ImportOutbox::clear(const QString &kind, const QString &key)
{
    if (m_container)
        m_container->remove(importOutboxKey(kind, key));
    else
        m_memory.remove(importOutboxKey(kind, key));
}

void ImportOutbox::settle(const QString &kind, const QString &key, bool accepted)
{
    if (accepted)
        clear(kind, key);
    else
        mark(kind, key);
}

bool ImportOutbox::contains(const QString &kind, const QString &key) const
{
    if (key.isEmpty())
        return false;
    return m_container ? m_container->hasData(importOutboxKey(kind, key))
                       : m_memory.contains(importOutboxKey(kind, key));
}

QStringList ImportOutbox::keys(const QString &kind) const
{
    // The slash ends the kind's name, so a longer kind with the same beginning does not match.
    // Only the prefix is cut: `orders/A/7` gives back `A/7`.
    const QString prefix = kind + u'/';
    QStringList out;
    const QStringList all
        = m_container ? m_container->keys() : QStringList(m_memory.cbegin(), m_memory.cend());
    for (const QString &k : all)
        if (k.startsWith(prefix))
            out.append(k.mid(prefix.size()));
    return out;
}
