/*
 * Reads tables of translated texts from a JSON file and looks keys up in them for the language in
 * use, filling "@name" parameters into what it finds. A load for one locale keeps the tables that
 * this locale or the fallback can reach and notes the names of the others with the file's path; a
 * change of language or fallback reads the file again when it reaches a noted table. Tables,
 * locale and notes are shared under m_lock, which the methods take for themselves, so they release
 * it before calling one another. The tr_ helpers go through Translator::instance(), which has to
 * exist by then.
 */
#include "core/i18n/Translator.h"
#include "platform/Log.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QReadLocker>
#include <QWriteLocker>

#include <algorithm>

namespace {

// "fr_FR" -> "fr"; a name without "_" is a language alone.
QString languagePart(const QString &localeName)
{
    const qsizetype at = localeName.indexOf(u'_');
    return at < 0 ? localeName : localeName.left(at);
}

// Maps deprecated language codes to their current form ("iw" -> "he") where
// the platform knows the language; unknown codes stay as given.
QString normalisedLanguage(const QString &code)
{
    const QString lower = code.toLower();
    const QLocale locale(lower);
    // QLocale turns a name it does not know into the C locale, whose code would replace the one
    // given, so the given code is kept, in lower case.
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return lower;
    return QLocale::languageToCode(locale.language());
}

// A locale name as the lookups read it: language "_" country (or the
// language alone), the language's code in its current form; "-" reads as
// "_". Both empty for an empty name.
struct LocaleParts
{
    // Compared with a table's full name for the exact match, as in "fr_CM".
    QString name;
    // Compared with the language part of table names, as in "fr".
    QString language;
};

LocaleParts localeParts(const QString &localeName)
{
    const QString given = localeName.trimmed();
    if (given.isEmpty())
        return {};
    qsizetype at = given.indexOf(u'_');
    if (at < 0)
        at = given.indexOf(u'-');
    // " FR-cm " ends as name "fr_CM" and language "fr"; "fr" alone gives "fr" for both. Table
    // names are not normalised this way but compared as spelled, so a table has to carry the
    // current language code.
    const QString language = normalisedLanguage(at < 0 ? given : given.left(at));
    const QString country = at < 0 ? QString() : given.mid(at + 1).toUpper();
    return { country.isEmpty() ? language : language + u'_' + country, language };
}

// Whether a lookup in `locale` with `fallback` can read the table `name`
// (as findLocked() looks them up).
bool reaches(const LocaleParts &locale, const QString &fallback, const QString &name)
{
    if (!locale.name.isEmpty() && (name == locale.name || languagePart(name) == locale.language))
        return true;
    // The fallback reaches less than the locale does: "fr_FR" reads the tables "fr_FR" and "fr"
    // but not "fr_CA", while a locale reads any table of its language. This has to stay in step
    // with findLocked(), or a table that a lookup needs would be left unread.
    return !fallback.isEmpty() && (name == fallback || name == languagePart(fallback));
}

} // namespace

Translator::Translator(QObject *parent)
    : QTranslator(parent)
{
}

Translator::~Translator() = default;

QString Translator::defaultTablesPath()
{
    return QStringLiteral(":/i18n/translations.json");
}

bool Translator::loadTables(const QString &path, const QString &forLocale)
{
    // An empty filter keeps every table, so nothing of this file is noted as unread.
    if (forLocale.isEmpty())
        return readTables(path, {});
    // The filter holds copies of the locale and the fallback, so it runs without the lock while
    // the file is read. The fallback is the one set now; a later change is caught up by
    // setFallbackLocale().
    return readTables(
        path, [locale = localeParts(forLocale), fallback = fallbackLocale()](const QString &name) {
            return reaches(locale, fallback, name);
        });
}

bool Translator::readTables(const QString &path, const std::function<bool(const QString &table)> &keep)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(
            lcCore, "Translations: cannot open %s: %s", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        qCWarning(lcCore, "Translations: %s is not valid JSON: %s", qPrintable(path),
            qPrintable(error.errorString()));
        return false;
    }
    if (!doc.isObject()) {
        qCWarning(lcCore, "Translations: %s is not an object of tables", qPrintable(path));
        return false;
    }

    // Tables are gathered here and installed once the whole file has passed, so a bad row in the
    // last table leaves those already held as they were.
    QList<std::pair<QString, Table>> tables;
    QStringList unread;
    const QJsonObject root = doc.object();
    for (auto it = root.begin(); it != root.end(); ++it) {
        // The rows of a table no lookup reaches yet are not kept: the
        // French table alone holds nine in ten of them.
        if (keep && !keep(it.key())) {
            // The name is noted before the table's content is checked, so a malformed table out of
            // reach does not fail the load. A table held from an earlier read is noted too when
            // the filter leaves it out; returning to its language then reads it again.
            unread.append(it.key());
            continue;
        }
        if (!it.value().isObject()) {
            qCWarning(lcCore, "Translations: table %s in %s is not an object", qPrintable(it.key()),
                qPrintable(path));
            return false;
        }
        const QJsonObject rows = it.value().toObject();
        Table table;
        table.reserve(rows.size());
        for (auto row = rows.begin(); row != rows.end(); ++row) {
            if (!row.value().isString()) {
                qCWarning(lcCore, "Translations: the text of \"%s\" in table %s is not a string",
                    qPrintable(row.key()), qPrintable(it.key()));
                return false;
            }
            table.insert(row.key(), row.value().toString());
        }
        tables.append({ it.key(), std::move(table) });
    }
    // setTables() takes the write lock itself, so the lock for the notes is taken after it
    // returns.
    setTables(tables);
    QWriteLocker locker(&m_lock);
    // A file read in full leaves the notes of another file alone. Reading the noted file again
    // updates them, and clears the path once nothing is left unread.
    if (!unread.isEmpty() || m_unreadPath == path) {
        m_unreadPath = unread.isEmpty() ? QString() : path;
        m_unread = unread;
    }
    return true;
}

void Translator::readReachedTables()
{
    QString path;
    std::function<bool(const QString &)> reached;
    {
        // The lock covers just the copying of the state: readTables() below needs it for writing,
        // so it has to be released first.
        QReadLocker locker(&m_lock);
        reached = [locale = LocaleParts { m_localeName, m_language }, fallback = m_fallback](
                      const QString &name) { return reaches(locale, fallback, name); };
        // Stops before touching the file when no noted table is in reach, which includes having no
        // notes.
        if (std::none_of(m_unread.cbegin(), m_unread.cend(), reached))
            return;
        path = m_unreadPath;
    }
    // Read again for the locale now set: what it reaches joins the tables,
    // and what is still out of reach stays unread.
    readTables(path, reached);
}

void Translator::setTables(const QList<std::pair<QString, Table>> &tables)
{
    QWriteLocker locker(&m_lock);
    for (const auto &[name, table] : tables) {
        auto held = std::find_if(
            m_tables.begin(), m_tables.end(), [&wanted = name](const auto &t) { return t.first == wanted; });
        // A table of the same name is replaced whole, not merged row by row. A new one goes last,
        // and that order counts: among tables of one language findLocked() tries the earlier
        // first.
        if (held != m_tables.end())
            held->second = table;
        else
            m_tables.append({ name, table });
    }
}

void Translator::clearTables()
{
    QWriteLocker locker(&m_lock);
    m_tables.clear();
    // The notes go with the tables; otherwise the next change of language could bring back texts
    // of the cleared file. The locale and the fallback stay set.
    m_unreadPath.clear();
    m_unread.clear();
}

QStringList Translator::tableNames() const
{
    QReadLocker locker(&m_lock);
    QStringList names;
    for (const auto &t : m_tables)
        names.append(t.first);
    return names;
}

Translator::Table Translator::table(const QString &localeName) const
{
    QReadLocker locker(&m_lock);
    // Matches the exact name, without the search by language or fallback that find() makes.
    for (const auto &t : m_tables) {
        if (t.first == localeName)
            return t.second;
    }
    return {};
}

void Translator::setFallbackLocale(const QString &localeName)
{
    {
        // The inner scope ends the lock before readReachedTables() takes it again. The name is
        // stored as given, so it has to be spelled like the table's.
        QWriteLocker locker(&m_lock);
        m_fallback = localeName;
    }
    readReachedTables();
}

QString Translator::fallbackLocale() const
{
    QReadLocker locker(&m_lock);
    return m_fallback;
}

void Translator::setLanguage(const QString &localeName)
{
    const auto [name, language] = localeParts(localeName);
    {
        QWriteLocker locker(&m_lock);
        // Names are compared after normalising, so "fr-CM" after "fr_CM" is no change: nothing is
        // read and no signal goes out.
        if (m_hasLocale == !name.isEmpty() && m_localeName == name)
            return;
        m_hasLocale = !name.isEmpty();
        m_localeName = name;
        m_language = language;
    }
    // The tables come before the signal, so whoever redraws on it finds the new texts. The lock is
    // free by now, so a slot may look up texts at once.
    readReachedTables();
    Q_EMIT languageChanged();
}

void Translator::setLanguage(const QLocale &locale)
{
    setLanguage(locale.name());
}

QString Translator::localeName() const
{
    QReadLocker locker(&m_lock);
    return m_localeName;
}

std::optional<QString> Translator::find(const QString &key) const
{
    QReadLocker locker(&m_lock);
    return findLocked(key);
}

// The caller holds m_lock. The order is the exact locale, its language, the fallback, then the
// fallback's language; the first table with the key wins.
std::optional<QString> Translator::findLocked(const QString &key) const
{
    // Without a locale the fallback is not asked either, so text() shows the keys themselves.
    if (!m_hasLocale)
        return std::nullopt;

    // A missing table and a missing key give the same empty result, so either way the search moves
    // on to the next table.
    auto inTable = [&](const QString &name) -> std::optional<QString> {
        for (const auto &t : m_tables) {
            if (t.first == name) {
                auto row = t.second.constFind(key);
                if (row != t.second.constEnd())
                    return *row;
                return std::nullopt;
            }
        }
        return std::nullopt;
    };

    // The table of the exact locale, then any table of the same language
    // (fr_CM reads fr_FR, en_EN reads en_US).
    if (auto hit = inTable(m_localeName))
        return hit;
    for (const auto &t : m_tables) {
        if (languagePart(t.first) != m_language)
            continue;
        auto row = t.second.constFind(key);
        if (row != t.second.constEnd())
            return *row;
    }
    if (m_fallback.isEmpty())
        return std::nullopt;
    if (auto hit = inTable(m_fallback))
        return hit;
    return inTable(languagePart(m_fallback));
}

QString Translator::text(const QString &key, const QVariantMap &params) const
{
    // A key without translation stands for its own text and has its parameters filled in too. An
    // empty translation counts as found and shows as empty.
    QString found = find(key).value_or(key);
    return params.isEmpty() ? found : fill(found, params);
}

QString Translator::plural(
    const QString &singularKey, const QString &pluralKey, int number, const QVariantMap &params) const
{
    // Just 1 takes the singular; 0 and negative numbers take the plural. The number is not put
    // into the text by itself: `params` has to carry it.
    return text(number == 1 ? singularKey : pluralKey, params);
}

QString Translator::fillText(const QString &text, const QVariantMap &params) const
{
    return fill(text, params);
}

QString Translator::fill(const QString &text, const QVariantMap &params)
{
    if (params.isEmpty() || !text.contains(u'@'))
        return text;

    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    // One pass from left to right: a value is appended to `out` and never scanned again, so an "@"
    // inside it stays as it is.
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c != u'@') {
            out.append(c);
            ++i;
            continue;
        }
        // The longest parameter name that follows this "@".
        const QStringView rest = QStringView(text).mid(i + 1);
        // The end iterator means "none yet". With parameters "name" and "nameFull", the text
        // "@nameFull" has to take the second; the first would leave "Full" behind its value.
        auto best = params.constEnd();
        for (auto it = params.constBegin(); it != params.constEnd(); ++it) {
            if (!it.key().isEmpty() && rest.startsWith(it.key())
                && (best == params.constEnd() || it.key().size() > best.key().size()))
                best = it;
        }
        // An "@" that no parameter name follows is ordinary text.
        if (best == params.constEnd()) {
            out.append(c);
            ++i;
            continue;
        }
        out.append(best.value().toString());
        // Skips the "@" and the name: 5 units for "@name".
        i += 1 + best.key().size();
    }
    return out;
}

// Lets Qt's own tr() read these tables. The source text alone is the key; context, disambiguation
// and number are ignored.
QString Translator::translate(const char *, const char *sourceText, const char *, int) const
{
    if (!sourceText)
        return {};
    // A null string tells Qt that there is no translation here, so it tries its other translators
    // and then shows the source text.
    return find(QString::fromUtf8(sourceText)).value_or(QString());
}

bool Translator::isEmpty() const
{
    QReadLocker locker(&m_lock);
    return m_tables.isEmpty();
}

QString tr_(const QString &key, const QVariantMap &params)
{
    return Translator::instance()->text(key, params);
}

QString tr_(const QString &key, std::initializer_list<std::pair<QString, QVariant>> params)
{
    // Turning the list into a map keeps the last value of a name given twice.
    return Translator::instance()->text(key, QVariantMap(params));
}

QString tr_(const char *key, const QVariantMap &params)
{
    // The bytes are read as UTF-8, so a key with accented letters matches the one in the JSON
    // tables.
    return Translator::instance()->text(QString::fromUtf8(key), params);
}

QString tr_(const char *key, std::initializer_list<std::pair<QString, QVariant>> params)
{
    return Translator::instance()->text(QString::fromUtf8(key), QVariantMap(params));
}

QString trPlural_(const QString &singularKey, const QString &pluralKey, int number, const QVariantMap &params)
{
    return Translator::instance()->plural(singularKey, pluralKey, number, params);
}

#include "moc_Translator.cpp"
