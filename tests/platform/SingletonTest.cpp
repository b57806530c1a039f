#include "platform/Singleton.h"

#include <QObject>
#include <gtest/gtest.h>

#include <memory>

namespace {

class Service : public QObject, public Singleton<Service>
{
};
class Other : public QObject, public Singleton<Other>
{
};

} // namespace

TEST(SingletonTest, TheInstanceIsTheOneSetUntilItGoes)
{
    EXPECT_EQ(Service::instance(), nullptr) << "never made on demand";
    auto first = std::make_unique<Service>();
    auto second = std::make_unique<Service>();
    Other other;
    Service::setInstance(first.get());
    Other::setInstance(&other);
    EXPECT_EQ(Service::instance(), first.get());
    // An object that is not the instance leaves it alone when it goes.
    second.reset();
    EXPECT_EQ(Service::instance(), first.get());
    first.reset();
    EXPECT_EQ(Service::instance(), nullptr);
    // Each type has its own.
    EXPECT_EQ(Other::instance(), &other);
    Other::setInstance(nullptr);
}

namespace {
class Bars : public QObject, public Singleton<Bars, WhenUnset::MadeOnFirstUse>
{
};
} // namespace

TEST(SingletonTest, AServiceMadeOnFirstUseGivesWayToTheOneSet)
{
    Bars *made = Bars::instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(Bars::instance(), made) << "made once";
    {
        Bars own;
        Bars::setInstance(&own);
        EXPECT_EQ(Bars::instance(), &own);
    }
    // The one set went: the made one answers again, never a dangling one.
    EXPECT_EQ(Bars::instance(), made);
}
