#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

// The small text rules the display widgets share, for views and tests.
class DisplayRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The program's version as the build names it.
    Q_PROPERTY(QString version READ version CONSTANT)

public:
    using QObject::QObject;

    // The short form of a collapsed page title: the subtitle unless it is
    // blank, else the title; cut to 20 characters (15 without an indent)
    // followed by "..." when longer.
    Q_INVOKABLE static QString collapsedTitle(const QString &title, const QString &subtitle, double indent);

    // A capped count: the count below the cap, else (cap - 1) and "+".
    Q_INVOKABLE static QString cappedCount(qint64 count, qint64 cap);

    // A percentage as the current language writes it, with at least one
    // fraction digit ("10.0%"), or exactly `decimals` of them.
    Q_INVOKABLE static QString percentText(double percent, int decimals = -1);
    // A reduction's badge: "-10.0%" (French "-10,0 %").
    Q_INVOKABLE static QString reductionText(double percent);

    // A text of a record as a person may read it: the stored form of a
    // missing text ("null") reads as nothing.
    Q_INVOKABLE static QString readableText(const QString &text);

    // Whether a text written by people shows in a plain text as the
    // description widget would show it: no longer than the widget's fold,
    // without hashtags, mentions or links, and nothing that styled text
    // reads as markup or collapses (markup characters, line breaks, runs of
    // spaces, spaces at either end).
    Q_INVOKABLE static bool plainDescription(const QString &text, int trimLength);

    static QString version();

    // The "id" of a record a view holds (0 without one), as a number QML
    // reads without a 64-bit type.
    Q_INVOKABLE static double idOf(const QVariant &record);
};
