#pragma once

// Order-like records for the JSON benchmark: a reply row of about eighty
// fields with a nested customer, lines and payments.

#include "core/json/Json.h"
#include "core/json/JsonIn.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

struct BenchCustomer
{
    qint64 id = 0;
    QString name;
    QString phone;
    QString email;
    QString city;
    QString address;
    double latitude = 0;
    double longitude = 0;
    bool verified = false;
    qint64 ordersCount = 0;

    static BenchCustomer fromJson(const JsonIn &in);
    Json toJson() const;
};

struct BenchLine
{
    qint64 id = 0;
    qint64 productId = 0;
    qint64 quantity = 1;
    QString name;
    QString sku;
    QString reductionType;
    double price = 0;
    double totalPrice = 0;
    double reduction = 0;
    bool buy = false;

    static BenchLine fromJson(const JsonIn &in);
    Json toJson() const;
};

struct BenchPayment
{
    qint64 id = 0;
    QString method;
    QString reference;
    QString status;
    QString createdAt;
    double amount = 0;
    double fee = 0;
    bool completed = false;

    static BenchPayment fromJson(const JsonIn &in);
    Json toJson() const;
};

struct BenchOrder
{
    qint64 id = 0;
    qint64 shopId = 0;
    qint64 userId = 0;
    qint64 status = 0;
    QString code;
    QString reference;
    QString currency;
    QString note;
    std::optional<QString> contactPhone;
    QString createdAt;
    QString updatedAt;
    QString deliveryDate;
    QString address;
    QString city;
    QString country;
    std::optional<qint64> zoneId;
    std::optional<qint64> quarterId;
    std::optional<qint64> relayId;
    qint64 transporterId = 0;
    qint64 paymentMethodId = 0;
    double subtotal = 0;
    double total = 0;
    double shippingFee = 0;
    double tax = 0;
    double reduction = 0;
    QString reductionType;
    double paidAmount = 0;
    double dueAmount = 0;
    std::optional<double> latitude;
    std::optional<double> longitude;
    bool advanced = false;
    bool paymentCompleted = false;
    bool customAddress = false;
    bool isGift = false;
    qint64 itemsCount = 0;
    double weight = 0;
    QString tracking;
    QString channel;
    QString source;
    QString lang;
    BenchCustomer customer;
    QList<BenchLine> lines;
    QList<BenchPayment> payments;

    static BenchOrder fromJson(const JsonIn &in);
    Json toJson() const;
};

// A reply {"data":[...]} of `count` orders, the same bytes for a given seed.
QByteArray makeOrdersReply(int count, unsigned seed);

// The same decode as BenchOrder::fromJson, written by hand on simdjson's
// On-Demand API.
QList<BenchOrder> decodeOrdersOnDemand(const QByteArray &reply);

// Copies with every text in a buffer of its own.
QList<BenchOrder> deepCopy(const QList<BenchOrder> &orders);
