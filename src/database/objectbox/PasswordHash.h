#pragma once

// Salted password hashes for the staff records kept on this machine.
//
// The encoded text is "pbkdf2-sha256$<iterations>$<salt base64>$<hash base64>":
// a fresh 16-byte random salt per hash and a 32-byte PBKDF2-HMAC-SHA256 key.
// The typed password never leaves these functions and is never printed.

#include <QString>
#include <QtGlobal>

namespace objectbox {

// The encoded salted hash of `password`; the empty text for an empty password
// (a member without a password cannot sign in here).
QString hashPassword(const QString &password);

// The same, made once per member and password in a run: every pull of the
// staff list brings each member's password again, and hashing each anew
// cost a tenth of a second a member on every pull. A member whose password
// changed is hashed again. Callers storing the same member at once wait for
// one hash.
QString hashPasswordOnce(qint64 memberId, const QString &password);

// How many hashes this run has made or checked (for the tests).
int passwordHashesMade();

// True when `password` hashes to `encoded` under the salt and iterations it
// holds; the comparison takes the same time wherever the hashes differ. An
// empty password, an empty or malformed text never verify.
bool verifyPassword(const QString &password, const QString &encoded);

} // namespace objectbox
