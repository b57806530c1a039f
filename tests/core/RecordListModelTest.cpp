/*
 * Drives a RecordListModel of small Row records through its public calls and checks both the rows
 * left behind and the signals that told of them. makeRows builds a model that knows a row by its
 * id, idsOf reads the order back, and roleOf finds a role by name. Signal spies count what was
 * reported, and where a fatal QAbstractItemModelTester is attached it checks that the signals
 * agree with the data. Two ways of loading are told apart: assign matches records by key,
 * assignByRow by place. In the table-driven tests one model lives across the cases, so their order
 * matters.
 */
#include "core/RecordListModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// A record as small as the list needs: a key, a shown field and a field that
// is no property (a nested record, say).
struct Row
{
    // A Q_GADGET in a .cpp has its meta-object code generated into RecordListModelTest.moc, which
    // is why that file is included further down; without it the link fails.
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)

public:
    qint64 id = 0;
    QString title;
    // Takes part in operator== but has no role of its own, so a change here alone can only be seen
    // through the "record" role.
    int hidden = 0;
    bool operator==(const Row &) const = default;
};

namespace {

using Rows = RecordListModel<Row>;

std::unique_ptr<Rows> makeRows()
{
    // The id is the key: assign, upsert and remove recognise a record by it, whatever the other
    // fields hold.
    return std::make_unique<Rows>([](const Row &r) { return r.id; });
}

QList<qint64> idsOf(const Rows &rows)
{
    QList<qint64> ids;
    for (const Row &r : rows.records())
        ids.append(r.id);
    return ids;
}

int roleOf(const Rows &rows, const QByteArray &name)
{
    // Searches the hash backwards, from name to number, and gives -1 when no role has that name.
    return rows.roleNames().key(name, -1);
}

} // namespace

TEST(RecordListModelTest, EveryChangeKeepsTheModelConsistent)
{
    auto rows = makeRows();
    // Fatal mode aborts the run at the first signal that disagrees with the rows, so each call
    // below is checked even where no expectation follows it.
    QAbstractItemModelTester tester(rows.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(rows.get(), &QAbstractItemModel::modelReset);

    rows->assign({ { 1, u"a"_s, 0 }, { 2, u"b"_s, 0 }, { 3, u"c"_s, 0 } });
    rows->assign({ { 3, u"c"_s, 0 }, { 1, u"a2"_s, 0 }, { 4, u"d"_s, 0 } }); // reorder, drop, add
    EXPECT_EQ(idsOf(*rows), (QList<qint64> { 3, 1, 4 }));
    // From 3, 1, 4 the append gives 3, 1, 4, 5, 6. The upsert of 4 replaces it in place, that of 7
    // finds no such key and goes to the end, and the insert at -3 lands at the front. With 5
    // removed, 8, 3, 1, 4, 6, 7 remain.
    rows->append({ { 5, u"e"_s, 0 }, { 6, u"f"_s, 0 } });
    rows->upsert({ 4, u"d2"_s, 0 });
    rows->upsert({ 7, u"g"_s, 0 });
    rows->insert(-3, { 8, u"h"_s, 0 });
    EXPECT_TRUE(rows->remove(5));
    EXPECT_FALSE(rows->remove(42));
    EXPECT_EQ(idsOf(*rows), (QList<qint64> { 8, 3, 1, 4, 6, 7 }));
    EXPECT_EQ(rows->count(), 6);
    // A key given twice: both rows kept, as they came.
    rows->assign({ { 1, u"x"_s, 0 }, { 1, u"y"_s, 0 } });
    EXPECT_EQ(idsOf(*rows), (QList<qint64> { 1, 1 }));
    rows->clear();
    EXPECT_EQ(rows->count(), 0);
    // At this size even the reorder and the clear are told as row changes, so views keep their
    // selection and scroll place.
    EXPECT_TRUE(resets.isEmpty());
}

TEST(RecordListModelTest, RolesAreTheRecordsPropertiesAndTheRecordItself)
{
    auto rows = makeRows();
    rows->assign({ { 1, u"Boutique"_s, 9 } });
    const QModelIndex first = rows->index(0);
    EXPECT_EQ(rows->data(first, roleOf(*rows, "title")).toString(), u"Boutique"_s);
    EXPECT_EQ(rows->data(first, roleOf(*rows, "id")).toLongLong(), 1);
    const QVariant whole = rows->data(first, roleOf(*rows, "record"));
    // Asserted first, because value<Row>() on a variant of an unrelated type would quietly give a
    // default Row.
    ASSERT_EQ(whole.metaType(), QMetaType::fromType<Row>());
    EXPECT_EQ(whole.value<Row>().hidden, 9);
    // The list has one row, so index(3) is invalid and must give an invalid variant rather than
    // read past the end.
    EXPECT_FALSE(rows->data(rows->index(3), roleOf(*rows, "title")).isValid());
}

TEST(RecordListModelTest, AReplacedRecordReportsOnlyWhatChanged)
{
    auto rows = makeRows();
    rows->assign({ { 1, u"a"_s, 0 }, { 2, u"b"_s, 0 } });
    QSignalSpy changes(rows.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy inserts(rows.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removes(rows.get(), &QAbstractItemModel::rowsRemoved);
    // A persistent index follows its row through inserts, removes and moves, which makes it a
    // probe for the row's identity.
    const QPersistentModelIndex second = rows->index(1);

    struct Case
    {
        const char *what;
        QList<Row> list;
        QList<int> roles; // empty: no change reported
    };
    const int title = roleOf(*rows, "title");
    const int record = roleOf(*rows, "record");
    // Each list is compared with the one the case before left. The last case differs from its
    // predecessor only in hidden, 0 against 5, so title is not reported.
    const QList<Case> cases {
        { "same list", { { 1, u"a"_s, 0 }, { 2, u"b"_s, 0 } }, {} },
        { "one title", { { 1, u"a"_s, 0 }, { 2, u"B"_s, 0 } }, { record, title } },
        { "a part that is no property", { { 1, u"a"_s, 0 }, { 2, u"B"_s, 5 } }, { record } },
    };
    for (const Case &c : cases) {
        changes.clear();
        rows->assign(c.list);
        if (c.roles.isEmpty()) {
            EXPECT_TRUE(changes.isEmpty()) << c.what;
            // Leaves before changes.first(), which must not be called on an empty spy.
            continue;
        }
        ASSERT_EQ(changes.size(), 1) << c.what;
        EXPECT_EQ(changes.first().at(0).toModelIndex().row(), 1) << c.what;
        // The lists are compared in order, so the record role has to come before the property's
        // role.
        EXPECT_EQ(changes.first().at(2).value<QList<int>>(), c.roles) << c.what;
    }
    EXPECT_TRUE(inserts.isEmpty());
    EXPECT_TRUE(removes.isEmpty());
    // The row kept its identity: a view's delegate for it lives on.
    EXPECT_EQ(second.row(), 1);
    // Dropping the row above moves the watched one from 1 to 0. This comes after the check on
    // removes, which it would upset.
    rows->assign({ { 2, u"B"_s, 5 } });
    EXPECT_EQ(second.row(), 0);
}

TEST(RecordListModelTest, LoadingAndErrorAreToldOncePerChange)
{
    auto rows = makeRows();
    QSignalSpy loading(rows.get(), &RecordListModelBase::loadingChanged);
    QSignalSpy error(rows.get(), &RecordListModelBase::errorChanged);
    rows->setLoading(true);
    rows->setLoading(true);
    rows->setError(u"No connection"_s);
    rows->setError(u"No connection"_s);
    rows->setLoading(false);
    // True, a repeated true, then false make two changes; the repeat is silent. Ending the loading
    // leaves the error text as it was.
    EXPECT_EQ(loading.size(), 2);
    EXPECT_EQ(error.size(), 1);
    EXPECT_EQ(rows->error(), u"No connection"_s);
}

TEST(RecordListModelTest, LargeChangesAreToldAsOneResetSmallOnesAsRuns)
{
    auto rows = makeRows();
    QAbstractItemModelTester tester(rows.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QList<Row> all;
    for (qint64 id = 1; id <= 600; ++id)
        all.append({ id, u"row %1"_s.arg(id), 0 });
    const auto every = [&](int step, int from = 0) {
        QList<Row> out;
        for (qsizetype i = from; i < all.size(); i += step)
            out.append(all.at(i));
        return out;
    };
    // Loaded before the spies exist, so this first fill is not in their counts.
    rows->assign(all);
    QSignalSpy resets(rows.get(), &QAbstractItemModel::modelReset);
    QSignalSpy inserts(rows.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removes(rows.get(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy values(rows.get(), &RecordListModelBase::valuesChanged);
    QSignalSpy counts(rows.get(), &RecordListModelBase::countChanged);

    // A filter keeping one row in three: hundreds of runs, one reset.
    rows->assign(every(3));
    EXPECT_EQ(rows->count(), 200);
    // every(3) takes places 0, 3, 6 and so on up to 597, which makes 200 rows with ids 1, 4, 7;
    // row 1 therefore holds id 4.
    EXPECT_EQ(rows->at(1).id, 4);
    EXPECT_EQ(resets.size(), 1);
    EXPECT_TRUE(removes.isEmpty());
    EXPECT_EQ(values.size(), 1);
    EXPECT_EQ(counts.size(), 1);

    // A page after the rows, a cut off end: one run each, the rows kept
    // keeping their identity.
    const QPersistentModelIndex kept = rows->index(10);
    QList<Row> more = every(3);
    more.append({ 1000, u"new"_s, 0 });
    more.append({ 1001, u"new"_s, 0 });
    rows->assign(more);
    ASSERT_EQ(inserts.size(), 1);
    EXPECT_EQ(inserts.first().at(1).toInt(), 200);
    EXPECT_EQ(inserts.first().at(2).toInt(), 201);
    rows->assign(more.mid(0, 150));
    ASSERT_EQ(removes.size(), 1);
    // The list had 200 + 2 = 202 rows and keeps 150, so rows 150 to 201 go in one run.
    EXPECT_EQ(removes.first().at(1).toInt(), 150);
    EXPECT_EQ(removes.first().at(2).toInt(), 201);
    EXPECT_EQ(resets.size(), 1);
    EXPECT_EQ(kept.row(), 10);

    // Every row in the reverse order: too many moves, one reset.
    QList<Row> reversed = more.mid(0, 150);
    std::reverse(reversed.begin(), reversed.end());
    rows->assign(reversed);
    EXPECT_EQ(resets.size(), 2);
    // Row 149 of the old order comes first: 1 + 3 * 149 = id 448.
    EXPECT_EQ(rows->at(0).id, reversed.constFirst().id);
    EXPECT_EQ(rows->count(), 150);
}

#include "RecordListModelTest.moc"

// By row, a place keeps its row whatever record comes to it: only the places
// whose record differs are told changed, and only the tail is removed or
// added, never a reset.
TEST(RecordListModelTest, AssigningByRowKeepsEachPlaceAndChangesOnlyTheTail)
{
    auto rows = makeRows();
    QAbstractItemModelTester tester(rows.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    rows->assignByRow({ { 1, u"a"_s, 0 }, { 2, u"b"_s, 0 }, { 3, u"c"_s, 0 } });
    QSignalSpy resets(rows.get(), &QAbstractItemModel::modelReset);
    QSignalSpy moves(rows.get(), &QAbstractItemModel::rowsMoved);
    QSignalSpy changes(rows.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy inserts(rows.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removes(rows.get(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy counts(rows.get(), &RecordListModelBase::countChanged);

    struct Case
    {
        const char *what;
        QList<Row> list;
        QList<int> changed; // the rows told changed
        QList<int> inserted; // first and last row, or none
        QList<int> removed;
    };
    // Each case starts from the rows of the one before. From 4, 2, 5 to 2, 5, both remaining
    // places hold another record, so 0 and 1 are changed and row 2 is removed, though by key it
    // would be one removal at the front.
    const QList<Case> cases {
        { "other records, as many", { { 4, u"d"_s, 0 }, { 2, u"b"_s, 0 }, { 5, u"e"_s, 0 } }, { 0, 2 }, {},
            {} },
        { "the same records moved up a place", { { 2, u"b"_s, 0 }, { 5, u"e"_s, 0 } }, { 0, 1 }, {},
            { 2, 2 } },
        { "more", { { 2, u"b"_s, 0 }, { 5, u"e"_s, 0 }, { 6, u"f"_s, 0 }, { 7, u"g"_s, 0 } }, {}, { 2, 3 },
            {} },
        { "none", {}, {}, {}, { 0, 3 } },
        { "into none", { { 8, u"h"_s, 0 } }, {}, { 0, 0 }, {} },
    };
    for (const Case &c : cases) {
        const qsizetype before = rows->count();
        changes.clear();
        inserts.clear();
        removes.clear();
        counts.clear();
        rows->assignByRow(c.list);
        EXPECT_EQ(rows->records(), c.list) << c.what;
        QList<int> changed;
        // Only the first row of each signal is read, so { 0, 1 } also requires neighbouring rows
        // to be told one by one.
        for (const QList<QVariant> &change : std::as_const(changes))
            changed.append(change.at(0).toModelIndex().row());
        EXPECT_EQ(changed, c.changed) << c.what;
        // Arguments 1 and 2 of both signals are the first and last row; argument 0 is the parent.
        // Only the first run is looked at.
        const auto run = [](const QSignalSpy &spy) {
            return spy.isEmpty() ? QList<int> {}
                                 : QList<int> { spy.first().at(1).toInt(), spy.first().at(2).toInt() };
        };
        EXPECT_EQ(run(inserts), c.inserted) << c.what;
        EXPECT_EQ(run(removes), c.removed) << c.what;
        // The count is told only when it differs: the first case goes from 3 rows to 3 and must
        // stay silent.
        EXPECT_EQ(counts.size(), before != c.list.size() ? 1 : 0) << c.what;
    }
    EXPECT_TRUE(resets.isEmpty());
    EXPECT_TRUE(moves.isEmpty());
}
