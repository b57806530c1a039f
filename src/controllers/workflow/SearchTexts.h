#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>

#include <vector>

// The code units a text holds, folded into 64 bits: a text can hold a
// word only if it has every bit the word has, so most texts that lack a
// word are turned down without a scan.
inline quint64 unitsOf(QStringView text)
{
    quint64 bits = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Printable ASCII, its letters in either case on one bit; the
        // rest share what is left over.
        const unsigned bit = u >= 32 && u < 128 ? (u >= 96 ? u - 64 : u - 32) : u & 63;
        bits |= quint64(1) << (bit & 63);
    }
    return bits;
}

// A lowered text a record is searched by, as a selection reads it: where it
// lies in its list's texts, with its code units. It lives as long as the
// texts are left unchanged, which a selection does. Plain fields, so that a
// row's texts cost a few loads however the code is optimised; a text turned
// down by its units is never looked at.
struct SearchText
{
    const QChar *text = nullptr;
    qsizetype length = 0;
    quint64 units = 0;

    QStringView view() const { return QStringView(text, length); }
    bool contains(QStringView part) const { return view().contains(part); }
    bool isEmpty() const { return length == 0; }
    // The lengths first: most texts differ in theirs.
    friend bool operator==(const SearchText &a, const QString &b)
    {
        return a.length == b.size() && a.view() == QStringView(b);
    }
};

// The lowered texts a list's records are searched by, `slots` of them a
// row, with each row's shop. The texts of the whole list share one buffer,
// and each slot's texts of every row lie side by side, so that a keystroke
// reads a few arrays from start to end, touching no record and no text of
// its own allocation: the first keystroke after other work finds them
// mostly in memory that has to come back to the cache, and reads it in
// order.
class SearchTexts
{
public:
    // Where a text lies in the buffer, with its code units.
    struct Entry
    {
        quint64 units = 0;
        qsizetype begin = 0;
        qsizetype length = 0;
    };

    explicit SearchTexts(qsizetype slots = 1);

    qsizetype rows() const { return m_shops.size(); }
    qsizetype slotCount() const { return qsizetype(m_bySlot.size()); }
    const qint64 *shops() const { return m_shops.constData(); }
    const QChar *buffer() const { return m_buffer.constData(); }
    // The texts of slot `slot`, row for row.
    const Entry *entries(qsizetype slot) const { return m_bySlot[size_t(slot)].constData(); }

    // `rows` rows, every text empty.
    void reset(qsizetype rows);
    // Row `row`'s texts (the slots past `texts` empty) and shop.
    void set(qsizetype row, const QStringList &texts, qint64 shop);
    // Empty rows at `first`.
    void insertRows(qsizetype first, qsizetype count);
    void removeRows(qsizetype first, qsizetype count);
    // The texts written again slot by slot, row by row, without the
    // parts no row holds any more.
    void compact();

private:
    void compactIfWasteful();

    std::vector<QList<Entry>> m_bySlot;
    QList<qint64> m_shops;
    QString m_buffer;
    // The buffer's code units no row holds.
    qsizetype m_dead = 0;
};

// One row's search texts, as a selection's rule reads them (`texts[0]`).
class SearchRow
{
public:
    SearchRow(const QChar *buffer, const SearchTexts::Entry *const *slots, qsizetype row)
        : m_buffer(buffer)
        , m_slots(slots)
        , m_row(row)
    {
    }
    SearchText operator[](qsizetype slot) const
    {
        const SearchTexts::Entry &e = m_slots[slot][m_row];
        return SearchText { m_buffer + e.begin, e.length, e.units };
    }

private:
    const QChar *m_buffer;
    const SearchTexts::Entry *const *m_slots;
    qsizetype m_row;
};

// The lowered words of a search, split once for a whole selection.
class SearchWords
{
public:
    SearchWords() = default;
    explicit SearchWords(const QString &lowered)
    {
        for (const QString &word : lowered.split(u' ', Qt::SkipEmptyParts)) {
            m_words.append(word);
            m_units |= unitsOf(word);
        }
    }
    // Whether the text holds every word (no word: every text does).
    bool allIn(const SearchText &text) const
    {
        if ((text.units & m_units) != m_units)
            return false;
        // The last word typed is mostly the one that turns a text down.
        for (qsizetype i = m_words.size() - 1; i >= 0; --i)
            if (!text.contains(m_words.at(i)))
                return false;
        return true;
    }

private:
    QStringList m_words;
    quint64 m_units = 0;
};

// What a selection runs over: the hub's records of a kind with their
// search texts, row for row, and the shop asked for (0: every shop).
template<class R> struct Selection
{
    const QList<R> &records;
    const SearchTexts &texts;
    qint64 shopId = 0;

    // The rows of the shop that `keeps` (a record and its texts) keeps, in
    // order. The rule is the kind's own, called directly for each row.
    template<class Keeps> QList<qsizetype> keep(const Keeps &keeps) const
    {
        const qsizetype count = records.size();
        const R *record = records.constData();
        const qint64 *shops = texts.shops();
        const QChar *buffer = texts.buffer();
        QVarLengthArray<const SearchTexts::Entry *, 8> slots;
        for (qsizetype slot = 0; slot < texts.slotCount(); ++slot)
            slots.append(texts.entries(slot));
        // Room for every row, written in place and cut to what was kept.
        QList<qsizetype> out(count);
        qsizetype *kept = out.data();
        qsizetype n = 0;
        for (qsizetype row = 0; row < count; ++row)
            if ((shopId == 0 || shops[row] == shopId)
                && keeps(record[row], SearchRow(buffer, slots.constData(), row)))
                kept[n++] = row;
        out.resize(n);
        return out;
    }
};
