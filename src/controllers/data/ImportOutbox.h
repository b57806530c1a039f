#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class KvContainer;

// The kinds' names in the outbox.
namespace outboxkind {
inline constexpr const char16_t *orders = u"orders";
inline constexpr const char16_t *deliveries = u"deliveries";
inline constexpr const char16_t *purchases = u"purchases";
inline constexpr const char16_t *expenses = u"expenses";
inline constexpr const char16_t *stocks = u"stocks";
inline constexpr const char16_t *sells = u"sells";
inline constexpr const char16_t *batches = u"batches";
inline constexpr const char16_t *warehouses = u"warehouses";
inline constexpr const char16_t *promotions = u"promotions";
inline constexpr const char16_t *customers = u"customers";
inline constexpr const char16_t *administrators = u"administrators";
} // namespace outboxkind

// The records saved on this machine that the server has not accepted yet,
// by kind and local key (an order's or a delivery's reference, a listing's or
// a stock's key). A save that got no 2xx marks its record; the 2xx clears the
// mark. Kept in a container of its own, so a mark outlives the program.
class ImportOutbox
{
public:
    explicit ImportOutbox(KvContainer *container = nullptr);

    void mark(const QString &kind, const QString &key);
    void clear(const QString &kind, const QString &key);
    // A save's outcome: a 2xx clears the mark, anything else sets it.
    void settle(const QString &kind, const QString &key, bool accepted);
    bool contains(const QString &kind, const QString &key) const;
    // The keys marked for `kind`.
    QStringList keys(const QString &kind) const;

private:
    KvContainer *m_container = nullptr;
    QSet<QString> m_memory; // without a container
};
