/*
 * Holds the editable set-up records of a shop, one list per kind, and feeds them to the interface
 * as rows. SetupList picks the kind by name and owns one SetupEntriesOf list, which loads stored
 * records and server records at the same time and merges them by server id. Edits change the held
 * entries, then go to a key/value container or, for shop categories, into the shop itself. After
 * each such change the entries report back through a callback that makes SetupList redraw, so
 * services and callback must be in place before loading starts. Requests may outlive a change of
 * kind, which is why the entries are shared and looked up again after each wait.
 */
#include "features/shop/pages/ShopSetup.h"
#include "features/shop/pages/ShopSetupEntries.h"

#include "controllers/AuthController.h"
#include "controllers/DataController.h"
#include "controllers/SettingController.h"
#include "controllers/shop/ShopController.h"
#include "core/i18n/Translator.h"
#include "core/json/JsonDoc.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "features/catalogue/providers/ProductProvider.h"
#include "models/catalogue/Attribute.h"
#include "models/catalogue/Category.h"
#include "models/catalogue/Feature.h"
#include "models/procurement/ExpenseCategory.h"
#include "models/shop/Campaign.h"
#include "models/shop/Medium.h"
#include "models/shop/Shop.h"
#include "models/shop/ShopType.h"
#include "models/shop/Source.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"
#include "platform/kvstore/KvContainer.h"
#include "platform/kvstore/KvStore.h"
#include "providers/ExpenseProvider.h"
#include "providers/HomeProvider.h"
#include "services/BaseService.h"
#include "services/LanguageService.h"

#include <QUuid>

#include <functional>
#include <optional>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace {

// A name map's text for the interface language (of `languages`), else
// "en", else "fr"; a language present with an empty text counts.
QString displayName(const Json &names, const LanguageService *languages)
{
    // Without a language service the code is empty and the loop skips it. With the language "ar"
    // and names holding an empty "en" and a filled "fr", the result is the empty "en" text, since
    // presence decides and not content.
    const QString language = languages ? languages->loadLanguageFromBox() : QString();
    for (const QString &code : { language, u"en"_s, u"fr"_s })
        if (!code.isEmpty() && names.contains(code))
            return names.value(code).toText();
    return {};
}

// A copy of a stored map of texts by language, as an object (never null).
Json textMap(const Json &stored)
{
    // Anything stored that is not an object gives an empty object, so an editor can add languages
    // without checking first. Each value is flattened to text on the way.
    Json out = Json::object();
    if (stored.kind() == Json::Kind::Object)
        for (const QString &k : stored.keys())
            out.set(k, Json(stored.value(k).toText()));
    return out;
}

// Some models keep a plain number as id, others an optional one. Both are reduced to a number
// here, with 0 standing for an entry that has no server id.
template<class Id> qint64 plainId(const Id &id)
{
    if constexpr (std::is_same_v<Id, std::optional<qint64>>)
        return id.value_or(0);
    else
        return id;
}

// Each call gives a different key, so the result has to be stored with the entry. The prefix keeps
// it apart from the "id:" keys.
QString localKey()
{
    return u"local:"_s + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Id 42 gives "id:42". Entries are stored under this form and chosenCategory looks them up by it,
// so both must go through this function.
QString idKey(qint64 id)
{
    return u"id:"_s + QString::number(id);
}

// Where each kind is posted, and which of the hub's loaders reads it from
// the store.
template<class T> constexpr const Endpoint &postRow()
{
    // The same row serves reading: loadRemote takes its path from here. The last branch catches
    // every type not named above, so a new kind needs its own branch or it would be posted as a
    // shop type.
    if constexpr (std::is_same_v<T, Attribute>)
        return endpoints::setup::postAttribute;
    else if constexpr (std::is_same_v<T, Feature>)
        return endpoints::setup::postFeature;
    else if constexpr (std::is_same_v<T, Medium>)
        return endpoints::setup::postMedium;
    else if constexpr (std::is_same_v<T, Source>)
        return endpoints::setup::postSource;
    else if constexpr (std::is_same_v<T, Campaign>)
        return endpoints::setup::postCampaign;
    else if constexpr (std::is_same_v<T, ExpenseCategory>)
        return endpoints::setup::postExpenseCategory;
    else
        return endpoints::setup::postType;
}

// Hands on the hub's own task without waiting. The final branch stands for expense categories;
// ShopType does not get here, because loadLocal handles it before calling this.
template<class T> QCoro::Task<> loadStored(DataController &d, qint64 shopId)
{
    if constexpr (std::is_same_v<T, Attribute>)
        return d.loadAttributes(shopId);
    else if constexpr (std::is_same_v<T, Feature>)
        return d.loadFeatures(shopId);
    else if constexpr (std::is_same_v<T, Medium>)
        return d.loadMediums(shopId);
    else if constexpr (std::is_same_v<T, Source>)
        return d.loadSources(shopId);
    else if constexpr (std::is_same_v<T, Campaign>)
        return d.loadCampaigns(shopId);
    else
        return d.loadExpenseCategories(shopId);
}

// These two flags choose branches at compile time, so that members such as code and values are
// only touched on records that have them.
template<class T>
constexpr bool kHasCode
    = std::is_same_v<T, Attribute> || std::is_same_v<T, Feature> || std::is_same_v<T, ShopType>;
template<class T> constexpr bool kHasValues = std::is_same_v<T, Attribute> || std::is_same_v<T, Feature>;

// A campaign keeps its visible text in title, the other records in name. This overload is for
// writing, the const one below for reading.
template<class T> QString &shownName(T &record)
{
    if constexpr (std::is_same_v<T, Campaign>)
        return record.title;
    else
        return record.name;
}
template<class T> const QString &shownName(const T &record)
{
    if constexpr (std::is_same_v<T, Campaign>)
        return record.title;
    else
        return record.name;
}

// The key is separate from the record's id because an entry can exist before the server knows it.
// It stays the same when the record is replaced, so an open editor can still find its entry.
template<class T> struct Held
{
    QString key;
    T record;
};

// One implementation for all kinds, with the differences settled by compile-time branches.
// Instances must be owned by a shared_ptr, since the coroutines call shared_from_this to stay
// alive while they wait.
template<class T> class SetupEntriesOf : public SetupEntriesBase
{
public:
    explicit SetupEntriesOf(SetupKindInfo info)
        : m_info(std::move(info))
    {
    }

    const SetupKindInfo &info() const override { return m_info; }

    QCoro::Task<> loadLocal(qint64 shopId) override
    {
        // SetupList may switch to another kind and drop its reference during the waits below. This
        // copy keeps the entries alive until the coroutine ends.
        auto keep = shared_from_this();
        if constexpr (std::is_same_v<T, ShopType>) {
            takeShopTypes();
            if (DataController *data = services.data) {
                QCoro::Task<> loading = data->loadProductCategories(shopId);
                co_await std::move(loading);
                m_choices.clear();
                // The hub is read again after the wait instead of reusing the earlier pointer, as
                // it may have gone in the meantime. The picker is then left empty.
                if (DataController *after = services.data)
                    m_choices = after->productCategoryList().records();
            }
            tell();
        } else {
            DataController *data = services.data;
            if (!data)
                co_return;
            QCoro::Task<> loading = loadStored<T>(*data, shopId);
            co_await std::move(loading);
            DataController *after = services.data;
            if (!after)
                co_return;
            // The stored entries, then what the server already gave (stored
            // too by now, but not in the hub's copy read before).
            m_entries.clear();
            // The empty key makes merge match by server id only. Received records come second, so
            // if id 7 is both stored and received there is one row, holding the server's version.
            for (const T &r : after->list<T>().records())
                merge(QString(), r);
            for (const T &r : m_received)
                merge(QString(), r);
            tell();
        }
    }

    // Shop categories have nothing to fetch, since they come with the shop. The other kinds ask
    // for a single page: 50 records for expense categories, 500 for the rest.
    QCoro::Task<> loadRemote(qint64 shopId) override
    {
        if constexpr (std::is_same_v<T, ShopType>) {
            co_return;
        } else {
            auto keep = shared_from_this();
            const QString shop = QString::number(shopId);
            // Without a server, no answer: the list keeps the stored entries.
            ApiResult<Page<T>> reply;
            if constexpr (std::is_same_v<T, ExpenseCategory>) {
                Json query = Json::object();
                query.set(u"shop_id", Json(shop));
                query.set(u"shop", Json(shop));
                query.set(u"with_count", Json(u"1"_s));
                query.set(u"available", Json(u"1"_s));
                query.set(u"per_page", Json(u"50"_s));
                if (ExpenseProvider *expenses = services.expenses) {
                    QCoro::Task<ApiResult<Page<T>>> asking = expenses->getCategories<T>(std::move(query));
                    reply = co_await std::move(asking);
                }
            } else {
                Json query = Json::object();
                query.set(u"per_page", Json(u"500"_s));
                query.set(u"shop_id", Json(shop));
                QString path = QString::fromLatin1(postRow<T>().path);
                if (HomeProvider *home = services.home) {
                    QCoro::Task<ApiResult<Page<T>>> asking
                        = home->getData<Page<T>>(std::move(path), std::move(query));
                    reply = co_await std::move(asking);
                }
            }
            // A failed request leaves the entries as they are and causes no redraw.
            if (!reply.ok())
                co_return;
            // The local and the remote load run side by side and either may end first. Each record
            // is merged now and also remembered, because a local load that ends later clears the
            // entries and has to put these back.
            for (const T &r : reply.value().data) {
                m_received.append(r);
                merge(QString(), r);
                store(r);
            }
            tell();
        }
    }

    // Edit rights are worked out anew on each call from the session passed in, so a redraw is
    // enough after a change of user or shop.
    QList<SetupRow> rows(const SetupSession &session) const override
    {
        QList<SetupRow> out;
        for (const Held<T> &h : m_entries) {
            SetupRow row;
            row.key = h.key;
            row.id = int(plainId(h.record.id));
            row.title = shownName(h.record);
            row.editable = editable(h.record, session);
            if constexpr (std::is_same_v<T, ExpenseCategory>)
                row.subtitle = h.record.description;
            if constexpr (kHasValues<T>) {
                for (const auto &v : h.record.values) {
                    // A value belongs to the shop only if it has a shop id equal to the session's.
                    // In shop 12 a value of shop 12 can be edited; one without a shop id cannot,
                    // except that user 1 may edit it on a feature.
                    const bool ours = v.shopId.has_value() && *v.shopId == session.shopId;
                    bool canEdit = ours;
                    if constexpr (std::is_same_v<T, Feature>)
                        canEdit = ours || session.userId == 1;
                    row.values.append(QVariant::fromValue(SetupValueRow { int(v.id), v.name, canEdit }));
                }
            }
            out.append(row);
        }
        return out;
    }

    // An unknown key gives a draft with found unset and two empty objects, which suits a new
    // entry. The maps are copies, so typing in an editor does not alter the held record before it
    // is posted or kept.
    SetupDraft draft(const QString &key) const override
    {
        SetupDraft d;
        d.names = Json::object();
        d.descriptions = Json::object();
        const Held<T> *h = find(key);
        if (!h)
            return d;
        d.found = true;
        d.id = plainId(h->record.id);
        if constexpr (kHasCode<T>)
            d.code = h->record.code;
        d.names = textMap(h->record.label);
        d.descriptions = textMap(h->record.info);
        return d;
    }

    // The arguments are taken by value because the coroutine still needs them after it has been
    // suspended. A failed reply returns its outcome and leaves the list untouched.
    QCoro::Task<SetupOutcome> post(
        QString key, qint64 shopId, QString code, Json names, Json descriptions) override
    {
        auto keep = shared_from_this();
        HomeProvider *home = services.home;
        if (!home)
            co_return SetupOutcome::unanswered();
        Json body = Json::object();
        // The pointer leads into the entry list, which may change during the request, so it is
        // used only to build the body. An empty or unknown key posts id 0.
        const Held<T> *h = find(key);
        body.set(u"id", Json(h ? plainId(h->record.id) : qint64(0)));
        body.set(u"shop_id", Json(shopId));
        body.set(u"code", Json(code));
        // The language map is sent as a string holding JSON, not as a nested object: the field's
        // value is the text of the map, such as {"en":"Red"}.
        body.set(u"name", Json(QString::fromUtf8(names.dump())));
        body.set(u"description", Json(QString::fromUtf8(descriptions.dump())));
        QCoro::Task<ApiResult<T>> asking = home->storeEntry<T>(postRow<T>(), std::move(body));
        const ApiResult<T> reply = co_await std::move(asking);
        SetupOutcome out = SetupOutcome::of(reply);
        if (!reply.ok())
            co_return out;
        // The merge comes first so that the whole list written next already contains the reply.
        // The returned key may differ from the one passed in, and the caller must go on with that
        // one.
        out.key = merge(key, reply.value());
        store(reply.value());
        written();
        tell();
        co_return out;
    }

    // Makes the change without asking the server. An existing record is copied first, so its id
    // and other fields survive; a new one gets a local key.
    void keepLocal(
        const QString &key, const QString &code, const Json &names, const Json &descriptions) override
    {
        T record;
        if (const Held<T> *h = find(key))
            record = h->record;
        // Two conditions apply: the record type must have a code that can be assigned, checked at
        // compile time, and the kind's description must ask for one.
        if constexpr (requires { record.code = code; }) {
            if (m_info.code)
                record.code = code;
        } else {
            Q_UNUSED(code);
        }
        // The visible name is derived from the map here, since no server reply will fill it in.
        shownName(record) = displayName(names, services.language);
        record.label = names;
        record.info = descriptions;
        if (find(key))
            replaceAt(key, record);
        else
            m_entries.append({ localKey(), record });
        written();
        tell();
    }

    // The index is a position in the entry's values. A negative or too large one, like an unknown
    // key, gives a draft that is not found.
    SetupDraft valueDraft(const QString &key, int index) const override
    {
        SetupDraft d;
        d.names = Json::object();
        if constexpr (kHasValues<T>) {
            const Held<T> *h = find(key);
            if (!h || index < 0 || index >= h->record.values.size())
                return d;
            const auto &v = h->record.values.at(index);
            d.found = true;
            d.id = v.id;
            // A value has no code of its own; its text travels in the draft's code field.
            d.code = v.value;
            d.names = textMap(v.label);
        }
        return d;
    }

    // A negative index means a new value. An unknown entry gives a default outcome, a missing
    // provider an unanswered one, and neither sends anything.
    QCoro::Task<SetupOutcome> postValue(
        QString key, int index, qint64 shopId, QString text, Json names) override
    {
        if constexpr (kHasValues<T>) {
            auto keep = shared_from_this();
            using Value = std::decay_t<decltype(std::declval<T>().values.front())>;
            const Held<T> *h = find(key);
            if (!h)
                co_return SetupOutcome {};
            ProductProvider *products = services.products;
            if (!products)
                co_return SetupOutcome::unanswered();
            Value value;
            if (index >= 0 && index < h->record.values.size())
                value = h->record.values.at(index);
            // Copied now because the entry pointer may no longer be valid after the request.
            const qint64 owner = plainId(h->record.id);
            // Starting from the existing value keeps its other fields in the body; the lines below
            // then overwrite those being edited. The name and the label carry the same JSON text.
            Json body = value.toJson();
            const Json labelText(QString::fromUtf8(names.dump()));
            body.set(u"id", Json(value.id));
            body.set(u"name", labelText);
            body.set(u"value", Json(text));
            body.set(std::is_same_v<T, Attribute> ? u"attribute_id" : u"feature_id", Json(owner));
            body.set(u"shop_id", Json(shopId));
            body.set(u"label", labelText);
            std::optional<ApiResult<Value>> reply;
            if constexpr (std::is_same_v<T, Attribute>) {
                QCoro::Task<ApiResult<Value>> asking = products->storeAttributeValue<Value>(std::move(body));
                reply = co_await std::move(asking);
            } else {
                QCoro::Task<ApiResult<Value>> asking = products->storeFeatureValue<Value>(std::move(body));
                reply = co_await std::move(asking);
            }
            SetupOutcome out = SetupOutcome::of(*reply);
            if (!reply->ok())
                co_return out;
            // The entry is searched again by key, as the list may have been rebuilt during the
            // request. An edited value is replaced by its id rather than by index, because
            // positions may have shifted. If the entry has gone, only the outcome is returned.
            if (Held<T> *held = findMutable(key)) {
                auto &values = held->record.values;
                if (index < 0)
                    values.append(reply->value());
                else
                    for (auto &v : values)
                        if (v.id == reply->value().id)
                            v = reply->value();
            }
            tell();
            co_return out;
        } else {
            co_return SetupOutcome {};
        }
    }

    QCoro::Task<SetupOutcome> deleteValue(QString key, int index) override
    {
        if constexpr (kHasValues<T>) {
            auto keep = shared_from_this();
            const Held<T> *h = find(key);
            if (!h || index < 0 || index >= h->record.values.size())
                co_return SetupOutcome {};
            ProductProvider *products = services.products;
            if (!products)
                co_return SetupOutcome::unanswered();
            // A copy, not a reference: its id is needed after the wait, when the list it came from
            // may have changed.
            const auto value = h->record.values.at(index);
            // The request names the shop stored on the value itself, or 0 when there is none, and
            // not the shop currently open.
            const qint64 shop = value.shopId.value_or(0);
            std::optional<ApiResult<Done>> reply;
            if constexpr (std::is_same_v<T, Attribute>) {
                QCoro::Task<ApiResult<Done>> asking = products->deleteAttributeValue(shop, value.id);
                reply = co_await std::move(asking);
            } else {
                QCoro::Task<ApiResult<Done>> asking = products->deleteFeatureValue(shop, value.id);
                reply = co_await std::move(asking);
            }
            SetupOutcome out = SetupOutcome::of(*reply);
            if (!reply->ok())
                co_return out;
            // By id: the list may have changed while the request ran.
            if (Held<T> *held = findMutable(key))
                held->record.values.removeIf([&](const auto &v) { return v.id == value.id; });
            tell();
            co_return out;
        } else {
            co_return SetupOutcome {};
        }
    }

    QVariantList choices() const override
    {
        QVariantList out;
        if constexpr (std::is_same_v<T, ShopType>)
            for (const Category &c : m_choices)
                out.append(QVariant::fromValue(c));
        return out;
    }

    // A category already held is taken out, otherwise it is added. It becomes a shop type by way
    // of its JSON form. The shop is updated at once, but sending it to the server is left to
    // SetupList::saveShop.
    void toggleCategory(const Category &category) override
    {
        if constexpr (std::is_same_v<T, ShopType>) {
            const qint64 id = plainId(category.id);
            if (const Held<T> *h = findById(id)) {
                // removeIf moves entries while it runs: the key is copied out first.
                const QString key = h->key;
                m_entries.removeIf([&](const Held<T> &e) { return e.key == key; });
            } else
                m_entries.append({ idKey(id), readJson<ShopType>(category.toJson().dump()) });
            written();
            tell();
        }
    }

    // Works on the held list only and sends no request of its own. The shortened list is written
    // before the redraw.
    void remove(const QString &key) override
    {
        m_entries.removeIf([&](const Held<T> &e) { return e.key == key; });
        written();
        tell();
    }

    bool chosen(const QString &key) const override { return find(key) != nullptr; }

private:
    // The branches differ because ids are optional in some records and plain numbers in others.
    // For an attribute with id 9 and shop id 0, user 5 may not edit but user 1 may; with id 0
    // anyone may, as it is not on the server yet.
    static bool editable(const T &r, const SetupSession &session)
    {
        if constexpr (std::is_same_v<T, ShopType>)
            return r.shopId.has_value() || !r.id.has_value();
        else if constexpr (std::is_same_v<T, ExpenseCategory>)
            return session.userId == 1 || (r.shopId.has_value() && *r.shopId != 0) || !r.id.has_value();
        else
            return session.userId == 1 || r.shopId != 0 || r.id == 0;
    }

    // The returned pointer leads into the list and is valid only until the list next changes, so
    // it must not be kept across a wait, an append or a removal.
    const Held<T> *find(const QString &key) const
    {
        for (const Held<T> &h : m_entries)
            if (h.key == key)
                return &h;
        return nullptr;
    }
    Held<T> *findMutable(const QString &key)
    {
        for (Held<T> &h : m_entries)
            if (h.key == key)
                return &h;
        return nullptr;
    }
    const Held<T> *findById(qint64 id) const
    {
        // Entries without a server id all count as 0, so matching on 0 would take them for one
        // another.
        if (id <= 0)
            return nullptr;
        for (const Held<T> &h : m_entries)
            if (plainId(h.record.id) == id)
                return &h;
        return nullptr;
    }
    void replaceAt(const QString &key, const T &record)
    {
        if (Held<T> *h = findMutable(key))
            h->record = record;
    }

    // Puts `record` in place of the entry of the same server id, else of the
    // entry of `key`, else at the end; an entry without server id keeps a
    // key of its own, so entries not yet on the server never replace each
    // other. Gives the key the record is held under.
    QString merge(const QString &key, const T &record)
    {
        // Suppose "local:a" is posted and the reply has id 42. If a load has already added
        // "id:42", that entry takes the record, "local:a" is removed and "id:42" is returned. If
        // not, the entry stays under "local:a" with id 42 inside, and later merges find it by that
        // id.
        const qint64 id = plainId(record.id);
        if (const Held<T> *same = findById(id)) {
            const QString kept = same->key;
            replaceAt(kept, record);
            if (!key.isEmpty() && key != kept)
                m_entries.removeIf([&](const Held<T> &e) { return e.key == key; });
            return kept;
        }
        if (!key.isEmpty() && find(key)) {
            replaceAt(key, record);
            return key;
        }
        const QString fresh = id > 0 ? idKey(id) : localKey();
        m_entries.append({ fresh, record });
        return fresh;
    }

    // Puts a server record into the object store, so the next local load can find it. Shop
    // categories are left out because they live in the shop. Expense categories are also added to
    // the hub's own list. Without a hub or a store nothing happens.
    void store(const T &record) const
    {
        if constexpr (std::is_same_v<T, ShopType>) {
            Q_UNUSED(record);
        } else {
            DataController *data = services.data;
            if (!data || !data->store())
                return;
            record.toObjectBox(*data->store());
            if constexpr (std::is_same_v<T, ExpenseCategory>)
                data->addExpenseCategory(record);
        }
    }

    // After a change: the shop's own categories go back into the current
    // shop; the lists with a container are written there whole.
    void written()
    {
        if constexpr (std::is_same_v<T, ShopType>) {
            ShopController *shops = services.shops;
            if (!shops)
                return;
            // The shop is changed as a copy and set back whole, into the same place it was read
            // from: the shop under edit or the current one.
            Shop shop = underEdit ? shops->shopUnderEdit() : shops->currentShop();
            shop.types.clear();
            for (const Held<T> &h : m_entries)
                shop.types.append(h.record);
            if (underEdit)
                shops->setShopUnderEdit(shop);
            else
                shops->setCurrentShop(shop);
            shops->notifyListeners();
        } else {
            // Kinds described with an empty container name, such as features, are not written
            // here.
            if (m_info.container.isEmpty() || !BaseService::environment().store)
                return;
            KvContainer *box = BaseService::environment().store->container(m_info.container);
            if (!box)
                return;
            // The full array replaces the former content on each write, so removed entries
            // disappear without a separate delete. The container's name also serves as the key
            // inside it.
            Json all = Json::array();
            for (const Held<T> &h : m_entries)
                all.append(h.record.toJson());
            box->write(m_info.container, all.dump());
        }
    }

    void takeShopTypes()
    {
        if constexpr (std::is_same_v<T, ShopType>) {
            const ShopController *shops = services.shops;
            if (!shops)
                return;
            // The new list is built aside because the old one is still needed to look up keys. An
            // unchanged type keeps its key, so its row keeps its identity; others get a key from
            // their id, or a local one without an id.
            QList<Held<T>> next;
            for (const ShopType &t : (underEdit ? shops->shopUnderEdit() : shops->currentShop()).types) {
                QString key;
                for (const Held<T> &h : m_entries)
                    if (h.record == t)
                        key = h.key;
                if (key.isEmpty())
                    key = plainId(t.id) > 0 ? idKey(plainId(t.id)) : localKey();
                next.append({ key, t });
            }
            m_entries = next;
        }
    }

public:
    // The shop's categories changed elsewhere (the save's reply).
    void takeShop()
    {
        takeShopTypes();
        tell();
    }

private:
    SetupKindInfo m_info;
    // In the order shown; the rows are built straight from it.
    QList<Held<T>> m_entries;
    // Only ever added to, so that each local load can lay the server's records over the stored
    // ones again.
    QList<T> m_received;
    // The stored catalogue categories the picker starts from.
    QList<Category> m_choices;
};

// Gives null for an unknown name, which setKind handles. The two flags in each description tell
// whether the kind has a code and values, and must agree with kHasCode and kHasValues for its
// record type.
std::shared_ptr<SetupEntriesBase> makeEntries(const QString &kind)
{
    const QString nameRule = tr_(u"Please provide a name in at least one language"_s);
    if (kind == u"attributes")
        return std::make_shared<SetupEntriesOf<Attribute>>(SetupKindInfo { tr_(u"Product Attributes"_s),
            tr_(u"Create Attribute"_s), tr_(u"Create Attribute"_s), nameRule, true, true, u"attributes"_s });
    if (kind == u"features")
        return std::make_shared<SetupEntriesOf<Feature>>(SetupKindInfo { tr_(u"Product Features"_s),
            tr_(u"Create Feature"_s), tr_(u"Edit Feature"_s), nameRule, true, true, {} });
    if (kind == u"sources")
        return std::make_shared<SetupEntriesOf<Source>>(SetupKindInfo { tr_(u"Order Sources"_s),
            tr_(u"Create Source"_s), tr_(u"Edit Source"_s), nameRule, false, false, u"sources"_s });
    if (kind == u"mediums")
        return std::make_shared<SetupEntriesOf<Medium>>(SetupKindInfo { tr_(u"Order Networks"_s),
            tr_(u"Create Network"_s), tr_(u"Edit Network"_s), nameRule, false, false, u"mediums"_s });
    if (kind == u"campaigns")
        return std::make_shared<SetupEntriesOf<Campaign>>(
            SetupKindInfo { tr_(u"Order Campaigns"_s), tr_(u"Create Campaign"_s), tr_(u"Edit Campaign"_s),
                tr_(u"Please provide a title in at least one language"_s), false, false, u"campaigns"_s });
    if (kind == u"expense_categories")
        return std::make_shared<SetupEntriesOf<ExpenseCategory>>(SetupKindInfo { tr_(u"Expense Categories"_s),
            tr_(u"Create Category"_s), tr_(u"Create Category"_s), nameRule, false, false, {} });
    if (kind == u"types")
        return std::make_shared<SetupEntriesOf<ShopType>>(SetupKindInfo { tr_(u"Shop Categories"_s),
            tr_(u"Create Category"_s), tr_(u"Create Category"_s), nameRule, true, false, {} });
    return nullptr;
}

// Read afresh for each redraw. The shop is the current one even when the list works on the shop
// under edit. A missing controller leaves the default of its field.
SetupSession sessionNow(const SetupServices &services)
{
    SetupSession s;
    if (const AuthController *auth = services.session)
        s.userId = auth->user().id;
    if (const ShopController *shops = services.shops)
        s.shopId = shops->currentShopId();
    return s;
}

} // namespace

// ---- SetupList --------------------------------------------------------------

SetupList::SetupList(QObject *parent)
    : QObject(parent)
    , m_rows([](const SetupRow &r) { return r.key; })
{
}

// QML calls this before it sets any property, so the services are ready when the kind arrives.
// Entries that exist already are handed the services here.
void SetupList::classBegin()
{
    const ProgramServices &set = ProgramServices::of(this);
    m_services.data = set.find<DataController>();
    m_services.shops = set.find<ShopController>();
    m_services.session = set.find<AuthController>();
    m_services.home = set.find<HomeProvider>();
    m_services.expenses = set.find<ExpenseProvider>();
    m_services.products = set.find<ProductProvider>();
    m_services.language = ProgramServices::findFor<LanguageService>(this);
    if (m_entries)
        m_entries->services = m_services;
    if (ShopController *shops = m_services.shops)
        connect(shops, &ShopController::changed, this, [this] {
            // Shop categories have to be read again from the changed shop. For the other kinds the
            // records stay, but the edit rights depend on the current shop, so a redraw is enough.
            if (auto *types = dynamic_cast<SetupEntriesOf<ShopType> *>(m_entries.get()))
                types->takeShop();
            else
                refresh();
        });
}

// A running load can keep the entries alive longer than this object. The callback captures this
// object, so it is cleared to stop a late result from calling into it.
SetupList::~SetupList()
{
    if (m_entries)
        m_entries->changed = nullptr;
}

void SetupList::setKind(const QString &kind)
{
    if (kind == m_kind)
        return;
    // A load of the former kind may still finish; without its callback it can no longer redraw
    // this list.
    if (m_entries)
        m_entries->changed = nullptr;
    m_kind = kind;
    m_entries = makeEntries(kind);
    if (!m_entries) {
        qCWarning(lcPages) << "No set-up list of the kind" << kind;
    } else {
        // The flag and the services must be set before takeShop below, which reads the shop
        // through them. Nothing is loaded here; open does that.
        m_entries->underEdit = m_underEdit;
        m_entries->services = m_services;
        m_entries->changed = [this] { refresh(); };
        if (auto *types = dynamic_cast<SetupEntriesOf<ShopType> *>(m_entries.get()))
            types->takeShop();
    }
    refresh();
    Q_EMIT kindChanged();
}

// Only the shop categories are read from the shop itself and need taking again. The other kinds
// notice the switch through shopId at their next load.
void SetupList::setShopUnderEdit(bool underEdit)
{
    if (underEdit == m_underEdit)
        return;
    m_underEdit = underEdit;
    if (auto *types = dynamic_cast<SetupEntriesOf<ShopType> *>(m_entries.get())) {
        types->underEdit = underEdit;
        types->takeShop();
    }
    Q_EMIT kindChanged();
}

qint64 SetupList::shopId() const
{
    const ShopController *shops = m_services.shops;
    if (!shops)
        return 0;
    return m_underEdit ? shops->shopUnderEdit().id : shops->currentShopId();
}

QString SetupList::title() const
{
    return m_entries ? m_entries->info().title : QString();
}

bool SetupList::hasValues() const
{
    return m_entries && m_entries->info().values;
}

// Both loads start without waiting for each other, so stored entries can show while the server is
// still being asked. Without a valid kind this does nothing.
void SetupList::open()
{
    if (!m_entries)
        return;
    startDetached(loadLocal(), u"Loading a set-up list"_s);
    startDetached(loadRemote(), u"Fetching a set-up list"_s);
}

QCoro::Task<> SetupList::loadLocal()
{
    // The local copy outlives a change of kind. Nothing of this object is used after the wait, so
    // it may be destroyed while the load runs. The shop id is fixed when the load starts.
    std::shared_ptr<SetupEntriesBase> entries = m_entries;
    QCoro::Task<> loading = entries->loadLocal(shopId());
    co_await std::move(loading);
}

QCoro::Task<> SetupList::loadRemote()
{
    std::shared_ptr<SetupEntriesBase> entries = m_entries;
    QCoro::Task<> loading = entries->loadRemote(shopId());
    co_await std::move(loading);
}

// Rows are handed over complete, and are empty without a valid kind. The choices are compared
// first, so the picker is told only when they really differ.
void SetupList::refresh()
{
    m_rows.assign(m_entries ? m_entries->rows(sessionNow(m_services)) : QList<SetupRow> {});
    const QVariantList next = m_entries ? m_entries->choices() : QVariantList {};
    if (next != m_choices) {
        m_choices = next;
        Q_EMIT choicesChanged();
    }
}

// A variant that does not hold a category is ignored.
void SetupList::toggleCategory(const QVariant &record)
{
    if (m_entries && record.canConvert<Category>())
        m_entries->toggleCategory(record.value<Category>());
}

void SetupList::removeType(const QString &key)
{
    if (!m_entries)
        return;
    // The order matters: removing writes the shorter list into the shop, and the save then sends
    // that shop. The other way round, the removed type would still be sent.
    m_entries->remove(key);
    saveShop();
}

void SetupList::saveShop()
{
    if (ShopController *shops = m_services.shops)
        startDetached(shops->save(true), u"Saving the shop"_s);
}

// Answers from the rows last drawn, with the edit rights worked out then. An unknown key gives an
// empty list.
QVariantList SetupList::valuesOf(const QString &key) const
{
    if (const std::optional<qsizetype> row = m_rows.rowOf(key))
        return m_rows.at(*row).values;
    return {};
}

// Tests by key: category 42 counts as chosen when an entry is held under "id:42", the key
// toggleCategory gives it.
bool SetupList::chosenCategory(const QVariant &record) const
{
    return m_entries && record.canConvert<Category>()
        && m_entries->chosen(idKey(plainId(record.value<Category>().id)));
}

#include "moc_ShopSetup.cpp"
