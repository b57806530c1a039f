// Renders the shell's screens to PNG files for people to look at:
//   [QUORVEL_RENDER_LANG=fr_FR] [QUORVEL_RENDER_ONLY=home] QUORVEL_RENDER_DIR=/tmp/shots xvfb-run -a
//   quorvel_screens_tests --gtest_filter='Render.*'
// Skipped when QUORVEL_RENDER_DIR is not set (the offscreen platform draws
// Material poorly, so the pictures are only worth taking under a real X server).
#include "core/i18n/Translator.h"
#include "support/QmlHarness.h"

#include <QCoreApplication>

#include <QDir>
#include <QImage>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Render, ShellScreensAtThreeWidths)
{
    // An unset variable reads as an empty string, so unset and set to nothing both skip the test.
    const QString out = qEnvironmentVariable("QUORVEL_RENDER_DIR");
    if (out.isEmpty())
        GTEST_SKIP() << "set QUORVEL_RENDER_DIR to render";
    QDir().mkpath(out);
    // QUORVEL_RENDER_LANG=fr_FR renders the French screens.
    const QString language = qEnvironmentVariable("QUORVEL_RENDER_LANG");
    Translator *translator = Translator::instance();
    if (!language.isEmpty()) {
        // The tables are loaded before the language is chosen from them. With no language given,
        // this test installs no translator.
        translator->loadTables();
        translator->setLanguage(language);
        QCoreApplication::installTranslator(translator);
    }
    const struct
    {
        // The frame goes to the root's show function as its last argument.
        const char *name, *file, *frame;
    } screens[] = {
        { "splash", "Screens/SplashScreen.qml", "" },
        { "home", "Screens/HomeScreen.qml", "" },
        { "onboarding", "Screens/OnboardingScreen.qml", "route" },
        { "error", "Screens/ErrorScreen.qml", "" },
        { "loading", "Screens/LoadingScreen.qml", "" },
        { "timeline", "Pages/HomePage.qml", "centred" },
    };
    const struct
    {
        const char *name;
        QSize size;
    } sizes[] = { { "phone", { 390, 844 } }, { "tablet", { 820, 1180 } }, { "desktop", { 1440, 900 } } };
    const QString only = qEnvironmentVariable("QUORVEL_RENDER_ONLY");
    for (const auto &screen : screens) {
        // The name must match a table entry exactly: "home" gives the home screen alone, at all
        // three sizes.
        if (!only.isEmpty() && only != QString::fromUtf8(screen.name))
            continue;
        for (const auto &size : sizes) {
            // A new harness for each picture keeps one screen's state out of the next.
            QmlHarness h;
            ASSERT_TRUE(h.load(QmlHarness::module(u"Main.qml"_s), {}, size.size)) << qPrintable(h.errors());
            QQuickWindow *window = h.window();
            window->resize(size.size);
            window->show();
            // The window has to be exposed before it can be grabbed.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
            QMetaObject::invokeMethod(h.root(), "show",
                Q_ARG(QString, QmlHarness::module(QString::fromUtf8(screen.file)).toString()),
                Q_ARG(QVariant, QVariantMap()), Q_ARG(int, 0),
                Q_ARG(QString, QString::fromUtf8(screen.frame)));
            // The wait runs the event loop, so loading and animations can go on before the picture
            // is taken.
            QTest::qWait(600);
            const QImage image = window->grabWindow();
            // For the home screen on a phone this gives home-phone.png, or home-fr_FR-phone.png
            // when the language is fr_FR.
            const QString path = out + u'/' + QString::fromUtf8(screen.name)
                + (language.isEmpty() ? QString() : u'-' + language) + u'-' + QString::fromUtf8(size.name)
                + u".png"_s;
            EXPECT_TRUE(image.save(path)) << qPrintable(path);
        }
    }
}
