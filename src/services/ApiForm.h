#pragma once

#include "core/json/Json.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// A multipart form body: text fields, then files, in order.
struct ApiForm
{
    struct File
    {
        QString name; // the form field, e.g. "file" or "photo[]"
        QString fileName; // a bare name: never a local path
        QByteArray contentType = "application/octet-stream";
        QByteArray data;
    };

    QList<QPair<QString, QString>> fields;
    QList<File> files;

    // The fields of a JSON object (see formFieldsOf), no files.
    static ApiForm fromJson(const Json &object);
    ApiForm &field(const QString &name, const QString &value);
    ApiForm &file(File file);
};
