#include "database/objectbox/PasswordHash.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QHash>
#include <QList>
#include <QMessageAuthenticationCode>
#include <QMutex>
#include <QMutexLocker>

#include <atomic>
#include <memory>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace objectbox {

namespace {

constexpr int saltBytes = 16;
constexpr int keyBytes = 32;
constexpr int iterations = 310000;
// A stored text asking for more work than this is not ours.
constexpr int maxIterations = 10000000;
const QString scheme = QStringLiteral("pbkdf2-sha256");

std::atomic<int> g_hashesMade { 0 };

// OpenSSL keeps state per thread (its random generator, its errors), freed
// as the thread ends. A worker of a pool that ends while the process exits
// frees it after OpenSSL's own clean-up has run, and crashes the exit: each
// call hands the thread's state back as it returns.
struct ThreadStateHandedBack
{
    ThreadStateHandedBack() = default;
    ThreadStateHandedBack(const ThreadStateHandedBack &) = delete;
    ThreadStateHandedBack &operator=(const ThreadStateHandedBack &) = delete;
    ~ThreadStateHandedBack() { OPENSSL_thread_stop(); }
};

QByteArray derive(const QByteArray &password, const QByteArray &salt, int rounds, int length)
{
    ++g_hashesMade;
    QByteArray key(length, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
            reinterpret_cast<const unsigned char *>(salt.constData()), int(salt.size()), rounds, EVP_sha256(),
            length, reinterpret_cast<unsigned char *>(key.data()))
        != 1)
        throw std::runtime_error("password hashing failed");
    return key;
}

// The hash made in this run for one member: a keyed digest of the password
// it was made from (the key is random and lives in memory only, so the
// digest tells nothing of the password) and the encoded hash. The lock is
// held while the hash is made: two pulls storing the member side by side
// then make one hash, the second taking the first's.
struct Made
{
    QMutex lock;
    QByteArray digest;
    QString encoded;
};

QByteArray pepper()
{
    static const QByteArray key = [] {
        QByteArray bytes(32, Qt::Uninitialized);
        if (RAND_bytes(reinterpret_cast<unsigned char *>(bytes.data()), int(bytes.size())) != 1)
            throw std::runtime_error("no random key available");
        return bytes;
    }();
    return key;
}

QByteArray keyedDigest(qint64 memberId, const QString &password)
{
    QByteArray secret = QByteArray::number(memberId) + '\0' + password.toUtf8();
    const QByteArray out = QMessageAuthenticationCode::hash(secret, pepper(), QCryptographicHash::Sha256);
    OPENSSL_cleanse(secret.data(), size_t(secret.size()));
    return out;
}

} // namespace

QString hashPasswordOnce(qint64 memberId, const QString &password)
{
    const ThreadStateHandedBack handedBack;
    if (password.isEmpty())
        return {};
    static QMutex lock;
    static QHash<qint64, std::shared_ptr<Made>> made;
    const QByteArray digest = keyedDigest(memberId, password);
    std::shared_ptr<Made> member;
    {
        QMutexLocker locked(&lock);
        std::shared_ptr<Made> &slot = made[memberId];
        if (!slot)
            slot = std::make_shared<Made>();
        member = slot;
    }
    QMutexLocker hashing(&member->lock);
    if (!member->encoded.isEmpty() && member->digest == digest)
        return member->encoded;
    member->encoded = hashPassword(password);
    member->digest = digest;
    return member->encoded;
}

int passwordHashesMade()
{
    return g_hashesMade.load();
}

QString hashPassword(const QString &password)
{
    const ThreadStateHandedBack handedBack;
    if (password.isEmpty())
        return {};
    QByteArray salt(saltBytes, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char *>(salt.data()), saltBytes) != 1)
        throw std::runtime_error("no random salt available");
    QByteArray secret = password.toUtf8();
    const QByteArray key = derive(secret, salt, iterations, keyBytes);
    OPENSSL_cleanse(secret.data(), size_t(secret.size()));
    return scheme + u'$' + QString::number(iterations) + u'$' + QString::fromLatin1(salt.toBase64()) + u'$'
        + QString::fromLatin1(key.toBase64());
}

bool verifyPassword(const QString &password, const QString &encoded)
{
    const ThreadStateHandedBack handedBack;
    if (password.isEmpty() || encoded.isEmpty())
        return false;
    const QList<QStringView> parts = QStringView(encoded).split(u'$');
    if (parts.size() != 4 || parts[0] != scheme)
        return false;
    bool ok = false;
    const int rounds = parts[1].toInt(&ok);
    if (!ok || rounds < 1 || rounds > maxIterations)
        return false;
    const auto decode = [](QStringView text) {
        return QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    };
    const auto salt = decode(parts[2]);
    const auto stored = decode(parts[3]);
    if (!salt || !stored || salt.decoded.isEmpty() || stored.decoded.size() < 16)
        return false;
    QByteArray secret = password.toUtf8();
    const QByteArray key = derive(secret, salt.decoded, rounds, int(stored.decoded.size()));
    OPENSSL_cleanse(secret.data(), size_t(secret.size()));
    return CRYPTO_memcmp(key.constData(), stored.decoded.constData(), size_t(key.size())) == 0;
}

} // namespace objectbox
