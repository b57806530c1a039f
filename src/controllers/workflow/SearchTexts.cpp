/*
 * Keeps a list's texts in one buffer that new texts are appended to, with an entry per slot and
 * row that says where its text lies. A replaced or removed text stays there as dead length until a
 * compaction copies the held ones out and moves the entries. The slot lists and the shops change
 * together, so one row number fits them all.
 */
#include "controllers/workflow/SearchTexts.h"

#include <algorithm>

SearchTexts::SearchTexts(qsizetype slots)
    : m_bySlot(size_t(std::max<qsizetype>(slots, 1)))
{
}

void SearchTexts::reset(qsizetype rows)
{
    for (QList<Entry> &entries : m_bySlot)
        entries = QList<Entry>(rows);
    m_shops = QList<qint64>(rows);
    m_buffer.clear();
    m_dead = 0;
}

void SearchTexts::set(qsizetype row, const QStringList &texts, qint64 shop)
{
    for (size_t slot = 0; slot < m_bySlot.size(); ++slot) {
        Entry &e = m_bySlot[slot][row];
        // Counted before the entry is overwritten, since the old length is kept nowhere else; an
        // empty row adds 0.
        m_dead += e.length;
        const QString text = texts.value(qsizetype(slot));
        e = Entry { .units = unitsOf(text), .begin = m_buffer.size(), .length = text.size() };
        m_buffer.append(text);
    }
    m_shops[row] = shop;
    compactIfWasteful();
}

void SearchTexts::insertRows(qsizetype first, qsizetype count)
{
    for (QList<Entry> &entries : m_bySlot)
        entries.insert(first, count, Entry {});
    m_shops.insert(first, count, 0);
}

void SearchTexts::removeRows(qsizetype first, qsizetype count)
{
    for (QList<Entry> &entries : m_bySlot) {
        for (qsizetype row = first; row < first + count; ++row)
            m_dead += entries.at(row).length;
        entries.remove(first, count);
    }
    m_shops.remove(first, count);
    compactIfWasteful();
}

// With 10000 units in the buffer, 5001 dead ones start a compaction and 5000 do not; up to 4096
// dead, nothing is copied.
void SearchTexts::compactIfWasteful()
{
    // Texts change and go one by one over a session: once most of the
    // buffer is held by no row, it is written again.
    if (m_dead > 4096 && m_dead > m_buffer.size() / 2)
        compact();
}

void SearchTexts::compact()
{
    QString kept;
    kept.reserve(m_buffer.size() - m_dead);
    for (QList<Entry> &entries : m_bySlot)
        for (Entry &e : entries) {
            // Taken before the append moves the end; e.begin must point into the old buffer until
            // its text is copied.
            const qsizetype begin = kept.size();
            kept.append(QStringView(m_buffer).mid(e.begin, e.length));
            e.begin = begin;
        }
    m_buffer = std::move(kept);
    m_dead = 0;
}
