#include "database/objectbox/StoreModel.h"
#include "ExpectedCensus.h"
#include "SettleTask.h"
#include "database/objectbox/Campaign.h"
#include "database/objectbox/OrderProduct.h"
#include "database/objectbox/SaleOrder.h"
#include "database/objectbox/Stock.h"
#include "database/objectbox/StoredKinds.h"

#include "support/TempDir.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <type_traits>

using namespace objectstore;
using objectbox::Campaign;

namespace {

const ModelEntity &censusEntity(std::uint32_t entityId)
{
    return (*objectbox::storeEntities())[entityId - 1];
}

template<typename T> void countKind(GroupCensus &c)
{
    const ModelEntity &e = censusEntity(EntityDescription<T>::entityId);
    ++c.kinds;
    if (e.idSelfAssignable())
        c.selfAssigned.insert(e.name);
    using Id = typename std::decay_t<decltype(objectstore::detail::idField<T>())>::Value;
    if constexpr (std::is_same_v<Id, std::int64_t>)
        c.plainIds.insert(e.name);
    for (std::uint32_t id = 1; id <= e.lastPropertyId.id; ++id)
        if (!e.property(id))
            c.retired[e.name].push_back(id);
    bool keyed = false;
    for (const auto &p : e.properties) {
        ++c.properties;
        ++c.types[p.type];
        ++c.flags[p.flags];
        keyed = keyed || p.isUnique();
        if (p.indexId.id)
            ++c.indexes;
    }
    if (!keyed)
        c.keyless.insert(e.name);
}

template<typename... T> GroupCensus censusOf(const char *group, objectbox::KindList<T...>)
{
    GroupCensus c;
    c.group = group;
    (countKind<T>(c), ...);
    return c;
}

// Every group the build lists, with its name, in the build's order.
template<typename... G> std::vector<GroupCensus> censusOfGroups(objectbox::KindList<G...>)
{
    std::size_t i = 0;
    return { censusOf(objectbox::storedKindGroupNames[i++], G {})... };
}

} // namespace

// Each group holds what its census expects; a group without one, a census
// of no group, or one of two fails naming the group.
TEST(StoreModel, EveryGroupHoldsTheKindsItsCensusExpects)
{
    const std::vector<GroupCensus> expected = expectedKindCensus();
    const std::vector<GroupCensus> actual = censusOfGroups(objectbox::StoredKindGroups {});
    std::set<std::string> named;
    for (const GroupCensus &e : expected)
        EXPECT_TRUE(named.insert(e.group).second) << "two censuses of the group " << e.group;
    for (const GroupCensus &a : actual) {
        const auto found = std::ranges::find(expected, a.group, &GroupCensus::group);
        // Said as the body its census function takes, to be read over and
        // pasted in place of its `return {};`.
        if (found == expected.end())
            ADD_FAILURE() << "the group " << a.group << " has no census; it holds\n"
                          << "    using T = objectstore::PropertyType;\n    return {\n        "
                          << testing::PrintToString(a) << ",\n    };";
        else
            EXPECT_EQ(a, *found) << "the group " << a.group;
        named.erase(a.group);
    }
    for (const std::string &g : named)
        ADD_FAILURE() << "a census of the group " << g << ", which the build does not list";
}

// Over every group: the entity ids follow each other, the index ids too but
// for the three given up, and no two ids share a uid.
TEST(StoreModel, TheKindsTakeIdsAfterEachOtherAndUidsOfTheirOwn)
{
    const auto &entities = *objectbox::storeEntities();
    ASSERT_EQ(entities.size(), expectedKindCount());
    std::size_t properties = 0;
    std::set<std::uint32_t> indexes;
    std::set<std::uint64_t> uids;
    for (std::size_t i = 0; i < entities.size(); ++i) {
        const ModelEntity &e = entities[i];
        EXPECT_EQ(e.id.id, i + 1);
        uids.insert(e.id.uid);
        for (const auto &p : e.properties) {
            ++properties;
            uids.insert(p.id.uid);
            if (p.indexId.id) {
                EXPECT_TRUE(indexes.insert(p.indexId.id).second) << p.name;
                uids.insert(p.indexId.uid);
            }
        }
    }
    const std::set<std::uint32_t> unused { 5u, 15u, 23u };
    for (std::uint32_t unusedId : unused)
        EXPECT_FALSE(indexes.contains(unusedId));
    ASSERT_FALSE(indexes.empty());
    EXPECT_EQ(*indexes.rbegin(), indexes.size() + unused.size());
    EXPECT_EQ(uids.size(), entities.size() + properties + indexes.size()); // all distinct, none 0
    EXPECT_FALSE(uids.contains(0));
    EXPECT_EQ(entities[8].property("uid")->flags, 32808u); // Country's numeric key
    EXPECT_EQ(entities[48].name, "Campaign");
}

TEST(StoreModel, DefinitionsShareOneEntityList)
{
    const ModelDefinition a = objectbox::getObjectBoxModel();
    const ModelDefinition b = objectbox::getObjectBoxModel();
    EXPECT_EQ(a.model.entities.get(), b.model.entities.get());
    EXPECT_EQ(a.model.lastEntityId.id, a.model.entities->size());
    std::uint32_t lastIndex = 0;
    for (const auto &e : *a.model.entities)
        for (const auto &p : e.properties)
            lastIndex = std::max(lastIndex, p.indexId.id);
    EXPECT_EQ(a.model.lastIndexId.id, lastIndex);
    EXPECT_EQ(a.model.lastRelationId, IdUid {});
    EXPECT_NO_THROW(validateModel(a.model));
    EXPECT_TRUE(a.bindings.contains(std::type_index(typeid(Campaign))));
}

// Two kinds taking one entity id, one name or one index id would share
// stored data: the model is refused, naming both.
TEST(StoreModel, AKindOrIndexDeclaredTwiceIsRefusedByName)
{
    const auto kind = [](std::uint32_t id, const char *name, std::uint32_t index) {
        ModelEntity e { IdUid { id, 1000u + id }, name, IdUid { 2, 0 }, 0, {} };
        e.properties.push_back(ModelProperty { IdUid { 1, 1u }, "id", PropertyType::Long, 1, {} });
        e.properties.push_back(
            ModelProperty { IdUid { 2, 2u }, "uid", PropertyType::String, 0, IdUid { index, 10u + index } });
        return e;
    };
    const struct
    {
        std::vector<ModelEntity> kinds;
        std::vector<std::string> named;
    } cases[] = {
        { { kind(1, "Ride", 1), kind(1, "Relay", 2) }, { "Ride", "Relay", "entity id 1" } },
        { { kind(1, "Ride", 1), kind(2, "Ride", 2) }, { "Ride", "declared twice" } },
        { { kind(2, "Ride", 7), kind(1, "Relay", 7) }, { "Relay.uid", "Ride.uid", "index id 7" } },
    };
    for (const auto &c : cases) {
        try {
            objectbox::modelOfKinds(c.kinds);
            ADD_FAILURE() << "accepted " << c.named.front();
        } catch (const ModelMismatchError &e) {
            for (const std::string &name : c.named)
                EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
    }
    const std::vector<ModelEntity> sorted
        = objectbox::modelOfKinds({ kind(2, "Ride", 2), kind(1, "Relay", 1) });
    ASSERT_EQ(sorted.size(), 2u);
    EXPECT_EQ(sorted[0].name, "Relay");
}

namespace {

Campaign campaign(const char *uid, const char *title, std::optional<std::int64_t> shopId)
{
    Campaign c;
    c.uid = QString::fromUtf8(uid);
    c.title = QString::fromUtf8(title);
    c.shopId = shopId;
    return c;
}

StoreOptions fast()
{
    StoreOptions o;
    o.durability = StoreOptions::Durability::NoSync;
    return o;
}

using StoreOpening = TempDir;

} // namespace

TEST_F(StoreOpening, OpensPersistsAndQueriesCampaigns)
{
    const QString folder = filePath(QStringLiteral("quorvel.db"));
    auto store = settle(objectbox::openStore(folder, fast()));
    auto &box = store->box<Campaign>();
    Campaign a = campaign("1", "Summer", 7), b = campaign("2", "Winter", 0), c = campaign("3", "Other", 8);
    c.description = QStringLiteral("Soldes d'ÉTÉ");
    box.put(a);
    box.put(b);
    box.put(c);
    Campaign given = campaign("4", "Given", 7);
    given.id = 500; // campaigns keep the id they are given
    EXPECT_EQ(box.put(given), 500);

    using objectbox::Campaign_;
    const auto shop7 = Campaign_::shopId.equals(7) || Campaign_::shopId.equals(0);
    EXPECT_EQ(box.query(shop7).count(), 3u);
    const auto search = Campaign_::title.equals(QStringLiteral("été"))
        || Campaign_::description.contains(QStringLiteral("été"), Qt::CaseInsensitive);
    const auto found = box.query(search).find();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].uid, QStringLiteral("3"));

    // A second campaign with a stored uid replaces the first, whatever its id.
    Campaign again = campaign("1", "Summer again", 7);
    box.put(again);
    EXPECT_NE(again.id, a.id);
    EXPECT_FALSE(box.get(*a.id));
    EXPECT_EQ(box.query(Campaign_::uid.equals(QStringLiteral("1"))).findFirst()->title,
        QStringLiteral("Summer again"));
    store->close();

    auto reopened = settle(objectbox::openStore(folder, fast()));
    EXPECT_EQ(reopened->box<Campaign>().count(), 4u);
    EXPECT_EQ(reopened->box<Campaign>().get(500)->title, QStringLiteral("Given"));
}

TEST_F(StoreOpening, FailuresReachTheTask)
{
    QFile blocker(filePath(QStringLiteral("quorvel.db")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_THROW(settle(objectbox::openStore(blocker.fileName(), fast())), StoreError);
}

TEST_F(StoreOpening, AModelWithAChangedPropertyTypeIsRefusedByName)
{
    const QString folder = filePath(QStringLiteral("quorvel.db"));
    objectstore::Store::open(folder, objectbox::getObjectBoxModel(), fast())->close();

    ModelDefinition changed = objectbox::getObjectBoxModel();
    auto entities = std::make_shared<std::vector<ModelEntity>>(*changed.model.entities);
    for (auto &p : (*entities)[27].properties) // SaleOrder
        if (p.name == "total")
            p.type = PropertyType::Long;
    changed.model.entities = entities;
    try {
        objectstore::Store::open(folder, std::move(changed), fast());
        FAIL() << "a changed type was accepted";
    } catch (const ModelMismatchError &error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("SaleOrder"), std::string::npos) << message;
        EXPECT_NE(message.find("total"), std::string::npos) << message;
        EXPECT_NE(message.find("type"), std::string::npos) << message;
    }
    // The folder still opens with the program's own model.
    EXPECT_NO_THROW(objectstore::Store::open(folder, objectbox::getObjectBoxModel(), fast())->close());
}

namespace {

objectbox::OrderProduct line(const char *reference, const char *name, std::int64_t quantity)
{
    objectbox::OrderProduct l;
    l.reference = QString::fromUtf8(reference);
    l.productName = QString::fromUtf8(name);
    l.quantity = quantity;
    return l;
}

} // namespace

// Order lines, stocks and orders stored before the line's reference, the
// stock's code and SKU and the order's date had an index: the store opens
// with the indexes built from them, reads them as before, and keeps the index
// exact through the next writes.
TEST_F(StoreOpening, RecordsStoredBeforeTheirIndexesAreFoundByThem)
{
    using objectbox::OrderProduct;
    using objectbox::OrderProduct_;
    using objectbox::Stock;
    using objectbox::Stock_;
    const QString folder = filePath(QStringLiteral("quorvel.db"));

    // The model before index 76: every later index taken out.
    ModelDefinition before = objectbox::getObjectBoxModel();
    auto entities = std::make_shared<std::vector<ModelEntity>>(*before.model.entities);
    int taken = 0;
    for (auto &e : *entities)
        for (auto &p : e.properties)
            if (p.indexId.id > 75) {
                p.flags = 0;
                p.indexId = IdUid {};
                ++taken;
            }
    // Indexes 76 to 79, and any a later kind adds: a store made before
    // them all.
    ASSERT_GE(taken, 4);
    before.model.entities = entities;
    for (const auto &e : *entities)
        for (const auto &p : e.properties)
            if (p.indexId.id == 75)
                before.model.lastIndexId = p.indexId;

    std::vector<OrderProduct> stored;
    {
        auto old = objectstore::Store::open(folder, std::move(before), fast());
        auto &box = old->box<OrderProduct>();
        for (OrderProduct l : { line("R1", "Tea", 2), line("R1", "Rice", 1), line("R2", "Soap", 4),
                 line("", "No reference", 1) }) {
            box.put(l);
            stored.push_back(l);
        }
        OrderProduct none = line("", "Null reference", 1);
        none.reference.reset();
        box.put(none);
        stored.push_back(none);
        for (int i = 1; i <= 3; ++i) {
            Stock s;
            s.uid = QString::number(i);
            s.shopId = 3;
            s.level = 5;
            s.code = QStringLiteral("200000%1").arg(i);
            s.sku = QStringLiteral("SKU-%1").arg(i);
            old->box<Stock>().put(s);
        }
        // The shop's orders, the newest last but one, and one without a date,
        // over a hundred older ones: too many for the shop's index to name,
        // the page walks the date's.
        const QDateTime day(QDate(2026, 12, 1), QTime(9, 0), Qt::UTC);
        for (const auto &[uid, shop, days] : { std::tuple { 1, 3, 1 }, std::tuple { 2, 3, 9 },
                 std::tuple { 3, 4, 12 }, std::tuple { 4, 3, 5 }, std::tuple { 5, 3, -1 } }) {
            objectbox::SaleOrder o;
            o.uid = uid;
            o.reference = QStringLiteral("O%1").arg(uid);
            o.shopId = shop;
            if (days >= 0)
                o.createdAt = day.addDays(days);
            old->box<objectbox::SaleOrder>().put(o);
        }
        for (int uid = 10; uid < 110; ++uid) {
            objectbox::SaleOrder o;
            o.uid = uid;
            o.reference = QStringLiteral("O%1").arg(uid);
            o.shopId = 3;
            o.createdAt = day.addDays(-uid);
            old->box<objectbox::SaleOrder>().put(o);
        }
        old->close();
    }

    auto store = settle(objectbox::openStore(folder, fast()));
    auto &box = store->box<OrderProduct>();
    EXPECT_EQ(box.count(), stored.size());
    for (const OrderProduct &l : stored)
        EXPECT_EQ(box.get(*l.id), l) << l.productName.toStdString();
    const auto r1 = box.query(OrderProduct_::reference.equals(QStringLiteral("R1"))).find();
    ASSERT_EQ(r1.size(), 2u);
    EXPECT_EQ(r1[0], stored[0]);
    EXPECT_EQ(r1[1], stored[1]);
    // A count on one indexed leaf is read off the index alone.
    EXPECT_EQ(box.query(OrderProduct_::reference.equals(QStringLiteral("R2"))).count(), 1u);
    EXPECT_EQ(box.query(OrderProduct_::reference.equals(QString())).count(), 1u);
    // The counter's lookup of a code, as its code or its SKU.
    for (const auto &[code, uid] : { std::pair { "2000002", "2" }, std::pair { "SKU-3", "3" } }) {
        const auto found = store->box<Stock>()
                               .query(Condition::all({ Stock_::shopId.equals(3),
                                   Stock_::code.equals(QString::fromUtf8(code), Qt::CaseSensitive)
                                       || Stock_::sku.equals(QString::fromUtf8(code), Qt::CaseSensitive) }))
                               .find();
        ASSERT_EQ(found.size(), 1u) << code;
        EXPECT_EQ(found[0].uid, QString::fromUtf8(uid));
    }

    // The first page of the shop's orders, newest first, off the date's index.
    auto page = store->box<objectbox::SaleOrder>().query(objectbox::SaleOrder_::shopId.equals(3));
    page.order(objectbox::SaleOrder_::createdAt, true).limit(2);
    const auto newest = page.find();
    ASSERT_EQ(newest.size(), 2u);
    EXPECT_EQ(newest[0].uid, 2);
    EXPECT_EQ(newest[1].uid, 4);

    // Writes after the opening keep it exact, inside a batch as outside.
    store->inOneTransaction([&] {
        OrderProduct moved = stored[2];
        moved.reference = QStringLiteral("R1");
        box.put(moved);
        EXPECT_EQ(box.query(OrderProduct_::reference.oneOf({ QStringLiteral("R1"), QStringLiteral("R2") }))
                      .remove(),
            3u);
    });
    EXPECT_EQ(box.query(OrderProduct_::reference.equals(QStringLiteral("R1"))).count(), 0u);
    EXPECT_EQ(box.count(), 2u);
    store->close();

    // And the store opens again as it is, the index kept.
    auto again = settle(objectbox::openStore(folder, fast()));
    EXPECT_EQ(again->box<OrderProduct>().query(OrderProduct_::reference.equals(QString())).count(), 1u);
    EXPECT_EQ(again->box<OrderProduct>().count(), 2u);
}
