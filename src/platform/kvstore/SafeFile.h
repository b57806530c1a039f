#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file at `path` with `bytes`, whole or not at all: the bytes go
// to "<tempPrefix>XXXXXX" in the same folder (mode 0600), every byte is
// checked as written and flushed to the disk, and only then does the new
// file take the old one's place. On any failure (a full disk, a file size
// limit, an I/O error) the old file is left exactly as it was, the temporary
// file is removed, `error` says why and false comes back.
bool replaceFile(const QString &path, const QString &tempPrefix, const QByteArray &bytes, QString *error);
