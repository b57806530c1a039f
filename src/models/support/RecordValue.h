#pragma once

// Records that hold records of types still incomplete in their header (a product's shop, a shop's
// products) must define their copy, move, destruction and comparison where those types are
// complete. These two macros declare them in the header and default them in the source file.

#define RECORD_VALUE_MEMBERS(T)                                                                              \
    T();                                                                                                     \
    T(const T &);                                                                                            \
    T(T &&) noexcept;                                                                                        \
    T &operator=(const T &);                                                                                 \
    T &operator=(T &&) noexcept;                                                                             \
    ~T();                                                                                                    \
    bool operator==(const T &) const

#define RECORD_VALUE_MEMBERS_DEFAULT(T)                                                                      \
    T::T() = default;                                                                                        \
    T::T(const T &) = default;                                                                               \
    T::T(T &&) noexcept = default;                                                                           \
    T &T::operator=(const T &) = default;                                                                    \
    T &T::operator=(T &&) noexcept = default;                                                                \
    T::~T() = default;                                                                                       \
    bool T::operator==(const T &) const = default
