#pragma once

#include "models/delivery/Address.h"
#include "platform/Singleton.h"

#include <QList>
#include <QObject>
#include <QVariantList>

class KvContainer;

// The user's saved addresses and the current one, kept in container
// "address" ("addresses", "address"). Setting the current address saves it
// among the others.
class AddressController : public QObject, public Singleton<AddressController>
{
    Q_OBJECT
    // `address` values, in the order they were saved.
    Q_PROPERTY(QVariantList addresses READ addressValues NOTIFY changed)
    Q_PROPERTY(Address address READ address WRITE setAddress NOTIFY addressChanged)

public:
    // `box` keeps the addresses; none keeps them in memory only.
    explicit AddressController(KvContainer *box, QObject *parent = nullptr);
    ~AddressController() override;

    const QList<Address> &addresses() const { return m_addresses; }
    QVariantList addressValues() const;
    const Address &address() const { return m_address; }
    // Saves it among the addresses (addAddress) and as the current one.
    void setAddress(const Address &address);

    // In place of the first saved address with the same `adr_address`, else
    // with the same id; otherwise added at the end.
    Q_INVOKABLE void addAddress(const Address &address);

    // What a list of saved addresses shows of one: its name and its line
    // ("" when it has none).
    Q_INVOKABLE QString placeName(const Address &place) const { return place.name.value_or(QString()); }
    Q_INVOKABLE QString placeLine(const Address &place) const
    {
        return place.formattedAddress.value_or(QString());
    }

    // The empty current address: its texts "", the rest unset.
    static Address emptyAddress();

Q_SIGNALS:
    void changed();
    void addressChanged();

private:
    KvContainer *m_box = nullptr;
    QList<Address> m_addresses;
    Address m_address;
};
