#pragma once

// The sandbox's own tables of each record kind it keeps: the keys it answers
// with and the kind of value each holds, and the keys a body must carry.
// Written from the service's protocol, not from the program's records, so
// that the program's readers and writers are checked against a second,
// independent reading.

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace sandbox {

enum class Kind {
    Whole, // a JSON integer
    Decimal, // money and measures: answered as a decimal text ("1500.00")
    Text,
    Flag, // the number 1 or 0
    Bool, // a JSON boolean
    Texts, // an array of texts
    Object, // a nested record, of the kind named by `nested`
    List, // an array of records of the kind named by `nested`
    Any, // answered as it is held
    Map, // texts by language code ("en", "fr"): sent as its JSON text, kept and answered as the object
};

struct Field
{
    const char *key;
    Kind kind;
    const char *nested = nullptr;
};

struct Table
{
    const char *name;
    QList<Field> fields;
    QList<const char *> required; // keys a posted body must carry
};

// The table of a kind ("order", "order_product", "user"...); null for none.
const Table *table(const QString &name);

// The record as the service answers it: only the table's keys, each in its
// kind (decimals as texts, flags as 1/0), nested records shaped by theirs.
QJsonObject shape(const QString &kind, const QJsonObject &record);
QJsonArray shapeList(const QString &kind, const QJsonArray &records);

// A value sent by the program read as the table's kind: numbers may come as
// texts, lists as JSON-encoded texts. `ok` turns false when it cannot be.
double readDecimal(const QJsonValue &v, bool *ok = nullptr);
qint64 readWhole(const QJsonValue &v, bool *ok = nullptr);
QJsonArray readList(const QJsonValue &v, bool *ok = nullptr);

// A posted body read through the table: the keys it knows, in their kinds.
// Names the first required key that is missing, or the first key whose
// value cannot be read as its kind, in `problem`.
QJsonObject readBody(const QString &kind, const QJsonObject &body, QString *problem);

// Money as the service writes it: two decimals.
QString decimalText(double value);

// The moment as the service writes it: "yyyy-MM-dd HH:mm:ss", now.
QString nowText();
// A held record's whole number under `key`.
qint64 wholeAt(const QJsonObject &record, const char *key);

} // namespace sandbox
