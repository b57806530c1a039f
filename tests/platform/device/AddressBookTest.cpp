#include "platform/device/AddressBook.h"

#include "support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The cards address books export: folded lines, grouped and typed
// numbers, "tel:" addresses, escapes, a structured name alone, and text
// around the cards.
TEST(AddressBook, readsThePeopleOfAVCard)
{
    const QByteArray text
        = "garbage before\r\n"
          "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Awa\r\n  Diallo\r\nTEL;TYPE=CELL:+221 77 000 00 01\r\n"
          "item1.TEL;type=HOME:+221 33 000 00 02\r\nEND:VCARD\r\n"
          "BEGIN:VCARD\nVERSION:4.0\nN:Mbarga;Paul;;Dr.;\nTEL;VALUE=uri:tel:+237690000003\nEND:VCARD\n"
          "BEGIN:VCARD\nFN:Ann\\, the neighbour\nEND:VCARD\n"
          "TEL:+1 outside any card\n";
    const QList<AddressBookContact> people = AddressBook::parseVCard(text);
    ASSERT_EQ(people.size(), 3);
    EXPECT_EQ(people.at(0).displayName, u"Awa Diallo"_s);
    EXPECT_EQ(people.at(0).phones, QStringList({ u"+221 77 000 00 01"_s, u"+221 33 000 00 02"_s }));
    EXPECT_EQ(people.at(1).displayName, u"Dr. Paul Mbarga"_s);
    EXPECT_EQ(people.at(1).phones, QStringList({ u"+237690000003"_s }));
    EXPECT_EQ(people.at(2).displayName, u"Ann, the neighbour"_s);
    EXPECT_TRUE(people.at(2).phones.isEmpty());
}

class AddressBookFile : public TempDir
{
};

// Reading a file grants the book; a file without a card leaves the book as
// it was and grants nothing.
TEST_F(AddressBookFile, aReadFileGrantsTheBook)
{
    AddressBook book;
    const QString empty = path() + u"/empty.vcf"_s;
    QFile blank(empty);
    ASSERT_TRUE(blank.open(QIODevice::WriteOnly));
    blank.write("no card here");
    blank.close();
    EXPECT_FALSE(book.readFile(empty));
    EXPECT_FALSE(book.readFile(path() + u"/missing.vcf"_s));
    EXPECT_EQ(book.permission(), AddressBook::Permission::NotAsked);

    const QString cards = path() + u"/book.vcf"_s;
    QFile file(cards);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("BEGIN:VCARD\nFN:Awa\nTEL:1\nEND:VCARD\n");
    file.close();
    ASSERT_TRUE(book.readFile(cards));
    EXPECT_EQ(book.permission(), AddressBook::Permission::Granted);
    EXPECT_EQ(book.contacts().size(), 1);
    EXPECT_EQ(book.sourceFile(), cards);
}

} // namespace
