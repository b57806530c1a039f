#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration>

// The countries the country field offers. The list is the program's own for
// the run: every country the field's picker brings in is added to it (once
// by id) and every country field shows it.
class CountryChoices : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantList countries READ countries NOTIFY changed)

public:
    explicit CountryChoices(QObject *parent = nullptr);
    ~CountryChoices() override;

    QVariantList countries() const;

    // Adds the countries (JSON maps) whose id is not held yet.
    Q_INVOKABLE void add(const QVariantList &countries);

    // Forgets the program's list (tests).
    static void resetForTests();

Q_SIGNALS:
    void changed();
};
