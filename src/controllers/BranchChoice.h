#pragma once

#include <QMetaType>
#include <QString>

// A branch a person may choose (the stock filter's, an import's): its
// ids, name and code, and whether it is chosen.
struct BranchChoice
{
    Q_GADGET
    Q_PROPERTY(double id MEMBER id)
    Q_PROPERTY(double shopId MEMBER shopId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(bool chosen MEMBER chosen)

public:
    bool operator==(const BranchChoice &) const = default;
    double id = 0;
    double shopId = 0;
    QString name = {};
    QString code = {};
    bool chosen = false;
};
Q_DECLARE_METATYPE(BranchChoice)
