#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Reads the program's own sources (QML, JavaScript and C++ under src/) as
// tokens, so that checks can ask what the code navigates to and which texts
// it shows. Comments are dropped; adjacent C++ string literals are joined as
// the compiler joins them.
namespace sourcescan {

struct Token
{
    enum Kind { Text, Name, Number, Mark };
    Kind kind = Mark;
    QString text; // a Text token holds the literal's value, unescaped
    int line = 0;
};

struct SourceFile
{
    QString path; // relative to the source root: "src/widgets/ShopHead.qml"
    QString text;
    bool qml = false; // QML or JavaScript: '...' is a string
};

// The folder holding src/, as the test was built.
QString sourceRoot();
// Every .qml, .js, .cpp and .h below src/, sorted by path.
QList<SourceFile> programSources();

QList<Token> tokens(const SourceFile &file);

// The index of the token closing the bracket opened at `open`, or the last
// index when it never closes.
qsizetype closing(const QList<Token> &tokens, qsizetype open);

} // namespace sourcescan
