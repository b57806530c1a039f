/*
 * Writes bytes to a temporary file beside the target and renames it into place once they are
 * complete on disk. Each step that can fail comes before the rename, so a failure leaves the
 * target untouched. The helpers cover what differs between Windows and other systems.
 */
#include "platform/kvstore/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cstdio>
#include <unistd.h>
#endif

namespace {

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Call after QFile::flush(): this syncs what the system already holds and knows nothing of bytes
// still in Qt's buffer.
bool syncToDisk(QFile &file)
{
#ifdef Q_OS_WIN
    return ::_commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

// Replaces an existing target, which QFile::rename() refuses to do.
bool renameOver(const QString &from, const QString &to)
{
#ifdef Q_OS_WIN
    return ::MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(from).utf16()),
               reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(to).utf16()),
               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
        != 0;
#else
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#endif
}

} // namespace

bool replaceFile(const QString &path, const QString &tempPrefix, const QByteArray &bytes, QString *error)
{
    const QFileInfo target(path);
    // The target's own folder keeps both names on one file system, which a plain rename needs.
    // Until auto-remove is switched off, every early return deletes this file.
    QTemporaryFile file(target.absoluteDir().filePath(tempPrefix + QStringLiteral("XXXXXX")));
    if (!file.open()) {
        *error = file.errorString();
        return false;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    qint64 done = 0;
    // One write may take only part of the data. Empty `bytes` skips the loop and yields an empty
    // file.
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            *error = file.errorString();
            return false; // the temporary file goes with `file`
        }
        done += n;
    }
    // A write the disk refuses may only show in the flush of the buffer.
    if (!file.flush() || !syncToDisk(file)) {
        *error = file.error() != QFileDevice::NoError ? file.errorString() : systemError();
        return false;
    }
    if (file.size() != bytes.size()) {
        *error = QStringLiteral("the file holds %1 of %2 bytes").arg(file.size()).arg(bytes.size());
        return false;
    }
    const QString written = file.fileName();
    // From here the file is no longer deleted with the object, so a failed rename has to remove it
    // explicitly.
    file.setAutoRemove(false);
    file.close();
    if (!renameOver(written, target.absoluteFilePath())) {
        *error = systemError();
        QFile::remove(written);
        return false;
    }
    return true;
}
