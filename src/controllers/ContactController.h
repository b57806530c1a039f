#pragma once

#include "models/Friend.h"
#include "platform/Singleton.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>

#include <functional>

class AddressBook;

// The address book's people as friends: every phone number of the book,
// matched or not with a user of the service. Start-up registers it before
// the bindings.
class ContactController : public QObject, public Singleton<ContactController>
{
    Q_OBJECT
    // The friends as records, in list order.
    Q_PROPERTY(QVariantList contacts READ contactsValue NOTIFY contactsChanged)
    Q_PROPERTY(bool permissionDenied READ permissionDenied NOTIFY contactsChanged)

public:
    struct Dependencies
    {
        // The program's book (AddressBook::instance()) when none is given.
        AddressBook *book = nullptr;
        // Nothing is read for a guest.
        std::function<bool()> isLogged = {};
        // The server's friends among these numbers; none given: no matching.
        std::function<QCoro::Task<QList<Friend>>(QStringList)> match = {};
    };

    explicit ContactController(Dependencies uses, QObject *parent = nullptr);
    ~ContactController() override;

    void onInit() { }

    const QList<Friend> &contacts() const { return m_contacts; }
    QVariantList contactsValue() const;
    bool permissionDenied() const { return m_denied; }

    // For a signed-in user: access to the address book (asked once, with
    // the reason), then every new number of the book becomes a friend and
    // the numbers are matched with the server. Not awaited.
    Q_INVOKABLE void fetchContacts();
    QCoro::Task<> fetchContactsNow();
    // The server's answers: a friend of the same id or user, else of the
    // same number, takes the answer's ids, pictures and status; any other
    // is appended.
    void updateContacts(const QList<Friend> &answers);
    // The program's matching: the numbers go to the server 200 to a
    // request, one after another; a chunk the server refuses stays
    // unmatched until a later upload.
    static QCoro::Task<QList<Friend>> matchOnServer(QStringList numbers);

Q_SIGNALS:
    void contactsChanged();

private:
    AddressBook *book() const;
    void loadBook();

    Dependencies m_uses;
    QList<Friend> m_contacts;
    bool m_denied = false;
};
