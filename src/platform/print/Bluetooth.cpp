#include "platform/print/Bluetooth.h"
#include "platform/Log.h"

#include <QBluetoothAddress>
#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QBluetoothLocalDevice>
#include <QBluetoothSocket>
#include <QBluetoothUuid>
#include <QDebug>

#include <QCoroTask>

using namespace Qt::StringLiterals;

BluetoothPrintLink::BluetoothPrintLink(QString address)
    : m_socket(new QBluetoothSocket(QBluetoothServiceInfo::RfcommProtocol, this))
    , m_address(std::move(address))
{
    connect(m_socket, &QBluetoothSocket::connected, this, &PrintLink::opened);
    connect(m_socket, &QBluetoothSocket::bytesWritten, this, &PrintLink::written);
    connect(
        m_socket, &QBluetoothSocket::errorOccurred, this, [this] { Q_EMIT failed(m_socket->errorString()); });
}

BluetoothPrintLink::~BluetoothPrintLink() = default;

void BluetoothPrintLink::open()
{
    m_socket->connectToService(
        QBluetoothAddress(m_address), QBluetoothUuid(QBluetoothUuid::ServiceClassUuid::SerialPort));
}

void BluetoothPrintLink::write(const QByteArray &bytes)
{
    m_socket->write(bytes);
}

void BluetoothPrintLink::close()
{
    m_socket->disconnectFromService();
}

bool systemHasBluetoothAdapter()
{
    return !QBluetoothLocalDevice::allDevices().isEmpty();
}

QCoro::Task<SendResult> printSerialBluetooth(QByteArray bytes, QString address, PrintLinkHooks hooks)
{
    const bool adapter
        = hooks.hasBluetoothAdapter ? hooks.hasBluetoothAdapter() : systemHasBluetoothAdapter();
    if (!adapter) {
        qCWarning(lcPlatform) << "no Bluetooth adapter on this machine";
        co_return SendResult::failure(PrintError::Kind::NoAdapter, u"no Bluetooth adapter on this machine"_s);
    }
    if (QBluetoothAddress(address).isNull()) {
        const QString why = u"\"%1\" is not a Bluetooth address"_s.arg(address);
        qCWarning(lcPlatform).noquote() << why;
        co_return SendResult::failure(PrintError::Kind::Bluetooth, why);
    }
    std::unique_ptr<PrintLink> link
        = hooks.bluetooth ? hooks.bluetooth(address) : std::make_unique<BluetoothPrintLink>(address);
    std::unique_ptr<PrintTimer> timer = hooks.timer ? hooks.timer() : makeSystemTimer();
    QCoro::Task<SendResult> send
        = sendOverLink(std::move(link), std::move(timer), bytes, PrintError::Kind::Bluetooth);
    const SendResult result = co_await send;
    co_return result;
}

namespace {

class SystemBluetoothDiscovery final : public BluetoothDiscovery
{
public:
    SystemBluetoothDiscovery()
    {
        connect(&m_agent, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this,
            [this](const QBluetoothDeviceInfo &info) {
                Q_EMIT found({ info.name(), info.address().toString() });
            });
        connect(&m_agent, &QBluetoothDeviceDiscoveryAgent::finished, this, &BluetoothDiscovery::finished);
        connect(&m_agent, &QBluetoothDeviceDiscoveryAgent::canceled, this, &BluetoothDiscovery::finished);
        connect(&m_agent, &QBluetoothDeviceDiscoveryAgent::errorOccurred, this,
            [this] { Q_EMIT failed(m_agent.errorString()); });
    }

    bool hasAdapter() const override { return systemHasBluetoothAdapter(); }
    void start() override { m_agent.start(QBluetoothDeviceDiscoveryAgent::ClassicMethod); }
    void stop() override { m_agent.stop(); }

private:
    QBluetoothDeviceDiscoveryAgent m_agent;
};

} // namespace

std::unique_ptr<BluetoothDiscovery> makeSystemBluetoothDiscovery()
{
    return std::make_unique<SystemBluetoothDiscovery>();
}

BluetoothDeviceModel::BluetoothDeviceModel(std::unique_ptr<BluetoothDiscovery> discovery, QObject *parent)
    : QAbstractListModel(parent)
    , m_discovery(discovery ? std::move(discovery) : makeSystemBluetoothDiscovery())
{
    connect(m_discovery.get(), &BluetoothDiscovery::found, this, &BluetoothDeviceModel::add);
    connect(m_discovery.get(), &BluetoothDiscovery::finished, this, [this] { setScanning(false); });
    connect(m_discovery.get(), &BluetoothDiscovery::failed, this, [this](const QString &error) {
        m_error = error;
        Q_EMIT errorChanged();
        setScanning(false);
    });
}

BluetoothDeviceModel::~BluetoothDeviceModel() = default;

int BluetoothDeviceModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_devices.size());
}

QVariant BluetoothDeviceModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const BluetoothDevice &device = m_devices.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return device.name;
    case AddressRole:
        return device.address;
    default:
        return {};
    }
}

QHash<int, QByteArray> BluetoothDeviceModel::roleNames() const
{
    return { { NameRole, "name" }, { AddressRole, "address" } };
}

QVariantMap BluetoothDeviceModel::deviceAt(int row) const
{
    if (row < 0 || row >= m_devices.size())
        return {};
    return { { u"name"_s, m_devices.at(row).name }, { u"address"_s, m_devices.at(row).address } };
}

void BluetoothDeviceModel::scan()
{
    const bool missing = !m_discovery->hasAdapter();
    if (missing != m_noAdapter) {
        m_noAdapter = missing;
        Q_EMIT noAdapterChanged();
    }
    if (missing || m_scanning)
        return;
    if (!m_error.isEmpty()) {
        m_error.clear();
        Q_EMIT errorChanged();
    }
    setScanning(true);
    m_discovery->start();
}

void BluetoothDeviceModel::stop()
{
    if (m_scanning)
        m_discovery->stop();
}

void BluetoothDeviceModel::setScanning(bool on)
{
    if (on == m_scanning)
        return;
    m_scanning = on;
    Q_EMIT scanningChanged();
}

void BluetoothDeviceModel::add(const BluetoothDevice &device)
{
    for (qsizetype i = 0; i < m_devices.size(); ++i) {
        if (m_devices.at(i).address == device.address) {
            if (m_devices.at(i).name != device.name) {
                m_devices[i].name = device.name;
                const QModelIndex changed = index(int(i));
                Q_EMIT dataChanged(changed, changed, { Qt::DisplayRole, NameRole });
            }
            return;
        }
    }
    beginInsertRows({}, int(m_devices.size()), int(m_devices.size()));
    m_devices.append(device);
    endInsertRows();
}

#include "moc_Bluetooth.cpp"
