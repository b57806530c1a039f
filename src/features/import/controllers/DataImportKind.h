#pragma once

// What the import is told of a kind it keeps by key: `dataimport::Kind<E>`
// (the shop's rows, the local key a row keeps for its life, whether it waits
// to be sent, whether the server knows it), and the default most kinds take.
// The shared kinds' are in DataImportKinds.h; a feature's kept kind has its
// own beside its stored form, with its outbox name (`name`), which its
// controller marks and the import reads.

#include <cstdint>
#include <optional>

namespace dataimport {

// No server id: none, 0 or below.
inline bool noId(const std::optional<std::int64_t> &id)
{
    return !id || *id <= 0;
}

template<class E> struct Kind;

// The default: a row waits while the server has no id for it, or while the
// outbox holds its key (a change kept here of a record the server knows).
struct NoMarker
{
    static constexpr bool staysMarked = false;
};

} // namespace dataimport
