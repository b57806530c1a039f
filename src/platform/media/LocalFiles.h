#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The files of this machine that may be read into an upload: those the user
// picked in this run, those this program made in this run (a compressed video,
// a cropped picture), and those it wrote into its own folder to keep a picked
// picture across runs. A path that came from anywhere else (a server reply, a
// stored record that a reply filled) names nothing to read.
//
// Paths are compared after resolving links and "..", so a path cannot step
// out of the folder. Every function may be called from any thread.
namespace LocalFiles {

// The program's own folder for kept files; none set: only this run's files.
void setFolder(const QString &folder);
QString folder();

// A file the user picked or this program made: it may be read this run.
void noteOwn(const QString &path);

bool mayRead(const QString &path);

// The content of a file that may be read; none (with a console line) for any
// other path or a file that cannot be read.
std::optional<QByteArray> read(const QString &path);

// Writes `bytes` into the own folder under a fresh name ending in `suffix`
// (".jpg"); gives its path, none when no folder is set or the write failed.
std::optional<QString> keep(const QByteArray &bytes, const QString &suffix);

// Forgets this run's files and the folder (tests).
void reset();

} // namespace LocalFiles
