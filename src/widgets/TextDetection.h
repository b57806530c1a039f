#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickTextDocument>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>

class HomeProvider;
struct Tag;

// The hashtags, mentions and web addresses of a text. A hashtag or mention
// is a "#" or "@" at the start of a line or after white space followed by
// word characters of the scripts the shops write in; a web address has an
// optional scheme, an optional "www", a host, a dot, a suffix of 2 to 6
// lower-case letters and an optional path.
namespace detection {

enum class Kind { Hashtag, Mention, Address };

struct Found
{
    qsizetype start = 0;
    qsizetype length = 0;
    Kind kind = Kind::Hashtag;

    qsizetype end() const { return start + length; }
};

// Every detection of `text`, in order, none overlapping.
QList<Found> all(const QString &text);
// The detection whose span holds `cursor` (its end included, where the
// cursor stands while a word is typed); "" when none.
QString at(const QString &text, qsizetype cursor);
// The mentions of `text` with their "@".
QStringList mentions(const QString &text);

} // namespace detection

// Draws the detections of a text document in blue (white in dark mode),
// size 16, weight 600.
class DetectionHighlighter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // A QQuickTextDocument (a text area's `textDocument`).
    Q_PROPERTY(QObject *document READ document WRITE setDocument NOTIFY documentChanged)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)

public:
    explicit DetectionHighlighter(QObject *parent = nullptr);
    ~DetectionHighlighter() override;

    QObject *document() const { return m_document; }
    void setDocument(QObject *document);
    bool dark() const { return m_dark; }
    void setDark(bool dark);

    // The spans drawn in the document's current text (tests).
    Q_INVOKABLE int highlightedSpans() const;

Q_SIGNALS:
    void documentChanged();
    void darkChanged();

private:
    class Painter;
    QPointer<QQuickTextDocument> m_document;
    // Owned by the document it draws on.
    QPointer<Painter> m_painter;
    bool m_dark = false;
};

// The state of a text field with hashtag and mention helpers: the detection
// under the cursor, the names mentioned, and the tag suggestions fetched
// from "/tags" while a word is typed, each kept once by id for the field's
// life. The users and shops of the mention sheet live here too, so that a
// second opening lists at once what the first one fetched.
class TextFieldHelper : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString detection READ detection NOTIFY changed)
    Q_PROPERTY(QStringList mentions READ mentions NOTIFY changed)
    Q_PROPERTY(QVariantList tags READ tags NOTIFY changed)
    Q_PROPERTY(bool showTags READ showTags WRITE setShowTags NOTIFY changed)
    Q_PROPERTY(bool loadingTags READ loadingTags NOTIFY changed)
    Q_PROPERTY(QVariantList users READ users NOTIFY changed)
    Q_PROPERTY(QVariantList shops READ shops NOTIFY changed)

public:
    explicit TextFieldHelper(QObject *parent = nullptr);
    ~TextFieldHelper() override;

    QString detection() const { return m_detection; }
    QStringList mentions() const { return m_mentions; }
    QVariantList tags() const;
    bool showTags() const { return m_showTags; }
    void setShowTags(bool show);
    bool loadingTags() const { return m_loadingTags; }
    QVariantList users() const { return m_users; }
    QVariantList shops() const { return m_shops; }

    // The field's text was set first: its mentions are known from it.
    Q_INVOKABLE void begin(const QString &text);
    // Every change of the text, typed or inserted, with the cursor's place.
    Q_INVOKABLE void textChanged(const QString &text, int cursor);
    // Asks "/tags" for the word at its third character, and for longer
    // words only while no suggestion has come yet.
    Q_INVOKABLE void searchTags(const QString &word);
    QCoro::Task<> fetchTags(QString word);

    // The text once a suggested tag is chosen: the partly typed tag under
    // the cursor becomes the tag; with none there, the tag is added at the
    // end. The panel closes.
    Q_INVOKABLE QString chooseTag(const QString &text, int cursor, const QString &name);
    // The text once a user or shop is chosen in the mention sheet.
    Q_INVOKABLE QString chooseMention(const QString &text, const QString &name);
    Q_INVOKABLE bool isMentioned(const QString &name) const;

    // Rows decoded by the mention sheet's pickers, kept once by id.
    Q_INVOKABLE void addUsers(const QVariantList &users);
    Q_INVOKABLE void addShops(const QVariantList &shops);

    // The usage count as the suggestion row shows it ("" for 0).
    Q_INVOKABLE static QString usageText(double count);

    // Takes the provider that suggests tags from the engine that made it.
    void classBegin() override;
    void componentComplete() override { }

Q_SIGNALS:
    void changed();

private:
    void mergeTags(const QList<Tag> &tags);

    HomeProvider *m_home = nullptr;
    QString m_detection;
    QStringList m_mentions;
    std::unique_ptr<QList<Tag>> m_tags;
    bool m_showTags = false;
    bool m_loadingTags = false;
    QVariantList m_users;
    QVariantList m_shops;
};
