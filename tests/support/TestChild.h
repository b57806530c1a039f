#pragma once

// Lets a test binary start itself again as a helper process, for tests that
// need a second process (one to kill in the middle of its work, say):
//
//   QUORVEL_TEST_CHILD(writer) { ...; return 0; }      // args: QStringList
//   QProcess p; startTestChild(p, "writer", {dir});
//
// The test mains run the child instead of the tests when the binary is
// started with "--quorvel-child NAME ARGS...".

#include <QCoreApplication>
#include <QHash>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <optional>

using TestChildMain = int (*)(const QStringList &args);

inline QHash<QString, TestChildMain> &testChildren()
{
    static QHash<QString, TestChildMain> children;
    return children;
}

inline bool registerTestChild(const char *name, TestChildMain main)
{
    testChildren().insert(QString::fromUtf8(name), main);
    return true;
}

// Called by the test mains once the application object exists.
inline std::optional<int> runTestChild(const QStringList &arguments)
{
    const auto flag = arguments.indexOf(QStringLiteral("--quorvel-child"));
    if (flag < 0 || flag + 1 >= arguments.size())
        return std::nullopt;
    const auto main = testChildren().value(arguments.at(flag + 1));
    if (!main)
        return 127;
    return main(arguments.mid(flag + 2));
}

inline void startTestChild(QProcess &process, const QString &name, const QStringList &args = {})
{
    process.start(QCoreApplication::applicationFilePath(),
        QStringList { QStringLiteral("--quorvel-child"), name } + args);
}

#define QUORVEL_TEST_CHILD(name)                                                                             \
    static int quorvelTestChild_##name(const QStringList &args);                                             \
    [[maybe_unused]] static const bool quorvelTestChildRegistered_##name                                     \
        = registerTestChild(#name, &quorvelTestChild_##name);                                                \
    static int quorvelTestChild_##name([[maybe_unused]] const QStringList &args)
