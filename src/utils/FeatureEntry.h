#pragma once

#include "providers/EndpointTable.h"
#include "utils/RouteTable.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>

class Analytics;
class AuthController;
class ContactController;
class DataController;
class ImageMatching;
class KvStore;
class LanguageService;
class MessageService;
class ProgramServices;
class RemoteConfig;
class SellController;
class SettingController;
class ShopController;
struct CloudSettings;
struct ImportStep;
struct ListDependencies;
namespace objectbox {
class ObjectBox;
}

// One service handed to start-up's registry (src/app/bindings/Registry.h),
// its type erased: the object, the type it is found by, and what starting it
// does (its T::setInstance(), then its onInit(), each when T has one).
struct ServiceRegistration
{
    std::type_index type;
    QString name;
    std::unique_ptr<QObject> object;
    std::function<void(QObject *)> setInstance;
    std::function<void(QObject *)> start;

    template<class T> static std::function<void(QObject *)> instanceSetter()
    {
        if constexpr (requires { T::setInstance(static_cast<T *>(nullptr)); })
            return [](QObject *o) { T::setInstance(static_cast<T *>(o)); };
        else
            return {};
    }
    template<class T> static std::function<void(QObject *)> starter()
    {
        if constexpr (requires(T & t) { t.onInit(); })
            return [](QObject *o) { static_cast<T *>(o)->onInit(); };
        else
            return {};
    }
    template<class T> static ServiceRegistration of(std::unique_ptr<T> object)
    {
        return { std::type_index(typeid(T)), QString::fromLatin1(T::staticMetaObject.className()),
            std::unique_ptr<QObject>(object.release()), instanceSetter<T>(), starter<T>() };
    }
};

// What a feature's wiring finds of the others in start-up's registry when
// it needs them: the object of a type; throws std::out_of_range naming the
// type when the registry holds none (yet), as the registry's own find().
struct RegistryLookup
{
    std::function<QObject *(std::type_index)> findIfRegistered;

    template<class T> T *find() const
    {
        QObject *found = findIfRegistered(std::type_index(typeid(T)));
        if (!found)
            throw std::out_of_range(std::string("not registered: ") + T::staticMetaObject.className());
        return static_cast<T *>(found);
    }
};

// What start-up has built when it wires a feature (FeatureEntry::wire), after
// the session: the store whose containers the entries declared, the session
// and its controllers, the message bars, the remote settings, the stored
// language, the service's addresses, the way into its registry, and the
// views' service set.
struct FeatureWiring
{
    KvStore *store = nullptr;
    AuthController *session = nullptr;
    MessageService *messages = nullptr;
    RemoteConfig *remoteConfig = nullptr;
    LanguageService *language = nullptr;
    // The service's addresses and web host, as start-up read them.
    const CloudSettings *settings = nullptr;
    // The session's current shop, reference lists (languages, roles,
    // payment methods) and data hub, and the market's listings.
    ShopController *shops = nullptr;
    SettingController *referenceData = nullptr;
    DataController *hub = nullptr;
    SellController *sells = nullptr;
    ContactController *contacts = nullptr;
    Analytics *analytics = nullptr;
    // The photo searches' matcher, installed with the session.
    ImageMatching *imageMatching = nullptr;
    std::shared_ptr<objectbox::ObjectBox> objects;
    // The clock the shop's records are dated by (a test's, or the system's
    // when empty), this till's tag that ends the references made here, and
    // what runs before a stored list is read back (a test's hook, or none).
    std::function<QDateTime()> now;
    QString till;
    std::function<void()> beforeRestore;
    // The wait before each payment check (a test's clock, or the event
    // loop's timer when empty).
    std::function<QCoro::Task<>(std::chrono::milliseconds delay)> paymentWait;
    // The link a share page shows: the long link, or the short-link
    // service's when one is asked for and configured.
    std::function<QCoro::Task<QString>(
        QString description, QString image, QString title, QString link, bool shortLink)>
        shareLink;
    // What the shop's list controllers use, over one of their containers:
    // the till's tag, the stock's chosen branches, the orders. Made by
    // start-up's wiring of the shop, so empty before the shop's lists; the
    // orders in it are found when it is called, after the orders' entry.
    std::function<ListDependencies(const QString &container)> listUses;
    // Start-up's registry: one object a type, kept to the end and started
    // now; a type put again gives back the first object.
    std::function<QObject *(ServiceRegistration)> putEager;
    // The way to what start-up's registry holds, which a closure may keep.
    RegistryLookup registry;
    // The set start-up hands the views (programServices()): the providers
    // and platform services a controller is handed, each found with
    // `services->need<T>()`, which throws naming T when the set has none.
    std::shared_ptr<const ProgramServices> services;

    template<class T> T *put(std::unique_ptr<T> object) const
    {
        return static_cast<T *>(putEager(ServiceRegistration::of(std::move(object))));
    }
};

// When start-up runs an entry's wiring.
enum class WiringPhase {
    // With the buyer's lists, before the shop's back office: start-up's own
    // wiring of the shop finds what these build.
    BuyerLists,
    // With the shop's lists, after start-up has wired the stock, the home
    // tabs and the catalogue, in the entries' order (the collections, the
    // orders, the returns, the deliveries): each finds the earlier ones in
    // the registry, and start-up's data import finds them after.
    ShopLists,
    // Once start-up's own areas are wired.
    Last,
};

// What a feature declares of itself, in one header at its folder's root
// (src/features/orders/OrdersEntry.h: `inline FeatureEntry ordersEntry()`),
// named in its CMakeLists.txt by `quorvel_feature_entry(ordersEntry
// ../OrdersEntry.h)`. The build writes the one list that calls every entry
// by name (featureEntries()), so no entry is left out by the linker; the
// route table, the endpoint rows and start-up's list of containers are
// assembled from it, and checkFeatureEntries() holds them to their rules at
// start.
//
// An entry header includes only what lies below the views (this header, the
// route table's types, its feature's endpoint rows, the controllers and
// providers its wiring builds): the list is compiled into the views' shared
// code.
struct FeatureEntry
{
    QString name; // "orders"
    QList<RouteEntry> routes; // its pages, each path one no other route matches
    QStringList containers; // the key-value containers its state is kept in
    QList<Endpoint> endpoints = {}; // the rows its own providers call
    // Builds its controllers into start-up's registry and connects their
    // sign-out resets; called once, in its phase, in the entries' order.
    std::function<void(const FeatureWiring &)> wire = {};
    WiringPhase wiringPhase = WiringPhase::Last;
    // Puts its services into the views' set (programServices()).
    std::function<void(ProgramServices &)> services = {};
    // Of `containers`, those holding big lists no first screen shows (the
    // server's lists cached for the next start): their files are read once
    // the window's first frame is on screen, or at their first use if that
    // comes sooner.
    QStringList containersReadLater = {};
    // The kinds it keeps in the local store. Their lists in the data hub,
    // kept before any wiring (`hub::keep<GiftCard>(hub, u"giftCards"_s)`,
    // controllers/data/HubMerge.h), which its views read as
    // `DataController.keptList("giftCards")`:
    std::function<void(DataController &hub)> hubLists = {};
    // and their steps of the data import, appended to `steps` in the
    // entries' order after the shared steps (DataImport::keptStep<R, E>(),
    // features/import/controllers/DataImportSteps.h), each re-sending
    // through a controller it finds in `registry` when the step runs.
    std::function<void(QList<ImportStep> &steps, const RegistryLookup &registry)> importSteps = {};
};

namespace entry {

// One route of an entry: `file` below the QML modules' root, as
// "Orders/Orders.qml".
inline RouteEntry route(
    const char *pattern, const char *page, const char *file, RouteFrame frame = RouteFrame::None)
{
    return RouteEntry { QString::fromLatin1(pattern), QString::fromLatin1(page), QString::fromLatin1(file),
        frame };
}

constexpr RouteFrame F = RouteFrame::Route;
constexpr RouteFrame G = RouteFrame::Group;
constexpr RouteFrame C = RouteFrame::RouteCentred;

} // namespace entry

// Every feature's entry, in the order the build read the features' folders
// (written by quorvel_feature_entry(), src/utils/quorvel_feature_entries.cpp in
// the build folder).
const QList<FeatureEntry> &featureEntries();

// Every endpoint row of the program: the shared providers' (endpointTable())
// and each entry's, in that order.
QList<Endpoint> programEndpoints();

// What breaks the entries' rules, one line each naming it: a route whose
// paths another route (of any entry, or `shellRoutes`) also matches, which
// would make the table's order decide; a container two entries declare, or
// one with a name the store refuses, or one to be read later that is not
// among its entry's containers; an endpoint row (a provider's
// operation) two entries, or an entry and `sharedEndpoints`, both declare.
// Empty when all is well.
QStringList checkFeatureEntries(const QList<FeatureEntry> &entries, const QList<RouteEntry> &shellRoutes = {},
    const QList<Endpoint> &sharedEndpoints = {});
