// A customer whose name the service holds as markup (an image on a host of
// its choosing, bold, a link) is shown as the text it is: on the list and on
// its unfolded card every text item drawing it draws the name itself, and
// the image's host is never asked for anything.

#include "roads/RoadFixture.h"

#include <QJsonObject>
#include <QTcpServer>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class PlainTextRoad : public RoadTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(imageHost.listen(QHostAddress::LocalHost));
        QObject::connect(&imageHost, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *s = imageHost.nextPendingConnection()) {
                ++asked;
                s->close();
            }
        });
        RoadTest::SetUp();
    }

    // What a text item draws: its text as is when it is plain, the text its
    // markup comes to otherwise.
    static QString drawn(const QQuickItem *item)
    {
        const QString text = item->property("text").toString();
        const int format = item->property("textFormat").toInt();
        const bool rich = format == Qt::RichText || format == 3 /* StyledText */
            || (format == Qt::AutoText && Qt::mightBeRichText(text));
        if (!rich)
            return text;
        QTextDocument doc;
        doc.setHtml(text);
        return doc.toPlainText();
    }

    // The shown text items whose text holds `part`, with what each draws.
    QList<std::pair<QQuickItem *, QString>> shownHolding(const QString &part) const
    {
        QList<std::pair<QQuickItem *, QString>> out;
        const std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
            if (!item->isVisible() || item->opacity() <= 0)
                return;
            if (item->property("textFormat").isValid() && item->property("text").toString().contains(part))
                out.append({ item, drawn(item) });
            for (QQuickItem *child : item->childItems())
                visit(child);
        };
        visit(window->contentItem());
        return out;
    }

    // Each shown item holding the name draws it whole, and one at least.
    void expectDrawnAsIs(const QString &name, const char *where) const
    {
        const auto shown = shownHolding(u"beacon.png"_s);
        EXPECT_FALSE(shown.isEmpty()) << where;
        for (const auto &[item, text] : shown)
            EXPECT_EQ(text.toStdString(), name.toStdString())
                << where << ": " << qPrintable(item->objectName()) << " " << item->metaObject()->className();
    }

    QTcpServer imageHost;
    int asked = 0;
};

TEST_F(PlainTextRoad, aCustomerNamedInMarkupIsShownAsItsNameAndNoImageIsFetched)
{
    const QString name
        = u"<img src=\"http://127.0.0.1:%1/beacon.png\"><b>Bold</b> <a href=\"http://127.0.0.1:%1/\">Link</a>"_s
              .arg(imageHost.serverPort());
    const QString owner = sandbox->signIn(u"owner"_s, u"demo-owner"_s);
    ASSERT_FALSE(owner.isEmpty());
    int status = 0;
    sandbox->post(owner, u"/customers"_s,
        { { u"shop_id"_s, 1 }, { u"name"_s, name }, { u"phone"_s, u"+237690000001"_s }, { u"status"_s, 1 } },
        &status);
    ASSERT_TRUE(status == 200 || status == 201) << status;

    ASSERT_NO_FATAL_FAILURE(openShopAsOwner());
    ASSERT_NO_FATAL_FAILURE(openFromMenu(u"Customers"_s));
    WAIT_EQ(startUp->router()->pageName(), u"CustomersPage"_s);
    WAIT_FOR(!shownHolding(u"beacon.png"_s).isEmpty());
    settle();
    expectDrawnAsIs(name, "the list");

    // Its card unfolded: its details under the name.
    QQuickItem *title = nullptr;
    for (const auto &[item, text] : shownHolding(u"beacon.png"_s))
        if (item->objectName() == u"customerCardTitle")
            title = item;
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(pressAtCentre(title));
    WAIT_FOR(find(u"customerCardEdit"_s) && find(u"customerCardEdit"_s)->isVisible());
    expectDrawnAsIs(name, "the unfolded card");

    // A fetch the page would have made has had the time a settled page
    // gives it.
    settle();
    EXPECT_EQ(asked, 0) << "the image's host was asked";
}

} // namespace
