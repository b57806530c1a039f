#include "platform/ProgramServices.h"
#include "services/ApiTestSupport.h"
#include "support/QmlHarness.h"

#include "core/messages/MessageService.h"
#include "features/location/controllers/LocationController.h"
#include "features/location/providers/LocationProvider.h"
#include "support/ViewServices.h"
#include "support/Waits.h"
#include "widgets/cart/SellForm.h"

#include <QAbstractItemModelTester>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QUrl widget(const QString &name)
{
    return QmlHarness::module(u"Widgets/"_s + name);
}

QVariant call(QObject *o, const char *method, const QVariantList &args = {})
{
    QVariant out;
    QGenericArgument a[3];
    QList<QVariant> held = args;
    for (int i = 0; i < held.size() && i < 3; ++i)
        a[i] = Q_ARG(QVariant, held[i]);
    QMetaObject::invokeMethod(o, method, Q_RETURN_ARG(QVariant, out), a[0], a[1], a[2]);
    return out;
}

QList<int> ints(const QVariant &jsArray)
{
    QList<int> out;
    for (const QVariant &v : jsArray.toList())
        out.append(v.toInt());
    return out;
}

} // namespace

TEST(TextFieldWidget, CaptionAndHint)
{
    struct Case
    {
        QVariantMap props;
        bool caption;
        QString hint;
    };
    const Case cases[] = {
        { { { u"label"_s, u"Full Name"_s }, { u"name"_s, u"name"_s } }, true, u"Full Name"_s },
        { { { u"label"_s, u"Code"_s }, { u"hintText"_s, u"ABC-123"_s }, { u"name"_s, u"name"_s } }, true,
            u"ABC-123"_s },
        { { { u"label"_s, u""_s }, { u"name"_s, u"name"_s } }, false, u""_s },
        { { { u"label"_s, u""_s }, { u"hintText"_s, u"Say something"_s }, { u"name"_s, u"name"_s } }, false,
            u"Say something"_s },
    };
    for (const Case &c : cases) {
        QmlHarness h;
        ProgramServices::handTo(h.engine(), widgetServices());
        ASSERT_TRUE(h.load(widget(u"TextFieldWidget.qml"_s), c.props)) << qPrintable(h.errors());
        EXPECT_EQ(h.item(u"caption_name"_s)->isVisible(), c.caption)
            << qPrintable(c.props.value(u"label"_s).toString());
        EXPECT_EQ(h.find(u"input_name"_s)->property("placeholderText").toString(), c.hint);
    }
}

TEST(TextFieldWidget, ReportsTypingAndReadsTheInitialValueOnce)
{
    for (int lines : { 1, 5 }) {
        QmlHarness h;
        ProgramServices::handTo(h.engine(), widgetServices());
        ASSERT_TRUE(h.load(widget(u"TextFieldWidget.qml"_s),
            { { u"label"_s, u"About"_s }, { u"name"_s, u"about"_s }, { u"initialValue"_s, u"Hi"_s },
                { u"maxLines"_s, lines } }))
            << qPrintable(h.errors());
        QObject *input = h.find(u"input_about"_s);
        ASSERT_NE(input, nullptr);
        EXPECT_EQ(input->property("text").toString(), u"Hi");
        EXPECT_EQ(QString::fromLatin1(input->metaObject()->className()).contains(u"TextArea"_s), lines > 1);
        QSignalSpy changes(h.root(), SIGNAL(changed(QString)));

        // A new initial value, as a form rebuilt with another record gives, changes nothing shown.
        h.root()->setProperty("initialValue", u"Other"_s);
        EXPECT_EQ(input->property("text").toString(), u"Hi");
        EXPECT_EQ(changes.size(), 0);

        QMetaObject::invokeMethod(input, "selectAll");
        ASSERT_TRUE(h.type(u"input_about"_s, u"Yo"_s));
        ASSERT_EQ(changes.size(), 2) << "one call per change";
        EXPECT_EQ(changes.last().at(0).toString(), u"Yo") << "the whole text";
        EXPECT_EQ(h.root()->property("text").toString(), u"Yo");
    }
}

TEST(TextFieldWidget, ReadOnlyTakesNoTyping)
{
    QmlHarness h;
    ProgramServices::handTo(h.engine(), widgetServices());
    ASSERT_TRUE(h.load(widget(u"TextFieldWidget.qml"_s),
        { { u"label"_s, u"Total"_s }, { u"name"_s, u"amount"_s }, { u"initialValue"_s, u"1500"_s },
            { u"readOnly"_s, true }, { u"keyboardType"_s, u"number"_s } }))
        << qPrintable(h.errors());
    QSignalSpy changes(h.root(), SIGNAL(changed(QString)));
    h.type(u"input_amount"_s, u"9"_s);
    EXPECT_EQ(h.find(u"input_amount"_s)->property("text").toString(), u"1500");
    EXPECT_EQ(changes.size(), 0);
}

TEST(DateFieldWidget, ShowsShortDateAndOffersOnlyTheRange)
{
    QmlHarness h;
    ProgramServices::handTo(h.engine(), widgetServices());
    const QVariantMap props { { u"label"_s, u"Date of birth"_s }, { u"name"_s, u"dateOfBirth"_s },
        { u"date"_s, QDateTime(QDate(2014, 12, 18), QTime(0, 0)) },
        { u"firstDate"_s, QDateTime(QDate(1827, 1, 1), QTime(0, 0)) },
        { u"lastDate"_s, QDateTime(QDate(2016, 1, 1), QTime(0, 0)) } };
    ASSERT_TRUE(h.load(widget(u"DateFieldWidget.qml"_s), props)) << qPrintable(h.errors());
    QObject *field = h.root();
    EXPECT_EQ(h.find(u"input_dateOfBirth"_s)->property("text").toString(), u"12/18/2014");

    const QList<int> years = ints(call(field, "years"));
    EXPECT_EQ(years.first(), 1827);
    EXPECT_EQ(years.last(), 2016);
    EXPECT_EQ(ints(call(field, "months", { 2016 })), QList<int>({ 1 }))
        << "nothing after 1 January of the last year";
    EXPECT_EQ(ints(call(field, "days", { 2016, 1 })), QList<int>({ 1 }));
    EXPECT_EQ(ints(call(field, "days", { 2015, 2 })).size(), 28);
    EXPECT_EQ(ints(call(field, "days", { 2012, 2 })).size(), 29);

    // The picker opens at `date` and its OK gives the day on the wheels.
    QSignalSpy picks(field, SIGNAL(changed(QDateTime)));
    QMetaObject::invokeMethod(field, "openPicker");
    QObject *picker = h.find(u"datePicker"_s);
    WAIT_FOR(picker->property("opened").toBool());
    EXPECT_EQ(picker->property("year").toInt(), 2014);
    EXPECT_EQ(picker->property("month").toInt(), 12);
    EXPECT_EQ(picker->property("day").toInt(), 18);
    QMetaObject::invokeMethod(
        picker, "moveTo", Q_ARG(QVariant, 1990), Q_ARG(QVariant, 3), Q_ARG(QVariant, 5));
    QMetaObject::invokeMethod(picker, "accept");
    ASSERT_EQ(picks.size(), 1);
    EXPECT_EQ(picks.at(0).at(0).toDateTime().date(), QDate(1990, 3, 5));
    EXPECT_EQ(h.find(u"input_dateOfBirth"_s)->property("text").toString(), u"3/5/1990");

    // A day past the range is brought back to it; cancelling gives nothing.
    QMetaObject::invokeMethod(field, "openPicker");
    QMetaObject::invokeMethod(
        picker, "moveTo", Q_ARG(QVariant, 2016), Q_ARG(QVariant, 7), Q_ARG(QVariant, 9));
    EXPECT_EQ(picker->property("month").toInt(), 1);
    EXPECT_EQ(picker->property("day").toInt(), 1);
    QMetaObject::invokeMethod(picker, "reject");
    EXPECT_EQ(picks.size(), 1);
    EXPECT_EQ(h.find(u"input_dateOfBirth"_s)->property("text").toString(), u"3/5/1990");
}

TEST(ProfileWidget, SizesAndTheNonEditableBadge)
{
    {
        QmlHarness h;
        ProgramServices::handTo(h.engine(), widgetServices());
        ASSERT_TRUE(h.load(widget(u"ProfileWidget.qml"_s), { { u"imageHeight"_s, 300 } }))
            << qPrintable(h.errors());
        EXPECT_EQ(h.item(u"profilePicture"_s)->width(), 128) << "a circle is 128 whatever imageHeight says";
        EXPECT_EQ(h.item(u"profilePicture"_s)->height(), 128);
        EXPECT_TRUE(h.item(u"profilePlaceholder"_s)->isVisible()) << "no picture: the placeholder";
        QSignalSpy changes(h.root(), SIGNAL(changed(QVariant)));
        ASSERT_TRUE(h.click(u"profileBadge"_s));
        ASSERT_EQ(changes.size(), 1);
        EXPECT_FALSE(changes.at(0).at(0).isValid() && !changes.at(0).at(0).isNull())
            << "the pencil gives nothing";
    }
    QmlHarness h;
    ProgramServices::handTo(h.engine(), widgetServices());
    ASSERT_TRUE(h.load(widget(u"ProfileWidget.qml"_s),
        { { u"circular"_s, false }, { u"imageHeight"_s, 200 },
            { u"imageUrl"_s, u"file:///no/such/picture.png"_s } }));
    EXPECT_EQ(h.item(u"profilePicture"_s)->height(), 200);
    // A picture that cannot be shown gives the not-found placeholder.
    WAIT_FOR(h.item(u"notFoundWidget"_s)->isVisible());
    EXPECT_FALSE(h.item(u"profilePlaceholder"_s)->isVisible());
}

class CountryFieldTest : public ApiTest
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        LocationController::setInstance(&places);
    }
    void TearDown() override
    {
        LocationController::setInstance(nullptr);
        ApiTest::TearDown();
    }
    MessageService messages;
    LocationController places { LocationController::Dependencies {
        .server = &LocationProvider::instance() } };
};

const QByteArray kCountries = R"({"data":[
  {"id":1,"code":"CM","name":"Cameroon","currency":"XAF","call":"+237"},
  {"id":2,"code":"GH","name":"Ghana","currency":"GHS","call":"+233"}],
  "meta":{"current_page":1,"last_page":1,"per_page":20,"to":2,"total":2}})";

TEST_F(CountryFieldTest, ChoosingACountry)
{
    server.on("GET", u"/api/countries"_s, FakeReply::json(kCountries));
    QmlHarness h;
    ProgramServices::handTo(h.engine(), widgetServices());
    ASSERT_TRUE(h.load(widget(u"CountryFieldWidget.qml"_s))) << qPrintable(h.errors());
    EXPECT_EQ(h.find(u"countrySubtitle"_s)->property("text").toString(), u"Select a country");
    EXPECT_TRUE(h.item(u"countryChevron"_s)->isVisible());
    const QMetaObject *field = h.root()->metaObject();
    QSignalSpy chosen(
        h.root(), field->method(field->indexOfSignal(field->normalizedSignature("changed(Country)"))));
    ASSERT_TRUE(chosen.isValid());

    ASSERT_TRUE(h.click(u"countryField"_s));
    QObject *sheet = h.find(u"countrySheet"_s);
    WAIT_FOR(sheet->property("opened").toBool());
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_EQ(server.lastRequest().queryValue(u"per_page"_s), u"20");
    WAIT_FOR(h.find(u"country_2"_s) != nullptr);
    EXPECT_FALSE(h.find(u"country_1"_s)->property("highlighted").toBool()) << "nothing marked";

    // Typing filters by name, code or dialling code.
    QObject *search = h.find(u"pickerSearch"_s);
    search->setProperty("text", u"+233"_s);
    WAIT_FOR(h.find(u"country_1"_s) == nullptr);
    search->setProperty("text", u"gh"_s);
    WAIT_FOR(h.find(u"country_1"_s) == nullptr);
    ASSERT_NE(h.find(u"country_2"_s), nullptr);

    ASSERT_TRUE(h.click(u"country_2"_s));
    ASSERT_EQ(chosen.size(), 1);
    // The pick comes as a typed country, read from the server's row.
    const QVariant picked = chosen.at(0).at(0);
    ASSERT_EQ(picked.metaType(), QMetaType::fromType<Country>()) << picked.typeName();
    const Country ghana = picked.value<Country>();
    EXPECT_EQ(ghana.id, 2);
    EXPECT_EQ(ghana.code, u"GH");
    EXPECT_EQ(ghana.currency, u"GHS");
    EXPECT_EQ(ghana.call, u"+233");
    WAIT_FOR(!sheet->property("visible").toBool());

    // The caller passes the choice back: its name shows and its row is marked.
    h.root()->setProperty("country", QVariant::fromValue(ghana));
    EXPECT_EQ(h.find(u"countrySubtitle"_s)->property("text").toString(), u"Ghana");
    ASSERT_TRUE(h.click(u"countryField"_s));
    WAIT_FOR(h.find(u"country_2"_s) != nullptr);
    EXPECT_TRUE(h.find(u"country_2"_s)->property("highlighted").toBool());
    EXPECT_FALSE(h.find(u"country_1"_s)->property("highlighted").toBool());
}

TEST_F(CountryFieldTest, DisabledOpensNothingAndFetchedCountriesStay)
{
    server.on("GET", u"/api/countries"_s, FakeReply::json(kCountries));
    {
        QmlHarness h;
        ProgramServices::handTo(h.engine(), widgetServices());
        ASSERT_TRUE(h.load(widget(u"CountryFieldWidget.qml"_s), { { u"enabled"_s, false } }))
            << qPrintable(h.errors());
        EXPECT_FALSE(h.item(u"countryChevron"_s)->isVisible());
        QMetaObject::invokeMethod(h.root(), "openSheet");
        EXPECT_FALSE(h.find(u"countrySheet"_s)->property("visible").toBool());
        EXPECT_EQ(server.requestCount(), 0);
    }
    // Opened and closed without a pick: the countries are the program's from then on.
    {
        QmlHarness h;
        ProgramServices::handTo(h.engine(), widgetServices());
        ASSERT_TRUE(h.load(widget(u"CountryFieldWidget.qml"_s)));
        QMetaObject::invokeMethod(h.root(), "openSheet");
        ASSERT_TRUE(server.waitForRequests(1));
        WAIT_FOR(h.find(u"country_1"_s) != nullptr);
        QMetaObject::invokeMethod(h.find(u"countrySheet"_s), "close");
    }
    LocationController &later = places;
    EXPECT_EQ(later.countries().size(), 2);
    QAbstractItemModelTester tester(
        later.countriesModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Countries come once by id, as server rows or typed values.
    Country nigeria;
    nigeria.id = 3;
    nigeria.name = u"Nigeria"_s;
    later.addCountries(
        { QVariantMap { { u"id"_s, 2 }, { u"name"_s, u"Ghana"_s } }, QVariant::fromValue(nigeria) });
    EXPECT_EQ(later.countries().size(), 3);
    EXPECT_EQ(later.countriesModel()->rowCount(), 3);
    EXPECT_EQ(later.countryById(3).name, u"Nigeria");
    EXPECT_EQ(later.countryById(2).code, u"GH") << "the first row of an id stays";
    EXPECT_TRUE(later.countryById(9).name.isEmpty());
}

// A listing's price, reduction and quantity as typed: a text a number
// reader takes ("inf", "nan", "0x10") or a count past the whole numbers
// leaves each as it was.
TEST(SellFormInput, ATypedNumberIsReadAsEveryAmountIs)
{
    SellForm form;
    form.setPriceText(u"1500"_s);
    form.setReductionText(u"10"_s);
    form.setStockText(u"4"_s);
    for (const QString &typed : { u"inf"_s, u"nan"_s, u"-inf"_s, u"1e400"_s, u"0x10"_s, u"1e300"_s }) {
        form.setPriceText(typed == u"1e300" ? u"Infinity"_s : typed);
        form.setReductionText(typed == u"1e300" ? u"NaN"_s : typed);
        form.setStockText(typed);
        EXPECT_EQ(form.price(), 1500) << qPrintable(typed);
        EXPECT_EQ(form.reduction(), 10) << qPrintable(typed);
        EXPECT_EQ(form.stock(), 4) << qPrintable(typed);
    }
    form.setPriceText(u" 2500.5 "_s);
    form.setStockText(u"12"_s);
    EXPECT_EQ(form.price(), 2500.5);
    EXPECT_EQ(form.stock(), 12);
}
