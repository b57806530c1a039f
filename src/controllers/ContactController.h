#pragma once

#include "core/RecordListModel.h"
#include "models/people/Friend.h"
#include "platform/Singleton.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>

class AddressBook;
class KvContainer;
class UserProvider;

// The address book's people as friends: every phone number of the book,
// matched or not with a user of the service, kept in the container
// "contacts" (opened at first use). Start-up registers it before the
// bindings.
class ContactController : public QObject, public Singleton<ContactController>
{
    Q_OBJECT
    // The friends as records, in list order.
    Q_PROPERTY(QVariantList contacts READ contactsValue NOTIFY contactsChanged)
    Q_PROPERTY(RecordListModelBase *friends READ friendsModel CONSTANT)
    // The friends who use the service, as the contacts page lists them.
    Q_PROPERTY(RecordListModelBase *myFriends READ myFriendsModel CONSTANT)
    Q_PROPERTY(RecordListModelBase *selectedFriends READ selectedModel CONSTANT)
    Q_PROPERTY(bool permissionDenied READ permissionDenied NOTIFY contactsChanged)
    // An upload is being started.
    Q_PROPERTY(bool syncing READ syncing NOTIFY contactsChanged)
    // The book read last (a vCard file); empty when none.
    Q_PROPERTY(QString bookFile READ bookFile NOTIFY contactsChanged)

public:
    struct Dependencies
    {
        // The address book read; none: no book is read.
        AddressBook *book = nullptr;
        // Nothing is read for a guest.
        std::function<bool()> isLogged = {};
        // The server's friends among these numbers, one answer per request
        // (an empty list for a refused one); none given: no matching.
        std::function<QCoro::Task<QList<Friend>>(QStringList)> match = {};
        // "contacts", opened when first needed; none: nothing is kept.
        std::function<KvContainer *()> container = {};
    };

    explicit ContactController(Dependencies uses, QObject *parent = nullptr);
    ~ContactController() override;

    // Start hook: nothing is read until the friends are first needed.
    void onInit() { }

    const QList<Friend> &contacts() const;
    QVariantList contactsValue() const;
    RecordListModelBase *friendsModel() const;
    RecordListModelBase *myFriendsModel() const;
    RecordListModelBase *selectedModel() const { return m_selected.get(); }
    bool permissionDenied() const { return m_denied; }
    bool syncing() const { return m_syncing; }
    QString bookFile() const;
    // The friends who use the service (id above 0), in list order.
    QList<Friend> myFriends() const;

    // For a signed-in user: the book is read when access is granted, else
    // the permission dialog is asked for, unless the person has refused it
    // during this run: the pages that fetch on their own (a sign-in, a new
    // order, the timeline) then leave it unasked. Not awaited.
    Q_INVOKABLE void fetchContacts();
    // A person's own press to find their contacts: asks again even after a
    // refusal.
    Q_INVOKABLE void askContacts();
    // The permission dialog's answers: "Accept" asks for the book (on this
    // machine, a vCard file the person picks: `bookRead` or `bookRefused`
    // follows); "Deny" leaves the friends as they are and is remembered.
    Q_INVOKABLE void deny();
    // A vCard file chosen as the address book (a local path or file URL).
    Q_INVOKABLE bool bookRead(const QString &file);
    // No book was given: the settings dialog is asked for.
    Q_INVOKABLE void bookRefused();
    // The settings dialog's "Cancel".
    Q_INVOKABLE void cancelSettings();
    Q_INVOKABLE void toggleSelected(const Friend &person);
    Q_INVOKABLE void clearSelected();
    Q_INVOKABLE bool isSelected(qint64 id) const;

    // Sign-out: the friends and the book's file are forgotten, here and in
    // the container, so the next user starts without them.
    void forget();

    // The numbers not matched yet go to the server, 200 to a request; each
    // answer merges as it comes.
    QCoro::Task<> sendContactsToServer();
    // The server's answers: a friend of the same id or user, else of the
    // same number, takes the answer's ids, pictures and status; any other
    // is appended.
    void updateContacts(const QList<Friend> &answers);
    // The program's matching of one chunk of numbers, through the server's users.
    static QCoro::Task<QList<Friend>> matchOnServer(const UserProvider *users, QStringList numbers);
    static constexpr qsizetype chunkSize = 200;

Q_SIGNALS:
    void contactsChanged();
    // The view that hosts the contact dialogs shows one: "contactsPermission"
    // or "contactsSettings".
    void dialogRequested(const QString &name);

private:
    AddressBook *book() const;
    void restore() const;
    void loadBook();
    void changed();

    Dependencies m_uses;
    mutable bool m_restored = false;
    mutable QList<Friend> m_contacts;
    std::unique_ptr<RecordListModel<Friend, QString>> m_friends;
    std::unique_ptr<RecordListModel<Friend>> m_matched;
    std::unique_ptr<RecordListModel<Friend>> m_selected;
    bool m_denied = false;
    // The person answered "Deny" (or "Cancel" in the settings dialog) during
    // this run; an answer of the address book's own, kept for the run as
    // the platform keeps it, across sign-ins.
    bool m_refused = false;
    bool m_syncing = false;
};
