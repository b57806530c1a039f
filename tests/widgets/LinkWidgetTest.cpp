#include "widgets/LinkPreviewer.h"

#include "core/format/ShownText.h"
#include "platform/kvstore/KvContainer.h"
#include "platform/kvstore/KvStore.h"
#include "platform/media/LinkPreview.h"
#include "support/TempDir.h"
#include "support/Waits.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(LinkPreviewerLinks, OnlyHttpsPagesThatAreNotPicturesAreTaken)
{
    const QList<QPair<QString, QStringList>> cases {
        { u"see https://shop.example/p/12?x=1 now"_s, { u"https://shop.example/p/12?x=1"_s } },
        { u"a https://cdn.example/shoe.png picture"_s, {} },
        { u"http://shop.example/p/12 and ftp://x.example/a"_s, {} },
        { u"https://one.example/a then https://two.example/b"_s,
            { u"https://one.example/a"_s, u"https://two.example/b"_s } },
        { u"no link here"_s, {} },
    };
    for (const auto &[text, links] : cases)
        EXPECT_EQ(LinkPreviewer::findLinks(text), links) << text.toStdString();
}

TEST(LinkPreviewerLinks, TheCardIsAsHighAsThePicturesDeclaredHeightWithinBounds)
{
    EXPECT_EQ(LinkPreviewer::heightOf(std::nullopt), 150);
    EXPECT_EQ(LinkPreviewer::heightOf(u""_s), 150);
    EXPECT_EQ(LinkPreviewer::heightOf(u"200"_s), 200);
    EXPECT_EQ(LinkPreviewer::heightOf(u"600"_s), 400);
    EXPECT_EQ(LinkPreviewer::heightOf(u"300px"_s), 150);
    // A page's "nan" is no height (it used to pass both bounds as nan).
    for (const QString &declared : { u"nan"_s, u"-nan"_s, u"NaN"_s })
        EXPECT_EQ(LinkPreviewer::heightOf(declared), 150) << qPrintable(declared);
    EXPECT_EQ(LinkPreviewer::heightOf(u"inf"_s), 400);
}

class LinkPreviewerTest : public TempDir
{
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        store = std::make_unique<KvStore>(path());
        links = store->open(u"links"_s);
        ASSERT_NE(links, nullptr);
        LinkPreview page;
        page.title = u"Red shoe"_s;
        page.image = u"https://cdn.example/shoe.jpg"_s;
        page.imageHeight = u"600"_s;
        fetcher.answers.insert(QUrl(address), page);
    }

    // A preview as a fresh view would make it.
    std::unique_ptr<LinkPreviewer> show(const QString &text)
    {
        auto previewer = std::make_unique<LinkPreviewer>();
        previewer->setServices(&fetcher, links);
        previewer->start(text);
        EXPECT_TRUE(waits::until([&] { return !previewer->loading(); }, 5000));
        return previewer;
    }

    QString address = u"https://shop.example/p/12"_s;
    FakeLinkPreviewFetcher fetcher;
    std::unique_ptr<KvStore> store;
    KvContainer *links = nullptr;
};

TEST_F(LinkPreviewerTest, ALinkIsFetchedOnceAndThenShownFromTheContainer)
{
    auto first = show(u"look "_s + address + u" and https://other.example/x"_s);
    EXPECT_TRUE(first->hasLink());
    EXPECT_EQ(first->url(), address);
    EXPECT_EQ(first->title(), u"Red shoe"_s);
    EXPECT_EQ(first->boxHeight(), 400);
    EXPECT_EQ(fetcher.fetched, QList<QUrl> { QUrl(address) }) << "only the first link";
    EXPECT_TRUE(links->hasData(address));

    auto again = show(address);
    EXPECT_EQ(fetcher.fetched.size(), 1) << "shown from the container";
    EXPECT_EQ(again->title(), u"Red shoe"_s);
    EXPECT_EQ(again->description(), QString());
}

TEST_F(LinkPreviewerTest, AFailedFetchEndsTheSpinnerAndIsNotKept)
{
    fetcher.answers.remove(QUrl(address));
    auto previewer = show(address);
    EXPECT_TRUE(previewer->hasLink());
    EXPECT_FALSE(previewer->loading());
    EXPECT_FALSE(links->hasData(address));
    show(address);
    EXPECT_EQ(fetcher.fetched.size(), 2) << "asked again next time";
}

TEST_F(LinkPreviewerTest, APageAnsweringWithAnErrorIsKeptAsAnEmptyPreview)
{
    fetcher.answers.insert(QUrl(address), LinkPreview {});
    auto previewer = show(address);
    EXPECT_TRUE(links->hasData(address));
    EXPECT_EQ(previewer->title(), QString());
    EXPECT_EQ(previewer->boxHeight(), 150);
}

// The page is anyone's: its picture is fetched only from an https address
// on the public internet, a relative one read against the page, and never a
// file of this machine, a program resource or a machine of the person's own
// network. Kept previews are read the same way as fetched ones.
TEST_F(LinkPreviewerTest, ThePagesPictureIsShownOnlyFromAPublicHttpsAddress)
{
    const QList<QPair<QString, QString>> cases {
        { u"https://cdn.example/shoe.jpg"_s, u"https://cdn.example/shoe.jpg"_s },
        { u"/media/shoe.jpg"_s, u"https://shop.example/media/shoe.jpg"_s },
        { u"  https://93.184.216.34/a.png "_s, u"https://93.184.216.34/a.png"_s },
        { u"file:///home/owner/.ssh/id_rsa"_s, QString() },
        { u"qrc:/Quorvel/Widgets/images/logo.png"_s, QString() },
        { u"http://cdn.example/shoe.jpg"_s, QString() },
        { u"https://192.168.1.1/cgi-bin/reboot"_s, QString() },
        { u"https://127.0.0.1:8080/admin.png"_s, QString() },
        { u"https://[::1]/a.png"_s, QString() },
        { u"https://admin:admin@cdn.example/a.png"_s, QString() },
        { u"image://photos/1"_s, QString() },
    };
    QStringList wrong;
    for (const auto &[declared, shown] : cases) {
        LinkPreview page;
        page.image = declared;
        EXPECT_TRUE(links->write(address, page.toStoredJson()));
        const auto previewer = show(address);
        if (previewer->image() != shown)
            wrong.append(declared + u" shown as "_s + previewer->image());
        EXPECT_EQ(page.pictureAddress(QUrl(address)).value_or(QUrl()).toString(QUrl::FullyEncoded), shown);
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u"\n"_s).toStdString();
    EXPECT_TRUE(fetcher.fetched.isEmpty()) << "each was read from the container";
}

// The card's address is the page's own only on the link's site: a page
// declaring another site's address would have the card name a site the
// tap does not open.
TEST_F(LinkPreviewerTest, TheCardNamesThePagesAddressOnlyOnTheLinksOwnSite)
{
    const QList<QPair<QString, QString>> cases {
        { u"https://shop.example/p/12?ref=og"_s, u"https://shop.example/p/12?ref=og"_s },
        { u"https://www.shop.example/p/12"_s, u"https://www.shop.example/p/12"_s },
        { u"https://SHOP.example/p/12"_s, u"https://SHOP.example/p/12"_s },
        { u"https://mybank.example/login"_s, address },
        { u"https://shop.example.evil.example/p"_s, address },
        { u"javascript:alert(1)"_s, address },
        { u"file:///etc/passwd"_s, address },
        { QString(), QString() },
    };
    QStringList wrong;
    for (const auto &[declared, shown] : cases) {
        LinkPreview page;
        if (!declared.isNull())
            page.url = declared;
        EXPECT_TRUE(links->write(address, page.toStoredJson()));
        if (const auto previewer = show(address); previewer->pageUrl() != shown)
            wrong.append(declared + u" shown as "_s + previewer->pageUrl());
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u"\n"_s).toStdString();
}

// A page's title and description are anyone's, of any length: the card
// lays out a preview's length of each, on one line.
TEST_F(LinkPreviewerTest, APagesLongTextsAreShownAsAPreviewsLength)
{
    LinkPreview page;
    page.title = u"Red shoe "_s + QString(1024 * 1024, u'x');
    page.description = u"Line one\nline two "_s + QString(500 * 1024, u'y');
    fetcher.answers.insert(QUrl(address), page);
    const auto previewer = show(address);
    EXPECT_LE(previewer->title().size(), shown::kPreviewChars + 1);
    EXPECT_TRUE(previewer->title().startsWith(u"Red shoe x"_s));
    EXPECT_LE(previewer->description().size(), shown::kPreviewChars + 1);
    EXPECT_TRUE(previewer->description().startsWith(u"Line one line two y"_s));
}

TEST_F(LinkPreviewerTest, ATextWithoutLinkShowsNothing)
{
    auto previewer = std::make_unique<LinkPreviewer>();
    previewer->setServices(&fetcher, links);
    previewer->start(u"https://cdn.example/a.webp"_s);
    EXPECT_FALSE(previewer->hasLink());
    EXPECT_TRUE(fetcher.fetched.isEmpty());
}

} // namespace
