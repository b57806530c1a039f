/*
 * Runs print jobs against a RecordingSpooler that fails one chosen call, and compares the result,
 * the order of calls and the logged lines with what each failure should leave behind. MessageLog
 * captures Qt's messages while it is in scope, so it has to be made before the job runs. The last
 * two tests go through printDirectWindows and the system's own spooler.
 */
#include "platform/print/Spooler.h"
#include "platform/print/RecordingSpooler.h"

#include <gtest/gtest.h>

#include <QCoroTask>
#include <QLoggingCategory>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct MessageLog
{
    // The printer's name is a debug line, off unless asked for: asked for here.
    MessageLog()
    {
        // The lines outlive each log, so those of an earlier one are dropped before the handler
        // starts adding new ones.
        s_lines.clear(), m_old = qInstallMessageHandler(&record);
        QLoggingCategory::setFilterRules(u"quorvel.platform.debug=true"_s);
    }
    ~MessageLog()
    {
        QLoggingCategory::setFilterRules({});
        qInstallMessageHandler(m_old);
    }
    static QStringList lines() { return s_lines; }

private:
    static void record(QtMsgType, const QMessageLogContext &, const QString &text) { s_lines.append(text); }
    // Static because a Qt message handler is a plain function pointer with no object to reach; two
    // logs alive at once would share these lines.
    static inline QStringList s_lines;
    QtMessageHandler m_old;
};

} // namespace

TEST(Spooler, EachFailingCallGivesItsLineAndCleanUp)
{
    const QString open = u"OpenPrinterW"_s, doc = u"StartDocPrinterW"_s, page = u"StartPagePrinter"_s,
                  write = u"WritePrinter"_s, endPage = u"EndPagePrinter"_s, endDoc = u"EndDocPrinter"_s,
                  close = u"ClosePrinter"_s;
    struct Case
    {
        QString failing;
        bool ok;
        QString line; // the console line the failure leaves
        QStringList calls;
    };
    // A failure up to the write fails the job, and whatever was begun is ended in reverse: without
    // a document only the printer is closed, without a page the document is ended first. Once the
    // write has succeeded, a failing call no longer changes the result.
    const QList<Case> cases {
        { QString(), true, QString(), { open, doc, page, write, endPage, endDoc, close } },
        { open, false, u"can not open"_s, { open } },
        { doc, false, u"dwJob == 0"_s, { open, doc, close } },
        { page, false, u"StartPagePrinter == 0"_s, { open, doc, page, endDoc, close } },
        { write, false, u"WritePrinter == 0"_s, { open, doc, page, write, endPage, endDoc, close } },
        { endPage, true, u"EndPagePrinter == 0"_s, { open, doc, page, write, endPage, endDoc, close } },
        { endDoc, true, u"EndDocPrinter == 0"_s, { open, doc, page, write, endPage, endDoc, close } },
        { close, true, QString(), { open, doc, page, write, endPage, endDoc, close } },
    };
    // The literal has 13 characters; a length of 14 takes in its closing zero as well, so the
    // comparison also covers a zero byte in the data.
    const QByteArray bytes("\x1B@receipt\n\x1DV0", 14);
    for (const Case &c : cases) {
        MessageLog log;
        RecordingSpooler spooler;
        spooler.failing = c.failing;
        const SendResult result = runSpoolerJob(spooler, bytes, u"Kitchen"_s);
        const std::string name = c.failing.isEmpty() ? "no failure" : c.failing.toStdString();
        EXPECT_EQ(result.ok(), c.ok) << name;
        EXPECT_EQ(spooler.calls, c.calls) << name;
        if (!c.line.isEmpty()) {
            EXPECT_TRUE(log.lines().contains(c.line))
                << name << ": " << log.lines().join(u" | ").toStdString();
        }
        if (!c.ok) {
            EXPECT_EQ(result.error->kind(), PrintError::Kind::Spooler);
            EXPECT_EQ(result.error->detail(), c.line);
        }
        if (c.failing != open) {
            EXPECT_TRUE(log.lines().contains(u"szPrinterName: Kitchen"_s)) << name;
        }
        // The recorder stores bytes only when its write step succeeds, so a failed write has
        // nothing to compare.
        if (spooler.calls.contains(write) && c.failing != write) {
            EXPECT_EQ(spooler.written, bytes) << name;
        }
    }
}

TEST(Spooler, JobIsARawDocumentAndShortCountOnlyReports)
{
    MessageLog log;
    RecordingSpooler spooler;
    // For "abc" the reported count is 2 instead of 3; the job still succeeds and the mismatch is
    // only logged.
    spooler.shortWrite = true;
    EXPECT_TRUE(runSpoolerJob(spooler, "abc", u"Bar"_s).ok());
    EXPECT_EQ(spooler.printerName, u"Bar"_s);
    EXPECT_EQ(spooler.document(), u"My Document/RAW"_s);
    EXPECT_TRUE(log.lines().contains(u"dwBytesWritten.value != dwCount"_s));
}

TEST(Spooler, ThrowingCallFailsTheJobOnAWorkerThread)
{
    auto spooler = std::make_shared<RecordingSpooler>();
    spooler->failing = u"WritePrinter"_s;
    spooler->throwing = true;
    QCoro::Task<SendResult> job = printDirectWindows(spooler, "abc", u"Bar"_s);
    const SendResult result = QCoro::waitFor(job);
    ASSERT_FALSE(result.ok());
    // The exception does not escape the task: its what() text arrives as the error's detail.
    EXPECT_EQ(result.error->detail(), u"spooler went away"_s);
}

TEST(Spooler, UnknownQueueCannotBeOpened)
{
    MessageLog log;
    // The real spooler of the machine, so the test relies on no queue having this name.
    std::unique_ptr<SpoolerApi> spooler = makeSystemSpooler();
    const SendResult result = runSpoolerJob(*spooler, "abc", u"quorvel-no-such-queue"_s);
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(log.lines().contains(u"can not open"_s));
}
