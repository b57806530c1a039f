#pragma once

#include "core/json/Json.h"

#include <QObject>
#include <QString>

class JsonIn;

// One label recognised in the photo of a photo search, with its scores.
struct Label
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(double score MEMBER score)
    Q_PROPERTY(double labelScore MEMBER labelScore)

public:
    qint64 id = 0;
    QString label;
    double score = 0;
    // Confidence as a fraction of 1.
    double labelScore = 0;

    static Label fromJson(const JsonIn &in);
    Json toJson() const;

    bool operator==(const Label &) const = default;
};
