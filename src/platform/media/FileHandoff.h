#pragma once

#include "platform/Installable.h"

#include <QString>
#include <QStringList>

// Hands a local file to the rest of the machine: opened with the default
// application for its kind, or passed to the share facility.
class DesktopFileHandoff;

class FileHandoff : public Installable<FileHandoff, DesktopFileHandoff>
{
public:
    virtual ~FileHandoff() = default;

    // False when nothing could take the file.
    virtual bool open(const QString &path) = 0;
    virtual bool share(const QString &path) = 0;
};

// The desktop's: opening through the desktop's file associations; sharing
// shows the file in its folder, from where the person sends it on (a
// desktop has no share sheet).
class DesktopFileHandoff : public FileHandoff
{
public:
    bool open(const QString &path) override;
    bool share(const QString &path) override;
};

class FakeFileHandoff : public FileHandoff
{
public:
    QStringList opened;
    QStringList shared;
    bool open(const QString &path) override
    {
        opened.append(path);
        return true;
    }
    bool share(const QString &path) override
    {
        shared.append(path);
        return true;
    }
};
