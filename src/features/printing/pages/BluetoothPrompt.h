#pragma once

// Asks the person for a Bluetooth printer while a document waits to be sent:
// a BLUETOOTH record without a printer. The question goes to the view that
// shows the object that asked (BluetoothPromptHost with that owner): the
// print sheet's model, or none for prints that no page asked for (push
// messages), which the window's own host answers. With no host for the
// owner there is nobody to ask and the answer is none at once.

#include "platform/Singleton.h"
#include "platform/print/BluetoothDevice.h"
#include "services/printing/SendByMode.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class BluetoothPrompt : public QObject, public Singleton<BluetoothPrompt, WhenUnset::MadeOnFirstUse>
{
    Q_OBJECT

public:
    using QObject::QObject;

    // None when the person closed the picker, or nobody could be asked.
    QCoro::Task<std::optional<BluetoothDevice>> ask(QObject *owner);
    // The picker for PrintOptions, asking on behalf of `owner`.
    PickBluetoothPrinter pickerFor(QObject *owner);

    // The views' side: a host says whom it answers for while it lives.
    void attach(QObject *host, QObject *owner, bool forNobody);
    void detach(QObject *host);
    bool hasHostFor(const QObject *owner) const;
    // An empty address is a closed picker.
    void answer(int id, const QString &address, const QString &name);

Q_SIGNALS:
    void requested(QObject *owner, int id);
    void answered(int id, const QString &address, const QString &name);

private:
    struct Host
    {
        QPointer<QObject> host;
        QPointer<QObject> owner;
        bool forNobody = false;
    };
    QList<Host> m_hosts;
    int m_nextId = 0;
};

// The QML side of one host: hears the questions for its owner (none: the
// questions nobody's page asked) and answers them.
class BluetoothPromptRequests : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QObject *owner READ owner WRITE setOwner NOTIFY ownerChanged)

public:
    explicit BluetoothPromptRequests(QObject *parent = nullptr);
    ~BluetoothPromptRequests() override;

    QObject *owner() const { return m_owner; }
    void setOwner(QObject *owner);
    // The prompt heard and answered; made by QML, the one of the engine
    // that made it.
    void setPrompt(BluetoothPrompt *prompt);

    Q_INVOKABLE void answer(int id, const QString &address, const QString &name);

    void classBegin() override;
    // A host made without an owner answers for nobody's pages.
    void componentComplete() override;

Q_SIGNALS:
    void ownerChanged();
    void ask(int id);

private:
    bool answersFor(const QObject *owner) const;

    QPointer<BluetoothPrompt> m_prompt;
    QPointer<QObject> m_owner;
    // Asked and not answered yet: a host that goes answers them with none.
    QList<int> m_pending;
    bool m_complete = false;
    bool m_forNobody = false;
};
