#pragma once

#include <QString>

#include <functional>

// How code below the shell moves between pages. The shell installs the
// router's operations at start-up; until then (and in tests that install
// nothing) every call does nothing and the window width reads as 0. Tests
// install recorders of their own.
class Navigation
{
public:
    struct Hooks
    {
        std::function<void(const QString &location)> to; // push
        std::function<void(const QString &location)> off; // replace the top route
        std::function<void(const QString &location)> offAll; // replace the whole stack
        std::function<void()> back; // close the top route (dialog, sheet, page)
        std::function<int()> windowWidth; // the main window's width in pixels
    };

    static void install(Hooks hooks);
    static void to(const QString &location);
    static void off(const QString &location);
    static void offAll(const QString &location);
    static void back();
    static int windowWidth();
};
