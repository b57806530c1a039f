#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The signed-in user's referral figures, as numbers the views can read,
// told again whenever the session's user changes.
class ReferralFigures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double total READ total NOTIFY changed)
    Q_PROPERTY(double revenue READ revenue NOTIFY changed)
    Q_PROPERTY(double balance READ balance NOTIFY changed)

public:
    explicit ReferralFigures(QObject *parent = nullptr);

    double total() const;
    double revenue() const;
    double balance() const;

Q_SIGNALS:
    void changed();
};
