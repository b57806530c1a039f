/*
 * Turns the program's arguments into a CommandLine value and reports the ones that end the run at
 * once. parse() declares the program's own options, adds Qt's hidden ones when they have not been
 * taken out yet, then settles on one action: help first, then version, then any error, else a run.
 * The two checked… helpers test an option's value and hand back an error text, where an empty text
 * means the value was accepted and stored. Nothing is printed or created while parsing; report()
 * does the printing and gives the exit code.
 */
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace {

// Returns the refusal to show, or an empty string once the address has passed every test. `*url`
// is written only at the very end, so a refused address leaves it as it was.
QString checkedApiUrl(const QString &value, const CommandLine::Context &context, QUrl *url)
{
    // Strict mode reports a malformed address as invalid where the default mode would try to
    // repair it.
    const QUrl parsed(value, QUrl::StrictMode);
    // "example.com/api" has no scheme, so it counts as relative and is refused here, as is an
    // address with a scheme but no host.
    if (value.isEmpty() || !parsed.isValid() || parsed.isRelative() || parsed.host().isEmpty())
        return QStringLiteral("--api-url: \"%1\" is not an address such as https://example.com/api.")
            .arg(value);
    if (parsed.scheme() != u"https" && parsed.scheme() != u"http")
        return QStringLiteral("--api-url: \"%1\" is not an https address.").arg(value);
    // On a command line it would be in every process listing of the machine.
    if (!parsed.userInfo().isEmpty())
        return QStringLiteral("--api-url: the address holds a user name or password; "
                              "sign in within the program instead.");
    // hasQuery() and hasFragment() are true even for a bare trailing "?" or "#", so those are
    // refused as well.
    if (parsed.hasQuery() || parsed.hasFragment())
        return QStringLiteral(
            "--api-url: \"%1\" has a ?query or #fragment; the service's address has neither.")
            .arg(value);
    // Tested last, once everything else about the address is in order. The function must not be
    // empty, since calling an empty std::function throws; Context's default simply answers no.
    if (parsed.scheme() == u"http" && !context.plainHttpAllowed())
        return QStringLiteral("--api-url: \"%1\" is plain http, which is refused unless allow_http is set "
                              "(QUORVEL_ALLOW_HTTP=1, for a development server only).")
            .arg(value);
    *url = parsed;
    return {};
}

// Works like checkedApiUrl(): an empty result means accepted, and `*folder` is set only then, to
// the absolute, cleaned path. The folder is only examined here, not made.
QString checkedDataFolder(const QString &value, QString *folder)
{
    if (value.isEmpty())
        return QStringLiteral("--data-folder: the folder's name is empty.");
    // Cleaning also drops a trailing slash, which the parent lookup below depends on:
    // absolutePath() of "/tmp/new/" is "/tmp/new" itself, while that of "/tmp/new" is "/tmp".
    const QString path = QDir::cleanPath(QFileInfo(value).absoluteFilePath());
    const QFileInfo info(path);
    if (info.exists()) {
        if (!info.isDir())
            return QStringLiteral("--data-folder: %1 is not a folder.").arg(path);
        if (!info.isWritable())
            return QStringLiteral("--data-folder: %1 cannot be written.").arg(path);
        *folder = path;
        return {};
    }
    // Made at start: the nearest folder that exists must let it be made.
    QFileInfo parent(info.absolutePath());
    // With only /data existing, /data/x/y starts at /data/x and climbs to /data. The root test
    // ends the loop where there is nothing further up.
    while (!parent.exists() && !parent.isRoot())
        parent = QFileInfo(parent.absolutePath());
    // The nearest existing entry may be a plain file, hence the isDir() test. Both texts go into
    // one arg() call, so a "%2" within the path is not taken for a placeholder.
    if (!parent.isDir() || !parent.isWritable())
        return QStringLiteral("--data-folder: %1 cannot be made in %2.").arg(path, parent.filePath());
    *folder = path;
    return {};
}

// The options QGuiApplication and its X11 and Wayland platforms take out of
// the arguments themselves (Qt 6.4).
struct QtOption
{
    // Written without the leading dash, as QCommandLineOption expects it.
    const char *name;
    // When true, the following argument belongs to the option: in "-platform offscreen" the second
    // word would otherwise be left over as a positional argument and be refused.
    bool takesValue;
};
// A name here must differ from the program's own options, because the parser does not accept the
// same name twice.
constexpr QtOption qtOptions[] = {
    { "platform", true },
    { "platformpluginpath", true },
    { "platformtheme", true },
    { "plugin", true },
    { "qwindowgeometry", true },
    { "qwindowtitle", true },
    { "qwindowicon", true },
    { "geometry", true },
    { "title", true },
    { "icon", true },
    { "session", true },
    { "display", true },
    { "name", true },
    { "visual", true },
    { "ncols", true },
    { "cmap", true },
    { "qmljsdebugger", true },
    { "reverse", false },
    { "testability", false },
    { "nograb", false },
    { "dograb", false },
    { "sync", false },
};

} // namespace

// The order of the tests is the order of precedence, and the first one that applies decides the
// result.
CommandLine CommandLine::parse(const QStringList &arguments, Stage stage, const Context &context)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("The desktop client of the Quorvel social-commerce service: shops sell at the "
                       "counter and online, buyers browse and order.\n"
                       "Without options it starts on the data folder and the service its settings name "
                       "(~/.config/Quorvel/Quorvel/quorvel.json and the QUORVEL_* environment).\n"
                       "To try it with a demo shop on a stand-in of the service: quorvel-demo (the "
                       "package quorvel-sandbox)."));
    const QCommandLineOption help(
        { QStringLiteral("h"), QStringLiteral("help") }, QStringLiteral("Shows these options and ends."));
    const QCommandLineOption version({ QStringLiteral("v"), QStringLiteral("version") },
        QStringLiteral("Shows the version and the commit it was built from, and ends."));
    const QCommandLineOption apiUrl(QStringLiteral("api-url"),
        QStringLiteral("The service's API address for this run, in place of api_url and "
                       "QUORVEL_API_URL (https; plain http only with allow_http)."),
        QStringLiteral("address"));
    const QCommandLineOption dataFolder(QStringLiteral("data-folder"),
        QStringLiteral("Keeps everything of this run in this folder: the settings' containers, the "
                       "caches and the shop's store (in place of ~/.local/share/Quorvel/Quorvel and "
                       "quorvel.db in the documents folder). Made when missing."),
        QStringLiteral("folder"));
    QCommandLineOption exitOnFirstFrame(QStringLiteral("exit-on-first-frame"),
        QStringLiteral("Ends with 0 once the window's first frame is shown (the package's start-up check)."));
    // Hidden only from the help text; the option is parsed like the others.
    exitOnFirstFrame.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOptions({ help, version, apiUrl, dataFolder, exitOnFirstFrame });
    // Before the application object exists, Qt's own options are still
    // there. They are named here, with the values they take, so that a wrong
    // option or a stray word is refused before any window system is asked
    // for: without a display, asking for one aborts the program.
    if (stage == Stage::QtOptionsLeft)
        for (const QtOption &qt : qtOptions) {
            QCommandLineOption option(QString::fromLatin1(qt.name));
            if (qt.takesValue)
                option.setValueName(QStringLiteral("value"));
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        }
    // "-platformtheme" is one of Qt's options, not -p -l -a … -h (help).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);

    CommandLine line;
    // Hands back a copy of `line` turned into an error. Fields filled earlier stay set, such as
    // apiUrl when the data folder is the one refused, so a caller has to look at `action` first.
    const auto fail = [&line](const QString &message) {
        line.action = Action::Error;
        line.text = message + QStringLiteral("\nSee quorvel --help.");
        return line;
    };
    // parse() only records what it finds, whereas process() would print and exit by itself. Its
    // failure is held back until help and version are handled, so "--help --nonsense" still shows
    // the help.
    const bool parsed = parser.parse(arguments);
    if (parser.isSet(help)) {
        line.action = Action::Help;
        line.text = parser.helpText();
        return line;
    }
    if (parser.isSet(version)) {
        line.action = Action::Version;
        line.text = QStringLiteral("Quorvel %1\n").arg(context.version);
        return line;
    }
    if (!parsed)
        return fail(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("Unexpected argument \"%1\": the program takes options only.")
                        .arg(parser.positionalArguments().constFirst()));
    // For an option given twice, value() returns the last one, so only that one is checked and
    // used.
    if (parser.isSet(apiUrl))
        if (const QString error = checkedApiUrl(parser.value(apiUrl), context, &line.apiUrl);
            !error.isEmpty())
            return fail(error);
    if (parser.isSet(dataFolder))
        if (const QString error = checkedDataFolder(parser.value(dataFolder), &line.dataFolder);
            !error.isEmpty())
            return fail(error);
    line.exitOnFirstFrame = parser.isSet(exitOnFirstFrame);
    return line;
}

// Help and version texts carry their own final newline, while an error text gets it from the
// format here.
int CommandLine::report() const
{
    switch (action) {
    case Action::Run:
        return 0;
    case Action::Help:
    case Action::Version:
        std::fputs(text.toLocal8Bit().constData(), stdout);
        std::fflush(stdout);
        return 0;
    case Action::Error:
        // The text is an argument and not the format, so a percent sign in a quoted address, as in
        // "%20", is printed as it stands.
        std::fprintf(stderr, "quorvel: %s\n", text.toLocal8Bit().constData());
        return 2;
    }
    return 0;
}
