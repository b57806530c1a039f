#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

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

// A lowered text a record is searched by, as a selection reads it: a view
// into its list's texts, with its code units. It lives as long as the
// texts are left unchanged, which a selection does.
struct SearchText : QStringView
{
    quint64 units = 0;
    constexpr SearchText() noexcept = default;
    constexpr SearchText(QStringView text, quint64 textUnits) noexcept
        : QStringView(text)
        , units(textUnits)
    {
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
    explicit SearchTexts(qsizetype slots = 1);

    qsizetype rows() const { return m_shops.size(); }
    qsizetype slotCount() const { return qsizetype(m_bySlot.size()); }
    const qint64 *shops() const { return m_shops.constData(); }
    SearchText at(qsizetype row, qsizetype slot) const
    {
        const Entry &e = m_bySlot[size_t(slot)].constData()[row];
        return SearchText(QStringView(m_buffer.constData() + e.begin, e.length), e.units);
    }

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
    struct Entry
    {
        quint64 units = 0;
        qsizetype begin = 0;
        qsizetype length = 0;
    };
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
    SearchRow(const SearchTexts &texts, qsizetype row)
        : m_texts(&texts)
        , m_row(row)
    {
    }
    SearchText operator[](qsizetype slot) const { return m_texts->at(m_row, slot); }

private:
    const SearchTexts *m_texts;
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
            if (!text.contains(QStringView(m_words.at(i))))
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
        QList<qsizetype> out;
        const qsizetype count = records.size();
        const R *record = records.constData();
        const qint64 *shops = texts.shops();
        // Most keystrokes keep most rows: one allocation, not one per
        // doubling.
        out.reserve(count);
        for (qsizetype row = 0; row < count; ++row)
            if ((shopId == 0 || shops[row] == shopId) && keeps(record[row], SearchRow(texts, row)))
                out.append(row);
        return out;
    }
};
