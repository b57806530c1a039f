// Every stored kind through the program's own model and bindings: values
// generated from each kind's description are written and read back, stored
// and fetched, keyed and self-assigned as the model says.

#include "ExpectedCensus.h"
#include "database/objectbox/StoreModel.h"
#include "database/objectbox/StoredKinds.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <set>
#include <typeindex>

using namespace objectstore;
using namespace objectbox;

namespace {

using objectstore::detail::forEachField;
using objectstore::detail::IsOptional;

// Picks which of two extremes generated() builds, so that both the presence and the absence of
// each nullable field are exercised.
enum class Fill {
    Everything, // every field set, nullable ones included
    NullsUnset, // every nullable field left without a value
};

// A value of the member's type made from the property id and a seed, so that
// two fields or two seeds never hold the same value by chance.
template<typename V> V valueFor(std::uint32_t id, int seed)
{
    // The seed fills the thousands and the property id the rest, which keeps the numbers apart
    // while ids stay below 1000. Property 7 with seed 3 gives 3007; property 8 gives 3008, stored
    // as -3008 in an integer field because its id is even, so negative numbers are covered too.
    const std::int64_t n = seed * 1000 + static_cast<std::int64_t>(id);
    // A bool cannot carry a seed, so it takes true, the value that differs from what a missing
    // field reads as.
    if constexpr (std::is_same_v<V, bool>)
        return true;
    else if constexpr (std::is_same_v<V, std::int64_t>)
        return id % 2 ? n : -n;
    else if constexpr (std::is_same_v<V, double>)
        return static_cast<double>(n) + 0.25;
    else if constexpr (std::is_same_v<V, QString>)
        return QStringLiteral("é%1").arg(n);
    else if constexpr (std::is_same_v<V, QDateTime>)
        return QDateTime::fromMSecsSinceEpoch(1'700'000'000'000 + n * 3'600'007, Qt::LocalTime);
    else if constexpr (std::is_same_v<V, QList<qint64>>)
        return QList<qint64> { n, 0, -n };
    else
        return QStringList { QStringLiteral("a%1").arg(n), QString(), QStringLiteral("ü") };
}

// Builds an object by walking the kind's field descriptions and assigning through each one's
// member pointer, so a newly described field is covered without a change here. The id keeps the
// value that T {} gives it; a test that needs a certain id calls setRecordId() afterwards.
template<typename T> T generated(Fill fill, int seed)
{
    T object {};
    forEachField(EntityDescription<T>::fields, [&](const auto &f) {
        using F = std::decay_t<decltype(f)>;
        using I = typename IsOptional<typename F::Value>::Inner;
        if (f.id == 1)
            return; // the store gives the id
        // This has to be decided at compile time: for a member that is not optional, the
        // assignment of std::nullopt would not compile.
        if constexpr (F::nullable) {
            if (fill == Fill::NullsUnset) {
                object.*(F::member) = std::nullopt;
                return;
            }
        }
        object.*(F::member) = valueFor<I>(f.id, seed);
    });
    return object;
}

// Finds the binding by C++ type and casts it back from its common base. The cast is unchecked: it
// relies on the map holding, under typeid(T), a binding made for that same T. The result refers to
// an object reached through d, so keep d alive while using it. A kind without a binding throws
// instead of giving a null reference.
template<typename T> const EntityBinding<T> &bindingIn(const ModelDefinition &d)
{
    const auto found = d.bindings.find(std::type_index(typeid(T)));
    if (found == d.bindings.end())
        throw std::logic_error("kind not bound");
    return *static_cast<const EntityBinding<T> *>(found->second.get());
}

// A finished record copied out of its builder, with the id that the writer returned. The view
// reads from bytes, so the Encoded must outlive it and bytes must not change meanwhile.
struct Encoded
{
    std::vector<std::uint8_t> bytes;
    std::int64_t returned = 0;
    RecordView view() const { return RecordView(bytes); }
};

// Writes the object through its kind's binding. The bytes are copied because the builder ends with
// this call.
template<typename T> Encoded encode(const ModelDefinition &d, const T &object)
{
    RecordBuilder b;
    Encoded e;
    e.returned = bindingIn<T>(d).write(object, b);
    e.bytes.assign(b.data().begin(), b.data().end());
    return e;
}

// Uses the entity id as a one-based position: id 1 is element 0. This is right only while the list
// is ordered by id without gaps.
template<typename T> const ModelEntity &entityOf()
{
    return (*storeEntities())[EntityDescription<T>::entityId - 1];
}

// What went wrong over all kinds, one line each; checked once per test, so
// that the per-kind and per-field code stays small.
struct Problems
{
    std::string text;
    // Adds a line such as "Shop: slot count" on failure and goes on, so one bad kind does not hide
    // the others. A text that is still empty at the end means that every check held.
    void note(bool ok, const std::string &kind, std::string_view what)
    {
        if (!ok)
            text += kind + ": " + std::string(what) + "\n";
    }
};

// True when a value is what a reader gives for a missing field.
template<typename V> bool isReaderDefault(const V &value)
{
    // Dates need their own branch: a missing one reads as the epoch in local time, whereas V {}
    // would be an invalid QDateTime.
    if constexpr (IsOptional<V>::value)
        return !value.has_value();
    else if constexpr (std::is_same_v<V, QDateTime>)
        return value == QDateTime::fromMSecsSinceEpoch(0, Qt::LocalTime);
    else
        return value == V {};
}

// Runs `check.template operator()<T>()` for every stored kind.
template<typename... T, typename Check> void forKinds(KindList<T...>, Check &&check)
{
    (check.template operator()<T>(), ...);
}
// Every group the build lists, a feature's own kinds too.
template<typename... G, typename Check> void forGroups(KindList<G...>, Check &&check)
{
    (forKinds(G {}, check), ...);
}
// The way into the kinds for all tests here: it unfolds the groups, then the kinds of each group.
// The check's body is compiled once per kind, which is what lets it use the kind's own types and
// if constexpr.
template<typename Check> void forEveryKind(Check &&check)
{
    forGroups(StoredKindGroups {}, check);
}

// Durability can be given up here, since no test opens its store a second time to look for the
// data.
StoreOptions fast()
{
    StoreOptions o;
    o.durability = StoreOptions::Durability::NoSync;
    return o;
}

using AllKinds = TempDir;

} // namespace

TEST(AllKindsModel, EveryKindIsBoundOnceWithTheEntityIdOfItsName)
{
    const ModelDefinition d = getObjectBoxModel();
    std::set<std::uint32_t> ids;
    Problems p;
    forEveryKind([&]<typename T>() {
        const bool bound = d.bindings.contains(std::type_index(typeid(T)));
        p.note(bound, entityOf<T>().name, "not bound");
        // insert() gives false in .second when the id is already in the set, which happens when
        // two C++ types are bound to one entity id.
        if (bound)
            p.note(ids.insert(bindingIn<T>(d).entityId).second, entityOf<T>().name, "entity id bound twice");
    });
    EXPECT_EQ(p.text, "");
    EXPECT_EQ(ids.size(), expectedKindCount());
    // Compares the map's own size as well, to catch a kind that is bound but listed in no group:
    // the loop above would never visit it.
    EXPECT_EQ(d.bindings.size(), expectedKindCount());
}

TEST(AllKindsRecord, FilledAndNullFreeRecordsReadBackEqual)
{
    const ModelDefinition d = getObjectBoxModel();
    Problems p;
    forEveryKind([&]<typename T>() {
        const ModelEntity &entity = entityOf<T>();
        for (Fill fill : { Fill::Everything, Fill::NullsUnset }) {
            T object = generated<T>(fill, 3);
            // generated() leaves the id out, so it is set here; 41 must come back both from the
            // writer and in the object read.
            setRecordId(object, 41);
            const Encoded e = encode(d, object);
            p.note(e.returned == 41, entity.name, "writer returns another id");
            const RecordView v = e.view();
            // The table keeps its full number of slots even when the nullable fields are unset.
            p.note(v.slotCount() == entity.slots(), entity.name, "slot count");
            p.note(bindingIn<T>(d).read(v) == object, entity.name, "read back differs");
            forEachField(EntityDescription<T>::fields, [&](const auto &f) {
                using F = std::decay_t<decltype(f)>;
                // Non-null values are always written; nullable ones only when set.
                const bool expected = !F::nullable || f.id == 1 || fill == Fill::Everything;
                p.note(v.has(f.slot()) == expected, entity.name, f.name);
            });
            // Property ids start at 1 and slots at 0, so property id n lies in slot n - 1. The
            // loop visits every id up to the last one given out; where the model has no property
            // for an id, its slot must be empty.
            for (std::uint32_t id = 1; id <= entity.lastPropertyId.id; ++id)
                p.note(entity.property(id) || !v.has(static_cast<int>(id) - 1), entity.name,
                    "retired slot written");
        }
    });
    EXPECT_EQ(p.text, "");
}

TEST(AllKindsRecord, AnOlderRecordReadsItsMissingFieldsAsTheReaderDefaults)
{
    // A record of the id alone, as written before any other property existed:
    // defaults of the entity's own initialisers ("percentage", "amount", the
    // current time...) must not show through.
    const ModelDefinition d = getObjectBoxModel();
    // The table has a single slot, holding 8. Every other field therefore lies beyond the end of
    // the slots, which is a different case from an empty slot within them.
    RecordBuilder b;
    b.startTable(1);
    b.addInt64(0, 8);
    b.finish(b.endTable());
    const RecordView idOnly(b.data());
    Problems p;
    forEveryKind([&]<typename T>() {
        const T back = bindingIn<T>(d).read(idOnly);
        p.note(recordId(back) == std::optional<std::int64_t>(8), entityOf<T>().name, "id");
        forEachField(EntityDescription<T>::fields, [&](const auto &f) {
            // The id is the one field present, and it has been checked above.
            if (f.id != 1)
                p.note(
                    isReaderDefault(back.*(std::decay_t<decltype(f)>::member)), entityOf<T>().name, f.name);
        });
    });
    EXPECT_EQ(p.text, "");
}

TEST(AllKindsRecord, TheTwoIdFormsReadAMissingIdDifferently)
{
    const ModelDefinition d = getObjectBoxModel();
    // The table has a slot for the id but nothing is put in it.
    RecordBuilder b;
    b.startTable(1);
    b.finish(b.endTable());
    const RecordView noId(b.data());
    std::set<std::string> plain;
    Problems p;
    forEveryKind([&]<typename T>() {
        using Id = typename std::decay_t<decltype(objectstore::detail::idField<T>())>::Value;
        const T back = bindingIn<T>(d).read(noId);
        // Gathers the kinds whose id member is a bare integer, to be held against the census at
        // the end.
        if constexpr (std::is_same_v<Id, std::int64_t>)
            plain.insert(entityOf<T>().name);
        // recordId() answers with an optional for both forms. A plain id cannot say that it is
        // missing and reads as 0; an optional one reads as empty.
        const auto expected
            = std::is_same_v<Id, std::int64_t> ? std::optional<std::int64_t>(0) : std::nullopt;
        p.note(recordId(back) == expected, entityOf<T>().name, "missing id");
    });
    EXPECT_EQ(p.text, "");
    EXPECT_EQ(plain, expectedKinds(&GroupCensus::plainIds));
}

TEST(AllKindsRecord, RetiredSlotsAreIgnoredOnReadAndDroppedOnRewrite)
{
    const ModelDefinition d = getObjectBoxModel();
    std::set<std::string> seen;
    Problems p;
    forEveryKind([&]<typename T>() {
        const ModelEntity &entity = entityOf<T>();
        // Slots whose property id the model no longer has. For the kind Return, where id 17 is
        // retired, this gives slot 16.
        std::vector<int> retired;
        for (std::uint32_t id = 1; id <= entity.lastPropertyId.id; ++id)
            if (!entity.property(id))
                retired.push_back(static_cast<int>(id) - 1);
        if (retired.empty())
            return;
        seen.insert(entity.name);
        // Two records with the same id 5: this one also holds 99 in each retired slot, the one
        // named plain does not. If the reader ignores retired slots, both give equal objects.
        RecordBuilder b;
        b.startTable(entity.slots());
        b.addInt64(0, 5);
        for (int slot : retired)
            b.addInt64(slot, 99);
        b.finish(b.endTable());
        RecordBuilder plain;
        plain.startTable(entity.slots());
        plain.addInt64(0, 5);
        plain.finish(plain.endTable());
        const T withRetired = bindingIn<T>(d).read(RecordView(b.data()));
        p.note(
            withRetired == bindingIn<T>(d).read(RecordView(plain.data())), entity.name, "retired slot read");
        const Encoded again = encode(d, withRetired);
        for (int slot : retired)
            p.note(!again.view().has(slot), entity.name, "retired slot rewritten");
    });
    EXPECT_EQ(p.text, "");
    // Comparing the two sets works both ways: it catches a kind with a retired id that the census
    // does not list, and a listed kind that has none. Only the kinds' names are compared here, not
    // the ids.
    std::set<std::string> retired;
    for (const GroupCensus &c : expectedKindCensus())
        for (const auto &[kind, ids] : c.retired)
            retired.insert(kind);
    EXPECT_EQ(seen, retired);
}

TEST(AllKindsRecord, SourcesAndMediaWithEqualValuesGiveTheSameBytes)
{
    const ModelDefinition d = getObjectBoxModel();
    const Medium medium = generated<Medium>(Fill::Everything, 5);
    // Every field is copied from the medium, so that any difference in the bytes must come from
    // how the two kinds are written.
    Source source;
    source.id = medium.id;
    source.uid = medium.uid;
    source.name = medium.name;
    source.photo = medium.photo;
    source.description = medium.description;
    source.status = medium.status;
    source.ordersCount = medium.ordersCount;
    source.ordersProductCount = medium.ordersProductCount;
    source.ordersTotal = medium.ordersTotal;
    source.ordersProductTotal = medium.ordersProductTotal;
    source.shopId = medium.shopId;
    source.fileId = medium.fileId;
    source.label = medium.label;
    source.info = std::nullopt;
    Medium noInfo = medium;
    noInfo.info = std::nullopt;
    // Equal bytes ask for more than equal values: slots, value types and the order of writing must
    // agree too. Both sides have info unset here.
    EXPECT_EQ(encode(d, source).bytes, encode(d, noInfo).bytes);
    // The counterpart: once info is set on the medium, the records differ, so the equality above
    // does depend on leaving it out.
    EXPECT_NE(encode(d, source).bytes, encode(d, medium).bytes);
}

TEST_F(AllKinds, EveryKindIsStoredAndFetchedThroughItsBox)
{
    auto store = Store::open(filePath(QStringLiteral("quorvel.db")), getObjectBoxModel(), fast());
    Problems p;
    forEveryKind([&]<typename T>() {
        const std::string &name = entityOf<T>().name;
        auto &box = store->box<T>();
        T full = generated<T>(Fill::Everything, 1);
        // Another seed gives another value for the unique key. With the same key, the second put
        // would replace the first object.
        T sparse = generated<T>(Fill::NullsUnset, 2);
        // put() also stores the new id in the object it is given, so the comparisons with the
        // fetched objects below include the id.
        const std::int64_t a = box.put(full);
        const std::int64_t b = box.put(sparse);
        p.note(a != b, name, "one id for two objects");
        p.note(recordId(full) == std::optional<std::int64_t>(a), name, "the put object lacks its id");
        p.note(box.get(a) == std::optional<T>(full), name, "full object differs");
        p.note(box.get(b) == std::optional<T>(sparse), name, "object without nullables differs");
    });
    EXPECT_EQ(p.text, "");
}

TEST_F(AllKinds, AKeyHeldByAnotherObjectReplacesItAndKeylessKindsKeepBoth)
{
    auto store = Store::open(filePath(QStringLiteral("quorvel.db")), getObjectBoxModel(), fast());
    std::set<std::string> keyless;
    Problems p;
    forEveryKind([&]<typename T>() {
        const ModelEntity &entity = entityOf<T>();
        // Stays null for a kind without a unique property, and that alone decides which of the two
        // outcomes is expected below.
        const ModelProperty *key = nullptr;
        for (const auto &property : entity.properties)
            if (property.isUnique())
                key = &property;
        T first = generated<T>(Fill::Everything, 1);
        T second = generated<T>(Fill::Everything, 2);
        // The second object takes over the first one's key value; keyless
        // kinds take over the texts their lookups use.
        forEachField(EntityDescription<T>::fields, [&](const auto &f) {
            using F = std::decay_t<decltype(f)>;
            const std::string_view name(f.name);
            if (key ? f.id == key->id.id : (name == "uid" || name == "reference"))
                second.*(F::member) = first.*(F::member);
        });
        auto &box = store->box<T>();
        box.put(first);
        // The id under which the second object was stored; for a keyed kind it must be the only
        // one left.
        const std::int64_t kept = box.put(second);
        if (key) {
            p.note(box.count() == 1, entity.name, "both objects kept");
            p.note(
                box.get(kept) == std::optional<T>(second), entity.name, "the new object is not the one kept");
        } else {
            keyless.insert(entity.name);
            // Equal uid or reference texts are not enough to make two objects one: without a
            // unique property both stay.
            p.note(box.count() == 2, entity.name, "an object without a key was replaced");
        }
    });
    EXPECT_EQ(p.text, "");
    EXPECT_EQ(keyless, expectedKinds(&GroupCensus::keyless));
}

TEST_F(AllKinds, OnlySelfAssignableKindsKeepAnIdTheyAreGiven)
{
    auto store = Store::open(filePath(QStringLiteral("quorvel.db")), getObjectBoxModel(), fast());
    std::set<std::string> kept;
    Problems p;
    forEveryKind([&]<typename T>() {
        const ModelEntity &entity = entityOf<T>();
        T object = generated<T>(Fill::Everything, 4);
        // Nothing has been put in this kind's box yet, so 900 is an id that the store has not
        // given out itself.
        setRecordId(object, 900);
        auto &box = store->box<T>();
        if (entity.idSelfAssignable()) {
            p.note(box.put(object) == 900, entity.name, "the given id was not kept");
            p.note(box.get(900) == std::optional<T>(object), entity.name, "the object under its id differs");
            kept.insert(entity.name);
            // A later new object does not land on the given id.
            T fresh = generated<T>(Fill::Everything, 5);
            // Seed 5 also changes the key, so this is a new object and not a replacement. Its id
            // must be above 900, or a later one could run into the given id.
            p.note(box.put(fresh) > 900, entity.name, "a new id at or below a given one");
        } else {
            // Only a StoreError counts as a refusal; another exception leaves the loop and fails
            // the test. The box must also be empty afterwards, so a refused put leaves nothing
            // behind.
            bool refused = false;
            try {
                box.put(object);
            } catch (const StoreError &) {
                refused = true;
            }
            p.note(refused && box.count() == 0, entity.name, "an id of the program's choosing was taken");
        }
    });
    EXPECT_EQ(p.text, "");
    EXPECT_EQ(kept, expectedKinds(&GroupCensus::selfAssigned));
}
