// The spooler road on this machine against a real CUPS server: a cupsd of
// the test's own, on a private port with its configuration, spool and logs
// in a temporary folder, and one raw queue whose device is a file. A job the
// program sends must reach that file byte for byte.

#include "platform/print/PlatformService.h"
#include "support/Waits.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString kQueue = u"quorvel-raw"_s;

bool writeText(const QString &path, const QString &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(text.toUtf8()) == text.toUtf8().size();
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

quint16 freePort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

// A cupsd of this test's own. The folder is open to others to read, since
// cupsd started as root runs its filters as its own unprivileged user.
class PrivateCups
{
public:
    PrivateCups()
    {
        m_cupsd = QStandardPaths::findExecutable(u"cupsd"_s);
        if (m_cupsd.isEmpty())
            m_cupsd = QStandardPaths::findExecutable(u"cupsd"_s, { u"/usr/sbin"_s, u"/usr/local/sbin"_s });
    }
    ~PrivateCups()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(10000))
                m_process.kill();
        }
    }

    bool installed() const { return !m_cupsd.isEmpty(); }
    QString output() const { return m_dir.filePath(u"queue.out"_s); }
    quint16 port() const { return m_port; }
    QString log()
    {
        return QString::fromUtf8(readAll(m_dir.filePath(u"log/error_log"_s)))
            + QString::fromUtf8(m_process.readAllStandardError());
    }

    // Writes the configuration with the one queue and starts cupsd; true
    // once it takes connections on its port.
    bool start()
    {
        if (!m_dir.isValid())
            return false;
        const QString base = m_dir.path();
        QFile::setPermissions(base,
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                | QFile::ReadOther | QFile::ExeOther);
        for (const char *sub : { "spool", "spool/tmp", "log", "cache", "state", "ppd" })
            QDir(base).mkpath(QString::fromLatin1(sub));
        m_port = freePort();
        if (m_port == 0)
            return false;
        const QString files = u"FileDevice Yes\n"
                              "ServerRoot %1\n"
                              "StateDir %1/state\n"
                              "CacheDir %1/cache\n"
                              "RequestRoot %1/spool\n"
                              "TempDir %1/spool/tmp\n"
                              "AccessLog %1/log/access_log\n"
                              "ErrorLog %1/log/error_log\n"
                              "PageLog %1/log/page_log\n"
                              "Printcap %1/printcap\n"_s.arg(base);
        const QString server = u"Listen 127.0.0.1:%1\n"
                               "Listen %2/cups.sock\n"
                               "Browsing Off\n"
                               "DefaultEncryption Never\n"
                               "WebInterface No\n"
                               "LogLevel warn\n"
                               "MaxLogSize 0\n"
                               "PreserveJobHistory No\n"
                               "<Location />\n"
                               "Order allow,deny\n"
                               "Allow all\n"
                               "</Location>\n"
                               "<Policy default>\n"
                               "<Limit All>\n"
                               "Order deny,allow\n"
                               "</Limit>\n"
                               "</Policy>\n"_s.arg(m_port)
                                   .arg(base);
        const QString printers = u"<Printer %1>\n"
                                 "Info Raw queue of the print test\n"
                                 "DeviceURI file://%2\n"
                                 "State Idle\n"
                                 "Accepting Yes\n"
                                 "Shared No\n"
                                 "</Printer>\n"_s.arg(kQueue, output());
        // The queue takes raw jobs and its one filter hands them on as they
        // came (gzip data aside). A queue with no filter at all sends a job
        // of one document to no file device.
        const QString ppd = u"*PPD-Adobe: \"4.3\"\n"
                            "*FormatVersion: \"4.3\"\n"
                            "*FileVersion: \"1.0\"\n"
                            "*LanguageVersion: English\n"
                            "*LanguageEncoding: ISOLatin1\n"
                            "*PCFileName: \"QRAW.PPD\"\n"
                            "*Manufacturer: \"Quorvel\"\n"
                            "*Product: \"(Raw)\"\n"
                            "*ModelName: \"Receipt printer\"\n"
                            "*ShortNickName: \"Receipt printer\"\n"
                            "*NickName: \"Receipt printer\"\n"
                            "*PSVersion: \"(3010.000) 0\"\n"
                            "*cupsVersion: 2.4\n"
                            "*cupsFilter: \"application/vnd.cups-raw 0 gziptoany\"\n"
                            "*OpenUI *PageSize: PickOne\n"
                            "*DefaultPageSize: A4\n"
                            "*PageSize A4/A4: \"\"\n"
                            "*CloseUI: *PageSize\n"
                            "*DefaultImageableArea: A4\n"
                            "*ImageableArea A4/A4: \"0 0 595 842\"\n"
                            "*DefaultPaperDimension: A4\n"
                            "*PaperDimension A4/A4: \"595 842\"\n"_s;
        if (!writeText(base + u"/cups-files.conf"_s, files) || !writeText(base + u"/cupsd.conf"_s, server)
            || !writeText(base + u"/printers.conf"_s, printers)
            || !writeText(base + u"/ppd/"_s + kQueue + u".ppd"_s, ppd))
            return false;
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(
            m_cupsd, { u"-f"_s, u"-c"_s, base + u"/cupsd.conf"_s, u"-s"_s, base + u"/cups-files.conf"_s });
        if (!m_process.waitForStarted(10000))
            return false;
        return waits::until(
                   [this] {
                       if (m_process.state() == QProcess::NotRunning)
                           return true;
                       QTcpSocket probe;
                       probe.connectToHost(QHostAddress::LocalHost, m_port);
                       return probe.waitForConnected(200);
                   },
                   30000)
            && m_process.state() == QProcess::Running;
    }

private:
    QString m_cupsd;
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
};

// Every byte value, in a document that starts as a receipt does (a reset),
// so that nothing on the way may take it for a compressed file.
QByteArray everyByteValue()
{
    QByteArray bytes("\x1B\x40", 2);
    for (int round = 0; round < 8; ++round)
        for (int value = 0; value < 256; ++value)
            bytes.append(char(value));
    bytes.append("\x1D\x56\x30\x1B\x65\x06", 6);
    return bytes;
}

} // namespace

TEST(CupsQueue, AJobOfTheSpoolerRoadReachesTheQueuesDeviceByteForByte)
{
    PrivateCups cups;
    if (!cups.installed())
        GTEST_SKIP() << "cupsd is not installed here (Debian packages \"cups-daemon\" and "
                        "\"cups-core-drivers\"); CI installs it";
    ASSERT_TRUE(cups.start()) << "cupsd did not start:\n" << cups.log().toStdString();
    qputenv("CUPS_SERVER", QByteArray("127.0.0.1:") + QByteArray::number(cups.port()));

    const QByteArray document = everyByteValue();
    const SendResult sent = QCoro::waitFor(PlatformService().printDirectWindows(document, kQueue));
    ASSERT_TRUE(sent.ok()) << sent.error->what() << "\n" << cups.log().toStdString();
    const bool arrived
        = waits::until([&] { return readAll(cups.output()).size() >= document.size(); }, 30000);
    EXPECT_TRUE(arrived) << cups.log().toStdString();
    const QByteArray received = readAll(cups.output());
    qsizetype differs = 0;
    while (
        differs < std::min(received.size(), document.size()) && received.at(differs) == document.at(differs))
        ++differs;
    EXPECT_EQ(received.size(), document.size());
    EXPECT_TRUE(received == document) << "the bytes differ from byte " << differs;

    // A queue the server does not have takes no job.
    const SendResult missing
        = QCoro::waitFor(PlatformService().printDirectWindows(document, u"no-such-queue"_s));
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error->kind(), PrintError::Kind::Spooler);
    qunsetenv("CUPS_SERVER");
}
