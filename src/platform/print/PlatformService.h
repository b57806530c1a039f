#pragma once

// The three sends of a finished ESC/POS document. A fresh service is made
// for each document; it keeps no state between sends. Tests hand in their
// own spooler and links.

#include "platform/print/PrintLink.h"

#include <functional>
#include <memory>

class SpoolerApi;

class PlatformService
{
public:
    struct Hooks
    {
        PrintLinkHooks links {};
        std::function<std::shared_ptr<SpoolerApi>()> spooler {};
    };

    PlatformService() = default;
    explicit PlatformService(Hooks hooks)
        : m_hooks(std::move(hooks))
    {
    }

    // A RAW job on the system printer (queue) of that name.
    QCoro::Task<SendResult> printDirectWindows(QByteArray bytes, QString printerName) const;
    QCoro::Task<SendResult> printSocket(QByteArray bytes, QString host, QString port) const;
    QCoro::Task<SendResult> printSerialBluetooth(QByteArray bytes, QString address) const;

private:
    Hooks m_hooks;
};
