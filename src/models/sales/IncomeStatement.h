#pragma once

#include "core/json/Json.h"
#include "core/json/JsonDate.h"

#include <QList>
#include <QObject>
#include <QString>

class JsonIn;

// One ready-made line of an income statement; every field is text as the server sends it.
struct Record
{
    Q_GADGET
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QString titleColor MEMBER titleColor)
    Q_PROPERTY(QString valueColor MEMBER valueColor)
    Q_PROPERTY(QString to MEMBER to)

public:
    // "header", "list_item", "text" or "divider".
    QString type;
    QString title;
    // A decimal number as text; for a "text" line, the paragraph.
    QString value = QStringLiteral("0");
    // "#rrggbb", or empty for the default colour.
    QString titleColor;
    QString valueColor;
    // The in-app route the line's amount opens; empty for none.
    QString to;

    bool operator==(const Record &) const = default;

    // The value read as an amount (see amountOf), and as shown.
    Q_INVOKABLE double amount() const;
    Q_INVOKABLE QString amountText(const QString &currencyCode) const;

    static Record fromJson(const JsonIn &in);
    Json toJson() const;
};

// A shop's income statement for a period, computed by the server and only shown here.
struct IncomeStatement
{
    Q_GADGET
    Q_PROPERTY(QString period MEMBER period)
    Q_PROPERTY(QString currencyCode MEMBER currencyCode)
    Q_PROPERTY(QString netProfit MEMBER netProfit)
    Q_PROPERTY(QList<Record> records MEMBER records)

public:
    QString period;
    // Held as sent (date texts); null when absent.
    Json periodStart;
    Json periodEnd;
    QString currencyCode;
    QString netProfit = QStringLiteral("0");
    QList<Record> records;

    bool operator==(const IncomeStatement &) const = default;

    // An amount the server wrote as text: a decimal, its thousands perhaps
    // grouped with commas ("1,234.50"), a loss negative ("-0.4"); 0 for a
    // text that is no number.
    static double amountOf(const QString &text);
    Q_INVOKABLE double netProfitAmount() const { return amountOf(netProfit); }
    Q_INVOKABLE QString netProfitText() const;

    static IncomeStatement fromJson(const JsonIn &in);
    Json toJson() const;

    // The bounds as dates; the current time when a bound is missing or no date.
    MicroDateTime startDate() const;
    MicroDateTime endDate() const;
};
