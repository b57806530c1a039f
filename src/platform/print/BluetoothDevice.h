#pragma once

#include <QString>

// A Bluetooth device found nearby, or the printer a person picked.
struct BluetoothDevice
{
    QString name;
    QString address;
    bool operator==(const BluetoothDevice &) const = default;
};
