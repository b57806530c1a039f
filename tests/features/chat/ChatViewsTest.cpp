// A message's text runs and option rows, from the chat's view helpers to
// what the message views draw.

#include "features/chat/ChatQmlTypes.h"
#include "features/chat/models/Message.h"
#include "platform/ProgramServices.h"
#include "support/QmlHarness.h"
#include "support/QmlPage.h"
#include "support/TempDir.h"

#include <QQuickItem>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Gives each test a directory of its own to hold the QML page it writes.
class ChatViewsTest : public TempDir
{
protected:
    QUrl page(const QByteArray &qml) { return writeQmlPage(dir(), qml); }
};

// The type of each row is checked before it is unpacked. value() on an unrelated type would
// quietly return a default-made T, and the failure would then look like an empty row.
template<class T> QList<T> typedRows(const QVariantList &rows)
{
    QList<T> out;
    for (const QVariant &row : rows) {
        EXPECT_EQ(row.metaType(), QMetaType::fromType<T>());
        out.append(row.value<T>());
    }
    return out;
}

// The texts the labels under `root` show, in the order they are made.
void collectTexts(QQuickItem *root, QStringList &texts)
{
    // Walks the visual children depth first. The text of `root` itself is not taken, only what
    // lies below it.
    for (QQuickItem *child : root->childItems()) {
        // The label's C++ class is private to Qt Quick, so it is recognised by its class name and
        // not by a cast.
        if (child->metaObject()->indexOfProperty("text") >= 0 && child->inherits("QQuickText"))
            texts.append(child->property("text").toString());
        collectTexts(child, texts);
    }
}

} // namespace

TEST_F(ChatViewsTest, LinksAreTypedRunsAndTheLabelMarksThemUp)
{
    const QString text = u"Write to ana@shop.example, or see https://shop.example/p/1. <Thanks>"_s;
    // Plain runs have an empty link, and the mail address gains "mailto:" in its link but not in
    // its text. The full stop after the web address belongs to the next run, so it does not become
    // part of the link.
    const QList<LinkRun> expected {
        { u"Write to "_s, {} },
        { u"ana@shop.example"_s, u"mailto:ana@shop.example"_s },
        { u", or see "_s, {} },
        { u"https://shop.example/p/1"_s, u"https://shop.example/p/1"_s },
        { u". <Thanks>"_s, {} },
    };
    EXPECT_EQ(typedRows<LinkRun>(ChatViews::linkRuns(text)), expected);

    QmlHarness harness;
    ASSERT_TRUE(harness.load(page("import QtQuick\nimport Quorvel.Chat\n"
                                  "LinkifyWidget { objectName: \"links\"; width: 360 }"),
        { { u"content"_s, text } }))
        << harness.errors().toStdString();
    // The plain runs are escaped as they are joined, so "<Thanks>" is displayed as written and not
    // taken for a tag.
    EXPECT_EQ(harness.item(u"links"_s)->property("text").toString(),
        uR"(Write to <a href="mailto:ana@shop.example">ana@shop.example</a>, or see )"
        uR"(<a href="https://shop.example/p/1">https://shop.example/p/1</a>. &lt;Thanks&gt;)"_s);
}

TEST_F(ChatViewsTest, OptionsAreTypedRowsShownLabelBesideValue)
{
    // The entries are leftovers of a list in text form. The bracket and quote before "Size" are
    // dropped, but the space before 42 is kept. "Colour" ends in a backslash and an n, two
    // characters that are removed. "Note" has no colon, so its value is empty.
    const QStringList options { u"[\"Size: 42\""_s, u"Colour:Red\\n"_s, u"Note"_s };
    const QList<OptionRow> expected {
        { u"Size"_s, u" 42"_s },
        { u"Colour"_s, u"Red"_s },
        { u"Note"_s, {} },
    };
    EXPECT_EQ(typedRows<OptionRow>(ChatViews::optionRows(options)), expected);

    Text words;
    words.content = u"Pick one"_s;
    words.options = options;
    Message message;
    message.type = u"text"_s;
    message.text = words;
    QmlHarness harness;
    ASSERT_TRUE(harness.load(page("import QtQuick\nimport Quorvel.Chat\n"
                                  "TextMessage { objectName: \"options\" }"),
        { { u"record"_s, QVariant::fromValue(message) } }))
        << harness.errors().toStdString();
    // Only the presence of each text is checked, so other labels in the message, such as its
    // content, do not disturb the result.
    QStringList shown;
    collectTexts(harness.item(u"options"_s), shown);
    for (const QString &label : { u"Size"_s, u" 42"_s, u"Colour"_s, u"Red"_s, u"Note"_s })
        EXPECT_TRUE(shown.contains(label))
            << label.toStdString() << " not in " << shown.join(u'|').toStdString();
}

// The chat's helpers and the conversation page's model reach the chat
// controller of the set handed to their engine, not one of the process: two
// engines in one run keep to their own.
TEST_F(ChatViewsTest, TheHelpersAndThePageModelWorkInTheEnginesChatController)
{
    // A separate controller over the process's services, with a session of its own: the function
    // reports user 9 as signed in without any real sign-in.
    ChatController::Dependencies uses;
    uses.messages = MessageService::instance();
    uses.chats = &ChatProvider::instance();
    uses.uploads = &UploadProvider::instance();
    uses.session = [] {
        ChatSession who;
        who.signedIn = true;
        who.user = User(9, u"Ama"_s);
        return who;
    };
    ChatController chats(uses);
    // The set is given the address of a local object. The controller is declared before both the
    // set and the harness, so it is destroyed after them.
    auto set = std::make_shared<ProgramServices>();
    set->put(&chats);
    QmlHarness harness;
    // The set must reach the engine before the page loads, because Component.onCompleted already
    // calls openFriend during loading.
    ProgramServices::handTo(harness.engine(), set);

    // The page model is made once the conversation is open.
    ASSERT_TRUE(harness.load(page("import QtQuick\nimport Quorvel.Chat\n"
                                  "Item {\n"
                                  "    property MessageController model: null\n"
                                  "    Component { id: later; MessageController {} }\n"
                                  "    Component.onCompleted: {\n"
                                  "        ChatViews.openFriend(\"Kofi\", \"\", 5)\n"
                                  "        model = later.createObject(this)\n"
                                  "    }\n"
                                  "}\n")))
        << harness.errors().toStdString();
    // Opening the friend with id 5 from QML must show in this very controller: kind "user", number
    // 5.
    EXPECT_EQ(chats.chat().type, u"user"_s);
    EXPECT_EQ(chats.chat().typeId, 5);
    // The property starts as null and stays so if the model could not be created, hence the
    // assertion before it is used.
    const auto *model = harness.root()->property("model").value<MessageController *>();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->pageChat().typeId, 5) << "the page starts on the controller's conversation";
}
