// A seeded mutation driver for the fuzz targets:
//
//   quorvel_fuzz_NAME [--runs N] [--seconds S] [--seed X] [DIR_OR_FILE...]
//
// Starts from the target's built-in seeds and the files given (fixtures),
// then mutates them: bit flips, byte changes, cuts, repeats, splices of two
// inputs and tokens that readers find hard (brackets, quotes, escapes, NUL,
// long numbers). Inputs that reach a new size class of the output are kept
// for further mutation. With neither --runs nor --seconds it runs until
// stopped. The seed is printed, so a run can be repeated exactly; an input
// that crashes is written to "crash-NAME-<seed>.bin" in the working folder
// first, and the driver can run it again alone (pass the file).
#include "FuzzTarget.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

using Input = std::vector<std::uint8_t>;

std::string g_crashFile;
const Input *g_current = nullptr;

// Writes the input being run when the process dies of it.
void onFatal(int sig)
{
    if (g_current && !g_crashFile.empty()) {
        const int fd = ::open(g_crashFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd >= 0) {
            [[maybe_unused]] const auto written = ::write(fd, g_current->data(), g_current->size());
            ::close(fd);
        }
    }
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

const char *const tokens[] = { "[", "]", "{", "}", "\"", "\\", "\\u0000", "\\ud800", ":", ",", "null", "true",
    "1e999", "-0", "18446744073709551616", "0.000000000000000000001", "/", "//", "?", "#", "%", "%2F", ":id",
    "\xF0\x9F\x98\x80", "\xC3", "\xFF", "" /* a NUL byte */ };

class Mutator
{
public:
    explicit Mutator(std::uint64_t seed)
        : m_random(seed)
    {
    }

    Input mutate(const Input &base, const std::vector<Input> &pool)
    {
        Input out = base;
        const int steps = 1 + int(pick(4));
        for (int s = 0; s < steps; ++s)
            step(out, pool);
        if (out.size() > 1 << 20)
            out.resize(1 << 20);
        return out;
    }

    std::size_t pick(std::size_t n) { return n ? std::size_t(m_random() % n) : 0; }

private:
    void step(Input &out, const std::vector<Input> &pool)
    {
        const std::size_t at = pick(out.size() + 1);
        switch (pick(9)) {
        case 0: // flip a bit
            if (!out.empty())
                out[pick(out.size())] ^= std::uint8_t(1u << pick(8));
            break;
        case 1: // any byte
            if (!out.empty())
                out[pick(out.size())] = std::uint8_t(m_random());
            break;
        case 2: { // cut a piece out
            const std::size_t n = pick(std::min<std::size_t>(out.size() - std::min(at, out.size()), 64) + 1);
            out.erase(
                out.begin() + std::ptrdiff_t(at), out.begin() + std::ptrdiff_t(std::min(at + n, out.size())));
            break;
        }
        case 3: { // repeat a piece, sometimes many times (depth, length)
            if (out.empty())
                break;
            const std::size_t from = pick(out.size());
            const std::size_t n = 1 + pick(std::min<std::size_t>(out.size() - from, 16));
            const Input piece(out.begin() + std::ptrdiff_t(from), out.begin() + std::ptrdiff_t(from + n));
            const std::size_t times = pick(4) == 0 ? 1 + pick(5000) : 1 + pick(4);
            Input repeated;
            repeated.reserve(piece.size() * times);
            for (std::size_t t = 0; t < times; ++t)
                repeated.insert(repeated.end(), piece.begin(), piece.end());
            out.insert(out.begin() + std::ptrdiff_t(from), repeated.begin(), repeated.end());
            break;
        }
        case 4:
        case 5: { // a hard token
            const char *token = tokens[pick(std::size(tokens))];
            const std::size_t n = token[0] ? std::strlen(token) : 1;
            out.insert(out.begin() + std::ptrdiff_t(at), token, token + n);
            break;
        }
        case 6: { // splice with another input
            if (pool.empty())
                break;
            const Input &other = pool[pick(pool.size())];
            const std::size_t from = pick(other.size() + 1);
            out.resize(std::min(at, out.size()));
            out.insert(out.end(), other.begin() + std::ptrdiff_t(from), other.end());
            break;
        }
        case 7: // cut the end off
            out.resize(std::min(at, out.size()));
            break;
        default: { // a digit run
            const std::size_t n = 1 + pick(40);
            for (std::size_t i = 0; i < n; ++i)
                out.insert(
                    out.begin() + std::ptrdiff_t(std::min(at, out.size())), std::uint8_t('0' + pick(10)));
        }
        }
    }

    std::mt19937_64 m_random;
};

Input bytesOf(const QByteArray &b)
{
    return Input(b.begin(), b.end());
}

void addFile(std::vector<Input> &pool, const QString &file)
{
    QFile f(file);
    if (f.open(QIODevice::ReadOnly))
        pool.push_back(bytesOf(f.readAll()));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    long long runs = -1;
    double seconds = -1;
    std::uint64_t seed = 1;
    std::vector<Input> pool;
    bool replay = false;
    QStringList args = QCoreApplication::arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == u"--runs" && i + 1 < args.size())
            runs = args[++i].toLongLong();
        else if (a == u"--seconds" && i + 1 < args.size())
            seconds = args[++i].toDouble();
        else if (a == u"--seed" && i + 1 < args.size())
            seed = args[++i].toULongLong();
        else if (QFileInfo(a).isDir()) {
            QDirIterator it(a, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                addFile(pool, it.next());
        } else if (QFileInfo(a).isFile()) {
            addFile(pool, a);
            replay = args.size() == 1;
        } else {
            std::fprintf(stderr, "%s: unknown argument %s\n", qPrintable(name), qPrintable(a));
            return 2;
        }
    }
    for (const char *const *s = quorvelFuzzSeeds; *s; ++s)
        pool.push_back(Input(*s, *s + std::strlen(*s)));
    if (&quorvelFuzzBinarySeeds != nullptr)
        for (Input &binary : quorvelFuzzBinarySeeds())
            pool.push_back(std::move(binary));
    pool.push_back({});

    g_crashFile = QStringLiteral("crash-%1-%2.bin").arg(name).arg(seed).toStdString();
    for (int sig : { SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL })
        std::signal(sig, onFatal);

    // A file given alone is run once: reproducing a crash.
    if (replay) {
        g_current = &pool.front();
        LLVMFuzzerTestOneInput(pool.front().data(), pool.front().size());
        std::printf("%s: the input ran without a fault\n", qPrintable(name));
        return 0;
    }

    std::printf(
        "%s: seed %llu, %zu seeds\n", qPrintable(name), static_cast<unsigned long long>(seed), pool.size());
    std::fflush(stdout);
    for (const Input &input : pool) {
        g_current = &input;
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    Mutator mutator(seed);
    QElapsedTimer clock;
    clock.start();
    const std::size_t seedCount = pool.size();
    long long done = 0;
    for (;; ++done) {
        if (runs >= 0 && done >= runs)
            break;
        if (seconds >= 0 && double(clock.elapsed()) / 1000.0 >= seconds)
            break;
        const Input &base = pool[mutator.pick(pool.size())];
        const Input input = mutator.mutate(base, pool);
        g_current = &input;
        LLVMFuzzerTestOneInput(input.data(), input.size());
        // Keep a few mutants to grow from, without letting the pool swell.
        if (mutator.pick(64) == 0) {
            if (pool.size() < seedCount + 256)
                pool.push_back(input);
            else
                pool[seedCount + mutator.pick(256)] = input;
        }
    }
    g_current = nullptr;
    std::printf(
        "%s: %lld runs in %.1f s, no fault\n", qPrintable(name), done, double(clock.elapsed()) / 1000.0);
    return 0;
}
