#pragma once

#include "platform/Singleton.h"

#include <QHash>
#include <QList>
#include <QLocale>
#include <QReadWriteLock>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QVariantMap>

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

// The program's texts are written as English keys and looked up here in the
// table of the current language. French falls back to the English table and
// then to the key; any other language reads the English table, else the key.
// Texts carry "@name" placeholders filled from named parameters after lookup.
//
// The translator is also a QTranslator: installed on the application, it makes
// qsTr("key") in QML answer from the same tables. setLanguage() emits
// languageChanged(), which start-up connects to QQmlEngine::retranslate() so
// open screens read their texts again.
//
// Start-up, once:
//   Translator *t = Translator::instance();
//   t->loadTables();               // the data file built into the program
//   t->setLanguage(u"fr_FR"_s);
//   QCoreApplication::installTranslator(t);
//
// Until tables are loaded and a language is set, every lookup returns its key.
class Translator : public QTranslator, public Singleton<Translator, WhenUnset::MadeOnFirstUse>
{
    Q_OBJECT
    Q_PROPERTY(QString localeName READ localeName NOTIFY languageChanged)

public:
    using Table = QHash<QString, QString>;

    explicit Translator(QObject *parent = nullptr);
    ~Translator() override;

    // Translator::instance() is the program's one translator, behind tr_().
    // Tests may make their own.

    // The data file compiled into the program: {"en_US": {key: text}, ...}.
    static QString defaultTablesPath();

    // Reads a data file and merges its tables by locale name (a table whose
    // name is already held replaces it whole). On a missing or broken file
    // nothing changes, a console line says why, and false is returned.
    // With `forLocale`, only the tables a lookup in that locale reaches (its
    // language's and the fallback's) are kept; each other table of the file
    // is read again by the setLanguage() or setFallbackLocale() that first
    // reaches it.
    bool loadTables(const QString &path = defaultTablesPath(), const QString &forLocale = {});
    // Merges tables given in code, in order.
    void setTables(const QList<std::pair<QString, Table>> &tables);
    // Drops every table: lookups return their key again.
    void clearTables();
    QStringList tableNames() const;
    Table table(const QString &localeName) const;

    // The locale whose table answers when the current language has no text.
    // "en_US" unless changed; empty means none.
    void setFallbackLocale(const QString &localeName);
    QString fallbackLocale() const;

    // Language code, "_" and country code ("fr_FR", "en_EN", "fr_CM"; "-" is
    // read as "_"). An empty name clears the locale. Emits languageChanged()
    // when the locale changes.
    void setLanguage(const QString &localeName);
    void setLanguage(const QLocale &locale);
    // The current locale as language "_" country, empty when none is set.
    QString localeName() const;

    // The text of `key` in the current language, else the key; then the
    // placeholders filled from `params`.
    Q_INVOKABLE QString text(const QString &key, const QVariantMap &params = {}) const;
    // The singular key when `number` is 1, the plural key otherwise.
    Q_INVOKABLE QString plural(const QString &singularKey, const QString &pluralKey, int number,
        const QVariantMap &params = {}) const;
    // fill() for views: Translator.fillText(qsTr("Order #@ref"), {ref: r}) keeps
    // the qsTr() in the binding, so a language switch re-translates it.
    Q_INVOKABLE QString fillText(const QString &text, const QVariantMap &params) const;
    // The text of `key` when a table the lookup reaches holds it.
    std::optional<QString> find(const QString &key) const;

    // Replaces each "@name" whose name is a key of `params` with its value,
    // every occurrence, in one pass over `text`: a value is never scanned
    // again, and where two names could match the longer wins. A placeholder
    // with no parameter stays as typed.
    static QString fill(const QString &text, const QVariantMap &params);

    // QTranslator: answers qsTr() and QCoreApplication::translate() from the
    // tables, whatever the context. A key no table holds gets an empty answer,
    // so Qt shows the key itself (or asks the next translator).
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
        int n = -1) const override;
    bool isEmpty() const override;

Q_SIGNALS:
    void languageChanged();

private:
    std::optional<QString> findLocked(const QString &key) const;
    // loadTables(), keeping the tables `keep` says yes to (all without it).
    bool readTables(const QString &path, const std::function<bool(const QString &table)> &keep);
    // Reads the tables of the file left unread that the current language or
    // the fallback reaches. Called without the lock held.
    void readReachedTables();

    mutable QReadWriteLock m_lock;
    QList<std::pair<QString, Table>> m_tables; // in registration order
    QString m_localeName; // language "_" country, or language alone
    QString m_language; // language part of m_localeName
    bool m_hasLocale = false;
    QString m_fallback = QStringLiteral("en_US");
    // The file a loadTables() for one locale read, and the names of its
    // tables left unread.
    QString m_unreadPath;
    QStringList m_unread;
};

// Lookups through Translator::instance(). Keys are literal English texts:
//   tr_(u"Login"_s), tr_("Order #@ref", {{u"ref"_s, ref}})
QString tr_(const QString &key, const QVariantMap &params = {});
QString tr_(const QString &key, std::initializer_list<std::pair<QString, QVariant>> params);
// UTF-8 literal keys, as in QObject::tr().
QString tr_(const char *key, const QVariantMap &params = {});
QString tr_(const char *key, std::initializer_list<std::pair<QString, QVariant>> params);
QString trPlural_(
    const QString &singularKey, const QString &pluralKey, int number, const QVariantMap &params = {});
