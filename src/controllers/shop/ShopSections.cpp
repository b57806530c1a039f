// The shops of the home sections: the new shops near the current point and
// the known shops they are merged into.
#include "controllers/shop/ShopController.h"

#include "controllers/AuthController.h"
#include "core/json/JsonIn.h"
#include "core/json/StoredJson.h"
#include "core/messages/Detached.h"
#include "core/messages/Navigation.h"
#include "platform/Log.h"
#include "platform/kvstore/KvContainer.h"
#include "providers/ShopProvider.h"

#include <QDebug>
#include <QPointer>

namespace {

// Keys into the stored box. Shops kept under one of these keys are no longer found if its text
// changes.
const QString kKnownShops = QStringLiteral("shops");
const QString kNewShops = QStringLiteral("newshops");
const QString kServiceShop = QStringLiteral("quorvel");

// The known shop of `id`, or the end.
QList<Shop>::iterator knownShopOf(QList<Shop> &shops, qint64 id)
{
    return std::find_if(shops.begin(), shops.end(), [id](const Shop &known) { return known.id == id; });
}

QList<Shop> keptShops(const KvContainer *box, const QString &key)
{
    // A list that cannot be had from the box is treated as empty, so restoring goes on.
    return storedList<Shop>(box, key, BadEntry::DropsList).value_or(QList<Shop> {});
}

} // namespace

RecordListModel<Shop> *ShopController::newShopsModel()
{
    // Made on first use and owned by the controller; callers get a plain pointer that they must
    // not delete. The id tells the model's rows apart.
    if (!m_newShops)
        m_newShops = std::make_unique<RecordListModel<Shop>>([](const Shop &s) { return s.id; });
    return m_newShops.get();
}

const QList<Shop> &ShopController::newShops() const
{
    // Reading does not create the model. The static empty list gives the returned reference
    // something lasting to point at.
    static const QList<Shop> none;
    return m_newShops ? m_newShops->records() : none;
}

void ShopController::restoreShops(KvContainer *shops)
{
    // The pointer is kept for later writes, so the box has to stay alive as long as shops are
    // being kept.
    m_shopsBox = shops;
    m_knownShops = keptShops(shops, kKnownShops);
    newShopsModel()->assign(keptShops(shops, kNewShops));
    // An unreadable service shop is left blank.
    const QByteArray service = storedBytes(shops, kServiceShop);
    if (!service.isNull()) {
        try {
            const JsonDoc doc = JsonDoc::parse(service);
            if (doc.root().isObject())
                m_supportShop = Shop::fromJson(doc.root());
        } catch (const JsonError &e) {
            qCWarning(lcControllers).noquote()
                << "shops: the stored service shop cannot be read:" << e.what();
        }
    }
}

void ShopController::keepServiceShop()
{
    if (m_shopsBox)
        m_shopsBox->write(kServiceShop, m_supportShop.toJson().dump());
}

RecordListModel<Shop> *ShopController::knownShopsModel()
{
    if (!m_knownShopsModel) {
        m_knownShopsModel = std::make_unique<RecordListModel<Shop>>([](const Shop &s) { return s.id; });
        // Filled once when created; after that keepShops brings it up to date, so code changing
        // m_knownShops has to call keepShops for views to follow.
        m_knownShopsModel->assign(m_knownShops);
    }
    return m_knownShopsModel.get();
}

QCoro::Task<> ShopController::searchShopsFromServer(bool restart)
{
    // A restart during a running search does not reset the paging, because the reply on its way
    // belongs to the old position.
    if (restart && !m_shopSearchLoading)
        m_shopSearchPaging = Pagination();
    Q_EMIT changed();
    // One search runs at a time. A page whose paging came back with a "to" of 0 ends the search,
    // and further calls ask nothing until a restart.
    if (m_shopSearchLoading || m_shopSearchPaging.to == 0)
        co_return;
    QPointer<ShopController> self(this);
    m_shopSearchLoading = true;
    Json query = m_shopSearchPaging.toJson();
    query.set(u"api", Json(QStringLiteral("true")));
    if (m_latitude != 0 && m_longitude != 0) {
        query.set(u"latitude", Json(QString::number(m_latitude, 'g', 12)));
        query.set(u"longitude", Json(QString::number(m_longitude, 'g', 12)));
    }
    auto loading = m_uses.shopProvider->getShops(query);
    const ApiResult<Page<Shop>> reply = co_await loading;
    if (!self)
        co_return;
    m_shopSearchLoading = false;
    // A failed page is asked again next time.
    if (!reply.ok()) {
        qCDebug(lcControllers).noquote() << "error searching shops" << reply.errorMessage();
        Q_EMIT changed();
        co_return;
    }
    // The position moves only when the reply carries paging data; otherwise the next call asks
    // with the same one.
    if (reply->meta)
        m_shopSearchPaging = *reply->meta;
    for (Shop shop : reply->data) {
        auto at = knownShopOf(m_knownShops, shop.id);
        if (at != m_knownShops.end()) {
            // The copy held here decides whether a shop is marked new, and the rest comes from the
            // reply. Shops not known yet go to the end, in the reply's order.
            shop.isNew = at->isNew;
            *at = shop;
        } else {
            m_knownShops.append(shop);
        }
    }
    keepShops();
    Q_EMIT changed();
}

void ShopController::searchShops(bool restart)
{
    startDetached(searchShopsFromServer(restart), QStringLiteral("Searching shops"));
}

void ShopController::keepShops()
{
    // Done before the box is tested, so views stay in step even when nothing can be stored.
    if (m_knownShopsModel)
        m_knownShopsModel->assign(m_knownShops);
    if (!m_shopsBox)
        return;
    m_shopsBox->write(kKnownShops, jsonArrayOf(m_knownShops).dump());
    m_shopsBox->write(kNewShops, jsonArrayOf(newShops()).dump());
}

void ShopController::setCurrentPoint(double latitude, double longitude)
{
    // The point is only noted; it takes effect with the next request and starts none itself.
    m_latitude = latitude;
    m_longitude = longitude;
}

QCoro::Task<bool> ShopController::getNewShopsFromServer(bool reload)
{
    // False means only that another load is running. A failed load still returns true, so the
    // result does not tell whether shops arrived.
    if (m_newShopsLoading)
        co_return false;
    // Shops restored from the box are enough to skip the request, and the loaded flag does the
    // same after an answer that held no shops.
    if (!reload && (!newShops().isEmpty() || m_newShopsLoaded))
        co_return true;
    QPointer<ShopController> self(this);
    m_newShopsLoading = true;
    Json query = Json::object();
    query.set(u"new", Json(QStringLiteral("1")));
    query.set(u"restaurants", Json(QStringLiteral("1")));
    // A point counts only with both coordinates known.
    if (m_latitude != 0 && m_longitude != 0) {
        query.set(u"latitude", Json(QString::number(m_latitude, 'g', 12)));
        query.set(u"longitude", Json(QString::number(m_longitude, 'g', 12)));
    }
    auto loading = m_uses.shopProvider->getShops(query);
    const ApiResult<Page<Shop>> reply = co_await loading;
    if (!self)
        co_return true;
    m_newShopsLoading = false;
    // Only an answer counts as loaded: a failed one is asked again next time.
    if (reply.ok()) {
        m_newShopsLoaded = true;
        // Assigned before addShops, which stores both lists through keepShops; the other way round
        // the box would receive the previous new shops.
        newShopsModel()->assign(reply->data);
        addShops(reply->data);
    } else {
        qCDebug(lcControllers).noquote() << "shops: the new shops were not loaded:" << reply.errorMessage();
        // On success addShops sends this signal, so only the failure has to send it here.
        Q_EMIT changed();
    }
    co_return true;
}

void ShopController::loadNewShops(bool reload)
{
    startDetached(getNewShopsFromServer(reload), QStringLiteral("Loading the new shops"));
}

void ShopController::addShops(const QList<Shop> &shops)
{
    // Known shops are replaced where they stand. Unknown ones are put in front one by one, so A,
    // B, C end up as C, B, A.
    for (const Shop &shop : shops) {
        auto at = knownShopOf(m_knownShops, shop.id);
        if (at != m_knownShops.end())
            *at = shop;
        else
            m_knownShops.prepend(shop);
    }
    keepShops();
    Q_EMIT changed();
}

void ShopController::addShop(const Shop &shop)
{
    auto at = knownShopOf(m_knownShops, shop.id);
    if (at != m_knownShops.end())
        *at = shop;
    else
        m_knownShops.append(shop);
    keepShops();
    // Only a shop that can be edited is passed on to the session's list; others stay among the
    // known shops.
    if (AuthController *session = authController(); session && shop.canEdit())
        session->addShop(shop);
    Q_EMIT changed();
}

void ShopController::startShopCreation()
{
    // Cleared before navigating, so the page opens at the first step with a blank shop and not
    // with what an earlier creation left.
    m_wizardStep = 0;
    m_wizardTab = 0;
    m_shopUnderEdit = Shop();
    Q_EMIT changed();
    Navigation::to(QStringLiteral("/create-shop"));
}
