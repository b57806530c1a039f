/*
 * Checks the registry's eager and lazy paths by counting what happens to two small QObject types.
 * Counted keeps a static instance pointer, so it shows which object is current, while Built has
 * none and shows that a type can do without. Each test makes its own registry, but the static
 * pointer outlives them all.
 */
#include "app/bindings/Registry.h"

#include <gtest/gtest.h>

// At namespace scope: the registry names types by their class name.
class Counted : public QObject
{
    Q_OBJECT
public:
    explicit Counted(int tag = 0)
        : tag(tag)
    {
    }
    ~Counted() override
    {
        // A refused duplicate is destroyed while the first is still current; without this check
        // its destructor would clear the pointer to the first.
        if (s_instance == this)
            s_instance = nullptr;
    }
    static Counted *instance() { return s_instance; }
    static void setInstance(Counted *c) { s_instance = c; }
    void onInit() { ++starts; }

    int tag;
    int starts = 0;
    static inline Counted *s_instance = nullptr;
};

class Built : public QObject
{
    Q_OBJECT
public:
    void onInit() { ++starts; }
    int starts = 0;
};

TEST(Registry, FirstRegistrationWinsAndStartsOnce)
{
    Registry registry;
    Counted *first = registry.putEager(std::make_unique<Counted>(1));
    Counted *again = registry.putEager(std::make_unique<Counted>(2));
    EXPECT_EQ(first, again);
    EXPECT_EQ(first->tag, 1);
    EXPECT_EQ(first->starts, 1);
    EXPECT_EQ(Counted::instance(), first);
    EXPECT_EQ(registry.find<Counted>(), first);
    registry.clear();
    EXPECT_EQ(Counted::instance(), nullptr);
}

TEST(Registry, LazyRegistrationsBuildOnFirstLookupAndAgainAfterADrop)
{
    Registry registry;
    int builds = 0;
    registry.lazyPut<Built>([&builds] {
        ++builds;
        return std::make_unique<Built>();
    });
    registry.putEager(std::make_unique<Counted>());
    EXPECT_EQ(builds, 0);
    Built *one = registry.find<Built>();
    EXPECT_EQ(registry.find<Built>(), one);
    EXPECT_EQ(one->starts, 1);
    EXPECT_EQ(builds, 1);

    Counted *eager = registry.find<Counted>();
    // Differs from the default 0, so a rebuilt Counted would show even at the same address.
    eager->tag = 7;
    registry.dropInstances();
    Built *two = registry.find<Built>();
    // The count proves the rebuild; comparing pointers could not, since a new object may reuse the
    // old address.
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(two->starts, 1);
    // eager instances keep their identity and state
    EXPECT_EQ(registry.find<Counted>(), eager);
    EXPECT_EQ(eager->tag, 7);
    EXPECT_EQ(registry.names(), (QStringList { QStringLiteral("Built"), QStringLiteral("Counted") }));
}

TEST(Registry, LookingUpAnUnregisteredTypeNamesIt)
{
    Registry registry;
    try {
        registry.find<Built>();
        // Without this, a lookup that returned quietly would pass.
        FAIL() << "no error";
    } catch (const std::out_of_range &e) {
        EXPECT_NE(std::string(e.what()).find("Built"), std::string::npos);
    }
}

#include "RegistryTest.moc"
