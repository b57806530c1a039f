#pragma once

// Bluetooth thermal printers: an RFCOMM connection to the serial-port
// service of the printer's address, the document written as over TCP (see
// PrintLink.h), and device discovery for the printer picker.

#include "platform/print/BluetoothDevice.h"
#include "platform/print/PrintLink.h"

#include <QAbstractListModel>
#include <QList>

#include <memory>

class QBluetoothSocket;

class BluetoothPrintLink final : public PrintLink
{
    Q_OBJECT

public:
    explicit BluetoothPrintLink(QString address);
    ~BluetoothPrintLink() override;

    void open() override;
    void write(const QByteArray &bytes) override;
    void close() override;

private:
    QBluetoothSocket *m_socket;
    QString m_address;
};

bool systemHasBluetoothAdapter();

// The document to the Bluetooth printer of `address`. Without an adapter,
// or with an address that is no Bluetooth address, nothing is sent.
QCoro::Task<SendResult> printSerialBluetooth(QByteArray bytes, QString address, PrintLinkHooks hooks = {});

// Finds nearby devices.
class BluetoothDiscovery : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool hasAdapter() const = 0;
    virtual void start() = 0;
    virtual void stop() = 0;

Q_SIGNALS:
    void found(const BluetoothDevice &device);
    void finished();
    void failed(const QString &error);
};

std::unique_ptr<BluetoothDiscovery> makeSystemBluetoothDiscovery();

// The devices found so far, for the printer picker. `noAdapter` is set when
// this machine has no Bluetooth adapter; a scan then finds nothing.
class BluetoothDeviceModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool scanning READ scanning NOTIFY scanningChanged)
    Q_PROPERTY(bool noAdapter READ noAdapter NOTIFY noAdapterChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)

public:
    enum Role { NameRole = Qt::UserRole + 1, AddressRole };

    explicit BluetoothDeviceModel(
        std::unique_ptr<BluetoothDiscovery> discovery = {}, QObject *parent = nullptr);
    ~BluetoothDeviceModel() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool scanning() const { return m_scanning; }
    bool noAdapter() const { return m_noAdapter; }
    QString error() const { return m_error; }

    Q_INVOKABLE void scan();
    Q_INVOKABLE void stop();
    Q_INVOKABLE QVariantMap deviceAt(int row) const;

Q_SIGNALS:
    void scanningChanged();
    void noAdapterChanged();
    void errorChanged();

private:
    void setScanning(bool on);
    void add(const BluetoothDevice &device);

    std::unique_ptr<BluetoothDiscovery> m_discovery;
    QList<BluetoothDevice> m_devices;
    bool m_scanning = false;
    bool m_noAdapter = false;
    QString m_error;
};
