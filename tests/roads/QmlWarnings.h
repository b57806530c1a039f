#pragma once

#include <QMessageLogContext>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <utility>

// The warnings QML prints (errors in bindings and scripts, console.warn and
// console.error) while one is held, for a test to take and fail on; with
// `unreadableReplies`, each reply of the service the program could not read
// too (the person is shown that it cannot read it). One may be held inside
// another (a test's own inside its fixture's): the inner one then hands on
// to the handler before the outer, not to itself.
class QmlWarnings
{
public:
    explicit QmlWarnings(bool unreadableReplies = false)
    {
        s_lines.clear();
        s_replies = unreadableReplies;
        m_before = qInstallMessageHandler(&QmlWarnings::handler);
        if (m_before != &QmlWarnings::handler)
            s_previous = m_before;
    }
    ~QmlWarnings() { qInstallMessageHandler(m_before); }
    QmlWarnings(const QmlWarnings &) = delete;
    QmlWarnings &operator=(const QmlWarnings &) = delete;

    // Taken: the ones printed since the last take.
    static QStringList take() { return std::exchange(s_lines, {}); }
    // Whether a line taken tells of a reply the program could not read.
    static bool isUnreadableReply(const QString &line) { return line.contains(u" cannot be read: "); }

private:
    static bool fromQml(const QMessageLogContext &context, const QString &text)
    {
        static const QRegularExpression located(QStringLiteral("\\.(qml|js|mjs):\\d+"));
        const QString file = QString::fromUtf8(context.file);
        return file.endsWith(u".qml") || file.endsWith(u".js") || file.endsWith(u".mjs")
            || located.match(text).hasMatch();
    }
    // A picture the network did not give (the fixtures' hosts are not
    // there, the fake server and the sandbox have no pictures, or ask a
    // sign-in for them): the widget shows its placeholder, as it does for a
    // person offline (in English or French).
    static bool pictureNotFetched(const QString &text)
    {
        static const QRegularExpression network(QStringLiteral(
            "QML QQuickImage: (Host \\S+ not found|L'hôte \\S+ est introuvable|Error "
            "transferring |Connection refused|Connection closed|Host requires authentication)"));
        return network.match(text).hasMatch();
    }
    static bool unreadableReply(const QMessageLogContext &context, const QString &text)
    {
        return qstrcmp(context.category, "quorvel.services") == 0 && isUnreadableReply(text);
    }
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (type != QtDebugMsg && type != QtInfoMsg
            && ((fromQml(context, text) && !pictureNotFetched(text))
                || (s_replies && unreadableReply(context, text))))
            s_lines.append(text);
        s_previous(type, context, text);
    }
    QtMessageHandler m_before = nullptr;
    static inline QStringList s_lines;
    static inline bool s_replies = false;
    static inline QtMessageHandler s_previous = nullptr;
};
