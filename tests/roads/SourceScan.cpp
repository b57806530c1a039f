/*
 * Finds the program's own source files and breaks them into a flat list of tokens, so that tests
 * can search code without tripping over comments or the contents of literals. The files come back
 * in path order with a flag for QML and JavaScript, which switches the lexer's rules for quotes
 * and for joining literals. The bracket matcher then works on indexes into the token list, not on
 * the text. Nothing is kept between calls.
 */
#include "roads/SourceScan.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <algorithm>

namespace sourcescan {

namespace {

bool isNameStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool isNamePart(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// The prefixes of a C++ string literal.
bool isPrefix(const QString &name)
{
    return name == u"u" || name == u"U" || name == u"L" || name == u"u8";
}

// Takes the character after a backslash. One without a case here, such as a quote or a second
// backslash, stands for itself.
QChar unescaped(QChar c)
{
    switch (c.unicode()) {
    case 'n':
        return u'\n';
    case 't':
        return u'\t';
    case '0':
        return QChar(0);
    default:
        return c;
    }
}

} // namespace

QString sourceRoot()
{
    return QStringLiteral(QUORVEL_SOURCE_ROOT);
}

QList<SourceFile> programSources()
{
    QList<SourceFile> files;
    // Made absolute so that the paths cut from it below come out relative to the source root, as
    // in "src/app/Main.qml".
    const QDir root(QDir(sourceRoot()).absolutePath());
    QDirIterator it(root.filePath(QStringLiteral("src")),
        { QStringLiteral("*.qml"), QStringLiteral("*.js"), QStringLiteral("*.cpp"), QStringLiteral("*.h") },
        QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // A file that cannot be read is left out without a word, so the list may be shorter than
        // the folder.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        SourceFile f;
        f.path = root.relativeFilePath(path);
        f.text = QString::fromUtf8(file.readAll());
        f.qml = path.endsWith(QLatin1String(".qml")) || path.endsWith(QLatin1String(".js"));
        files.append(std::move(f));
    }
    // The directory iterator promises no order; sorting keeps the results the same from run to
    // run.
    std::sort(
        files.begin(), files.end(), [](const SourceFile &a, const SourceFile &b) { return a.path < b.path; });
    return files;
}

QList<Token> tokens(const SourceFile &file)
{
    const QString &s = file.text;
    QList<Token> out;
    int line = 1;
    qsizetype i = 0;
    const qsizetype n = s.size();
    // A C++ literal right after another one (prefixes and all) continues it.
    bool joinNext = false;
    // In C++ "ab" followed by "cd" becomes one token "abcd" that keeps the line of the first
    // piece. In QML each literal stays a token of its own.
    auto addText = [&](QString value, int at) {
        if (!file.qml && joinNext && !out.isEmpty() && out.last().kind == Token::Text) {
            out.last().text += value;
        } else {
            out.append({ Token::Text, std::move(value), at });
        }
        joinNext = true;
    };
    while (i < n) {
        const QChar c = s[i];
        if (c == u'\n') {
            ++line;
            ++i;
            continue;
        }
        // Spaces, newlines and comments leave joinNext alone, so literals split over several
        // lines, even with a comment between them, still join.
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == u'/' && i + 1 < n && s[i + 1] == u'/') {
            // Stops at the newline without taking it, so the branch above counts the line.
            while (i < n && s[i] != u'\n')
                ++i;
            continue;
        }
        if (c == u'/' && i + 1 < n && s[i + 1] == u'*') {
            i += 2;
            while (i + 1 < n && !(s[i] == u'*' && s[i + 1] == u'/')) {
                if (s[i] == u'\n')
                    ++line;
                ++i;
            }
            i += 2;
            continue;
        }
        // C++ raw strings: R"delim( ... )delim", after any prefix.
        if (!file.qml && c == u'R' && i + 1 < n && s[i + 1] == u'"') {
            // For R"x(a)b)x" the delimiter is x, so the search is for )x" and the value is a)b;
            // the lone bracket inside does not end it. No escapes are decoded here.
            const qsizetype open = s.indexOf(u'(', i + 2);
            const QString delim = u')' + s.mid(i + 2, open - i - 2) + u'"';
            const qsizetype end = s.indexOf(delim, open);
            const int at = line;
            const QString value = s.mid(open + 1, end - open - 1);
            line += int(value.count(u'\n'));
            if (!out.isEmpty() && out.last().kind == Token::Name && isPrefix(out.last().text))
                out.removeLast();
            addText(value, at);
            i = end + delim.size();
            continue;
        }
        if (c == u'"' || (file.qml && c == u'\'')) {
            // The line where the literal opens, since the loop below may move `line` on.
            const int at = line;
            QString value;
            ++i;
            while (i < n && s[i] != c) {
                // A backslash and the character after it are taken as a pair, so an escaped quote
                // does not end the literal.
                if (s[i] == u'\\' && i + 1 < n) {
                    value += unescaped(s[i + 1]);
                    i += 2;
                    continue;
                }
                if (s[i] == u'\n')
                    ++line;
                value += s[i++];
            }
            ++i;
            // A prefix (u"", u8"", L"") is no name of its own.
            if (!file.qml && !out.isEmpty() && out.last().kind == Token::Name && isPrefix(out.last().text))
                out.removeLast();
            addText(value, at);
            continue;
        }
        if (!file.qml && c == u'\'') {
            // A character literal.
            ++i;
            while (i < n && s[i] != u'\'') {
                if (s[i] == u'\\')
                    ++i;
                ++i;
            }
            ++i;
            // The same text stands for every character literal, so a '{' or a '"' in the source
            // neither upsets closing() nor opens a string.
            out.append({ Token::Mark, QStringLiteral("'c'"), line });
            joinNext = false;
            continue;
        }
        if (isNameStart(c)) {
            const qsizetype start = i;
            while (i < n && isNamePart(s[i]))
                ++i;
            const QString name = s.mid(start, i - start);
            // "_s" and "_L1" end a literal without ending a run of them.
            if (!out.isEmpty() && out.last().kind == Token::Text && (name == u"_s" || name == u"_L1")
                && start > 0 && s[start - 1] == u'"')
                continue;
            // With "a" u"b", the u is added here as a name and joinNext stays true; the quote
            // branch then removes it and appends b to a. With any other name in between, the two
            // literals stay apart.
            out.append({ Token::Name, name, line });
            // Only a prefix keeps a run of literals going.
            joinNext = joinNext && isPrefix(name);
            continue;
        }
        if (c.isDigit()) {
            const qsizetype start = i;
            // Letters and dots belong to the number, so 0x1F and 1.5f are one token each, while
            // 1e-5 becomes 1e, - and 5.
            while (i < n && (s[i].isLetterOrNumber() || s[i] == u'.'))
                ++i;
            out.append({ Token::Number, s.mid(start, i - start), line });
            joinNext = false;
            continue;
        }
        // Operators come out one character at a time: -> is two marks, - and >.
        out.append({ Token::Mark, QString(c), line });
        joinNext = false;
        ++i;
    }
    return out;
}

// Gives the index of the mark that closes the bracket at `open`. The three kinds share one depth
// and are not checked against each other, so the code is taken to be balanced. For f(a[0]) with
// `open` at the round bracket, depth runs 1, 2, 1, 0 and the last mark is returned.
qsizetype closing(const QList<Token> &tokens, qsizetype open)
{
    int depth = 0;
    for (qsizetype i = open; i < tokens.size(); ++i) {
        // Brackets inside string literals are Text tokens and do not count.
        if (tokens[i].kind != Token::Mark)
            continue;
        const QString &t = tokens[i].text;
        if (t == u"(" || t == u"[" || t == u"{")
            ++depth;
        else if (t == u")" || t == u"]" || t == u"}") {
            if (--depth == 0)
                return i;
        }
    }
    // Without a match the last token serves as the end, or -1 for an empty list.
    return tokens.size() - 1;
}

} // namespace sourcescan
