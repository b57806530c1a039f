/*
 * Turns free text into styled text with links and follows the ones tapped. markup() and items()
 * share one pattern, so what is linked and what is listed agree. open() sends a mention through
 * openMention(), which asks the server for the name and goes to the user or shop found; other
 * items go straight to the market search. classBegin() has to run first for mentions to reach the
 * provider.
 */
#include "widgets/DescriptionModel.h"

#include "core/json/JsonIn.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "models/people/User.h"
#include "models/shop/Shop.h"
#include "platform/ProgramServices.h"
#include "providers/HomeProvider.h"
#include "utils/RecordRoutes.h"
#include "widgets/NoAnswer.h"

#include <QPointer>
#include <QRegularExpression>
#include <QUrl>

#include "core/messages/Navigation.h"

namespace {

// Hashtags, mentions and web links, in one pattern.
const QRegularExpression &itemPattern()
{
    // Matching goes from left to right, so a "#part" inside a web address belongs to the link and
    // is not picked out as a hashtag. Letters of any script count: "#café" is one item.
    static const QRegularExpression pattern(
        QStringLiteral(R"((#[\p{L}\p{N}_]+)|(@+[\p{L}\p{N}_.]+)|(https?://[^\s<>"]+|www\.[^\s<>"]+))"),
        QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

// What the server says a name is.
struct FoundAt
{
    QString type;
    std::optional<User> user;
    std::optional<Shop> shop;

    // At most one of the two records is set, chosen by the type; with any other type both stay
    // empty and openMention() goes nowhere.
    static FoundAt fromJson(const JsonIn &in)
    {
        FoundAt out;
        out.type = in.anyText(u"type");
        if (const std::optional<JsonIn> data = in.object(u"data")) {
            if (out.type == u"user")
                out.user = User::fromJson(*data);
            else if (out.type == u"shop")
                out.shop = Shop::fromJson(*data);
        }
        return out;
    }
};

QString linked(const QString &shown, const QString &target, const QString &colour, bool bold)
{
    const QString body = shown.toHtmlEscaped();
    // The three values go in with one arg() call, which fills the places in a single pass. Chained
    // calls would read the "%23" of an encoded "#" in the target as a place marker.
    return QStringLiteral("<a href=\"%1\" style=\"color:%2;text-decoration:none\">%3</a>")
        .arg(target, colour, bold ? QStringLiteral("<b>") + body + QStringLiteral("</b>") : body);
}

} // namespace

QStringList DescriptionModel::items(const QString &text)
{
    QStringList out;
    auto it = itemPattern().globalMatch(text);
    while (it.hasNext())
        out.append(it.next().captured(0));
    return out;
}

QString DescriptionModel::markup(const QString &text, int trimLength, bool expanded, const QString &linkColor,
    const QString &moreText, const QString &lessText)
{
    // The length is that of the raw text, before escaping, so an "&" counts as one character and
    // no entity is cut in half. With a trimLength of 10, a text of 10 stays whole and one of 11
    // folds.
    const bool longer = text.size() > trimLength;
    const QString shown = longer && !expanded ? text.left(trimLength) : text;
    QString out;
    qsizetype at = 0;
    auto it = itemPattern().globalMatch(shown);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += shown.mid(at, m.capturedStart() - at).toHtmlEscaped();
        out += linked(m.captured(0),
            QStringLiteral("item:") + QString::fromLatin1(QUrl::toPercentEncoding(m.captured(0))), linkColor,
            false);
        at = m.capturedEnd();
    }
    out += shown.mid(at).toHtmlEscaped();
    // Done after the escaping, which would otherwise turn the "<br>" into visible text.
    out.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    if (longer && !expanded)
        out += QStringLiteral("… ") + linked(moreText, QStringLiteral("more"), linkColor, true);
    else if (longer)
        out += QLatin1Char(' ') + linked(lessText, QStringLiteral("less"), linkColor, true);
    return out;
}

void DescriptionModel::classBegin()
{
    m_home = ProgramServices::of(this).find<HomeProvider>();
}

void DescriptionModel::open(const QString &item)
{
    if (item.startsWith(QLatin1Char('@'))) {
        QString name = item;
        // Removes each "@", as the pattern lets a mention start with several: "@@anna" is looked
        // up as "anna".
        name.remove(QLatin1Char('@'));
        startDetached(openMention(name), QStringLiteral("mention"));
        return;
    }
    // Hashtags and links search the marketplace for themselves.
    Navigation::to(
        QStringLiteral("/market?search=") + QString::fromLatin1(QUrl::toPercentEncoding(item.trimmed())));
}

QCoro::Task<> DescriptionModel::openMention(QString name)
{
    LoaderHandle loader
        = MessageService::instance() ? MessageService::instance()->showLoader() : LoaderHandle();
    Json query = Json::object();
    query.set(u"username", Json(name));
    auto request = m_home ? m_home->getData<FoundAt>(QStringLiteral("/findat"), query) : noAnswer<FoundAt>();
    // Past this point only locals are read. Code added below that touches a member must first make
    // sure the model still exists.
    const ApiResult<FoundAt> found = co_await request;
    loader.close();
    if (!found.ok())
        co_return;
    if (found->user)
        Navigation::to(RecordRoutes::user(found->user->id));
    else if (found->shop)
        Navigation::to(RecordRoutes::shop(found->shop->id));
}

#include "moc_DescriptionModel.cpp"
