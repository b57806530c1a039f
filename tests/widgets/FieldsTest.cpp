/*
 * Checks the text detection functions directly, and the text and date fields by loading their QML
 * in a harness and working them as a person would. Each QML test hands the services to the engine
 * before it loads the field, then finds items by object names built from the field's name
 * property. Typing, clicks and picker calls go in, and the changed signal, the shown text and the
 * requests on the fake server are what is checked. WAIT_FOR and waitForRequests stand before
 * checks on results that arrive later through the event loop.
 */
#include "core/format/Format.h"
#include "platform/ProgramServices.h"
#include "services/ApiTestSupport.h"
#include "support/QmlHarness.h"

#include "core/messages/MessageService.h"
#include "support/ViewServices.h"
#include "support/Waits.h"
#include "widgets/TextDetection.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QUrl field(const QString &name)
{
    return QmlHarness::module(u"Widgets/"_s + name);
}

// Cuts each detection out of the text by its start and length. The order of detection::all is
// kept, so comparing with a list checks order as well as content.
QStringList spans(const QString &text)
{
    QStringList out;
    for (const detection::Found &f : detection::all(text))
        out.append(text.mid(f.start, f.length));
    return out;
}

class FieldTest : public ApiTest
{
protected:
    MessageService messages;
};

} // namespace

TEST(TextDetection, FindsTagsMentionsAndAddresses)
{
    struct Case
    {
        QString text;
        QStringList found;
    };
    // A sign inside a word, as in no#tag, or with no word after it finds nothing. A mention stops
    // at a dot, so @shop.cm gives @shop, while an address keeps its dots and query.
    const Case cases[] = {
        { u"#abc"_s, { u"#abc"_s } },
        { u"new #promo_2024 for @awa_shop\n#été"_s, { u"#promo_2024"_s, u"@awa_shop"_s, u"#été"_s } },
        { u"no#tag here, #, @"_s, {} },
        { u"#ラーメン and #맛집 and #شاي"_s, { u"#ラーメン"_s, u"#맛집"_s, u"#شاي"_s } },
        { u"see https://www.shop.cm/p?id=1 now"_s, { u"https://www.shop.cm/p?id=1"_s } },
        { u"mail @shop.cm"_s, { u"@shop"_s } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(spans(c.text), c.found) << qPrintable(c.text);

    // The detection under the cursor, its end included; the mentions with their sign.
    const QString text = u"hi #ab and @bo"_s;
    // #ab starts at 3 and is 3 long, so 6 is the position just after it and still counts. Likewise
    // 14, the text's size, still gives @bo, while 1 lies in a plain word.
    EXPECT_EQ(detection::at(text, 6), u"#ab");
    EXPECT_EQ(detection::at(text, 3), u"#ab");
    EXPECT_EQ(detection::at(text, 1), u"");
    EXPECT_EQ(detection::at(text, text.size()), u"@bo");
    EXPECT_EQ(detection::mentions(text), QStringList({ u"@bo"_s }));
}

TEST(TextFieldWidget, HighlightsWhatItDetectsWithoutTheHelpers)
{
    QmlHarness h;
    ProgramServices::handTo(h.engine(), widgetServices());
    ASSERT_TRUE(h.load(field(u"TextFieldWidget.qml"_s),
        { { u"label"_s, u"About"_s }, { u"name"_s, u"about"_s }, { u"maxLines"_s, 3 },
            { u"initialValue"_s, u"#fresh fish at www.shop.cm\nask @awa"_s } }))
        << qPrintable(h.errors());
    auto *highlighter = qobject_cast<DetectionHighlighter *>(h.find(u"highlighter_about"_s));
    ASSERT_NE(highlighter, nullptr);
    WAIT_FOR(highlighter->highlightedSpans() == 3);
    EXPECT_FALSE(h.item(u"hashtagRow"_s)->isVisible()) << "no chips without hashtags";
}

TEST_F(FieldTest, TagSuggestionsComeAtTheThirdCharacterAndReplaceTheTypedStart)
{
    server.on("GET", u"/api/tags"_s,
        FakeReply::json(
            R"({"data":[{"id":1,"name":"abcdef","usage_count":1500},{"id":2,"name":"abx","usage_count":0}],
            "meta":{"current_page":1,"last_page":1,"per_page":50,"to":2,"total":2}})"));
    QmlHarness h;
    ProgramServices::handTo(h.engine(), widgetServices());
    ASSERT_TRUE(h.load(field(u"TextFieldWidget.qml"_s),
        { { u"label"_s, u"Description"_s }, { u"name"_s, u"description"_s }, { u"hashtags"_s, true } }))
        << qPrintable(h.errors());
    // The signal is declared in QML and has no C++ member pointer, so the spy is given it by its
    // text signature.
    QSignalSpy changes(h.root(), SIGNAL(changed(QString)));
    auto *helper = h.root()->property("helper").value<TextFieldHelper *>();
    ASSERT_NE(helper, nullptr);

    // The sign and the letters are typed in two steps: #a is two characters and asks nothing, and
    // the b makes three and sends the term ab, without its sign.
    ASSERT_TRUE(h.type(u"input_description"_s, u"#a"_s));
    ASSERT_TRUE(h.type(u"input_description"_s, u"b"_s));
    ASSERT_TRUE(server.waitForRequests(1));
    // The first request is the second letter's: a sign and one letter fetch nothing.
    const FakeRequest asked = server.requests().constFirst();
    EXPECT_EQ(asked.path, u"/api/tags");
    EXPECT_EQ(asked.queryValue(u"term"_s), u"ab");
    EXPECT_EQ(asked.queryValue(u"per_page"_s), u"50");
    EXPECT_EQ(asked.queryValue(u"order_by"_s), u"usage_count");
    EXPECT_EQ(asked.queryValue(u"direction"_s), u"DESC");
    WAIT_FOR(h.find(u"tag_abcdef"_s) != nullptr);
    EXPECT_TRUE(h.item(u"tagPanel"_s)->isVisible());
    ASSERT_TRUE(h.type(u"input_description"_s, u"c"_s));
    // The text is now #abc, which abx does not match, yet both tags remain: the helper keeps the
    // fetched list as it came.
    EXPECT_EQ(helper->tags().size(), 2);
    EXPECT_EQ(TextFieldHelper::usageText(0), u"");
    // Only a non-empty text is required for 1500, so the way the number is written stays free.
    EXPECT_FALSE(TextFieldHelper::usageText(1500).isEmpty());

    // Choosing the tag while its start is typed gives the tag, not the start and the tag.
    changes.clear();
    ASSERT_TRUE(h.click(u"tag_abcdef"_s));
    EXPECT_EQ(h.find(u"input_description"_s)->property("text").toString(), u"#abcdef");
    // The spy was cleared just before the click, so the single change counted is the choice itself
    // and not the typing.
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.at(0).at(0).toString(), u"#abcdef");
    EXPECT_FALSE(helper->showTags());

    // Chosen with no tag under the cursor, it goes at the end; a new word fetches again.
    EXPECT_EQ(helper->chooseTag(u"Sale now"_s, 8, u"abx"_s), u"Sale now #abx");
    // chooseTag above only returned a text, with 8 being the length of Sale now; the field still
    // holds #abcdef, and this typing goes on from there.
    ASSERT_TRUE(h.type(u"input_description"_s, u" #xy"_s));
    ASSERT_TRUE(server.waitForRequests(2));
    // The new word's request is the second: later letters of the first word
    // fetched nothing once its suggestions came.
    EXPECT_EQ(server.requests().at(1).queryValue(u"term"_s), u"xy");
    EXPECT_EQ(server.requestCount(), 2);
}

TEST_F(FieldTest, MentionSheetListsUsersAndShops)
{
    server.on("GET", u"/api/find/users"_s,
        FakeReply::json(
            R"({"data":[{"id":1,"name":"Bob Ade","username":"bob"},{"id":2,"name":"Bobby Nohandle"}],
            "meta":{"current_page":1,"last_page":1,"per_page":100,"to":2,"total":2}})"));
    QmlHarness h;
    ProgramServices::handTo(h.engine(), widgetServices());
    ASSERT_TRUE(h.load(field(u"TextFieldWidget.qml"_s),
        { { u"label"_s, u"About"_s }, { u"name"_s, u"about"_s }, { u"hashtags"_s, true },
            { u"initialValue"_s, u"Hello @ann"_s } }))
        << qPrintable(h.errors());
    auto *helper = h.root()->property("helper").value<TextFieldHelper *>();
    // The helper gives names without the sign, unlike detection::mentions, which keeps it.
    EXPECT_EQ(helper->mentions(), QStringList({ u"ann"_s })) << "known from the first text";
    QSignalSpy changes(h.root(), SIGNAL(changed(QString)));

    ASSERT_TRUE(h.click(u"mentionsChip"_s));
    WAIT_FOR(h.find(u"mentionUsers"_s) != nullptr);
    QObject *users = h.find(u"mentionUsers"_s);
    QObject *shops = h.find(u"mentionShops"_s);
    ASSERT_NE(shops, nullptr);
    EXPECT_EQ(users->property("searchPath").toString(), u"/find/users");
    EXPECT_EQ(shops->property("searchPath").toString(), u"/shops");
    EXPECT_EQ(shops->property("query").toMap().value(u"active"_s).toString(), u"1");
    QObject *search = users->property("searchField").value<QObject *>();
    search->setProperty("text", u"bob"_s);
    // Setting the text by property is not a key press, so the accepted signal is raised by name to
    // start the search.
    QMetaObject::invokeMethod(search, "accepted");
    ASSERT_TRUE(server.waitForRequests(1));
    // No first load: the search of three characters is the first request.
    EXPECT_EQ(server.requests().constFirst().queryValue(u"term"_s), u"bob");
    EXPECT_EQ(server.lastRequest().queryValue(u"per_page"_s), u"100");
    EXPECT_EQ(server.lastRequest().queryValue(u"available"_s), u"1");
    WAIT_FOR(h.find(u"mention_bob"_s) != nullptr);
    // The user without a username is kept in the list too; it is refused only when chosen.
    EXPECT_EQ(helper->users().size(), 2) << "kept for the field's life";

    // One without a handle cannot be chosen; one with a handle is added at the end.
    ASSERT_TRUE(h.click(u"mention_Bobby Nohandle"_s));
    // That row is named after the user's name because there is no username to use.
    EXPECT_EQ(changes.size(), 0);
    ASSERT_TRUE(h.click(u"mention_bob"_s));
    ASSERT_EQ(changes.size(), 1);
    // The mention is joined with a blank and its sign, and @ann, already in the text, stays.
    EXPECT_EQ(changes.at(0).at(0).toString(), u"Hello @ann @bob");
    EXPECT_TRUE(helper->isMentioned(u"bob"_s));
    // Choosing a user also closes the sheet, which may take a moment.
    WAIT_FOR(!h.root()->findChild<QObject *>(u"mentionsChip"_s)->property("isOpen").toBool());
}

TEST(DateFieldWidget, ShortFormsAndTheTimePicker)
{
    {
        QmlHarness h;
        ProgramServices::handTo(h.engine(), widgetServices());
        ASSERT_TRUE(h.load(field(u"DateFieldWidget.qml"_s),
            { { u"label"_s, u"Date"_s }, { u"name"_s, u"dateOfCreation"_s },
                { u"date"_s, QDateTime(QDate(2024, 3, 5), QTime(14, 30)) } }))
            << qPrintable(h.errors());
        // withTime is not set here, so the 14:30 in the value is not shown.
        EXPECT_EQ(h.find(u"input_dateOfCreation"_s)->property("text").toString(), u"3/5/2024");
    }
    {
        // In French, the form's date reads as the cards' beside it do.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        // The harness is created after the default locale changes, so the field is built under
        // French.
        QmlHarness h;
        ProgramServices::handTo(h.engine(), widgetServices());
        const QDateTime at(QDate(2024, 3, 5), QTime(14, 30));
        ASSERT_TRUE(h.load(field(u"DateFieldWidget.qml"_s),
            { { u"label"_s, u"Date"_s }, { u"name"_s, u"dateOfCreation"_s }, { u"withTime"_s, true },
                { u"date"_s, at } }))
            << qPrintable(h.errors());
        const QString shown = h.find(u"input_dateOfCreation"_s)->property("text").toString();
        // The text was read while French was the default. The C locale is set before the rest of
        // the test, which expects dates with the month first.
        QLocale::setDefault(QLocale::c());
        EXPECT_EQ(shown, u"05/03/2024 14:30");
        // Comparing with the shared formatter ties the field to it, so a change to one alone shows
        // up here.
        EXPECT_EQ(shown, formatDateToShortLocale(at, u"fr"_s));
    }
    QmlHarness h;
    ProgramServices::handTo(h.engine(), widgetServices());
    ASSERT_TRUE(h.load(field(u"DateFieldWidget.qml"_s),
        { { u"label"_s, u"Date"_s }, { u"name"_s, u"dateOfCreation"_s }, { u"withTime"_s, true },
            { u"date"_s, QDateTime(QDate(2024, 3, 5), QTime(14, 30)) },
            { u"firstDate"_s, QDateTime(QDate(2020, 1, 1), QTime(0, 0)) } }))
        << qPrintable(h.errors());
    QObject *fieldItem = h.root();
    EXPECT_EQ(h.find(u"input_dateOfCreation"_s)->property("text").toString(), u"3/5/2024 2:30 PM");
    // The spy starts after loading, so the initial date is not counted as a pick.
    QSignalSpy picks(fieldItem, SIGNAL(changed(QDateTime)));
    QObject *dates = h.find(u"datePicker"_s);
    QObject *times = h.find(u"timePicker"_s);

    // The time picker dismissed after a day was picked: nothing changes.
    QMetaObject::invokeMethod(fieldItem, "openPicker");
    // The arguments are year, month and day, with January as 1. They are passed as QVariant
    // because untyped parameters of QML functions have that type.
    QMetaObject::invokeMethod(dates, "moveTo", Q_ARG(QVariant, 2024), Q_ARG(QVariant, 1), Q_ARG(QVariant, 1));
    QMetaObject::invokeMethod(dates, "accept");
    WAIT_FOR(times->property("opened").toBool());
    // The field's own 14:30 is not carried over to the newly picked day.
    EXPECT_EQ(times->property("hour").toInt(), 0) << "it opens at 00:00 of the day picked";
    EXPECT_EQ(times->property("minute").toInt(), 0);
    QMetaObject::invokeMethod(times, "reject");
    // Accepting the day alone emits nothing; the change waits for the time picker, so rejecting
    // that drops the day as well.
    EXPECT_EQ(picks.size(), 0);
    EXPECT_EQ(h.find(u"input_dateOfCreation"_s)->property("text").toString(), u"3/5/2024 2:30 PM");

    QMetaObject::invokeMethod(fieldItem, "openPicker");
    QMetaObject::invokeMethod(dates, "moveTo", Q_ARG(QVariant, 2024), Q_ARG(QVariant, 1), Q_ARG(QVariant, 1));
    QMetaObject::invokeMethod(dates, "accept");
    WAIT_FOR(times->property("opened").toBool());
    // The wheels start at zero and move in steps of one, so index 9 is hour 9 and index 5 is
    // minute 5, giving 9:05 AM.
    h.find(u"hourWheel"_s)->setProperty("currentIndex", 9);
    h.find(u"minuteWheel"_s)->setProperty("currentIndex", 5);
    QMetaObject::invokeMethod(times, "accept");
    // Day and time arrive together in one change, and this is also the first since the spy was
    // made, as the dismissed round added none.
    ASSERT_EQ(picks.size(), 1);
    EXPECT_EQ(picks.at(0).at(0).toDateTime(), QDateTime(QDate(2024, 1, 1), QTime(9, 5)));
    EXPECT_EQ(h.find(u"input_dateOfCreation"_s)->property("text").toString(), u"1/1/2024 9:05 AM");
}
