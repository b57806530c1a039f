// What a save may upload, as the running program decides it: a path that a
// server reply named is never read, however it came back (the reply, the
// kept lists, the store), while content picked here survives a restart in
// the program's own folder.

#include "app/StartUp.h"
#include "controllers/DataController.h"
#include "database/objectbox/Product.h"
#include "features/catalogue/controllers/ProductController.h"
#include "platform/kvstore/KvStore.h"
#include "platform/media/LocalFiles.h"
#include "support/FakeServer.h"
#include "support/ProgramOptions.h"
#include "support/TempDir.h"
#include "support/Waits.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QQuickStyle>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString kProducts = u"/api/v3/products"_s;

class UploadSourcesProgramTest : public TempDir
{
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        QQuickStyle::setStyle(u"Material"_s);
        ASSERT_TRUE(server.isListening());
        data = filePath(u"data"_s);
        secret = filePath(u"secret.txt"_s);
        QFile f(secret);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the machine's own secret");
    }

    void TearDown() override
    {
        startUp.reset();
        LocalFiles::reset();
    }

    void start()
    {
        startUp.reset();
        startUp = std::make_unique<StartUp>(programOptions(data, server));
        ASSERT_TRUE(QCoro::waitFor(startUp->run()));
        catalogue = ProductController::instance();
        ASSERT_NE(catalogue, nullptr);
        WAIT_FOR(!catalogue->restoring());
    }

    QList<QByteArray> uploadedContents() const
    {
        QList<QByteArray> out;
        for (const FakeRequest &r : server.requests())
            if (r.method == "POST" && r.path == kProducts)
                for (const FakePart &part : r.parts)
                    if (!part.fileName.isEmpty())
                        out << part.data;
        return out;
    }

    // The files of the last product posted.
    QList<QByteArray> lastUploadedContents() const
    {
        const QList<FakeRequest> all = server.requests();
        for (auto r = all.crbegin(); r != all.crend(); ++r) {
            if (r->method != "POST" || r->path != kProducts)
                continue;
            QList<QByteArray> out;
            for (const FakePart &part : r->parts)
                if (!part.fileName.isEmpty())
                    out << part.data;
            return out;
        }
        return {};
    }

    FakeServer server;
    QString data;
    QString secret;
    std::unique_ptr<StartUp> startUp;
    ProductController *catalogue = nullptr;
};

TEST_F(UploadSourcesProgramTest, aLocalPathNamedByAReplyIsNeverUploadedEvenAfterARestart)
{
    const QByteArray named
        = u"{\"id\":5,\"uid\":\"5\",\"title\":\"Shoe\",\"price\":1500,"
          "\"unsaved_photos\":[{\"name\":\"a.jpg\",\"path\":\"%1\"},{\"name\":\"b\",\"path\":\"%2\"}]}"_s
              .arg(secret, data + u"/files/../user.json"_s)
              .toUtf8();
    server.on("GET", kProducts + u"/5"_s, FakeReply::json(named));
    server.on("POST", u"/api/views"_s, FakeReply::json("{}"));
    server.on("POST", kProducts, FakeReply::json(R"({"id":5,"uid":"5","title":"Shoe","price":1500})"));

    ASSERT_NO_FATAL_FAILURE(start());
    auto opened = QCoro::waitFor(catalogue->getProduct(u"5"_s, std::nullopt, true));
    ASSERT_TRUE(opened);
    ASSERT_EQ(opened->unsavedPhotos.size(), 2);
    catalogue->addProduct(*opened);
    // Saved at once: the reply's paths are not read.
    ASSERT_TRUE(QCoro::waitFor(catalogue->save()));
    ASSERT_TRUE(startUp->store()->flush());

    // The next run reads the product back from what the first one kept.
    ASSERT_NO_FATAL_FAILURE(start());
    const QList<Product> kept = catalogue->products();
    const auto found = std::find_if(kept.cbegin(), kept.cend(), [](const Product &p) { return p.id == 5; });
    ASSERT_NE(found, kept.cend());
    catalogue->setProduct(*found);
    ASSERT_TRUE(QCoro::waitFor(catalogue->save()));

    EXPECT_GE(std::count_if(server.requests().cbegin(), server.requests().cend(),
                  [](const FakeRequest &r) { return r.method == "POST" && r.path == kProducts; }),
        2);
    EXPECT_TRUE(uploadedContents().isEmpty()) << "no file from outside the program's own files";
}

// A picture picked here and kept with an unsent product is written into the
// program's folder, and the next run uploads it from there.
TEST_F(UploadSourcesProgramTest, aPictureKeptWithAnUnsentProductIsUploadedByTheNextRun)
{
    server.on("POST", kProducts, FakeReply::noReply());
    ASSERT_NO_FATAL_FAILURE(start());
    Product p;
    p.uid = u"u-kept"_s;
    p.title = u"Kept"_s;
    Photo picked;
    picked.name = u"IMG_1.jpg"_s;
    picked.path = filePath(u"IMG_1.jpg"_s); // gone by the next run
    picked.bytes = QByteArray("picked-jpeg");
    p.photos = QList<Photo> { picked }; // the details page lists it among the photos too
    p.unsavedPhotos = { picked };
    catalogue->setProduct(p);
    EXPECT_FALSE(QCoro::waitFor(catalogue->save())) << "no answer: kept on this machine";
    ASSERT_TRUE(startUp->store()->flush());

    // What the store names is a file in the program's own folder.
    const QDir own(data + u"/files"_s);
    const QStringList kept = own.entryList(QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    QFile keptFile(own.filePath(kept.constFirst()));
    ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(keptFile.readAll(), "picked-jpeg");

    // The next run reads the unsent product back from the store, and its
    // save carries the picture from the program's folder.
    // Answered by a handler: the unanswered reply scripted for the first run
    // is still first in line (a POST goes once, nothing used it up again).
    server.handle("POST", kProducts,
        [](const FakeRequest &) { return FakeReply::json(R"({"id":8,"uid":"u-kept","title":"Kept"})"); });
    ASSERT_NO_FATAL_FAILURE(start());
    const std::shared_ptr<objectstore::Store> store = DataController::instance()->store();
    ASSERT_TRUE(store);
    const std::optional<objectbox::Product> entity
        = store->box<objectbox::Product>().query(objectbox::Product_::uid.equals(u"u-kept"_s)).findFirst();
    ASSERT_TRUE(entity);
    const std::optional<Product> unsent = Product::fromObjectBox(*store, *entity);
    ASSERT_EQ(unsent->unsavedPhotos.size(), 1);
    EXPECT_EQ(unsent->unsavedPhotos.constFirst().pathText(), own.filePath(kept.constFirst()));
    ASSERT_TRUE(QCoro::waitFor(catalogue->saveOld(*unsent)));
    EXPECT_EQ(lastUploadedContents(), (QList<QByteArray> { "picked-jpeg" }));
}

} // namespace
