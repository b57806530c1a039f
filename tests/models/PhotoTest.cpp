/*
 * Checks what the photo reader accepts, how it fills missing keys and what each of the two written
 * forms carries. The full form from toJson describes the photo without its content, and
 * toJsonClone also carries the bytes. A photo built in memory differs from one that was read: its
 * addresses start unset, where the reader sets them to empty text.
 */
#include "CatalogueTestSupport.h"

#include "models/catalogue/Photo.h"

TEST(PhotoTest, MapWithOnlyIdReadsEveryAddressAsEmptyText)
{
    const Photo photo = readText<Photo>(R"({"id": 7})");
    EXPECT_EQ(photo.id, 7);
    EXPECT_EQ(photo.name, QString());
    // url is an optional text, so equality with QString() also proves that a value is set; an
    // unset optional would not compare equal.
    EXPECT_EQ(photo.url, QString());
    EXPECT_EQ(photo.thumbnail, QString());
    EXPECT_EQ(photo.path, QString());
    EXPECT_EQ(photo.url150, QString());
    EXPECT_EQ(photo.type, u"photo");
    EXPECT_EQ(photo.size, 0.0);
    EXPECT_FALSE(photo.bytes);

    // Written back as empty texts, not null: only records made in memory have unset addresses.
    const Json written = photo.toJson();
    EXPECT_EQ(written.value(u"name"), Json(u""));
    EXPECT_EQ(written.value(u"url"), Json(u""));
    EXPECT_EQ(written.value(u"size"), Json(u"0.0"));
}

TEST(PhotoTest, FullFormHasSeventeenKeysInOrder)
{
    // The comparison covers order as well as names, so a key added, dropped or moved in the full
    // form needs the same change here.
    const QStringList expected = { u"id"_s, u"name"_s, u"url"_s, u"url100"_s, u"url150"_s, u"url200"_s,
        u"url300"_s, u"path"_s, u"original_path"_s, u"to"_s, u"thumbnail"_s, u"description"_s, u"video_url"_s,
        u"type"_s, u"file_type"_s, u"size"_s, u"edited"_s };
    EXPECT_EQ(Photo().toJson().keys(), expected);
    // A record made in memory writes its unset addresses as null.
    EXPECT_TRUE(Photo().toJson().value(u"url").isNull());
    EXPECT_TRUE(Photo().toJson().value(u"id").isNull());
}

TEST(PhotoTest, ReadsAndRejectsAsTheRulesSay)
{
    struct Case
    {
        const char *json;
        Outcome outcome;
        const char *key;
    };
    // size is lenient, taking 12 or "12.5" and failing on text that is not a number, while id is
    // strict and refuses both "42" and 4.0. options may be a list or the JSON text of one, and the
    // text "null" reads too. A bad element is named with its index, as in options[0].
    const Case cases[] = {
        { R"({"type": null})", Outcome::Reads, "" },
        { R"({"size": 12})", Outcome::Reads, "" },
        { R"({"size": "12.5"})", Outcome::Reads, "" },
        { R"({"size": "big"})", Outcome::FormatError, "size" },
        { R"({"id": "42"})", Outcome::TypeError, "id" },
        { R"({"id": 4.0})", Outcome::TypeError, "id" },
        { R"({"url": 5})", Outcome::TypeError, "url" },
        { R"({"type": 1})", Outcome::TypeError, "type" },
        { R"({"options": ["a", "b"]})", Outcome::Reads, "" },
        { R"({"options": [1]})", Outcome::TypeError, "options[0]" },
        { R"({"options": 3})", Outcome::TypeError, "options" },
        { R"({"options": 2.5})", Outcome::TypeError, "options" },
        { R"({"options": {"crop": true}})", Outcome::TypeError, "options" },
        { R"({"options": "[\"crop\"]"})", Outcome::Reads, "" },
        { R"({"options": "null"})", Outcome::Reads, "" },
    };
    for (const Case &c : cases) {
        const ReadResult result = tryRead<Photo>(c.json);
        EXPECT_EQ(result.outcome, c.outcome) << c.json << " gave " << outcomeName(result.outcome);
        if (c.outcome != Outcome::Reads) {
            EXPECT_EQ(result.key, QString::fromLatin1(c.key)) << c.json;
        }
    }
}

TEST(PhotoTest, SizeIsWrittenAsDecimalText)
{
    // A whole size gains a fraction, so 12 is written as "12.0", which the reader takes back as
    // numeric text.
    EXPECT_EQ(readText<Photo>(R"({"size": 12})").toJson().value(u"size"), Json(u"12.0"));
    EXPECT_EQ(readText<Photo>(R"({"size": "1500"})").toJson().value(u"size"), Json(u"1500.0"));
    EXPECT_EQ(readText<Photo>(R"({"size": 12.5})").size, 12.5);
}

TEST(PhotoTest, ContentTravelsOnlyInTheCloneForm)
{
    Photo photo = readText<Photo>(R"({"id": 3, "url": "https://cdn.example/p/3.jpg", "options": ["crop"]})");
    EXPECT_EQ(photo.options, QStringList { u"crop"_s });
    // The explicit length of 9 keeps the zero byte and what follows it; without it the array would
    // stop after 4 bytes.
    photo.bytes = QByteArray("\x89PNG\0data", 9);

    const Json full = photo.toJson();
    // With bytes and options both set, the full form says edited is true but carries neither of
    // them.
    EXPECT_EQ(full.value(u"edited"), Json(true));
    EXPECT_FALSE(full.contains(u"bytes"));
    EXPECT_FALSE(full.contains(u"options"));
    const Photo fromFull = readJson<Photo>(full);
    EXPECT_FALSE(fromFull.bytes);
    EXPECT_TRUE(fromFull.options.isEmpty());

    const Photo copy = readJson<Photo>(photo.toJsonClone());
    EXPECT_EQ(copy.bytes, photo.bytes);
    EXPECT_EQ(copy.url, photo.url);
}

TEST(PhotoTest, FullFormReadsBackToTheSameRecord)
{
    // Each address has its own value, so a mix-up between two of the url keys in the writer or the
    // reader breaks the equality.
    const Photo photo = readText<Photo>(R"({"id": 9, "name": "front.jpg", "url": "u", "url100": "a",
        "url150": "b", "url200": "c", "url300": "d", "thumbnail": "t", "path": "/tmp/front.jpg",
        "original_path": "/sd/front.jpg", "to": "product", "video_url": "", "description": "Front",
        "type": "image", "file_type": "jpg", "size": 20480})");
    EXPECT_EQ(throughCache(photo), photo);
}
