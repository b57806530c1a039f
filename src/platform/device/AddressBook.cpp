#include "platform/device/AddressBook.h"

AddressBook::AddressBook(QObject *parent)
    : QObject(parent)
{
}

AddressBook::~AddressBook() = default;

QCoro::Task<bool> AddressBook::requestPermission(QString explanation)
{
    if (m_permission == Permission::NotAsked) {
        ++m_requests;
        m_explanation = std::move(explanation);
        m_permission = m_answer ? Permission::Granted : Permission::Denied;
    }
    co_return m_permission == Permission::Granted;
}

QList<AddressBookContact> AddressBook::contacts() const
{
    return m_permission == Permission::Granted ? m_contacts : QList<AddressBookContact> {};
}
