/*
 * Turns a page visit into an awaitable answer: choose() opens the page and suspends until
 * finished() fires, which finish() or a newer choose() emits.
 */
#include "controllers/shop/ShopChoice.h"

#include "core/messages/Navigation.h"
#include "platform/NextSignal.h"

ShopChoice::ShopChoice(QObject *parent)
    : QObject(parent)
{
}

QCoro::Task<QList<Shop>> ShopChoice::choose(QList<Shop> initial)
{
    // Must run before m_initial is overwritten, or the earlier caller would receive the newer
    // list.
    if (m_waiting)
        Q_EMIT finished(m_initial);
    m_initial = std::move(initial);
    m_waiting = true;
    auto closing = nextSignal(this, &ShopChoice::finished);
    Navigation::to(QStringLiteral("/myshops?select=1"));
    const QList<Shop> chosen = co_await closing;
    co_return chosen;
}

QVariantList ShopChoice::initial() const
{
    QVariantList out;
    for (const Shop &shop : m_initial)
        out.append(QVariant::fromValue(shop));
    return out;
}

void ShopChoice::finish(const QVariantList &shops)
{
    if (!m_waiting)
        return;
    QList<Shop> chosen;
    for (const QVariant &v : shops)
        if (v.canConvert<Shop>())
            chosen.append(v.value<Shop>());
    m_waiting = false;
    m_initial = chosen;
    Q_EMIT finished(chosen);
}

#include "moc_ShopChoice.cpp"
