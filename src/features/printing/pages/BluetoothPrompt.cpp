/*
 * Passes a question for a printer from the waiting code to a host and brings the answer back by
 * signals. ask() numbers the question and emits requested(); the BluetoothPromptRequests with the
 * matching owner notes the number and emits its own ask(). Its answer() then goes through
 * BluetoothPrompt::answer() to the coroutine waiting on answered(). Hosts register once QML has
 * completed them, and one that is destroyed first answers what it still has pending.
 */
#include "features/printing/pages/BluetoothPrompt.h"

#include "platform/NextSignal.h"
#include "platform/ProgramServices.h"

#include <QCoroTask>

#include <algorithm>

QCoro::Task<std::optional<BluetoothDevice>> BluetoothPrompt::ask(QObject *owner)
{
    if (!hasHostFor(owner))
        co_return std::nullopt;
    // Several questions can wait at once and all hear answered(), so the number tells whose answer
    // it is.
    const int id = ++m_nextId;
    QPointer<BluetoothPrompt> self(this);
    // Heard before the question goes out: a host may answer at once.
    bool done = false;
    std::optional<BluetoothDevice> device;
    const QMetaObject::Connection hearing = connect(this, &BluetoothPrompt::answered, this,
        [id, &done, &device](int answeredId, const QString &address, const QString &name) {
            if (answeredId != id || done)
                return;
            done = true;
            if (!address.isEmpty())
                device = BluetoothDevice { name, address };
        });
    Q_EMIT requested(owner, id);
    // An answer to another question ends this wait too, so it goes round until its own has come.
    // If a host answered during the emit, done is already true and nothing is awaited.
    while (self && !done) {
        auto answered = nextSignal(this, &BluetoothPrompt::answered);
        co_await answered;
    }
    if (self)
        disconnect(hearing);
    co_return device;
}

PickBluetoothPrinter BluetoothPrompt::pickerFor(QObject *owner)
{
    // A null QPointer cannot tell an owner that was destroyed from one that was never given, so
    // forNobody is fixed while the pointer is still known.
    return [self = QPointer<BluetoothPrompt>(this), owner = QPointer<QObject>(owner),
               forNobody = owner == nullptr]() -> QCoro::Task<std::optional<BluetoothDevice>> {
        // An owner gone has no view left to ask.
        if (!self || (!forNobody && !owner))
            co_return std::nullopt;
        auto asking = self->ask(owner);
        const std::optional<BluetoothDevice> device = co_await asking;
        co_return device;
    };
}

void BluetoothPrompt::attach(QObject *host, QObject *owner, bool forNobody)
{
    detach(host);
    m_hosts.append({ host, owner, forNobody });
}

void BluetoothPrompt::detach(QObject *host)
{
    m_hosts.removeIf([host](const Host &h) { return !h.host || h.host == host; });
}

bool BluetoothPrompt::hasHostFor(const QObject *owner) const
{
    // A host whose owner was destroyed matches no question: answering for nobody takes the flag,
    // not just a null owner.
    return std::any_of(m_hosts.cbegin(), m_hosts.cend(), [owner](const Host &h) {
        return h.host && (owner ? !h.forNobody && h.owner.data() == owner : h.forNobody);
    });
}

void BluetoothPrompt::answer(int id, const QString &address, const QString &name)
{
    Q_EMIT answered(id, address, name);
}

BluetoothPromptRequests::BluetoothPromptRequests(QObject *parent)
    : QObject(parent)
{
}

void BluetoothPromptRequests::classBegin()
{
    if (!m_prompt)
        setPrompt(ProgramServices::of(this).find<BluetoothPrompt>());
}

void BluetoothPromptRequests::setPrompt(BluetoothPrompt *prompt)
{
    if (m_prompt == prompt)
        return;
    if (m_prompt) {
        disconnect(m_prompt, nullptr, this, nullptr);
        m_prompt->detach(this);
    }
    m_prompt = prompt;
    if (!m_prompt)
        return;
    connect(m_prompt, &BluetoothPrompt::requested, this, [this](QObject *owner, int id) {
        if (!m_complete || !answersFor(owner))
            return;
        m_pending.append(id);
        Q_EMIT ask(id);
    });
    if (m_complete)
        m_prompt->attach(this, m_owner, m_forNobody);
}

void BluetoothPromptRequests::componentComplete()
{
    m_complete = true;
    m_forNobody = m_owner.isNull();
    if (m_prompt)
        m_prompt->attach(this, m_owner, m_forNobody);
}

bool BluetoothPromptRequests::answersFor(const QObject *owner) const
{
    return m_forNobody ? owner == nullptr : owner && owner == m_owner.data();
}

BluetoothPromptRequests::~BluetoothPromptRequests()
{
    if (!m_prompt)
        return;
    // Detached before answering, so that a question asked in reaction to these answers does not
    // find this host.
    m_prompt->detach(this);
    for (const int id : std::as_const(m_pending))
        m_prompt->answer(id, QString(), QString());
}

void BluetoothPromptRequests::setOwner(QObject *owner)
{
    if (m_owner == owner)
        return;
    m_owner = owner;
    // attach() replaces this host's earlier entry. Before completion the owner is just remembered,
    // as componentComplete() registers it.
    if (m_complete && !m_forNobody && m_prompt)
        m_prompt->attach(this, owner, false);
    Q_EMIT ownerChanged();
}

void BluetoothPromptRequests::answer(int id, const QString &address, const QString &name)
{
    // An id that is not pending here, or was answered before, is ignored.
    if (!m_pending.removeOne(id) || !m_prompt)
        return;
    m_prompt->answer(id, address, name);
}

#include "moc_BluetoothPrompt.cpp"
