#include <QQmlApplicationEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickStyle>
#include <QQuickWindow>
#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(QuorvelPlugin)

TEST(AppStarts, MainWindowHasTitleAndMaterialStyle)
{
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/Quorvel/app/Main.qml")));
    ASSERT_EQ(engine.rootObjects().size(), 1);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->title(), QStringLiteral("Quorvel"));
    EXPECT_EQ(QQuickStyle::name(), QStringLiteral("Material"));
}
