#pragma once

#include "core/RecordListModel.h"
#include "models/Country.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration>

// The countries the country field offers. The list is the program's own for
// the run: every country the field's picker brings in is added to it (once
// by id) and every country field shows it.
class CountryChoices : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The countries as rows of `country` values.
    Q_PROPERTY(RecordListModelBase *model READ model CONSTANT)
    // The same countries as a plain list, for a picker that filters in script.
    Q_PROPERTY(QVariantList countries READ countries NOTIFY changed)

public:
    explicit CountryChoices(QObject *parent = nullptr);
    ~CountryChoices() override;

    RecordListModelBase *model() { return &m_model; }
    QVariantList countries() const;

    // Adds the countries whose id is not held yet: the rows of a server page
    // (JSON maps) or `country` values.
    Q_INVOKABLE void add(const QVariantList &countries);
    // The country held under `id`: an empty one (no name) when none is.
    // The id comes from script, where numbers are doubles.
    Q_INVOKABLE Country byId(double id) const;

    // Forgets the program's list (tests).
    static void resetForTests();

Q_SIGNALS:
    void changed();

private:
    RecordListModel<Country> m_model;
};
