/*
 * Decides which local files may be read for an upload, and writes kept pictures into one folder.
 * The folder and the set of noted files live in a single process-wide state behind a mutex. A path
 * is first resolved to its canonical form, then looked up in the set or matched against the
 * folder, and read() opens a file only after that test. What keep() writes needs no noting, since
 * it lies in the folder.
 */
#include "platform/media/LocalFiles.h"
#include "platform/Log.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QSet>
#include <QUuid>

namespace {

struct State
{
    QMutex mutex;
    QString folder;
    QSet<QString> own; // resolved paths
};

State &state()
{
    static State s;
    return s;
}

// The path with links and ".." resolved; empty for a file that does not exist.
QString resolved(const QString &path)
{
    return path.isEmpty() ? QString() : QFileInfo(path).canonicalFilePath();
}

bool insideFolder(const QString &file, const QString &folder)
{
    if (folder.isEmpty())
        return false;
    // Both sides must be canonical for the prefix to match. The added slash keeps siblings out:
    // with root /a/pics, /a/pics/x.jpg matches and /a/pics2/x.jpg does not.
    const QString root = resolved(folder);
    return !root.isEmpty() && file.startsWith(root + QLatin1Char('/'));
}

} // namespace

namespace LocalFiles {

void setFolder(const QString &folder)
{
    QMutexLocker lock(&state().mutex);
    state().folder = folder;
}

QString folder()
{
    QMutexLocker lock(&state().mutex);
    return state().folder;
}

void noteOwn(const QString &path)
{
    // The file has to exist by now: a path that does not resolve is dropped silently.
    const QString file = resolved(path);
    if (file.isEmpty())
        return;
    QMutexLocker lock(&state().mutex);
    state().own.insert(file);
}

bool mayRead(const QString &path)
{
    const QString file = resolved(path);
    if (file.isEmpty())
        return false;
    // The folder is read from the state directly, since folder() would lock the same non-recursive
    // mutex again and deadlock.
    QMutexLocker lock(&state().mutex);
    return state().own.contains(file) || insideFolder(file, state().folder);
}

std::optional<QByteArray> read(const QString &path)
{
    if (!mayRead(path)) {
        qCWarning(lcPlatform, "A file that was neither picked nor made here is not read for an upload");
        return std::nullopt;
    }
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly)) {
        qCWarning(lcPlatform, "A file to upload could not be read");
        return std::nullopt;
    }
    return source.readAll();
}

std::optional<QString> keep(const QByteArray &bytes, const QString &suffix)
{
    const QString root = folder();
    if (root.isEmpty() || !QDir().mkpath(root))
        return std::nullopt;
    QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Only a plain extension: the name is ours, never a caller's path.
    QString extension = suffix;
    extension.remove(QLatin1Char('/'));
    extension.remove(QLatin1Char('\\'));
    const QString path
        = QDir(root).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + extension.left(16));
    // QSaveFile puts the content at the path only on commit(), so a failed or short write leaves
    // no partial picture there.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        qCWarning(lcPlatform, "A picture could not be kept in the program's folder");
        return std::nullopt;
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return path;
}

void reset()
{
    QMutexLocker lock(&state().mutex);
    state().folder.clear();
    state().own.clear();
}

} // namespace LocalFiles
