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

// The device's address book and the permission to read it. A desktop has no
// book of its own: the person grants access by picking a vCard file (what
// address books export), which the book reads; a test hands contacts in and
// sets the answer to the permission request beforehand (granted unless set
// otherwise). The answer, once given, is kept for the rest of the run.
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
    // Reads the vCard file at `path` as the book, which grants access to
    // it; false (and the book unchanged) when the file cannot be read or
    // holds no card.
    bool readFile(const QString &path);
    // The file read last; empty when none.
    QString sourceFile() const { return m_source; }
    // Refused: the person turned the request down (a file picker closed).
    void refuse() { m_permission = Permission::Denied; }
    // The people of a vCard text (versions 2.1 to 4.0): each card's
    // formatted name (else its structured name) and its numbers.
    static QList<AddressBookContact> parseVCard(const QByteArray &text);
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
    QString m_source;
};
