/*
 * Drives the file picking widget through its QML surface: functions such as tap and choose are
 * invoked by name on the root, and results are read back from properties, named items and signals.
 * Every case loads a fresh harness, so no sheet, terms flag or waiting tap carries over from one
 * run to the next. The route runs from a tap to the sheet, from the sheet's choice to a page or to
 * sign-in, with the terms able to interrupt before the sheet shows.
 */
#include "support/QmlHarness.h"
#include "support/Waits.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Reaches the Shell singleton by binding it to a property of a throwaway object. The probe dies on
// return, but the singleton belongs to the engine and lives on. It has to be the engine of the
// harness under test, as another engine would have its own Shell, whose signals the widget never
// raises. Gives null when the probe cannot be created.
QObject *shellOf(const QmlHarness &qml)
{
    QQmlComponent component(qml.engine());
    component.setData(
        "import QtQml\nimport Quorvel.Widgets\nQtObject { property QtObject shell: Shell }", QUrl());
    std::unique_ptr<QObject> probe(component.create());
    return probe ? probe->property("shell").value<QObject *>() : nullptr;
}

TEST(FileWidget, TheSheetOffersScanOnlyWhenACodeIsWanted)
{
    for (const bool withScan : { false, true }) {
        QmlHarness qml;
        ASSERT_TRUE(
            qml.load(QmlHarness::module(u"Widgets/FileWidget.qml"_s), { { u"withScan"_s, withScan } }))
            << qml.errors().toStdString();
        EXPECT_EQ(qml.root()->property("choices").toList().size(), withScan ? 3 : 2);
        QMetaObject::invokeMethod(qml.root(), "tap");
        QObject *sheet = qml.find(u"fileSheet"_s);
        ASSERT_NE(sheet, nullptr);
        EXPECT_TRUE(sheet->property("visible").toBool());
        // The gallery choice is there in both runs, so its arrival shows that the rows are built.
        // Without this wait the next check could pass for withScan false merely because no row
        // existed yet.
        EXPECT_TRUE(waits::until([&] { return qml.item(u"fileChoice_gallery"_s) != nullptr; }, 2000));
        EXPECT_EQ(qml.item(u"fileChoice_scan"_s) != nullptr, withScan);
    }
}

TEST(FileWidget, ASignedOutPersonPickingSeveralIsSentToSignIn)
{
    QmlHarness qml;
    ASSERT_TRUE(qml.load(QmlHarness::module(u"Widgets/FileWidget.qml"_s), { { u"count"_s, 3 } }))
        << qml.errors().toStdString();
    QObject *shell = shellOf(qml);
    ASSERT_NE(shell, nullptr);
    // A spy records only what is emitted after it is made, so it has to exist before choose is
    // invoked.
    QSignalSpy navigation(shell, SIGNAL(navigationRequested(QString, int)));
    for (const QString &key : { u"camera"_s, u"gallery"_s })
        QMetaObject::invokeMethod(qml.root(), "choose", Q_ARG(QVariant, key));
    // One navigation for each key: neither the camera nor the gallery gets past sign-in while
    // count is 3.
    ASSERT_EQ(navigation.size(), 2);
    EXPECT_EQ(navigation.at(0).at(0).toString(), u"/onboarding?&hideLeading=1"_s);
    EXPECT_EQ(navigation.at(1).at(0).toString(), u"/onboarding?&hideLeading=1"_s);
}

TEST(FileWidget, TermsNotYetAcceptedOpenFirst)
{
    for (const bool accepted : { false, true }) {
        QmlHarness qml;
        ASSERT_TRUE(qml.load(QmlHarness::module(u"Widgets/FileWidget.qml"_s),
            { { u"terms"_s, u"/terms"_s }, { u"termsAccepted"_s, accepted } }))
            << qml.errors().toStdString();
        QObject *shell = shellOf(qml);
        QSignalSpy navigation(shell, SIGNAL(navigationRequested(QString, int)));
        QMetaObject::invokeMethod(qml.root(), "tap");
        // Terms open gives one navigation and a hidden sheet; terms accepted gives none and a
        // visible sheet. Exactly one of the two happens per tap.
        EXPECT_EQ(navigation.size(), accepted ? 0 : 1);
        EXPECT_EQ(qml.find(u"fileSheet"_s)->property("visible").toBool(), accepted);
    }
}

// The terms page tells the caller, which marks them accepted: the pick goes
// on without another tap. Accepting later, without a tap waiting, opens nothing.
TEST(FileWidget, ThePickGoesOnOnceTheTermsAreAccepted)
{
    for (const bool tapped : { true, false }) {
        SCOPED_TRACE(tapped ? "a tap waits for the terms" : "no tap waiting");
        QmlHarness qml;
        ASSERT_TRUE(
            qml.load(QmlHarness::module(u"Widgets/FileWidget.qml"_s), { { u"terms"_s, u"/terms"_s } }))
            << qml.errors().toStdString();
        if (tapped)
            QMetaObject::invokeMethod(qml.root(), "tap");
        // Hidden in both runs, either because the terms hold the tap back or because nobody
        // tapped. This makes the check after acceptance tell a real change.
        EXPECT_FALSE(qml.find(u"fileSheet"_s)->property("visible").toBool());
        qml.root()->setProperty("termsAccepted", true);
        EXPECT_EQ(qml.find(u"fileSheet"_s)->property("visible").toBool(), tapped);
    }
}

// Without a camera the camera page says so and offers only Cancel, which
// hands nothing: no live view is made, whose made-up picture would be taken.
TEST(FileWidget, TheCameraPageWithoutACameraOffersOnlyCancel)
{
    QmlHarness qml;
    ASSERT_TRUE(qml.load(QmlHarness::module(u"Widgets/FileWidget.qml"_s))) << qml.errors().toStdString();
    QObject *page = qml.find(u"cameraPage"_s);
    ASSERT_NE(page, nullptr);
    // The rest holds only where no camera is present, so a machine with one skips the test instead
    // of failing it.
    if (page->property("hasCamera").toBool())
        GTEST_SKIP() << "this machine has a camera";
    QSignalSpy picked(qml.root(), SIGNAL(picked(QVariant)));
    QMetaObject::invokeMethod(qml.root(), "choose", Q_ARG(QVariant, u"camera"_s));
    QQuickItem *missing = qml.item(u"cameraMissing"_s);
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(waits::until([&] { return missing->isVisible(); }, 2000));
    EXPECT_EQ(missing->property("text").toString(), u"No camera was found on this device."_s);
    EXPECT_FALSE(qml.item(u"cameraShoot"_s)->isVisible());
    EXPECT_EQ(qml.item(u"cameraLive"_s)->property("item").value<QObject *>(), nullptr);
    QQuickItem *cancel = qml.item(u"cameraCancel"_s);
    ASSERT_TRUE(cancel->isVisible());
    QMetaObject::invokeMethod(cancel, "clicked");
    // Cancel has to finish closing the page before the picks are counted, so that one handed over
    // while closing would still be seen.
    EXPECT_TRUE(waits::until([&] { return !missing->isVisible(); }, 2000));
    EXPECT_EQ(picked.size(), 0);
}

} // namespace
