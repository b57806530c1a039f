/*
 * Checks that the theme and the language outlive a restart, and that the legacy database is made
 * with its stores. A restart is played by letting one KvStore go out of scope and opening another
 * over the same folder, with a flush in between to put the choice on disk. Services built on one
 * container share the stored value, though each holds its own state. The database case reads the
 * file through sqlite3 itself, so it checks what was written and not what the service reports.
 */
#include "platform/kvstore/KvContainer.h"
#include "platform/kvstore/KvStore.h"
#include "services/IdbService.h"
#include "services/LanguageService.h"
#include "services/ThemeService.h"
#include "support/TempDir.h"

#include <QSignalSpy>
#include <sqlite3.h>

using ThemeAndLanguage = TempDir;

TEST_F(ThemeAndLanguage, ThemeChoicePersistsAcrossARestart)
{
    {
        KvStore store(path());
        ThemeService theme(store.open());
        EXPECT_FALSE(theme.isDark()); // first run: light
        QSignalSpy spy(&theme, &ThemeService::themeChanged);
        theme.switchTheme();
        EXPECT_TRUE(theme.isDark());
        EXPECT_EQ(spy.size(), 1);
        ASSERT_TRUE(store.flush());
    }
    {
        KvStore store(path());
        ThemeService theme(store.open());
        EXPECT_TRUE(theme.isDark());
        EXPECT_EQ(theme.theme(), u"dark");
        // two presses come back to the same look and the same stored value
        theme.switchTheme();
        theme.switchTheme();
        EXPECT_TRUE(theme.isDark());
        EXPECT_TRUE(theme.loadThemeFromBox());
        // the switch follows the stored flag, not the look on screen
        ThemeService other(store.container());
        // Both services show dark and dark is stored. This switch stores light and shows light;
        // the next one reads that light, stores dark and so leaves theme dark. Had it gone by its
        // own look, theme would have ended light.
        other.switchTheme();
        theme.switchTheme();
        EXPECT_FALSE(other.isDark());
        EXPECT_TRUE(theme.isDark());
    }
}

TEST_F(ThemeAndLanguage, LanguageChoicePersistsAcrossARestartAndReloads)
{
    QStringList locales;
    int settingReloads = 0;
    int profileReloads = 0;
    bool signedIn = false;
    {
        KvStore store(path());
        LanguageService language(store.open(QStringLiteral("language")));
        EXPECT_EQ(language.loadLanguageFromBox(), u"en"); // nothing stored yet
        language.setLocaleHandler([&](const QString &l) { locales << l; });
        language.setReloadSettings([&] { ++settingReloads; });
        language.setReloadProfile([&] { ++profileReloads; });
        language.setSignedIn([&] { return signedIn; });

        language.switchLanguage(QStringLiteral("fr"));
        EXPECT_EQ(language.loadLanguageFromBox(), u"fr"); // at once, before the disk
        EXPECT_EQ(profileReloads, 0);
        signedIn = true;
        language.switchLanguage(QStringLiteral("en")); // also when already current
        language.switchLanguage(QStringLiteral("en"));
        EXPECT_EQ(locales,
            (QStringList { QStringLiteral("fr_FR"), QStringLiteral("en_US"), QStringLiteral("en_US") }));
        // Three switches so far: the settings reload for each of them, the profile for the two
        // made after signedIn became true.
        EXPECT_EQ(settingReloads, 3);
        EXPECT_EQ(profileReloads, 2);
        language.switchLanguage(QStringLiteral("fr"));
        ASSERT_TRUE(store.flush());
    }
    KvStore store(path());
    EXPECT_EQ(LanguageService(store.open(QStringLiteral("language"))).loadLanguageFromBox(), u"fr");
    // a code from another device language is kept as it is
    store.container(QStringLiteral("language"))
        ->write(QStringLiteral("language"), QByteArrayLiteral("\"de\""));
    // The box holds JSON text, which is why the bytes written above carry their own quotes.
    EXPECT_EQ(LanguageService(store.container(QStringLiteral("language"))).loadLanguageFromBox(), u"de");
    // The locale is worked out apart from the stored code: "de" stays stored, yet it gets the
    // French locale.
    EXPECT_EQ(LanguageService::localeFor(QStringLiteral("de")), u"fr_FR");
}

TEST_F(ThemeAndLanguage, LegacyDatabaseHasItsFourteenStores)
{
    // result() blocks until the creation is over, so the file is complete before it is opened
    // again.
    ASSERT_TRUE(IdbService::create(path()).result());
    // opening again changes nothing
    ASSERT_TRUE(IdbService::open(path()));
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(filePath(IdbService::databaseName()).toUtf8().constData(), &db), SQLITE_OK);
    sqlite3_stmt *stmt = nullptr;
    ASSERT_EQ(
        sqlite3_prepare_v2(db, "SELECT name, key_path, auto_increment FROM object_stores ORDER BY rowid", -1,
            &stmt, nullptr),
        SQLITE_OK);
    QStringList names;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        names << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
        // No store has a key path, and the next check says none numbers its own keys.
        EXPECT_EQ(sqlite3_column_type(stmt, 1), SQLITE_NULL);
        EXPECT_EQ(sqlite3_column_int(stmt, 2), 0);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    // The rows come in rowid order, so this compares the order of the stores as well as their
    // names.
    EXPECT_EQ(names, IdbService::storeNames());
    EXPECT_EQ(names.size(), 14);
}
