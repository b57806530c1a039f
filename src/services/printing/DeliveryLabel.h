#pragma once

// The ESC/POS shipping label of a delivery, read through DeliveryLabelInput,
// which the caller fills from its delivery record.

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

struct Printer;

struct DeliveryLabelInput
{
    struct Receiver
    {
        QString name {};
        QString phone {};
        QString address {};
    };
    struct Line
    {
        qint64 quantity = 0;
        QString title {};
    };

    std::optional<Receiver> receiver {};
    std::optional<QString> cityName {}; // set when the delivery has a city
    std::optional<QString> quarterName {}; // set when it has a quarter
    QString address {};
    QString description {};
    std::optional<QList<Line>> lines {};
    double totalPayments = 0; // paid payments
    double totalAmount = 0;
    QString reference {};
    std::optional<qint64> id {};
    qint64 shopId = 0;
};

// Throws PrintError before any byte is sent (a reference Code 39 cannot hold,
// a text Latin-1 lacks).
QByteArray buildDeliveryLabel(const Printer &printer, const DeliveryLabelInput &delivery);
