#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

// What a person may say to the program when starting it: --help, --version,
// and the settings of one run (the service's address, the data folder).
// Parsed before any window system is reached, so that --help and --version
// answer on a machine without a display.
struct CommandLine
{
    enum class Action {
        Run, // start the program
        Help, // print `text` and end with 0
        Version, // print `text` and end with 0
        Error, // print `text` on the error stream and end with 2
    };
    // Which arguments are read. Before the application object exists, Qt's
    // own options (-platform, -qwindowgeometry…) are still among them and
    // are taken as Qt's; once it has taken its own out, whatever is left
    // must be ours. Either way a word or option nobody knows is an error.
    enum class Stage { QtOptionsLeft, QtOptionsTaken };

    Action action = Action::Run;
    QString text;
    // For a run; empty: the program's own default.
    QUrl apiUrl;
    QString dataFolder;
    // The package's start-up check: end with 0 once the first frame is shown.
    bool exitOnFirstFrame = false;

    struct Context
    {
        // What --version prints: the version and the commit built from.
        QString version;
        // Whether the settings let the service's address be plain http;
        // asked only for such an address.
        std::function<bool()> plainHttpAllowed = [] { return false; };
    };

    // `arguments` starts with the program's name.
    static CommandLine parse(const QStringList &arguments, Stage stage, const Context &context);

    // Prints `text` where it belongs and gives the exit code: 0 for help and
    // version, 2 for an error.
    int report() const;
};
