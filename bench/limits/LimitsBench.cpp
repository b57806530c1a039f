// Hostile sizes beside ordinary ones, side by side in one run: a 20 KB route
// against a usual one, and a refused reply with a 5 MB text body against one
// with a line of text, from the reply's bytes to the bar the user sees; an
// import reply of 200,000 error lines from its bytes to the shown list, and a
// reply of 60,000 printer templates merged and stored, each beside the plain
// decode of the same bytes. The ratios, and the time of each hostile case's
// work on the UI thread against a frame, are printed at the end.
#include "controllers/SettingController.h"
#include "core/json/JsonDoc.h"
#include "core/messages/MessageService.h"
#include "features/catalogue/pages/ImportProducts.h"
#include "platform/kvstore/KvContainer.h"
#include "platform/kvstore/KvStore.h"
#include "providers/HomeProvider.h"
#include "services/ApiReply.h"
#include "services/printing/Printer.h"
#include "utils/RouteTable.h"

#include <QTemporaryDir>

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

const QString &usualRoute()
{
    static const QString r = QStringLiteral("/businesses/12/orders/7?status=1");
    return r;
}
const QString &longRoute()
{
    // 20 KB of segments under an order: what a hostile link or a damaged
    // stored route holds.
    static const QString r
        = QStringLiteral("/businesses/12/orders/7/") + QStringLiteral("ab/").repeated(20 * 1024 / 3);
    return r;
}

void Route(benchmark::State &state, const QString &location)
{
    for (auto _ : state) {
        RouteMatch m = RouteTable::match(location);
        benchmark::DoNotOptimize(m);
    }
}
void RouteUsual(benchmark::State &state)
{
    Route(state, usualRoute());
}
void RouteLong(benchmark::State &state)
{
    Route(state, longRoute());
}

// What the program does with a refused reply whose body is text: the reply
// is taken in (a body that names no JSON is not parsed), its error message
// worked out, and the message shown as a bar.
void ErrorBar(benchmark::State &state, const QByteArray &body)
{
    MessageService messages;
    for (auto _ : state) {
        const ApiReply reply = ApiReply::received(422, QByteArrayLiteral("text/html"), body);
        messages.showError(reply.errorMessage());
        messages.expire(messages.data(messages.index(0), MessageService::IdRole).toInt());
    }
}
void ErrorBarUsual(benchmark::State &state)
{
    ErrorBar(state, QByteArrayLiteral("The promo code has expired."));
}
void ErrorBarHuge(benchmark::State &state)
{
    static const QByteArray body = QByteArray("<html>") + QByteArray(5 * 1024 * 1024, 'x') + "</html>";
    ErrorBar(state, body);
}

const QByteArray &importReplyBytes()
{
    static const QByteArray bytes = [] {
        QByteArray out = R"({"total":200000,"errors":[)";
        for (int row = 1; row <= 200000; ++row) {
            if (row > 1)
                out += ',';
            out += "\"Row " + QByteArray::number(row) + ": the price is not a number\"";
        }
        return out + "]}";
    }();
    return bytes;
}

const QByteArray &templatesReplyBytes()
{
    static const QByteArray bytes = [] {
        QByteArray out = R"({"data":[)";
        for (int i = 0; i < 60000; ++i) {
            if (i > 0)
                out += ',';
            Printer p;
            p.code = QStringLiteral("order-t%1").arg(i);
            p.name = QStringLiteral("Template %1").arg(i);
            out += p.toJson().dump();
        }
        return out + "]}";
    }();
    return bytes;
}

// The plain decode of a reply's bytes: what any reply costs.
void Decode(benchmark::State &state, const QByteArray &bytes)
{
    for (auto _ : state) {
        const JsonDoc doc = JsonDoc::parse(bytes);
        benchmark::DoNotOptimize(doc.root().size());
    }
}
void ImportDecode(benchmark::State &state)
{
    Decode(state, importReplyBytes());
}
void TemplatesDecode(benchmark::State &state)
{
    Decode(state, templatesReplyBytes());
}

// The import reply from its bytes to the list the page shows: decoded (on a
// worker in the program), then what the UI thread does with it.
void ImportShown(benchmark::State &state)
{
    for (auto _ : state) {
        const JsonDoc doc = JsonDoc::parse(importReplyBytes());
        const ImportReply reply = ImportReply::fromJson(doc.root());
        const QVariant shown = QVariant::fromValue(reply.errors); // what the list view is given
        benchmark::DoNotOptimize(shown);
    }
}
// The UI thread's part alone.
void ImportShownUiPart(benchmark::State &state)
{
    const JsonDoc doc = JsonDoc::parse(importReplyBytes());
    const ImportReply decoded = ImportReply::fromJson(doc.root());
    for (auto _ : state) {
        const ImportReply reply = decoded;
        const QVariant shown = QVariant::fromValue(reply.errors);
        benchmark::DoNotOptimize(shown);
    }
}

// The templates reply read as the program reads a page of them (on a worker
// there), merged into the printer list and stored.
void TemplatesMergedAndStored(benchmark::State &state)
{
    QTemporaryDir folder;
    KvStore store(folder.path());
    KvContainer *printers = store.open(QStringLiteral("printers"));
    SettingController settings({ .printers = printers, .home = &HomeProvider::instance() });
    for (auto _ : state) {
        const JsonDoc doc = JsonDoc::parse(templatesReplyBytes());
        settings.addPrinters(PrinterTemplatePage::fromJson(doc.root()));
        // The stored list is encoded on a worker: sleep until its result is
        // handed back, so the wait itself costs this thread no time.
        while (printers->read(QStringLiteral("printers")).size() < 1000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.PauseTiming();
        printers->remove(QStringLiteral("printers"));
        state.ResumeTiming();
    }
}
// The UI thread's part alone: the merge and the start of the write.
void TemplatesMergedUiPart(benchmark::State &state)
{
    QTemporaryDir folder;
    KvStore store(folder.path());
    SettingController settings(
        { .printers = store.open(QStringLiteral("printers")), .home = &HomeProvider::instance() });
    const JsonDoc doc = JsonDoc::parse(templatesReplyBytes());
    const PrinterTemplatePage page = PrinterTemplatePage::fromJson(doc.root());
    for (auto _ : state)
        settings.addPrinters(page);
}

BENCHMARK(ImportDecode)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(ImportShown)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(ImportShownUiPart)->Unit(benchmark::kMillisecond)->MinTime(1.0);
// A pass of the templates takes over a second: a few of them, not one.
BENCHMARK(TemplatesDecode)->Unit(benchmark::kMillisecond)->MinTime(4.0);
BENCHMARK(TemplatesMergedAndStored)->Unit(benchmark::kMillisecond)->MinTime(4.0);
BENCHMARK(TemplatesMergedUiPart)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(RouteUsual)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(RouteLong)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(ErrorBarUsual)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(ErrorBarHuge)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// CPU time, not wall time: the machine is often shared with builds.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration)
                continue;
            const std::string name = run.benchmark_name();
            // Seconds per iteration, whatever unit is shown.
            m_times[name.substr(0, name.find('/'))]
                = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto time = [&](const char *name) {
            const auto it = m_times.find(name);
            return it == m_times.end() ? 0.0 : it->second;
        };
        const auto line = [&](const char *what, const char *hostile, const char *usual) {
            const double h = time(hostile), u = time(usual);
            if (h > 0 && u > 0)
                std::printf("%-28s %8.1f x the usual case, %6.3f of a 16 ms frame\n", what, h / u, h / 0.016);
        };
        std::printf("\nratios of CPU times\n");
        line("20 KB route / usual route:", "RouteLong", "RouteUsual");
        line("5 MB error body / one line:", "ErrorBarHuge", "ErrorBarUsual");
        const auto against = [&](const char *what, const char *whole, const char *decode, const char *ui) {
            const double w = time(whole), d = time(decode), u = time(ui);
            if (w > 0 && d > 0)
                std::printf(
                    "%-36s %8.2f x the decode, UI thread %6.3f of a 100 ms frame\n", what, w / d, u / 0.1);
        };
        against("200,000-line import shown / decode:", "ImportShown", "ImportDecode", "ImportShownUiPart");
        against("60,000 templates stored / decode:", "TemplatesMergedAndStored", "TemplatesDecode",
            "TemplatesMergedUiPart");
    }

private:
    std::map<std::string, double> m_times;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
