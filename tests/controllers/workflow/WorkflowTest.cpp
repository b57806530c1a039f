/*
 * Checks the small parts that the list screens are built from: the people's rows of a card,
 * ordered query parameters, date texts, export addresses and the paged table. The first four are
 * plain calls compared with expected values, and the export tests build on the query map's order
 * and encoding. The table tests share a fixture whose fetch callback serves six made-up rows by
 * token and records what it was asked. Loads there end later on the event loop, so each test
 * starts one, waits with settles for its result and then checks the model and the recorded
 * requests.
 */
#include "controllers/CardInfoRow.h"
#include "controllers/workflow/DateText.h"
#include "controllers/workflow/ExportUrl.h"
#include "controllers/workflow/PagedTableModel.h"
#include "controllers/workflow/QueryMap.h"

#include "support/Settles.h"
#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

// The people's rows every card shows: in the order of the record's road,
// only those set, a person without a first name as "-", each opening its user.
TEST(CardInfoRowTest, writesTheRecordsPeopleInTheirOrderOnlyThoseSet)
{
    const auto person = [](qint64 id, const QString &firstname) {
        User user;
        user.id = id;
        user.firstname = firstname;
        return Nullable<User>(user);
    };
    // A local struct with just these four fields is enough, so appendStaffOf works on any record
    // type that names its people this way.
    struct People
    {
        Nullable<User> creator, validator, processor, shipper;
    };
    const People people { .creator = person(7, u"Ama"_s),
        .validator = person(8, QString()),
        .processor = {},
        .shipper = person(9, u"Kofi"_s) };
    // A row that is already there must stay in front, since the people are appended after it.
    QVariantList rows { cardrows::row(u"Delivery total"_s, u"900"_s) };
    cardrows::appendStaffOf(rows, people);
    QList<CardInfoRow> shown;
    for (const QVariant &row : rows)
        shown.append(row.value<CardInfoRow>());
    // The processor is unset and leaves no gap or placeholder. The total's row has no kind and the
    // id 0, so it opens nothing.
    EXPECT_EQ(shown,
        (QList<CardInfoRow> { { u"Delivery total"_s, u"900"_s, QString(), 0 },
            { u"Cashier"_s, u"Ama"_s, u"user"_s, 7 }, { u"Validator"_s, u"-"_s, u"user"_s, 8 },
            { u"Shipper"_s, u"Kofi"_s, u"user"_s, 9 } }));
}

// Setting a key again changes its value in place: shop_id goes from 0 to 7 yet stays second,
// between id and term. Numbers are kept as text, and toJson follows the same order.
TEST(QueryMapTest, keepsFirstPositionWhenAKeyIsSetAgain)
{
    QueryMap query;
    query.set(QStringLiteral("id"), 0);
    query.set(QStringLiteral("shop_id"), 0);
    query.set(QStringLiteral("term"), QStringLiteral("a b"));
    query.set(QStringLiteral("shop_id"), 7);
    EXPECT_EQ(query.keys(), (QStringList { u"id"_qs, u"shop_id"_qs, u"term"_qs }));
    EXPECT_EQ(query.value(QStringLiteral("shop_id")), u"7"_qs);
    EXPECT_EQ(query.toJson().keys(), query.keys());
    EXPECT_EQ(query.toJson().value("shop_id").toText(), u"7"_qs);
}

// Letters, digits and "-._~" pass unchanged, a space becomes "+", and other characters are written
// as the percent codes of their UTF-8 bytes. So "é" gives two codes, %C3%A9, and a real "+" must
// become %2B or it would be read back as a space.
TEST(QueryMapTest, encodesLikeAForm)
{
    const struct
    {
        QString in;
        QString out;
    } cases[] = {
        { u"aZ09-._~"_qs, u"aZ09-._~"_qs },
        { u"a b"_qs, u"a+b"_qs },
        { u"[1,2]"_qs, u"%5B1%2C2%5D"_qs },
        { u"é&="_qs, u"%C3%A9%26%3D"_qs },
        { u"+/"_qs, u"%2B%2F"_qs },
    };
    for (const auto &c : cases)
        EXPECT_EQ(QueryMap::encode(c.in), c.out) << c.in.toStdString();
    QueryMap query;
    query.set(QStringLiteral("statuses"), QStringLiteral("[]"));
    query.set(QStringLiteral("download"), QStringLiteral("1"));
    EXPECT_EQ(query.encoded(), u"statuses=%5B%5D&download=1"_qs);
}

TEST(DateTextTest, writesLocalTimeWithMillisecondsAndMicrosecondsWhenPresent)
{
    // The 45 milliseconds are padded to three digits, ".045". With 120 microseconds three more
    // digits follow, giving ".045120".
    const QDateTime at(QDate(2024, 3, 5), QTime(9, 7, 2, 45));
    EXPECT_EQ(DateText::of(at), u"2024-03-05 09:07:02.045"_qs);
    EXPECT_EQ(DateText::of(MicroDateTime(at, 120)), u"2024-03-05 09:07:02.045120"_qs);
    // A UTC moment is written in local time, without a zone mark.
    EXPECT_FALSE(DateText::of(at.toUTC()).endsWith(u'Z'));
    EXPECT_EQ(DateText::of(at.toUTC()), DateText::of(at));
    // Tuesday 5 March 2024: its week starts on Monday the 4th.
    EXPECT_EQ(DateText::of(DateText::startOfDay(at)), u"2024-03-05 00:00:00.000"_qs);
    EXPECT_EQ(DateText::of(DateText::startOfWeek(at)), u"2024-03-04 00:00:00.000"_qs);
    EXPECT_EQ(DateText::of(DateText::startOfMonth(at)), u"2024-03-01 00:00:00.000"_qs);
    EXPECT_EQ(DateText::of(DateText::startOfYear(at)), u"2024-01-01 00:00:00.000"_qs);
}

// The base is plain http, but the result is https. The given path stands in place of the base's
// own "/api", which is therefore not doubled.
TEST(ExportUrlTest, buildsAnHttpsAddressOnTheServiceHost)
{
    QueryMap query;
    query.set(QStringLiteral("term"), QStringLiteral("a b"));
    query.set(QStringLiteral("download"), QStringLiteral("1"));
    const QUrl base(QStringLiteral("http://api.example.test/api"));
    EXPECT_EQ(ExportUrl::build(base, QStringLiteral("/api/orders"), query),
        u"https://api.example.test/api/orders?term=a+b&download=1"_qs);
}

// The token goes along when the scheme is https and both host and port match the base. Host names
// compare without regard to case, so "API." passes. Port 8443 differs from the default one, and a
// host that merely begins with the service's name is a different host, so both get no token.
TEST(ExportUrlTest, sendsTheTokenOnlyOverHttpsToTheServiceHost)
{
    const QUrl base(QStringLiteral("https://api.example.test/api"));
    const struct
    {
        const char *url;
        bool carries;
    } cases[] = {
        { "https://api.example.test/api/orders?download=1", true },
        { "https://API.example.test/api/orders", true },
        { "http://api.example.test/api/orders", false },
        { "https://api.example.test:8443/api/orders", false },
        { "https://evil.test/api/orders", false },
        { "https://api.example.test.evil.test/api/orders", false },
        { "file:///etc/passwd", false },
    };
    for (const auto &c : cases)
        EXPECT_EQ(ExportUrl::carriesToken(QUrl(QString::fromLatin1(c.url)), base), c.carries) << c.url;
}

// A row of the table fixture; no value fills the "note" column.
struct WorkflowTableRow
{
    // Q_GADGET gives the struct a meta-object without making it a QObject, so values can be read
    // by property name. These names must match the column keys in TableFixture. The macro leaves
    // the access at private, so the "public:" below is needed for the brace-initialised rows. The
    // .moc include at the end of the file brings in the generated code.
    Q_GADGET
    Q_PROPERTY(QString ref MEMBER ref)
    Q_PROPERTY(int total MEMBER total)
    Q_PROPERTY(QString note MEMBER note)

public:
    // The defaults let a row be written as { ref, total }, with the note left empty.
    QString ref = {};
    int total = 0;
    QString note = {};
};

namespace {

// Stands in for a paged source and logs each request in asked, as size, sort and token. The fetch
// callback captures this, so a fixture must stay where it was built and not be copied or moved.
struct TableFixture
{
    PagedTable<WorkflowTableRow> model;
    QList<std::tuple<int, PagedTableModel::Sort, QString>> asked;
    bool fail = false;

    TableFixture()
    {
        // The last value of a column says whether it can be sorted; "note", column 2, cannot.
        model.setColumns({ { u"ref"_qs, u"Reference"_qs, true }, { u"total"_qs, u"Total"_qs, true },
            { u"note"_qs, u"Note"_qs, false } });
        // Three pages of two rows each; the token is the page's first row.
        model.setFetch([this](int size, PagedTableModel::Sort sort,
                           QString token) -> QCoro::Task<PagedTable<WorkflowTableRow>::Page> {
            // Logged before the failure check, so a refused fetch counts as asked too.
            asked.append({ size, sort, token });
            if (fail)
                throw std::runtime_error("refused");
            // No token gives O0 and O1 with next token "2"; "2" gives O2 and O3 with "4"; "4"
            // gives O4 and O5 and an empty token, since 4 + 2 is not below 6. The empty token is
            // what ends the paging.
            const int first = token.isEmpty() ? 0 : token.toInt();
            PagedTable<WorkflowTableRow>::Page page;
            for (int i = first; i < first + 2; ++i)
                page.rows.append({ u"O%1"_qs.arg(i), i * 100 });
            page.nextToken = first + 2 < 6 ? QString::number(first + 2) : QString();
            page.total = 6;
            co_return page;
        });
    }
};

} // namespace

TEST(PagedTableModelTest, pagesForwardAndBackThroughTheCallback)
{
    TableFixture f;
    // The tester watches the model's signals during the whole test and aborts on a breach of the
    // item model's rules, such as rows changed without notice.
    QAbstractItemModelTester tester(&f.model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    f.model.refresh();
    ASSERT_TRUE(settles([&] { return f.model.rowCount() == 2; }));
    // 20 is the page size when none has been set. The callback returns two rows all the same, so
    // page sizes do not shape the pages here.
    EXPECT_EQ(std::get<0>(f.asked.at(0)), 20);
    EXPECT_EQ(std::get<2>(f.asked.at(0)), QString());
    EXPECT_TRUE(f.model.hasNext());
    EXPECT_FALSE(f.model.hasPrevious());
    f.model.nextPage();
    ASSERT_TRUE(settles([&] { return f.model.pageNumber() == 2; }));
    f.model.nextPage();
    ASSERT_TRUE(settles([&] { return f.model.pageNumber() == 3; }));
    EXPECT_FALSE(f.model.hasNext());
    EXPECT_EQ(f.model.data(f.model.index(0, 0)).toString(), u"O4"_qs);
    f.model.previousPage();
    ASSERT_TRUE(settles([&] { return f.model.pageNumber() == 2; }));
    EXPECT_EQ(f.model.data(f.model.index(0, 0)).toString(), u"O2"_qs);
    // Going back fetches again, with the token that opened page 2. A page names just its next
    // token, so the model has to remember the earlier ones itself.
    EXPECT_EQ(std::get<2>(f.asked.constLast()), u"2"_qs);
}

// Every accepted click starts one load, so the size of asked counts the clicks that took effect.
TEST(PagedTableModelTest, sortCyclesAscendingDescendingNoneAndReloads)
{
    TableFixture f;
    f.model.cycleSort(1);
    ASSERT_TRUE(settles([&] { return f.asked.size() == 1; }));
    EXPECT_EQ(std::get<1>(f.asked.at(0)).key, u"total"_qs);
    EXPECT_EQ(std::get<1>(f.asked.at(0)).order, PagedTableModel::Ascending);
    // Waits for the load to end before the next click, so that each step begins from an idle model
    // and its request lands at the expected place in asked.
    ASSERT_TRUE(settles([&] { return !f.model.loading(); }));
    f.model.cycleSort(1);
    ASSERT_TRUE(settles([&] { return f.asked.size() == 2; }));
    EXPECT_EQ(std::get<1>(f.asked.at(1)).order, PagedTableModel::Descending);
    ASSERT_TRUE(settles([&] { return !f.model.loading(); }));
    f.model.cycleSort(1);
    ASSERT_TRUE(settles([&] { return f.asked.size() == 3; }));
    EXPECT_EQ(std::get<1>(f.asked.at(2)).order, PagedTableModel::None);
    // In the unsorted state the key is cleared along with the order, so no column name goes out.
    EXPECT_TRUE(std::get<1>(f.asked.at(2)).key.isEmpty());
    ASSERT_TRUE(settles([&] { return !f.model.loading(); }));
    // Another column starts over at ascending; a column that cannot sort is ignored.
    f.model.cycleSort(1);
    ASSERT_TRUE(settles([&] { return !f.model.loading(); }));
    f.model.cycleSort(0);
    // The fifth load: three for the full cycle, one for the new ascending sort on "total", and
    // this one for "ref".
    ASSERT_TRUE(settles([&] { return f.asked.size() == 5; }));
    EXPECT_EQ(std::get<1>(f.asked.at(4)).key, u"ref"_qs);
    EXPECT_EQ(std::get<1>(f.asked.at(4)).order, PagedTableModel::Ascending);
    ASSERT_TRUE(settles([&] { return !f.model.loading(); }));
    f.model.cycleSort(2);
    // A sort would have begun its load at once.
    EXPECT_FALSE(f.model.loading());
    EXPECT_EQ(f.asked.size(), 5);
}

TEST(PagedTableModelTest, pageSizesFrozenColumnsRowEditsAndFailures)
{
    TableFixture f;
    // Changing the size loads by itself, without a call to refresh.
    f.model.setPageSize(50);
    ASSERT_TRUE(settles([&] { return f.asked.size() == 1; }));
    EXPECT_EQ(std::get<0>(f.asked.at(0)), 50);
    ASSERT_TRUE(settles([&] { return !f.model.loading(); }));
    f.model.setPageSize(30); // not offered
    EXPECT_EQ(f.model.pageSize(), 50);

    // The number counts columns from the left, so 1 freezes column 0 and leaves column 1 free.
    f.model.setFrozenColumns(1);
    EXPECT_TRUE(f.model.data(f.model.index(0, 0), PagedTableModel::FrozenRole).toBool());
    EXPECT_FALSE(f.model.data(f.model.index(0, 1), PagedTableModel::FrozenRole).toBool());

    // The row is found by property name and value. O1 is the second of the first page's rows,
    // hence 1.
    const int at = f.model.findRow(u"ref"_qs, u"O1"_qs);
    ASSERT_EQ(at, 1);
    // Replacing and removing change the loaded rows directly. After row 0 is gone, O1 moves up
    // into its place.
    f.model.replaceRow(at, { u"O1"_qs, 999 });
    EXPECT_EQ(f.model.data(f.model.index(1, 1)).toString(), u"999"_qs);
    f.model.removeRowAt(0);
    EXPECT_EQ(f.model.rowCount(), 1);
    EXPECT_EQ(f.model.data(f.model.index(0, 0)).toString(), u"O1"_qs);

    // A failed fetch keeps the rows and tells the error.
    f.fail = true;
    f.model.refresh();
    ASSERT_TRUE(settles([&] { return !f.model.error().isEmpty(); }));
    EXPECT_FALSE(f.model.loading());
    // One row is left from the removal above. A cleared table would show 0 and a reloaded one 2,
    // so the 1 proves that the rows were not touched.
    EXPECT_EQ(f.model.rowCount(), 1);
}

// The selection is held by row number, so it has to be shifted when rows go and dropped when
// another page takes their place.
TEST(PagedTableModelTest, selectionIsByPositionFollowsRemovalsAndEndsWithThePage)
{
    TableFixture f;
    QAbstractItemModelTester tester(&f.model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // With no rows there is nothing to draw, and -1 says so; callers must check for it before
    // using the row.
    EXPECT_EQ(f.model.randomRow(), -1);
    f.model.setAllSelected(true);
    EXPECT_FALSE(f.model.allSelected()) << "nothing to select";
    f.model.refresh();
    ASSERT_TRUE(settles([&] { return f.model.rowCount() == 2 && !f.model.loading(); }));
    // Draws repeatedly because one lucky draw proves little. The loop checks the range, not that
    // both rows turn up.
    for (int i = 0; i < 20; ++i) {
        const int row = f.model.randomRow();
        EXPECT_TRUE(row == 0 || row == 1) << row;
    }
    f.model.setRowSelected(1, true);
    f.model.setRowSelected(7, true); // no such row
    EXPECT_EQ(f.model.selectedRows(), QList<int> { 1 });
    EXPECT_TRUE(f.model.data(f.model.index(1, 0), PagedTableModel::SelectedRole).toBool());
    // The rows below a removed one move up, and so does their selection.
    f.model.removeRowAt(0);
    EXPECT_EQ(f.model.selectedRows(), QList<int> { 0 });
    // One row is left and it is the selected one, so this counts as all selected, unlike the empty
    // table above.
    EXPECT_TRUE(f.model.allSelected());
    f.model.removeRowAt(0);
    EXPECT_TRUE(f.model.selectedRows().isEmpty());

    f.model.refresh();
    // Waits for the load to end as well as for the rows, so that a late finish cannot clear the
    // selection made next.
    ASSERT_TRUE(settles([&] { return f.model.rowCount() == 2 && !f.model.loading(); }));
    f.model.setAllSelected(true);
    EXPECT_EQ(f.model.selectedRows(), (QList<int> { 0, 1 }));
    // The spy is set up after the selection is made, so the one signal it counts belongs to the
    // page change.
    QSignalSpy cleared(&f.model, &PagedTableModel::selectionChanged);
    f.model.nextPage();
    ASSERT_TRUE(settles([&] { return f.model.pageNumber() == 2 && !f.model.loading(); }));
    EXPECT_TRUE(f.model.selectedRows().isEmpty());
    EXPECT_EQ(cleared.size(), 1);
}

#include "WorkflowTest.moc"
