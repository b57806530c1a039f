#pragma once

#include "models/stocks/Trackable.h"
#include "platform/print/PlatformService.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

class MessageService;
class PrinterSettings;
class StockProvider;

// An asset's label, printed with the settings kept for the "trackable"
// group: through the paired print station when they carry its code (the
// server tells the station to print the asset's stock), else on the printer
// they name. Without such settings nothing is printed.
class AssetLabel : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        // Unset: those of the engine that made the label.
        PrinterSettings *settings = nullptr;
        StockProvider *stocks = nullptr;
        MessageService *messages = nullptr;
        PlatformService printing {};
    };

    explicit AssetLabel(QObject *parent = nullptr);
    void setServices(Services services);

    Q_INVOKABLE void printLabel(const Trackable &asset);
    // True when the label went out, or the station was told.
    QCoro::Task<bool> printNow(Trackable asset);

private:
    PrinterSettings *settings() const;
    StockProvider *stocks() const;
    MessageService *messages() const;

    Services m_services;
};
