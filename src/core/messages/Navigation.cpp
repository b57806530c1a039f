/*
 * Forwards page moves to one program-wide set of functions; install() replaces the whole set, and
 * each call tests its own hook, so some may stay empty.
 */
#include "core/messages/Navigation.h"

namespace {
Navigation::Hooks &hooks()
{
    // Built on first use, whichever call comes first.
    static Navigation::Hooks h;
    return h;
}
} // namespace

void Navigation::install(Hooks h)
{
    hooks() = std::move(h);
}

void Navigation::to(const QString &location)
{
    if (hooks().to)
        hooks().to(location);
}

void Navigation::off(const QString &location)
{
    if (hooks().off)
        hooks().off(location);
}

void Navigation::offAll(const QString &location)
{
    if (hooks().offAll)
        hooks().offAll(location);
}

void Navigation::back()
{
    if (hooks().back)
        hooks().back();
}

int Navigation::windowWidth()
{
    return hooks().windowWidth ? hooks().windowWidth() : 0;
}
