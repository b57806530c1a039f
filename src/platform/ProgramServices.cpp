#include "platform/ProgramServices.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QVariant>

Q_DECLARE_METATYPE(std::shared_ptr<const ProgramServices>)

namespace {

constexpr char heldProperty[] = "_quorvelProgramServices";

} // namespace

void ProgramServices::handTo(QObject *holder, std::shared_ptr<const ProgramServices> services)
{
    if (!holder)
        return;
    holder->setProperty(heldProperty, services ? QVariant::fromValue(std::move(services)) : QVariant());
}

std::shared_ptr<const ProgramServices> ProgramServices::heldBy(const QObject *holder)
{
    if (!holder)
        return {};
    const QVariant held = holder->property(heldProperty);
    return held.isValid() ? held.value<std::shared_ptr<const ProgramServices>>() : nullptr;
}

const ProgramServices &ProgramServices::of(const QObject *object)
{
    static const ProgramServices none;
    for (const QObject *o = object; o; o = o->parent()) {
        if (auto held = heldBy(o))
            return *held;
        // The engine keeps the set alive as long as what it made lives.
        if (const QQmlEngine *engine = qmlEngine(o))
            if (auto held = heldBy(engine))
                return *held;
    }
    return none;
}

void ProgramServices::forEachSetOf(
    const QObject *context, const std::function<bool(const ProgramServices &)> &visit)
{
    for (const QObject *o = context; o; o = o->parent()) {
        if (auto held = heldBy(o); held && visit(*held))
            return;
        if (const QQmlEngine *engine = qmlEngine(o))
            if (auto held = heldBy(engine); held && visit(*held))
                return;
    }
    if (auto held = heldBy(QCoreApplication::instance()))
        visit(*held);
}
