#include "DeliveryTestSupport.h"

#include "models/catalogue/Photo.h"
#include "models/delivery/Delivery.h"
#include "services/RecordForms.h"

TEST(DeliveryForm, OneTextFieldPerValueThenApiThenNewPhotos)
{
    Delivery d = readJson<Delivery>(deliveryFixture(u"delivery.json"_s));
    Photo onServer;
    onServer.id = 12;
    onServer.url = u"https://cdn.example.com/p/12.jpg"_s;
    Photo picked;
    picked.name = u"colis.png"_s;
    picked.originalPath = u"/home/awa/Images/colis.png"_s;
    picked.bytes = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452");
    Photo pickedWithoutName;
    pickedWithoutName.originalPath = u"/tmp/scan/étiquette.jpg"_s;
    pickedWithoutName.bytes = QByteArray("\xff\xd8\xff\xe0", 4);
    d.photos = QList<Photo> { onServer, picked, pickedWithoutName };

    const ApiForm form = deliveryForm(d);
    const Json server = d.toServerJson();
    QStringList names;
    for (const auto &[name, value] : form.fields)
        names.append(name);
    // Null values send no field: "delivered_date" is the text "null" in the flat form and is sent,
    // "delivery_address" is JSON null and is not.
    QStringList expected;
    for (const QString &key : server.keys()) {
        if (!server.value(key).isNull())
            expected.append(key);
    }
    expected.append(u"api"_s);
    EXPECT_EQ(names, expected);
    EXPECT_FALSE(names.contains(u"delivery_address"));
    EXPECT_EQ(form.fields.last(), (QPair<QString, QString> { u"api"_s, u"true"_s }));

    // Each field holds the value's text form.
    const auto valueOf = [&](const QString &name) {
        for (const auto &[key, value] : form.fields) {
            if (key == name)
                return value;
        }
        return QString();
    };
    EXPECT_EQ(valueOf(u"status"_s), u"1");
    EXPECT_EQ(valueOf(u"total"_s), u"27500.0");
    EXPECT_EQ(valueOf(u"advanced"_s), u"true");
    EXPECT_EQ(valueOf(u"latitude"_s), u"14.7167");
    EXPECT_EQ(valueOf(u"delivered_date"_s), u"null");
    EXPECT_EQ(valueOf(u"receiver"_s), server.value(u"receiver").toText());
    EXPECT_EQ(Json::parse(valueOf(u"relay"_s).toUtf8()), server.value(u"relay"));

    // Only the photos picked here go as files, each named by the time and its bare name, never a
    // folder of this machine.
    ASSERT_EQ(form.files.size(), 2);
    EXPECT_EQ(form.files[0].name, u"photo[]");
    EXPECT_TRUE(form.files[0].fileName.endsWith(u"colis.png"));
    EXPECT_FALSE(form.files[0].fileName.contains(u'/'));
    EXPECT_EQ(form.files[0].contentType, QByteArray("application/octet-stream"));
    EXPECT_EQ(form.files[0].data, picked.bytes);
    EXPECT_FALSE(form.files[1].fileName.contains(u'/'));
    EXPECT_EQ(form.files[1].data, pickedWithoutName.bytes);
}

TEST(DeliveryForm, BareDeliveryWithoutPhotos)
{
    Delivery d;
    d.reference = u"LIV-1"_s;
    const ApiForm form = deliveryForm(d);
    EXPECT_TRUE(form.files.isEmpty());
    EXPECT_EQ(form.fields.first(), (QPair<QString, QString> { u"reference"_s, u"LIV-1"_s })); // no id yet
    EXPECT_EQ(form.fields.last().first, u"api");
}
