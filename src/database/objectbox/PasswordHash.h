#pragma once

// Salted password hashes for the staff records kept on this machine.
//
// The encoded text is "pbkdf2-sha256$<iterations>$<salt base64>$<hash base64>":
// a fresh 16-byte random salt per hash and a 32-byte PBKDF2-HMAC-SHA256 key.
// The typed password never leaves these functions and is never printed.

#include <QString>

namespace objectbox {

// The encoded salted hash of `password`; the empty text for an empty password
// (a member without a password cannot sign in here).
QString hashPassword(const QString &password);

// True when `password` hashes to `encoded` under the salt and iterations it
// holds; the comparison takes the same time wherever the hashes differ. An
// empty password, an empty or malformed text never verify.
bool verifyPassword(const QString &password, const QString &encoded);

} // namespace objectbox
