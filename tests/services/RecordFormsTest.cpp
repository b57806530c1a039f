/*
 * Builds request forms from return and delivery records and checks the fields and file parts they
 * hold, with no server involved. The tests write real files into the fixture's directory and mark
 * the picked ones through LocalFiles::noteOwn before the form is built, because that mark decides
 * whether a photo's path may be read. The resulting ApiForm is then inspected directly.
 */
#include "services/RecordForms.h"
#include "core/json/JsonDoc.h"
#include "models/catalogue/Photo.h"
#include "models/delivery/Delivery.h"
#include "models/sales/Return.h"
#include "platform/media/LocalFiles.h"
#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class ReturnFormTest : public TempDir
{
};

TEST_F(ReturnFormTest, SendsEveryValueButNullAndOnePartPerNewPhoto)
{
    const QString picked = filePath(u"torn.jpg"_s);
    QFile file(picked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("jpeg bytes");
    LocalFiles::noteOwn(picked); // the person picked it
    file.close();

    Return r;
    r.status = 0;
    r.description = u"Torn"_s;
    r.createdAt = HeldDate(MicroDateTime(QDateTime(QDate(2024, 5, 3), QTime(9, 30), Qt::UTC)));
    Photo uploaded;
    uploaded.id = 61;
    uploaded.path = picked;
    Photo fresh;
    // The name carries directories, but the part's file name must not: torn.jpg may go out, the
    // folders before it may not.
    fresh.name = u"/home/someone/torn.jpg"_s;
    fresh.path = picked;
    // An id alone means there is nothing left to send, but bytes held in memory go out even so:
    // photo 61 is skipped and photo 62 is sent. Parts keep the list's order, so fresh is files[0]
    // and edited is files[1].
    Photo edited;
    edited.id = 62;
    edited.name = u"edited.jpg"_s;
    edited.bytes = QByteArray("edited bytes");
    r.photos = QList<Photo> { uploaded, fresh, edited };

    const ApiForm form = returnForm(r);
    QStringList names;
    for (const auto &field : form.fields)
        names.append(field.first);
    EXPECT_FALSE(names.contains(u"id")); // null: left out
    EXPECT_EQ(names.last(), u"api");
    EXPECT_EQ(form.fields.last().second, u"true");
    const auto created = std::find_if(form.fields.cbegin(), form.fields.cend(),
        [](const auto &field) { return field.first == u"created_at"; });
    ASSERT_NE(created, form.fields.cend());
    EXPECT_EQ(created->second, u"2024-05-03 09:30:00.000Z");

    ASSERT_EQ(form.files.size(), 2); // the uploaded photo is not sent again
    EXPECT_EQ(form.files[0].name, u"photo[]");
    EXPECT_TRUE(form.files[0].fileName.endsWith(u"torn.jpg"));
    EXPECT_FALSE(form.files[0].fileName.contains(u'/'));
    EXPECT_EQ(form.files[0].data, QByteArray("jpeg bytes"));
    EXPECT_EQ(form.files[1].data, QByteArray("edited bytes"));
    EXPECT_EQ(form.files[1].contentType, QByteArray("application/octet-stream"));
}

// A photo whose path came with a reply names a file of this machine that the
// person never picked: a delivery's form sends nothing of it, however it is
// spelled, while the file the person picked goes.
TEST_F(ReturnFormTest, APathFromAReplyIsNeverUploaded)
{
    const QString secret = filePath(u"secret.txt"_s);
    QFile file(secret);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not for the server");
    file.close();
    const QString picked = filePath(u"parcel.jpg"_s);
    QFile mine(picked);
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.write("parcel bytes");
    mine.close();
    LocalFiles::noteOwn(picked);

    Delivery delivery;
    QList<Photo> photos;
    // The third spelling begins with the picked file's own path, so a check by prefix would let it
    // through, although its text resolves to secret.txt.
    for (const QString &named : { secret, path() + u"/./secret.txt"_s, picked + u"/../secret.txt"_s }) {
        // The rows carry no id, so these photos count as new ones; it is their path that keeps
        // them out of the form, not an earlier upload.
        Json row = Json::object();
        row.set(u"name", Json(u"secret.txt"_s));
        row.set(u"path", Json(named));
        photos.append(readJson<Photo>(row));
        ASSERT_EQ(photos.last().path.value_or(QString()), named) << "the reply's path is read as it stands";
    }
    Photo fresh;
    fresh.name = u"parcel.jpg"_s;
    fresh.path = picked;
    photos.append(fresh);
    delivery.photos = photos;

    const ApiForm form = deliveryForm(delivery);
    ASSERT_EQ(form.files.size(), 1);
    EXPECT_EQ(form.files[0].data, QByteArray("parcel bytes"));
}

} // namespace
