#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// The few JSON operations the container files need: checking that a value is
// JSON, holding it compact, and reading or writing the one-object file. The
// values themselves stay text; the core layer reads them.
namespace KvJson {

// The value without insignificant whitespace, or a null array when `text` is
// not exactly one JSON value (surrounding whitespace allowed).
QByteArray compact(const QByteArray &text);

// Reads a file that holds one JSON object. Members come in file order; a key
// that appears twice keeps its first place and its last value. False when
// the text is not one JSON object.
bool parseObject(const QByteArray &text, QList<QPair<QString, QByteArray>> &members);

// The JSON string literal of `text`, quotes included.
QByteArray quote(const QString &text);

} // namespace KvJson
