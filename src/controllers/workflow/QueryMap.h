#pragma once

#include "core/json/Json.h"

#include <QList>
#include <QPair>
#include <QString>

// The query of a list, an export or a statistics request: keys in the order
// they were first set; setting a key again replaces its value where it
// stands, so a later "shop_id" overrides the paging record's without moving.
class QueryMap
{
public:
    QueryMap() = default;

    void set(const QString &key, const QString &value);
    void set(const QString &key, qint64 value) { set(key, QString::number(value)); }
    // Every key of a JSON object, each value as its text form.
    void setAll(const Json &object);

    bool contains(const QString &key) const { return indexOf(key) >= 0; }
    QString value(const QString &key) const;
    QStringList keys() const;
    qsizetype size() const { return m_items.size(); }
    const QList<QPair<QString, QString>> &items() const { return m_items; }

    // A JSON object of texts, in key order, for the providers.
    Json toJson() const;
    // "k=v&k=v" with each key and value form-encoded: letters, digits and
    // "-._~" kept, a blank as "+", every other byte of the UTF-8 text as
    // "%XX".
    QString encoded() const;
    static QString encode(const QString &text);

    bool operator==(const QueryMap &) const = default;

private:
    qsizetype indexOf(const QString &key) const;

    QList<QPair<QString, QString>> m_items;
};
