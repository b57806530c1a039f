// The whole-number stepper and the paged table's view, loaded offscreen.

#include "controllers/workflow/PagedTableModel.h"
#include "support/QmlHarness.h"
#include "support/Settles.h"
#include "support/Waits.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

// Drives the stepper and the paged table as a user would, with taps, keys and pointer moves, and
// checks what they show against the signals or the model behind them. A stepper test loads the
// component with starting properties, spies on its signals, acts, then compares the value with
// what was told. A table test sets columns and a fetch that returns pages from memory, loads the
// view, and polls until fetch and layout have settled. The model is declared before the harness,
// so it outlives the view that points to it. Rows are small gadgets whose property names serve as
// column keys.
TEST(NumberStepper, ButtonsAndTypingStayWithinTheBounds)
{
    QmlHarness h;
    ASSERT_TRUE(h.load(QmlHarness::module(u"Widgets/NumberStepper.qml"_s),
        { { u"value"_s, 2 }, { u"minimum"_s, 1 }, { u"maximum"_s, 3 }, { u"step"_s, 1 } }, QSize(300, 60)))
        << h.errors().toStdString();
    QObject *stepper = h.root();
    // The stepper's signals are reached through a plain QObject, so the spies name them by
    // signature text, which must match the declared parameter types.
    QSignalSpy plus(stepper, SIGNAL(incremented(int)));
    QSignalSpy minus(stepper, SIGNAL(decremented(int)));
    QSignalSpy typed(stepper, SIGNAL(typed(int)));
    QSignalSpy submitted(stepper, SIGNAL(submitted(int)));

    ASSERT_TRUE(h.click(u"stepperPlus"_s));
    // From 2, the first tap reaches the maximum and the second stays there. Both are told, and the
    // second report carries the bounded 3, not 4.
    ASSERT_TRUE(h.click(u"stepperPlus"_s));
    EXPECT_EQ(stepper->property("value").toInt(), 3);
    ASSERT_EQ(plus.size(), 2);
    EXPECT_EQ(plus.at(1).at(0).toInt(), 3);

    // Three taps from 3 give 2, 1 and 1 again.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(h.click(u"stepperMinus"_s));
    EXPECT_EQ(stepper->property("value").toInt(), 1);
    // The minus at the minimum is still told, with the minimum.
    ASSERT_EQ(minus.size(), 3);
    EXPECT_EQ(minus.at(2).at(0).toInt(), 1);

    QObject *field = h.find(u"stepperField"_s);
    ASSERT_TRUE(field);
    // Emptied first, so that the 9 stands alone and does not join the 3 already there. The 9 is
    // above the maximum, so both the value and the last report must be 3.
    field->setProperty("text", QString());
    ASSERT_TRUE(h.type(u"stepperField"_s, u"9"_s));
    EXPECT_EQ(stepper->property("value").toInt(), 3);
    ASSERT_FALSE(typed.isEmpty());
    EXPECT_EQ(typed.constLast().at(0).toInt(), 3);
    // Return goes to the window, which passes it to the item with the focus: the field that was
    // just typed in. It must submit the bounded number too.
    QTest::keyClick(static_cast<QWindow *>(h.window()), Qt::Key_Return);
    ASSERT_EQ(submitted.size(), 1);
    EXPECT_EQ(submitted.at(0).at(0).toInt(), 3);
}

// With a typing pause, a number typed is reported once, whole, when the
// typing stops: not one report per figure.
TEST(NumberStepper, WithATypingPauseATypedNumberIsReportedOnceWhole)
{
    QmlHarness h;
    ASSERT_TRUE(h.load(QmlHarness::module(u"Widgets/NumberStepper.qml"_s),
        { { u"value"_s, 0 }, { u"minimum"_s, 0 }, { u"typingPause"_s, 750 } }, QSize(300, 60)))
        << h.errors().toStdString();
    QSignalSpy typed(h.root(), SIGNAL(typed(int)));
    // The 0 is cleared so that the figures read 25. No maximum is passed, so the default has to
    // let 25 through.
    h.find(u"stepperField"_s)->setProperty("text", QString());
    ASSERT_TRUE(h.type(u"stepperField"_s, u"25"_s));
    WAIT_EQ(typed.size(), 1);
    // A report per figure would begin with 2, so the first report is the one that shows the pause
    // held back the unfinished number.
    EXPECT_EQ(typed.first().at(0).toInt(), 25);
    EXPECT_EQ(h.root()->property("value").toInt(), 25);
}

// In a cell 100 pixels wide the full buttons leave the number no room; the
// compact stepper keeps it readable and its buttons still work.
TEST(NumberStepper, ACompactStepperLeavesItsNumberRoomInANarrowCell)
{
    for (const bool compact : { false, true }) {
        QmlHarness h;
        ASSERT_TRUE(h.load(QmlHarness::module(u"Widgets/NumberStepper.qml"_s),
            { { u"value"_s, 120 }, { u"minimum"_s, 1 }, { u"compact"_s, compact } }, QSize(100, 40)))
            << h.errors().toStdString();
        auto *field = qobject_cast<QQuickItem *>(h.find(u"stepperField"_s));
        auto *plus = qobject_cast<QQuickItem *>(h.find(u"stepperPlus"_s));
        ASSERT_TRUE(field && plus);
        // Before the layout runs the button still sits at 0 and the field's width means nothing: a
        // width of 0 would pass the full stepper's "less than 44" check below.
        WAIT_FOR(plus->x() > 0); // laid out
        if (compact)
            EXPECT_GE(field->width(), 44) << "the compact field is too narrow for its number";
        else
            EXPECT_LT(field->width(), 44) << "the full buttons should fill a 100 px cell";
        // Both forms must still take the tap in so narrow a cell: 120 becomes 121.
        ASSERT_TRUE(h.click(u"stepperPlus"_s));
        EXPECT_EQ(h.root()->property("value").toInt(), 121);
    }
}

// A stepper whose controls rest draws what the one with its controls draws,
// at both widths; a tap on its number makes the field, focused, and the
// number typed there and the buttons behave as the controls do; the pointer
// over a button makes the button.
TEST(NumberStepper, RestingControlsDrawAsTheControlsAndAreMadeWhenUsed)
{
    // Hands its picture back through a parameter because the ASSERT macros return without a value,
    // which only a void function allows. They leave just this lambda, so the callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to end the test as well.
    const auto picture = [](bool resting, bool compact, QImage &out) {
        QmlHarness h;
        ASSERT_TRUE(h.load(QmlHarness::module(u"Widgets/NumberStepper.qml"_s),
            { { u"value"_s, 7 }, { u"minimum"_s, 1 }, { u"compact"_s, compact },
                { u"restingControls"_s, resting } },
            QSize(compact ? 100 : 200, 60)))
            << h.errors().toStdString();
        // Shows that the two pictures really come from different states: at rest there is no field
        // at all.
        EXPECT_EQ(h.find(u"stepperField"_s) != nullptr, !resting);
        out = h.window()->grabWindow();
    };
    for (const bool compact : { false, true }) {
        SCOPED_TRACE(compact ? "compact" : "full");
        QImage field, face;
        ASSERT_NO_FATAL_FAILURE(picture(false, compact, field));
        ASSERT_NO_FATAL_FAILURE(picture(true, compact, face));
        // Two null images compare equal, so without this check two failed grabs would pass as the
        // same drawing.
        ASSERT_FALSE(field.isNull());
        EXPECT_EQ(face, field) << "the number at rest is not drawn as the field draws it";
    }

    QmlHarness h;
    ASSERT_TRUE(h.load(QmlHarness::module(u"Widgets/NumberStepper.qml"_s),
        { { u"value"_s, 2 }, { u"minimum"_s, 1 }, { u"restingControls"_s, true } }, QSize(300, 60)))
        << h.errors().toStdString();
    QSignalSpy typed(h.root(), SIGNAL(typed(int)));
    // The plus works while the controls still rest, and taking 2 to 3 here also shows below that
    // the field, once made, starts from the current value and not the one loaded.
    ASSERT_TRUE(h.click(u"stepperPlus"_s));
    EXPECT_EQ(h.root()->property("value").toInt(), 3);
    ASSERT_TRUE(h.click(u"stepperNumber"_s));
    auto *field = qobject_cast<QQuickItem *>(h.find(u"stepperField"_s));
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->hasActiveFocus());
    EXPECT_EQ(field->property("text").toString(), u"3"_s);
    field->setProperty("text", QString());
    ASSERT_TRUE(h.type(u"stepperField"_s, u"12"_s));
    ASSERT_FALSE(typed.isEmpty());
    EXPECT_EQ(typed.constLast().at(0).toInt(), 12);
    // The field has been typed in by now and must still follow the value: 12 less one step is 11
    // in both.
    ASSERT_TRUE(h.click(u"stepperMinus"_s));
    EXPECT_EQ(h.root()->property("value").toInt(), 11);
    EXPECT_EQ(field->property("text").toString(), u"11"_s);

    // The pointer over a button makes the button, which then takes the
    // press alone: one step a click.
    QQuickItem *plus = h.item(u"stepperPlus"_s);
    ASSERT_TRUE(plus);
    const QPoint centre = plus->mapToScene(QPointF(plus->width() / 2, plus->height() / 2)).toPoint();
    QTest::mouseMove(h.window(), centre);
    // Looks for a tool button among the children of the named item, which itself stays in place
    // while its button comes and goes. The class is matched by name, and inherits() also accepts
    // types derived from it.
    const auto madeButton = [plus] {
        const QList<QQuickItem *> made = plus->findChildren<QQuickItem *>();
        return std::any_of(
            made.cbegin(), made.cend(), [](QQuickItem *i) { return i->inherits("QQuickToolButton"); });
    };
    // Moving away first lets the button go, so that the wait after the return sees one newly made
    // by the pointer and not one left from before.
    QTest::mouseMove(
        h.window(), field->mapToScene(QPointF(field->width() / 2, field->height() / 2)).toPoint());
    WAIT_FOR(!madeButton());
    QTest::mouseMove(h.window(), centre);
    WAIT_FOR(madeButton());
    // Made only now, so the earlier taps are not counted. If the resting face and the button both
    // took the press, there would be two reports and the value would go from 11 to 13.
    QSignalSpy stepped(h.root(), SIGNAL(incremented(int)));
    QTest::mouseClick(h.window(), Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(stepped.size(), 1);
    EXPECT_EQ(h.root()->property("value").toInt(), 12);
}

// A cell the probe page draws itself, and a row of the probe tables: its
// "total" is a plain number or such a cell.
struct ProbeTableCell
{
    // Q_GADGET leaves the access private, so the "public:" below is needed for the members to be
    // reachable and for the brace initialisation in probeCell. Being declared in a .cpp file, the
    // gadgets also need the .moc include further down.
    Q_GADGET
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString extra MEMBER extra)

public:
    QString text = {};
    QString extra = {};
};

// "total" is a QVariant so that one row type serves both kinds of test: { "O1", 10 } holds a
// number, { "O1", probeCell("10", "a") } a gadget whose text and extra QML can read.
struct ProbeTableRow
{
    Q_GADGET
    Q_PROPERTY(QString ref MEMBER ref)
    Q_PROPERTY(QVariant total MEMBER total)

public:
    QString ref = {};
    QVariant total = {};
};

QVariant probeCell(const QString &text, const QString &extra)
{
    return QVariant::fromValue(ProbeTableCell { text, extra });
}

// Goes to the second page before sorting, so that the return to page 1 after the header tap is a
// real change and not the starting state.
TEST(PagedTable, HeaderTapsSortAndFooterPages)
{
    PagedTable<ProbeTableRow> model;
    model.setColumns({ { u"ref"_s, u"Reference"_s, true }, { u"total"_s, u"Total"_s, true } });
    QList<PagedTableModel::Sort> sorts;
    model.setFetch([&sorts](int, PagedTableModel::Sort sort,
                       QString token) -> QCoro::Task<PagedTable<ProbeTableRow>::Page> {
        sorts.append(sort);
        PagedTable<ProbeTableRow>::Page page;
        // The token picks the page: an empty one gives O1 and the next token "2", and "2" gives O2
        // with an empty next token, which ends the list.
        page.rows = { { token.isEmpty() ? u"O1"_s : u"O2"_s, 10 } };
        page.nextToken = token.isEmpty() ? u"2"_s : QString();
        co_return page;
    });
    model.setFrozenColumns(1);
    QmlHarness h;
    ASSERT_TRUE(h.load(QmlHarness::module(u"Widgets/workflow/PagedTable.qml"_s),
        { { u"model"_s, QVariant::fromValue(static_cast<QObject *>(&model)) } }, QSize(820, 600)))
        << h.errors().toStdString();
    model.refresh();
    ASSERT_TRUE(settles([&] { return model.rowCount() == 1 && !model.loading(); }));
    // The row can be there before the footer has caught up, and a tap on a button not yet enabled
    // would be lost.
    ASSERT_TRUE(settles([&] { return h.item(u"tableNext"_s) && h.item(u"tableNext"_s)->isEnabled(); }));
    ASSERT_TRUE(h.click(u"tableNext"_s));
    ASSERT_TRUE(settles([&] { return model.pageNumber() == 2 && !model.loading(); }));
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), u"O2"_s);
    EXPECT_TRUE(h.item(u"tableFrozen"_s)->isVisible());

    ASSERT_TRUE(settles([&] { return h.item(u"tableHeader_1"_s) != nullptr; }));
    ASSERT_TRUE(h.click(u"tableHeader_1"_s));
    // Each fetch records the sort it was asked for, so the last entry shows that the tap reached
    // the fetch and not just the header.
    ASSERT_TRUE(settles([&] { return !sorts.isEmpty() && sorts.constLast().key == u"total"_s; }));
    EXPECT_EQ(sorts.constLast().order, PagedTableModel::Ascending);
    EXPECT_EQ(model.pageNumber(), 1);
}

// A tap on a plain cell does nothing, so the cell takes none: only an
// editable table's cells take the double tap that edits them.
TEST(PagedTable, APlainCellTakesNoPress)
{
    PagedTable<ProbeTableRow> model;
    model.setColumns({ { u"ref"_s, u"Reference"_s, true, 0, true }, { u"total"_s, u"Total"_s, true } });
    model.setFetch([](int, PagedTableModel::Sort, QString) -> QCoro::Task<PagedTable<ProbeTableRow>::Page> {
        PagedTable<ProbeTableRow>::Page page;
        page.rows = { { u"O1"_s, 10 } };
        co_return page;
    });
    for (const bool editable : { false, true }) {
        SCOPED_TRACE(editable ? "editable" : "plain");
        QmlHarness h;
        ASSERT_TRUE(h.load(QmlHarness::module(u"Widgets/workflow/PagedTable.qml"_s),
            { { u"model"_s, QVariant::fromValue(static_cast<QObject *>(&model)) },
                { u"editable"_s, editable } },
            QSize(820, 600)))
            << h.errors().toStdString();
        model.refresh();
        // On the second pass the shared model already holds its row, so the cell can appear before
        // the refresh ends; hence the wait for both.
        ASSERT_TRUE(settles([&] { return h.item(u"tableCell_0_ref"_s) != nullptr && !model.loading(); }));
        bool takesTaps = false;
        // Tap handlers are not items, so they are sought among the QObject children. A handler
        // that is present but disabled takes no taps and counts as none.
        for (const QObject *child : h.item(u"tableCell_0_ref"_s)->children())
            if (child->inherits("QQuickTapHandler"))
                takesTaps = takesTaps || child->property("enabled").toBool();
        EXPECT_EQ(takesTaps, editable);
    }
}

// The selection column comes first, so "ref" is column 1 and "total" column 2. The probe page
// draws "total" as text/extra and adds a "*" when the row is selected.
TEST(PagedTable, APageDrawsItsOwnCellsForTheColumnsItNamesAndRowsAreSelectedByBox)
{
    PagedTable<ProbeTableRow> model;
    model.setColumns({ PagedTableModel::selectionColumn(), { u"ref"_s, u"Reference"_s, true },
        { u"total"_s, u"Total"_s, true, 90 } });
    model.setFetch([](int, PagedTableModel::Sort, QString) -> QCoro::Task<PagedTable<ProbeTableRow>::Page> {
        PagedTable<ProbeTableRow>::Page page;
        page.rows = { { u"O1"_s, probeCell(u"10"_s, u"a"_s) }, { u"O2"_s, probeCell(u"20"_s, u"b"_s) } };
        co_return page;
    });
    QmlHarness h;
    ASSERT_TRUE(
        h.load(QUrl::fromLocalFile(QStringLiteral(QUORVEL_WIDGETS_TEST_DIR "/qml/PagedTableProbe.qml")),
            { { u"model"_s, QVariant::fromValue(static_cast<QObject *>(&model)) } }, QSize(820, 600)))
        << h.errors().toStdString();
    model.refresh();
    // Waits for the last row's cell, as shown() uses the item it finds without a null check.
    ASSERT_TRUE(settles([&] { return h.item(u"ownCell_1"_s) != nullptr; }));
    const auto shown = [&](const QString &name) { return h.item(name)->property("text").toString(); };
    EXPECT_EQ(shown(u"ownCell_0"_s), u"10/a");
    EXPECT_EQ(shown(u"ownCell_1"_s), u"20/b");
    // The other columns keep the plain text; a map's text is the cell's text.
    EXPECT_EQ(h.item(u"tableCell_0_ref"_s)->property("display").toString(), u"O1");
    EXPECT_EQ(model.data(model.index(1, 2)).toString(), u"20");
    EXPECT_EQ(h.item(u"tableCell_0_total"_s)->width(), 90);

    // A replaced row redraws the page's cell.
    model.replaceRow(0, { u"O1"_s, probeCell(u"11"_s, u"z"_s) });
    ASSERT_TRUE(settles([&] { return shown(u"ownCell_0"_s) == u"11/z"; }));

    // The header's box selects every row; a row's box clears its row.
    ASSERT_TRUE(settles([&] { return h.item(u"tableSelectAll"_s) && h.item(u"tableSelect_1"_s); }));
    ASSERT_TRUE(h.click(u"tableSelectAll"_s));
    ASSERT_TRUE(settles([&] { return model.allSelected(); }));
    ASSERT_TRUE(settles([&] { return shown(u"ownCell_1"_s) == u"20/b*"; }));
    ASSERT_TRUE(h.click(u"tableSelect_1"_s));
    // With both rows ticked, clearing row 1 leaves row 0 alone, so the header's box may no longer
    // be checked.
    ASSERT_TRUE(settles([&] { return model.selectedRows() == QList<int> { 0 }; }));
    EXPECT_FALSE(h.item(u"tableSelectAll"_s)->property("checked").toBool());
    EXPECT_EQ(shown(u"ownCell_1"_s), u"20/b");
}

#include "StepperTableTest.moc"

// A table a little narrower than its columns narrows them together so
// that the view's edge falls between two columns: the one there shows whole
// (the purchases' Status beside a wide window's panel), not cut mid-word.
TEST(PagedTable, TheColumnAtTheViewsEdgeShowsWhole)
{
    PagedTable<ProbeTableRow> model;
    model.setColumns({ PagedTableModel::selectionColumn(), { u"ref"_s, u"Reference"_s, true, 200 },
        { u"name"_s, u"Supplier"_s, true, 220 }, { u"total"_s, u"Total"_s, true, 180 },
        { u"status"_s, u"Status"_s, true, 150 }, { u"date"_s, u"Date"_s, true, 180 } });
    // No rows are needed, since the headers alone carry the widths; refresh() is not called
    // either.
    model.setFetch([](int, PagedTableModel::Sort, QString) -> QCoro::Task<PagedTable<ProbeTableRow>::Page> {
        co_return PagedTable<ProbeTableRow>::Page {};
    });
    QmlHarness h;
    ASSERT_TRUE(h.load(QmlHarness::module(u"Widgets/workflow/PagedTable.qml"_s),
        { { u"model"_s, QVariant::fromValue(static_cast<QObject *>(&model)) } }, QSize(760, 600)))
        << h.errors().toStdString();
    ASSERT_TRUE(settles([&] { return h.item(u"tableHeader_4"_s) != nullptr; }));
    const QQuickItem *body = h.item(u"tableBody"_s);
    // Finds the header again at each call, so the polling below never holds on to an item the view
    // has replaced.
    const auto right = [&] {
        const QQuickItem *status = h.item(u"tableHeader_4"_s);
        return status->mapToItem(body, QPointF(status->width(), 0)).x();
    };
    // The columns up to Status ask for 200 + 220 + 180 + 150 = 730 pixels besides the selection
    // column, and Date for 180 more, in a window of 760. The half pixel allows for fractional
    // widths.
    ASSERT_TRUE(settles([&] { return right() <= body->width() + 0.5; }))
        << right() << " past the view's " << body->width();
    // With the check above, this puts Status's right edge within the last 8 pixels of the view, so
    // narrowing the columns too far fails as well.
    EXPECT_GT(right(), body->width() - 8) << "the edge falls at the column's end";
    // Status may give up at most 15% of its 150 pixels, with one pixel for rounding: 126.5 at the
    // least.
    EXPECT_GE(h.item(u"tableHeader_4"_s)->width(), 150 * 0.85 - 1);
}
