#pragma once

#include <stdexcept>
#include <string>

// A service a class cannot work without, handed to it through its
// Dependencies: a missing one is a fault of whoever built the class, so the
// constructor fails at once, naming it, rather than a call much later.
template<class T> T *required(T *service, const char *name)
{
    if (!service)
        throw std::invalid_argument(std::string("a required dependency is missing: ") + name);
    return service;
}
