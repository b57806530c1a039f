/*
 * Passes each send on to the free function of the same name, with the spooler or link hooks the
 * service was built with, and hands its SendResult back unchanged.
 */
#include "platform/print/PlatformService.h"

#include "platform/print/Bluetooth.h"
#include "platform/print/Spooler.h"

#include <QCoroTask>

QCoro::Task<SendResult> PlatformService::printDirectWindows(QByteArray bytes, QString printerName) const
{
    std::shared_ptr<SpoolerApi> spooler
        = m_hooks.spooler ? m_hooks.spooler() : std::shared_ptr<SpoolerApi>(makeSystemSpooler());
    // The leading :: is needed: without it the name would find this member function instead of the
    // free one.
    QCoro::Task<SendResult> job = ::printDirectWindows(spooler, bytes, printerName);
    const SendResult result = co_await job;
    co_return result;
}

QCoro::Task<SendResult> PlatformService::printSocket(QByteArray bytes, QString host, QString port) const
{
    QCoro::Task<SendResult> send = ::printSocket(bytes, host, port, m_hooks.links);
    const SendResult result = co_await send;
    co_return result;
}

QCoro::Task<SendResult> PlatformService::printSerialBluetooth(QByteArray bytes, QString address) const
{
    QCoro::Task<SendResult> send = ::printSerialBluetooth(bytes, address, m_hooks.links);
    const SendResult result = co_await send;
    co_return result;
}
