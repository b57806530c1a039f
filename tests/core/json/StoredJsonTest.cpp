/*
 * Writes raw JSON texts into a key-value container and reads each one as text, flag and whole
 * number, so that a single table shows what every reader answers for every kind.
 */
#include "core/json/StoredJson.h"
#include "platform/kvstore/KvContainer.h"
#include "platform/kvstore/KvStore.h"
#include "support/TempDir.h"

using namespace Qt::StringLiterals;

using StoredJson = TempDir;

// Each kept value read as text, flag and whole number: what is not of the
// asked kind, not kept, or too deep to read gives the fallback.
TEST_F(StoredJson, AValueOfAnotherKindOrNoneGivesTheFallback)
{
    KvStore store(path());
    KvContainer *box = store.open();
    // The brackets match, so it is the depth alone that keeps this text from being read.
    const QByteArray deep = QByteArray(200, '[') + QByteArray(200, ']');
    ASSERT_TRUE(box->write(u"text"_s, "\"fr\""));
    ASSERT_TRUE(box->write(u"flag"_s, "true"));
    ASSERT_TRUE(box->write(u"whole"_s, "3"));
    ASSERT_TRUE(box->write(u"decimal"_s, "3.0"));
    ASSERT_TRUE(box->write(u"null"_s, "null"));
    ASSERT_TRUE(box->write(u"deep"_s, deep));

    struct Case
    {
        QString key;
        QString text;
        bool flag;
        qint64 whole;
    };
    // The written form counts: 3.0 is not a whole number and gives -1, not 3. The flag reader is
    // given no fallback and answers false.
    const Case cases[] = {
        { u"text"_s, u"fr"_s, false, -1 },
        { u"flag"_s, u"-"_s, true, -1 },
        { u"whole"_s, u"-"_s, false, 3 },
        { u"decimal"_s, u"-"_s, false, -1 },
        { u"null"_s, u"-"_s, false, -1 },
        { u"deep"_s, u"-"_s, false, -1 },
        { u"absent"_s, u"-"_s, false, -1 },
    };
    // Mismatches are collected, so one run names every failing row.
    QString failures;
    for (const Case &c : cases) {
        const QString text = storedString(box, c.key, u"-"_s);
        const bool flag = storedBool(box, c.key);
        const qint64 whole = storedWhole(box, c.key, -1);
        if (text != c.text || flag != c.flag || whole != c.whole)
            failures += u"%1: %2 %3 %4\n"_s.arg(c.key, text).arg(flag).arg(whole);
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.toStdString();

    EXPECT_TRUE(storedJson(box, u"null"_s).has_value()); // a kept null is a value
    EXPECT_FALSE(storedJson(box, u"deep"_s).has_value());
    // No container at all counts as nothing kept, and the text reader then gives its fallback.
    EXPECT_FALSE(storedJson(nullptr, u"text"_s).has_value());
    EXPECT_EQ(storedString(nullptr, u"text"_s, u"en"_s), u"en");
}
