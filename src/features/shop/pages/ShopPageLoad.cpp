/*
 * Turns a shop id into a loaded shop and one of three states for the page. Setting the id,
 * finishing the QML build or asking for a reload all lead to one start routine, which launches a
 * detached coroutine on the shop controller. Each launch takes a new attempt number, and a
 * coroutine whose number is no longer the latest leaves the state alone. The page may go while a
 * request is out, so the coroutines hold guarded pointers and test them after waiting.
 */
#include "features/shop/pages/ShopPageLoad.h"

#include "controllers/shop/ShopController.h"
#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"

#include <QDebug>

using namespace Qt::StringLiterals;

ShopPageLoad::ShopPageLoad(QObject *parent)
    : ShopPageLoad(nullptr, parent)
{
}

ShopPageLoad::ShopPageLoad(ShopController *shops, QObject *parent)
    : QObject(parent)
    , m_shops(shops)
{
}

ShopPageLoad::~ShopPageLoad() = default;

void ShopPageLoad::classBegin()
{
    // Holds the load back until componentComplete, since QML sets properties in no order to rely
    // on. A load made in C++ without these two calls starts as soon as its id is set.
    m_building = true;
    if (!m_shops)
        m_shops = ProgramServices::of(this).find<ShopController>();
}

ShopController *ShopPageLoad::shops() const
{
    return m_shops.data();
}

void ShopPageLoad::setShopId(int id)
{
    // The first id passes even when it equals the initial -1, so an invalid route still reaches
    // the error state.
    if (m_given && id == m_shopId)
        return;
    m_given = true;
    m_shopId = id;
    Q_EMIT changed();
    if (!m_building)
        start(false);
}

void ShopPageLoad::componentComplete()
{
    m_building = false;
    if (m_given)
        start(false);
}

void ShopPageLoad::setWithFigures(bool on)
{
    if (on == m_withFigures)
        return;
    m_withFigures = on;
    Q_EMIT changed();
}

void ShopPageLoad::setTakesNewShop(bool on)
{
    if (on == m_takesNewShop)
        return;
    m_takesNewShop = on;
    Q_EMIT changed();
}

int ShopPageLoad::routeId(const QString &text)
{
    bool whole = false;
    const int id = text.trimmed().toInt(&whole);
    // " 12 " gives 12 and "0" gives 0, while "-3", "12a" and an empty text give -1.
    return whole && id >= 0 ? id : -1;
}

void ShopPageLoad::reload()
{
    start(true);
}

void ShopPageLoad::refresh()
{
    ShopController *controller = shops();
    if (!controller || controller->shopLoading() || m_shopId <= 0 || m_state != u"ready")
        return;
    controller->refreshBusiness(m_shopId);
}

void ShopPageLoad::setState(const QString &state, const QString &error)
{
    m_state = state;
    m_error = error;
    Q_EMIT changed();
}

void ShopPageLoad::start(bool refresh)
{
    ShopController *controller = shops();
    if (!controller)
        return;
    if (m_shopId == 0 && m_takesNewShop) {
        // A new shop has nothing to load, no staff and no visit to count.
        const quint64 attempt = ++m_attempt;
        // The lambda captures nothing: captures would die with the lambda at the first wait, while
        // parameters live in the coroutine's own frame.
        auto blank = [](QPointer<ShopPageLoad> self, QPointer<ShopController> controller,
                         quint64 attempt) -> QCoro::Task<> {
            QCoro::Task<std::optional<Shop>> making = controller->getShop(u"0"_s, ShopFetchQuery {});
            co_await std::move(making);
            if (self && self->m_attempt == attempt)
                self->setState(u"ready"_s);
        };
        startDetached(blank(QPointer<ShopPageLoad>(this), QPointer<ShopController>(controller), attempt),
            u"Opening a new shop"_s);
        return;
    }
    if (m_shopId <= 0) {
        qCDebug(lcPages) << "Error loading shop: no shop id";
        setState(u"error"_s, tr_("The shop you are trying to see could not load. Please try again."));
        return;
    }
    setState(u"loading"_s);
    const quint64 attempt = ++m_attempt;
    auto run = [](QPointer<ShopPageLoad> self, QPointer<ShopController> controller, qint64 id, bool refresh,
                   quint64 attempt, bool withFigures) -> QCoro::Task<> {
        ShopFetchQuery first;
        first.refresh = refresh;
        first.today = withFigures;
        first.year = withFigures;
        first.customer = withFigures;
        first.supplier = withFigures;
        QCoro::Task<std::optional<Shop>> asking = controller->getShop(QString::number(id), first);
        const std::optional<Shop> shop = co_await std::move(asking);
        // A newer load of this page, or another shop, has taken over.
        if (!self || !controller || self->m_attempt != attempt)
            co_return;
        // An answer for another id counts as a failure too, so the page does not become ready on
        // the wrong shop.
        if (!shop || shop->id != id) {
            qCDebug(lcPages) << "Error loading shop" << id;
            self->setState(
                u"error"_s, tr_("The shop you are trying to see could not load. Please try again."));
            co_return;
        }
        self->setState(u"ready"_s);
        if (!withFigures)
            co_return;
        // The start actions: the staff of a shop the user may edit, else only
        // the visit; then the shop with the dashboard's figures, unless the
        // person went on to another shop meanwhile: asked now, they would
        // land over that one.
        const quint64 turn = controller->currentShopTurn();
        // `turn` was read before this wait, so a move to another shop during it is noticed below.
        QCoro::Task<> info = controller->loadShopInfo(id, shop->canEdit());
        co_await std::move(info);
        // Only the controller matters from here: the figures are still asked for if the page has
        // closed.
        if (!controller || controller->overtaken(turn, id))
            co_return;
        QCoro::Task<std::optional<Shop>> figures
            = controller->getShop(QString::number(id), ShopController::dashboardQuery());
        co_await std::move(figures);
    };
    startDetached(run(QPointer<ShopPageLoad>(this), QPointer<ShopController>(controller), m_shopId, refresh,
                      attempt, m_withFigures),
        u"Loading the shop page"_s);
}

#include "moc_ShopPageLoad.cpp"
