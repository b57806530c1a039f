/*
 * Drives RemoteConfig and CloudSettings against a fake server and files in a temporary directory.
 * A value is looked up in layers: what a fetch brought comes first, then the defaults that
 * remoteConfigDefaults derives from a CloudSettings, then the empty value of the type asked for.
 * The cases tell three outcomes of fetchAndActivate apart: true when new values took effect, false
 * when nothing was fetched, and an exception when the server gave no usable answer. The last two
 * cases use CloudSettings::load alone, which puts the environment over a JSON file over built-in
 * values.
 */
#include "platform/cloud/RemoteConfig.h"
#include "platform/cloud/CloudSettings.h"
#include "support/FakeServer.h"
#include "support/TempDir.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <QNetworkAccessManager>

using RemoteConfigTest = TempDir;

namespace {
// True when the fetch failed with an error.
QCoro::Task<bool> fetchFails(RemoteConfig &config)
{
    // Failure arrives as an exception, not through the bool that fetchAndActivate returns. It is
    // turned into a value here so that waitFor can hand it to an EXPECT; an exception that is not
    // a std::runtime_error still escapes to the test.
    try {
        co_await config.fetchAndActivate();
    } catch (const std::runtime_error &) {
        co_return true;
    }
    // Reached for a fetch that returned true and for one that returned false: neither counts as a
    // failure.
    co_return false;
}
} // namespace

TEST_F(RemoteConfigTest, DefaultsServeEveryKeyByType)
{
    CloudSettings settings;
    settings.webHost = QStringLiteral("shop.example");
    settings.firebaseWebApiKey = QStringLiteral("from-settings");
    RemoteConfig config;
    config.setDefaults(remoteConfigDefaults(settings));
    // nothing fetched, no endpoint: nothing changes
    EXPECT_FALSE(QCoro::waitFor(config.fetchAndActivate()));

    EXPECT_TRUE(config.getBool(QStringLiteral("login_with_google")));
    EXPECT_FALSE(config.getBool(QStringLiteral("gift_age")));
    EXPECT_EQ(config.getDouble(QStringLiteral("transport_fee_per_kilometer")), 200);
    EXPECT_EQ(config.getInt(QStringLiteral("max_search_radius")), 5000);
    EXPECT_EQ(config.getString(QStringLiteral("quorvel_api_url")), u"https://shop.example/api");
    EXPECT_EQ(config.getString(QStringLiteral("product_categories_url")),
        u"https://shop.example/product/categories");
    // the pictures shown before the service answers ship with the program
    for (const char *picture : { "quorvel_default_slide", "quorvel_social_image", "loader_indicator" })
        EXPECT_TRUE(config.getString(QString::fromLatin1(picture)).startsWith(u"qrc:/")) << picture;
    // keys come from the settings, never from the program
    EXPECT_EQ(config.getString(QStringLiteral("firebase_web_api_key")), u"from-settings");
    EXPECT_EQ(config.getString(QStringLiteral("cloud_api_key")), u"");
    // keys without a default read as the empty value of their type
    EXPECT_EQ(config.getString(QStringLiteral("receipt_footer_fr")), u"");
    EXPECT_FALSE(config.getBool(QStringLiteral("quorvel_referral_program")));
    EXPECT_EQ(config.getDouble(QStringLiteral("quorvel_min_withdrawal")), 0);
}

TEST_F(RemoteConfigTest, ADefaultThatIsNoPlainValueIsRefusedByName)
{
    RemoteConfig config;
    try {
        // A list has no single bool, number or string to read it as. FAIL() returns from the test,
        // so the check after the catch block runs only when setDefaults has thrown.
        config.setDefaults({ { QStringLiteral("bad_key"), QVariantList { 1, 2 } } });
        FAIL() << "accepted";
    } catch (const std::invalid_argument &e) {
        EXPECT_NE(std::string(e.what()).find("bad_key"), std::string::npos);
    }
    // The refused entry must not stay behind in the table once the exception has left setDefaults.
    EXPECT_TRUE(config.defaults().isEmpty());
}

TEST_F(RemoteConfigTest, FetchedValuesWinAndAreKeptForTheNextRun)
{
    FakeServer server;
    // The entries are all JSON strings, even the boolean and the numbers, so the typed getters
    // have to convert: "false" reads as false, "2500" as 2500 and "8" as 8. The default of
    // login_with_google is true, so reading false proves that the fetched value won.
    server.on("GET", QStringLiteral("/config"),
        FakeReply::json(R"({"entries":{"login_with_google":"false","quorvel_min_withdrawal":"2500",
                                 "quorvel_terms_url":"https://shop.example/terms","lensoraers_count":"8"}})"));
    QNetworkAccessManager network;
    const QString cache = filePath(QStringLiteral("remote.json"));
    {
        // The block ends the first object's life before the next one is built, as a program exit
        // would.
        RemoteConfig config(&network);
        config.setEndpoint(server.url(QStringLiteral("/config")));
        config.setCacheFile(cache);
        config.setDefaults(remoteConfigDefaults(CloudSettings {}));
        EXPECT_TRUE(QCoro::waitFor(config.fetchAndActivate()));
        EXPECT_FALSE(config.getBool(QStringLiteral("login_with_google")));
        EXPECT_EQ(config.getDouble(QStringLiteral("quorvel_min_withdrawal")), 2500);
        EXPECT_EQ(config.getInt(QStringLiteral("lensoraers_count")), 8);
        EXPECT_EQ(config.getString(QStringLiteral("quorvel_terms_url")), u"https://shop.example/terms");
        EXPECT_EQ(config.getInt(QStringLiteral("max_search_radius")), 5000); // not fetched: default
        // within the minimum interval nothing is fetched again
        EXPECT_FALSE(QCoro::waitFor(config.fetchAndActivate()));
        // A count still at 1 shows that the false above came from the interval and not from a
        // second request.
        EXPECT_EQ(server.requestCount(), 1);
    }
    RemoteConfig next(&network);
    next.setEndpoint(server.url(QStringLiteral("/config")));
    next.setCacheFile(cache);
    EXPECT_FALSE(next.getBool(QStringLiteral("login_with_google")));
    // The minimum interval spans runs: this object has not fetched anything itself, yet it sends
    // no request, because it shares the cache file of the fetch made a moment ago.
    EXPECT_FALSE(QCoro::waitFor(next.fetchAndActivate()));
    EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(RemoteConfigTest, AFetchedNumberPastTheNumbersReadsAsNone)
{
    FakeServer server;
    // NaN and the two infinities are spellings a number parser may accept, and 1e300 is a finite
    // double that no 64-bit integer can hold. Converting any of them to an integer in C++ is
    // undefined, so they must be caught before a cast.
    server.on("GET", QStringLiteral("/config"),
        FakeReply::json(
            R"({"entries":{"quorvel_min_withdrawal":"NaN","transport_fee_per_kilometer":"Infinity",
                                 "max_search_radius":"1e300","lensoraers_count":"-inf"}})"));
    QNetworkAccessManager network;
    RemoteConfig config(&network);
    config.setEndpoint(server.url(QStringLiteral("/config")));
    config.setCacheFile(filePath(QStringLiteral("remote.json")));
    config.setDefaults(remoteConfigDefaults(CloudSettings {}));
    // The fetch as a whole succeeds although none of its entries holds a usable number.
    ASSERT_TRUE(QCoro::waitFor(config.fetchAndActivate()));
    // The result is 0 and not the default: transport_fee_per_kilometer has 200 built in and
    // max_search_radius 5000, so an unusable fetched value still hides the default and reads as
    // the empty value of its type.
    for (const char *key : { "quorvel_min_withdrawal", "transport_fee_per_kilometer" })
        EXPECT_EQ(config.getDouble(QString::fromLatin1(key)), 0) << key;
    for (const char *key : { "max_search_radius", "lensoraers_count" })
        EXPECT_EQ(config.getInt(QString::fromLatin1(key)), 0) << key;
}

TEST_F(RemoteConfigTest, AFailedFetchLeavesTheValuesInForce)
{
    FakeServer server;
    // Three kinds of failure: an error status, a reply whose body is not JSON, and a connection
    // that ends without a reply.
    server.on("GET", QStringLiteral("/down"), FakeReply::error(503, QStringLiteral("maintenance")));
    server.on("GET", QStringLiteral("/junk"), FakeReply::text("<html>"));
    server.on("GET", QStringLiteral("/gone"), FakeReply::noReply());
    QNetworkAccessManager network;
    for (const char *path : { "/down", "/junk", "/gone" }) {
        SCOPED_TRACE(path);
        // A new object for each path, without a cache file, keeps one round from serving values or
        // a fetch time to the next.
        RemoteConfig config(&network);
        config.setEndpoint(server.url(QString::fromLatin1(path)));
        config.setDefaults(remoteConfigDefaults(CloudSettings {}));
        EXPECT_TRUE(QCoro::waitFor(fetchFails(config)));
        EXPECT_TRUE(config.getBool(QStringLiteral("login_with_google")));
        // setRemoteConfig reports the failure on the console and never throws
        QCoro::waitFor(setRemoteConfig(&config, remoteConfigDefaults(CloudSettings {})));
        // Both durations read 10000 ms after the call, although the server gave no usable answer.
        EXPECT_EQ(config.settings().fetchTimeout, std::chrono::milliseconds(10000));
        EXPECT_EQ(config.settings().minimumFetchInterval, std::chrono::milliseconds(10000));
    }
}

TEST_F(RemoteConfigTest, SettingsComeFromTheFileWithTheEnvironmentOnTop)
{
    QFile f(filePath(QStringLiteral("quorvel.json")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(
        R"({"web_host":"file.example","firebase_web_api_key":"file-key","remote_config_url":"https://cfg.example/v1"})");
    // Closing flushes what write() buffered; load() opens the file by name and could otherwise
    // find it empty or cut short.
    f.close();
    qputenv("QUORVEL_WEB_HOST", "env.example");
    const CloudSettings s = CloudSettings::load(f.fileName());
    // The variable belongs to the whole process. Left set, it would also override the host in the
    // second load below, which expects the built-in one.
    qunsetenv("QUORVEL_WEB_HOST");
    EXPECT_EQ(s.webHost, u"env.example");
    EXPECT_EQ(s.firebaseWebApiKey, u"file-key");
    EXPECT_EQ(s.remoteConfigUrl, QUrl(QStringLiteral("https://cfg.example/v1")));
    // a file that is not JSON is skipped: built-in defaults, keys empty
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("not json");
    f.close();
    const CloudSettings broken = CloudSettings::load(f.fileName());
    // The expected host is read from a default-constructed CloudSettings, so the test need not
    // repeat the built-in value.
    EXPECT_EQ(broken.webHost, CloudSettings {}.webHost);
    EXPECT_TRUE(broken.firebaseWebApiKey.isEmpty());
}

// A bound the file gives that is no whole number, or none a 64-bit number
// holds, leaves the built-in bound: 2.5 bytes is not 2, and 1e30 has no
// value to cast to.
TEST_F(RemoteConfigTest, AFileBoundThatIsNoWholeNumberLeavesTheDefault)
{
    const CloudSettings defaults;
    // Each row pairs the raw JSON text of the bound with the value expected from load(). 4.096e3
    // is written with a fraction but comes to exactly 4096, so it counts as whole.
    // 9223372036854775808 is 2^63, one more than the largest qint64. -7 is whole and fits, yet a
    // negative bound is refused too, while a number in quotes is accepted.
    const QList<QPair<QByteArray, qint64>> cases {
        { "4096", 4096 },
        { "4.096e3", 4096 },
        { "2.5", defaults.maxReplyBytes },
        { "1e30", defaults.maxReplyBytes },
        { "-1e30", defaults.maxReplyBytes },
        { "9223372036854775808", defaults.maxReplyBytes },
        { "-7", defaults.maxReplyBytes },
        { "\"4096\"", 4096 },
    };
    QFile f(filePath(QStringLiteral("quorvel.json")));
    for (const auto &[value, bound] : cases) {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The value is pasted in as it stands so that the parser meets its exact spelling; the
        // last row brings its own quotes and gives {"max_reply_bytes":"4096"}.
        f.write("{\"max_reply_bytes\":" + value + "}");
        f.close();
        EXPECT_EQ(CloudSettings::load(f.fileName()).maxReplyBytes, bound) << value.constData();
    }
}
