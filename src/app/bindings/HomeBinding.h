#pragma once

#include <QStringList>

class Registry;

// The start-up bindings: every controller the pages find later, created and
// started in a fixed order. Evaluating them again (the stock routes do)
// changes nothing, as the first registration of a type wins.
class HomeBinding
{
public:
    // Performs the registrations in order; returns the type names in the
    // order they were evaluated.
    static QStringList dependencies(Registry &registry);
};
