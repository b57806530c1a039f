#pragma once

#include "platform/Singleton.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// One person of the device's address book with the phone numbers kept for
// them, as the address book holds them (blanks and all).
struct AddressBookContact
{
    QString displayName = {};
    QStringList phones = {};
};

// The device's address book and the permission to read it. This machine has
// none of its own: the book holds what it is given (a test, a desktop
// import) and the person's answer to the permission request is the one set
// beforehand, granted unless set otherwise. The answer, once given, is kept
// for the rest of the run.
class AddressBook : public QObject, public Singleton<AddressBook>
{
    Q_OBJECT

public:
    enum class Permission { NotAsked, Granted, Denied };

    explicit AddressBook(QObject *parent = nullptr);
    ~AddressBook() override;

    Permission permission() const { return m_permission; }
    // Asks the person for access, showing `explanation`; true when granted.
    // Once answered, the answer comes back without asking again.
    QCoro::Task<bool> requestPermission(QString explanation);
    // Every contact; none while access is not granted.
    QList<AddressBookContact> contacts() const;

    void setContacts(QList<AddressBookContact> contacts) { m_contacts = std::move(contacts); }
    // What the person will answer to the next request.
    void setAnswer(bool grant) { m_answer = grant; }
    int requestsMade() const { return m_requests; }
    QString lastExplanation() const { return m_explanation; }

private:
    Permission m_permission = Permission::NotAsked;
    QList<AddressBookContact> m_contacts;
    bool m_answer = true;
    int m_requests = 0;
    QString m_explanation;
};
