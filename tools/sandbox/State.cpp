/*
 * Keeps the sandbox's records as JSON objects in maps sorted by id, one map per kind, and carries
 * them to and from disk. Loading rebuilds the maps, id counters, sessions and extra values from
 * one document; saving turns the same four parts back into it. With an empty folder name both
 * succeed without touching the disk, so the state lives in memory only. Changes stay in memory
 * until a save. Stock movements go through the same numbering and storing as other records.
 */
#include "State.h"

#include "Fields.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

namespace sandbox {

namespace {
QString fileIn(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("sandbox.json"));
}
} // namespace

State::State(QString folder)
    : m_folder(std::move(folder))
{
}

void State::clear()
{
    m_kinds.clear();
    m_next.clear();
    m_sessions.clear();
    m_extra = {};
}

bool State::load(QString *error)
{
    if (m_folder.isEmpty())
        return true;
    QFile file(fileIn(m_folder));
    // A missing file counts as success and leaves what is in memory as it was, so a first run
    // needs no setup.
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    QJsonParseError parse;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parse);
    if (!doc.isObject()) {
        *error = parse.errorString();
        return false;
    }
    // Clearing waits until the document has parsed, so a load that fails keeps the earlier state.
    // From here on, a missing section reads as an empty object and leaves its map empty.
    clear();
    const QJsonObject root = doc.object();
    const QJsonObject kinds = root.value(QStringLiteral("records")).toObject();
    for (auto k = kinds.begin(); k != kinds.end(); ++k)
        for (const QJsonValue &v : k.value().toArray()) {
            const QJsonObject r = v.toObject();
            // The key comes from the record's own id, as the file holds plain arrays. JSON numbers
            // are read as doubles, so ids are exact up to 2^53. Of two rows with the same id, the
            // later one wins.
            m_kinds[k.key()].insert(qint64(r.value(QStringLiteral("id")).toDouble()), r);
        }
    const QJsonObject next = root.value(QStringLiteral("next")).toObject();
    for (auto n = next.begin(); n != next.end(); ++n)
        m_next.insert(n.key(), qint64(n.value().toDouble()));
    const QJsonObject sessions = root.value(QStringLiteral("sessions")).toObject();
    for (auto s = sessions.begin(); s != sessions.end(); ++s)
        m_sessions.insert(s.key(), qint64(s.value().toDouble()));
    m_extra = root.value(QStringLiteral("extra")).toObject();
    return true;
}

bool State::save() const
{
    if (m_folder.isEmpty())
        return true;
    QJsonObject kinds;
    for (auto k = m_kinds.begin(); k != m_kinds.end(); ++k) {
        QJsonArray rows;
        for (const QJsonObject &r : k.value())
            rows.append(r);
        kinds.insert(k.key(), rows);
    }
    QJsonObject next;
    for (auto n = m_next.begin(); n != m_next.end(); ++n)
        next.insert(n.key(), n.value());
    QJsonObject sessions;
    for (auto s = m_sessions.begin(); s != m_sessions.end(); ++s)
        sessions.insert(s.key(), s.value());
    QJsonObject root { { QStringLiteral("records"), kinds }, { QStringLiteral("next"), next },
        { QStringLiteral("sessions"), sessions }, { QStringLiteral("extra"), m_extra } };
    QDir().mkpath(m_folder);
    // The tokens of the sessions are in it: only its owner reads it.
    QSaveFile file(fileIn(m_folder));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Permissions are narrowed before the first byte is written, so the tokens don't sit in a more
    // widely readable temporary file.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(root).toJson(QJsonDocument::Compact));
    // An earlier failed write makes the commit fail too, which is why the result of the write
    // isn't checked; the old file then stays in place.
    return file.commit();
}

std::optional<QJsonObject> State::find(const QString &name, qint64 id) const
{
    const auto k = m_kinds.constFind(name);
    if (k == m_kinds.constEnd())
        return std::nullopt;
    const auto r = k->constFind(id);
    if (r == k->constEnd())
        return std::nullopt;
    return *r;
}

std::optional<QJsonObject> State::findWhere(
    const QString &name, const std::function<bool(const QJsonObject &)> &match) const
{
    const auto k = m_kinds.constFind(name);
    if (k == m_kinds.constEnd())
        return std::nullopt;
    // Records are tried in ascending id order, so the lowest matching id wins. The caller gets a
    // copy, and changes to it need a put to be kept.
    for (const QJsonObject &r : *k)
        if (match(r))
            return r;
    return std::nullopt;
}

qint64 State::nextId(const QString &name)
{
    qint64 &n = m_next[name];
    // Zero means the kind has no counter yet. It then starts after the highest stored id: with
    // records 3 and 7 this call returns 8 and leaves 9 for the next.
    if (n == 0) {
        const auto &k = m_kinds[name];
        n = k.isEmpty() ? 1 : k.lastKey() + 1;
    }
    return n++;
}

qint64 State::put(const QString &name, QJsonObject record)
{
    // A missing or non-numeric id reads as 0 and so takes the numbering path, as does a negative
    // one.
    qint64 id = qint64(record.value(QStringLiteral("id")).toDouble());
    if (id <= 0) {
        id = nextId(name);
        record.insert(QStringLiteral("id"), id);
    } else {
        // A record that brings its own id pushes the counter past it: with the counter at 5, id 12
        // moves it to 13, while id 3 leaves it at 5.
        qint64 &n = m_next[name];
        if (n <= id)
            n = id + 1;
    }
    // A record already stored under this id is replaced whole, not merged.
    m_kinds[name].insert(id, record);
    return id;
}

// Changes the caller's stock object in place and stores only the history row; this function
// doesn't put the stock itself into the state. With level 10 and change -3, the level becomes 7,
// stock_out grows by 3, and the row says OUT, quantity 3, from 10 to 7.
void moveStock(State &state, QJsonObject &stock, qint64 change, const QString &description, qint64 userId,
    const QString &at)
{
    const auto whole = [&](const char *key) { return readWhole(stock.value(QString::fromLatin1(key))); };
    // Read before the level is overwritten, because the history row needs the old value as well.
    const qint64 before = whole("level");
    // The sign picks the direction, and the totals and quantity then use the absolute value. A
    // change of zero is booked as IN with quantity 0.
    const bool in = change >= 0;
    stock.insert(QStringLiteral("level"), before + change);
    stock.insert(in ? QStringLiteral("stock_in") : QStringLiteral("stock_out"),
        whole(in ? "stock_in" : "stock_out") + std::abs(change));
    stock.insert(QStringLiteral("updated_at"), at);
    state.put(QStringLiteral("histories"),
        QJsonObject { { QStringLiteral("stock_id"), whole("id") },
            { QStringLiteral("shop_id"), whole("shop_id") },
            { QStringLiteral("warehouse_id"), whole("warehouse_id") },
            { QStringLiteral("type"), in ? QStringLiteral("IN") : QStringLiteral("OUT") },
            { QStringLiteral("quantity"), std::abs(change) }, { QStringLiteral("previous_level"), before },
            { QStringLiteral("current_level"), before + change },
            { QStringLiteral("unit_price"), stock.value(QStringLiteral("unit_cost")) },
            { QStringLiteral("description"), description }, { QStringLiteral("user_id"), userId },
            { QStringLiteral("created_at"), at }, { QStringLiteral("updated_at"), at } });
}

} // namespace sandbox
