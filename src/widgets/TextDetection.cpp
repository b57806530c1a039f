/*
 * Finds hashtags, mentions and addresses with one regular expression and builds on that scan
 * twice. The highlighter runs it over each block it draws, and the text field helper runs it over
 * the whole text to learn the word under the cursor and the names mentioned. From a word of three
 * characters the helper starts a coroutine that fetches suggestions and merges them into a list
 * that only grows. Its state is announced through one shared signal, emitted after the members are
 * set.
 */
#include "widgets/TextDetection.h"

#include "core/format/Format.h"
#include "core/messages/Detached.h"
#include "models/catalogue/Tag.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"
#include "providers/HomeProvider.h"
#include "widgets/NoAnswer.h"

#include <QDebug>
#include <QPointer>
#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextDocument>

namespace {

// The characters of a hashtag or mention: ASCII letters and digits, "_",
// the marks "·", "・" and "ー", full-width digits and Latin letters,
// hiragana, katakana, common kanji, Korean jamo and syllables, the accented
// vowels and cedilla of Portuguese and Spanish, Arabic letters and Thai.
const QString kTagChars
    = QStringLiteral("A-Za-z0-9_\u00b7\u30fb\u30fc\uff10-\uff19\uff21-\uff3a\uff41-\uff5a\u3041-\u3096\u30a1-"
                     "\u30fa\u4e00-\u9faf"
                     "\u1100-\u11ff\u3131-\u318e\uac00-\ud7a3"
                     "\u00e1\u00e0\u00e3\u00e2\u00e9\u00ea\u00ed\u00f3\u00f4\u00f5\u00fa\u00fc\u00e7"
                     "\u00c1\u00c0\u00c3\u00c2\u00c9\u00ca\u00cd\u00d3\u00d4\u00d5\u00da\u00dc\u00c7"
                     "\u0620-\u064a\u066e-\u06d3\u0e01-\u0e5b");
const QString kAddressChars = QStringLiteral("A-Za-z0-9\\-@:%._+~#?&/=");

const QRegularExpression &detector()
{
    // A tag or mention first, so that "@shop.cm" is the mention "@shop".
    static const QRegularExpression re(
        QStringLiteral("(?:(?<=\\s)|^)([#@][%1]+)"
                       "|((?:[A-Za-z][A-Za-z0-9+.\\-]*://)?(?:www\\.)?[%2]{1,256}\\.[a-z]{2,6}[%2]*)")
            .arg(kTagChars, kAddressChars),
        QRegularExpression::MultilineOption);
    return re;
}

} // namespace

namespace detection {

QList<Found> all(const QString &text)
{
    QList<Found> out;
    QRegularExpressionMatchIterator it = detector().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // One branch matches at a time and the other group then has length 0, so the lengths tell
        // the kinds apart. "Hi #sale" gives start 3, length 5 and end 8.
        if (m.capturedLength(1) > 0) {
            const Kind kind = text.at(m.capturedStart(1)) == u'#' ? Kind::Hashtag : Kind::Mention;
            out.append({ m.capturedStart(1), m.capturedLength(1), kind });
        } else if (m.capturedLength(2) > 0) {
            out.append({ m.capturedStart(2), m.capturedLength(2), Kind::Address });
        }
    }
    return out;
}

QString at(const QString &text, qsizetype cursor)
{
    // Both ends count, so two detections that touch share a position and the earlier one wins: in
    // "#a-b.com" cursor 2 gives "#a", not the address after it.
    for (const Found &f : all(text))
        if (cursor >= f.start && cursor <= f.end())
            return text.mid(f.start, f.length);
    return {};
}

QStringList mentions(const QString &text)
{
    QStringList out;
    for (const Found &f : all(text))
        if (f.kind == Kind::Mention)
            out.append(text.mid(f.start, f.length).trimmed());
    return out;
}

} // namespace detection

// Keeps a reference to the owner's dark flag, not a copy, so a rehighlight picks up the current
// value. The painter must therefore be gone before the DetectionHighlighter that holds the flag.
class DetectionHighlighter::Painter : public QSyntaxHighlighter
{
public:
    Painter(QTextDocument *document, const bool &dark)
        : QSyntaxHighlighter(document)
        , m_dark(dark)
    {
    }
    int spans = 0;

protected:
    void highlightBlock(const QString &text) override
    {
        if (currentBlock().blockNumber() == 0)
            spans = 0;
        QTextCharFormat format;
        format.setForeground(m_dark ? QColor(Qt::white) : QColor(Qt::blue));
        format.setFontWeight(600);
        format.setProperty(QTextFormat::FontPixelSize, 16);
        // The text is a single block, so the offsets found are already relative to it, as
        // setFormat() expects.
        for (const detection::Found &f : detection::all(text)) {
            setFormat(int(f.start), int(f.length), format);
            ++spans;
        }
    }

private:
    const bool &m_dark;
};

DetectionHighlighter::DetectionHighlighter(QObject *parent)
    : QObject(parent)
{
}

DetectionHighlighter::~DetectionHighlighter()
{
    // The document is the painter's parent, but the painter refers to m_dark in this object, so it
    // is deleted here first. If the document has already taken it along, the QPointer is null and
    // the delete does nothing.
    delete m_painter.data();
}

void DetectionHighlighter::setDocument(QObject *object)
{
    // An object of another type casts to null, which is handled like clearing the document.
    auto *document = qobject_cast<QQuickTextDocument *>(object);
    if (document == m_document)
        return;
    m_document = document;
    // The old painter goes before a new one is made, so two never format at once. The QPointer
    // clears itself, which leaves m_painter null when there is no new document.
    delete m_painter.data();
    if (document && document->textDocument())
        m_painter = new Painter(document->textDocument(), m_dark);
    Q_EMIT documentChanged();
}

void DetectionHighlighter::setDark(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    // Colours already applied stay in the layout until the blocks are formatted again. m_dark is
    // set before this because the painter reads it during the call.
    if (m_painter)
        m_painter->rehighlight();
    Q_EMIT darkChanged();
}

int DetectionHighlighter::highlightedSpans() const
{
    return m_painter ? m_painter->spans : 0;
}

TextFieldHelper::TextFieldHelper(QObject *parent)
    : QObject(parent)
    , m_tags(std::make_unique<QList<Tag>>())
{
}

// Defined here, where Tag is complete: the header only declares it, and destroying the list needs
// the full type.
TextFieldHelper::~TextFieldHelper() = default;

QVariantList TextFieldHelper::tags() const
{
    QVariantList out;
    for (const Tag &t : std::as_const(*m_tags))
        out.append(QVariant::fromValue(t));
    return out;
}

void TextFieldHelper::setShowTags(bool show)
{
    if (show == m_showTags)
        return;
    m_showTags = show;
    Q_EMIT changed();
}

namespace {
// "@ana" becomes "ana", the form that isMentioned() and chooseMention() compare.
QStringList namesWithoutSign(const QString &text)
{
    QStringList out;
    for (const QString &m : detection::mentions(text))
        out.append(m.mid(1));
    return out;
}
} // namespace

void TextFieldHelper::begin(const QString &text)
{
    m_mentions = namesWithoutSign(text);
    Q_EMIT changed();
}

void TextFieldHelper::textChanged(const QString &text, int cursor)
{
    m_detection = detection::at(text, cursor);
    m_mentions = namesWithoutSign(text);
    Q_EMIT changed();
    // The size includes the sign, so "#sa" is the first hashtag long enough to search for.
    if (m_detection.size() >= 3)
        searchTags(m_detection);
}

void TextFieldHelper::searchTags(const QString &word)
{
    // Once suggestions are held, "#sal" stops here while "#sa" asks again. Words under three
    // characters are held back by textChanged(), not by this test.
    if (word.size() != 3 && !m_tags->isEmpty())
        return;
    m_showTags = true;
    m_loadingTags = true;
    Q_EMIT changed();
    startDetached(fetchTags(word), QStringLiteral("Fetching tag suggestions"));
}

void TextFieldHelper::classBegin()
{
    m_home = ProgramServices::of(this).find<HomeProvider>();
}

// The word is taken by value so that the coroutine's frame owns it, whatever becomes of the
// caller's string while the request is pending.
QCoro::Task<> TextFieldHelper::fetchTags(QString word)
{
    QPointer<TextFieldHelper> self(this);
    Json query = Json::object();
    query.set(u"per_page", Json(QStringLiteral("50")));
    query.set(u"order_by", Json(QStringLiteral("usage_count")));
    query.set(u"direction", Json(QStringLiteral("DESC")));
    // Removes every "#", on a copy: "#sale" is asked for as "sale".
    query.set(u"term", Json(QString(word).remove(u'#')));
    auto request
        = m_home ? m_home->getData<Page<Tag>>(QStringLiteral("/tags"), query) : noAnswer<Page<Tag>>();
    const ApiResult<Page<Tag>> page = co_await request;
    // The field may have been destroyed during the wait, so this comes before any member is
    // touched.
    if (!self)
        co_return;
    // Cleared ahead of the result check, so a failed request ends the loading state too.
    m_loadingTags = false;
    Q_EMIT changed();
    if (!page.ok()) {
        qCDebug(lcViews).noquote() << page.refusal().bodyExcerpt();
        co_return;
    }
    mergeTags(page->data);
}

void TextFieldHelper::mergeTags(const QList<Tag> &tags)
{
    for (const Tag &tag : tags) {
        qCDebug(lcViews).noquote() << tag.name;
        bool known = false;
        // Compares with the list as it grows, so an id repeated within one reply is also added
        // once.
        for (const Tag &held : std::as_const(*m_tags))
            known = known || held.id == tag.id;
        if (!known)
            m_tags->append(tag);
    }
    QStringList names;
    for (const Tag &held : std::as_const(*m_tags))
        names.append(held.name);
    qCDebug(lcViews).noquote() << "tags:" << names.join(u", ");
    Q_EMIT changed();
}

QString TextFieldHelper::chooseTag(const QString &text, int cursor, const QString &name)
{
    m_showTags = false;
    Q_EMIT changed();
    const QString tag = u'#' + name;
    // Replaces the whole hashtag, even with the cursor in its middle. "Hi #sa" with cursor 6 and
    // name "sale" finds start 3, length 3 and returns "Hi #sale". Mentions and addresses under the
    // cursor are passed over, and the tag is then appended.
    for (const detection::Found &f : detection::all(text))
        if (f.kind == detection::Kind::Hashtag && cursor >= f.start && cursor <= f.end()) {
            QString out = text;
            out.replace(f.start, f.length, tag);
            return out;
        }
    return text + QStringLiteral(" #") + name;
}

QString TextFieldHelper::chooseMention(const QString &text, const QString &name)
{
    // Recorded now so that isMentioned() answers true before the field takes the returned text;
    // the next textChanged() rebuilds the list from the text.
    if (!m_mentions.contains(name))
        m_mentions.append(name);
    Q_EMIT changed();
    return text + QStringLiteral(" @") + name;
}

bool TextFieldHelper::isMentioned(const QString &name) const
{
    return !name.isEmpty() && m_mentions.contains(name);
}

namespace {
// Appends the records whose "id" is not held yet.
bool addById(QVariantList &held, const QVariantList &incoming)
{
    bool added = false;
    for (const QVariant &r : incoming) {
        // A record may be a gadget, whose id is read through its meta-object, or a plain map with
        // an "id" key. Both give a QVariant, so the comparison below works on either.
        const QVariant id = r.metaType().metaObject()
            ? r.metaType()
                  .metaObject()
                  ->property(r.metaType().metaObject()->indexOfProperty("id"))
                  .readOnGadget(r.constData())
            : r.toMap().value(QStringLiteral("id"));
        bool known = false;
        for (const QVariant &h : std::as_const(held)) {
            const QMetaObject *meta = h.metaType().metaObject();
            const QVariant hid = meta
                ? meta->property(meta->indexOfProperty("id")).readOnGadget(h.constData())
                : h.toMap().value(QStringLiteral("id"));
            known = known || hid == id;
        }
        if (!known) {
            held.append(r);
            added = true;
        }
    }
    // Tells the callers whether to emit, so a batch of known records causes no update.
    return added;
}
} // namespace

void TextFieldHelper::addUsers(const QVariantList &users)
{
    if (addById(m_users, users))
        Q_EMIT changed();
}

void TextFieldHelper::addShops(const QVariantList &shops)
{
    if (addById(m_shops, shops))
        Q_EMIT changed();
}

QString TextFieldHelper::usageText(double count)
{
    return count > 0 ? shortNumber(count) : QString();
}

#include "moc_TextDetection.cpp"
