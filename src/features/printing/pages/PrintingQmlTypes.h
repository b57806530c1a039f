#pragma once

#include "core/QmlValueType.h"
#include "features/printing/pages/PrintConfigurationModel.h"
#include "platform/print/Bluetooth.h"

#include <QQmlEngine>

// The nearby Bluetooth devices for the printer picker, from this machine's
// adapter. The list is handed on as a plain object: the views only give it
// to a Repeater.
class BluetoothPrinterScan : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *devices READ devices CONSTANT)
    Q_PROPERTY(bool scanning READ scanning NOTIFY changed)
    Q_PROPERTY(bool noAdapter READ noAdapter NOTIFY changed)

public:
    explicit BluetoothPrinterScan(QObject *parent = nullptr)
        : QObject(parent)
        , m_devices(new BluetoothDeviceModel({}, this))
    {
        connect(m_devices, &BluetoothDeviceModel::scanningChanged, this, &BluetoothPrinterScan::changed);
        connect(m_devices, &BluetoothDeviceModel::noAdapterChanged, this, &BluetoothPrinterScan::changed);
    }

    QObject *devices() const { return m_devices; }
    bool scanning() const { return m_devices->scanning(); }
    bool noAdapter() const { return m_devices->noAdapter(); }
    Q_INVOKABLE void scan() { m_devices->scan(); }
    Q_INVOKABLE void stop() { m_devices->stop(); }

Q_SIGNALS:
    void changed();

private:
    BluetoothDeviceModel *m_devices;
};

FOREIGN_QML_VALUE(ReceiptSwitch, receiptSwitch, "Switches come from the print settings.")
