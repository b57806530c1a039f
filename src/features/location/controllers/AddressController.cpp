/*
 * Holds a list of addresses and one current address in memory and mirrors both to a key-value
 * container, each under its own key. The constructor reads the two keys; from then on memory
 * leads, and a change rewrites the whole value of its key. setAddress goes through addAddress, so
 * the current address also lands in the list.
 */
#include "features/location/controllers/AddressController.h"

#include "core/json/Json.h"
#include "core/json/JsonDoc.h"
#include "core/json/JsonError.h"
#include "core/json/StoredJson.h"
#include "platform/Log.h"
#include "platform/kvstore/KvContainer.h"

#include <QDebug>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
const QString kAddresses = u"addresses"_s;
const QString kAddress = u"address"_s;
} // namespace

AddressController::AddressController(KvContainer *box, QObject *parent)
    : QObject(parent)
    , m_box(box)
    , m_address(emptyAddress())
{
    if (std::optional<QList<Address>> stored = storedList<Address>(box, kAddresses, BadEntry::SkipsEntry))
        m_addresses = std::move(*stored);
    // Restored as it was: not saved again among the addresses.
    if (const std::optional<Json> current = storedJson(box, kAddress); current && current->isObject()) {
        // The assignment runs only after the text has been read, so a JsonError leaves m_address
        // as emptyAddress made it.
        try {
            m_address = readJson<Address>(current->dump());
        } catch (const JsonError &e) {
            qCDebug(lcControllers).noquote()
                << u"The current address could not be read:"_s << QString::fromUtf8(e.what());
        }
    }
}

AddressController::~AddressController() = default;

Address AddressController::emptyAddress()
{
    Address a;
    a.cityName = QString();
    a.cityCode = QString();
    a.sublocality = QString();
    a.countryName = QString();
    a.countryCode = QString();
    a.region = QString();
    a.administrative_area_level_1 = QString();
    a.administrative_area_level_2 = QString();
    return a;
}

QVariantList AddressController::addressValues() const
{
    QVariantList out;
    for (const Address &a : m_addresses)
        out.append(QVariant::fromValue(a));
    return out;
}

void AddressController::addAddress(const Address &address)
{
    // The checks on `saved` keep two addresses that both lack a field from matching on it. Either
    // test is enough, so the earliest row passing one of them is replaced.
    auto matches = [&address](const Address &saved) {
        return (saved.adrAddress && saved.adrAddress == address.adrAddress)
            || (saved.id && saved.id == address.id);
    };
    const auto found = std::find_if(m_addresses.begin(), m_addresses.end(), matches);
    if (found != m_addresses.end())
        *found = address;
    else
        m_addresses.append(address);
    if (m_box)
        m_box->write(kAddresses, jsonArrayOf(m_addresses).dump());
    Q_EMIT changed();
}

void AddressController::setAddress(const Address &address)
{
    // changed() is emitted in here, before m_address is set: a slot on it still reads the previous
    // current address.
    addAddress(address);
    m_address = address;
    if (m_box)
        m_box->write(kAddress, address.toJson().dump());
    Q_EMIT addressChanged();
}

#include "moc_AddressController.cpp"
