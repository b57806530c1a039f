#pragma once

// What the sandbox holds between requests and between runs: records by kind
// and id, the signed-in sessions and the next id of each kind, kept in one
// JSON file of its data folder, written whole to a temporary file and
// renamed over the old one, so a crash leaves the last whole state.

#include <QJsonObject>
#include <QMap>
#include <QString>

#include <functional>
#include <optional>

namespace sandbox {

class State
{
public:
    explicit State(QString folder = {});

    // False, with the reason, when the file exists and cannot be read.
    bool load(QString *error);
    // Writes the whole state; false when the file cannot be written.
    bool save() const;
    bool empty() const { return m_kinds.isEmpty(); }
    void clear();

    // Records of a kind ("orders", "users"...), by id.
    QMap<qint64, QJsonObject> &kind(const QString &name) { return m_kinds[name]; }
    const QMap<qint64, QJsonObject> records(const QString &name) const { return m_kinds.value(name); }
    std::optional<QJsonObject> find(const QString &name, qint64 id) const;
    // The first record of a kind that `match` accepts.
    std::optional<QJsonObject> findWhere(
        const QString &name, const std::function<bool(const QJsonObject &)> &match) const;
    // Stores the record under its "id", giving it the kind's next id when it
    // has none; returns the id.
    qint64 put(const QString &name, QJsonObject record);
    qint64 nextId(const QString &name);

    // Sessions: bearer token to user id.
    QMap<QString, qint64> &sessions() { return m_sessions; }

    // Plain values kept with the state (the demo's accounts, settings).
    QJsonObject &extra() { return m_extra; }

private:
    QString m_folder;
    QMap<QString, QMap<qint64, QJsonObject>> m_kinds;
    QMap<QString, qint64> m_next;
    QMap<QString, qint64> m_sessions;
    QJsonObject m_extra;
};

// Books a change of a stock's level as the service does: the level, the
// goods in or out, and a movement in the stock's history ("IN" or "OUT",
// the units moved, the levels before and after), stamped `at`.
void moveStock(State &state, QJsonObject &stock, qint64 change, const QString &description, qint64 userId,
    const QString &at);

} // namespace sandbox
