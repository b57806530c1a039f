/*
 * Gives the chat's views what they ask of C++: message text cut into runs, a verdict on a tapped
 * link, prices and option rows ready to draw, and calls that open a conversation or a quick view.
 * The object holds no state of its own; its methods work from their arguments or look a service up
 * through ProgramServices at the time of the call. Where language, canContactGuest or knownFriends
 * finds no service, it falls back to a plain default. A link passes through linkRuns to be drawn
 * and linkKind to be judged, and openMessageLink asks linkKind again before it opens anything.
 */
#include "features/chat/ChatQmlTypes.h"

#include "controllers/ContactController.h"
#include "core/format/Format.h"
#include "core/format/ShownText.h"
#include "core/i18n/Translator.h"
#include "features/chat/controllers/ServiceMedia.h"
#include "models/people/User.h"
#include "models/people/Wish.h"
#include "models/shop/Sell.h"
#include "models/shop/Shop.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/media/AudioRecorder.h"
#include "platform/media/LocalFiles.h"
#include "services/LanguageService.h"
#include "utils/Links.h"
#include "widgets/DisplayRules.h"
#include "widgets/tiles/HomeSections.h"

#include <QLocale>
#include <QRegularExpression>
#include <QUrl>

using namespace Qt::StringLiterals;

void ChatViews::chatTap(const QVariant &record, double id, const QString &type) const
{
    ChatApp::chatTap(this, record, id, type);
}

void ChatViews::saveGuest(const QString &name, const QString &username, const QString &tel) const
{
    ChatApp::saveGuest(this, name, username, tel);
}

QList<qreal> ChatViews::peaks(const QString &path, int buckets)
{
    return AudioRecorder::wavePeaks(path, buckets);
}

bool ChatViews::isSingleEmoji(const QString &text)
{
    // The limit of four applies to the length as given, so apostrophes removed from `bare` still
    // count here.
    const qsizetype n = text.size();
    QString bare = text;
    bare.remove(u'\'');
    for (qsizetype i = 0; i < bare.size(); ++i) {
        const char16_t c = bare.at(i).unicode();
        if (c == 0x00a9 || c == 0x00ae || (c >= 0x2000 && c <= 0x3300))
            return n <= 4;
        // Emoji beyond the basic plane take two UTF-16 units. U+1F600 is d83d de00: the pair
        // matches and the length 2 gives true, while three of them in a row make 6 units and give
        // false. The bound on i + 1 keeps a lone first half at the end of the text from reading
        // past it.
        if ((c == 0xd83c || c == 0xd83d || c == 0xd83e) && i + 1 < bare.size()) {
            const char16_t low = bare.at(i + 1).unicode();
            if (low >= 0xd000 && low <= 0xdfff)
                return n <= 4;
        }
    }
    return false;
}

QVariantList ChatViews::linkRuns(const QString &text)
{
    // Group 1 is a web address and group 2 an e-mail address; the code below tells them apart by
    // group 2. Being static, the pattern is compiled once.
    static const QRegularExpression links(
        uR"((https?://[^\s<>"]+)|([A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,}))"_s,
        QRegularExpression::CaseInsensitiveOption);
    QVariantList out;
    qsizetype at = 0;
    // Appends the text between the last link and `to`. Two links side by side leave nothing
    // between them, and then no empty run is made.
    auto plain = [&](qsizetype to) {
        if (to > at)
            out.append(QVariant::fromValue(LinkRun { .text = text.mid(at, to - at), .link = {} }));
    };
    for (auto it = links.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        plain(m.capturedStart());
        QString shown = m.captured();
        // A sentence's full stop or comma after an address is no part of it.
        while (!shown.isEmpty() && QStringView(u".,;:!?)").contains(shown.back()))
            shown.chop(1);
        // Group 2 has length 0 when the web address matched. An e-mail match ends in letters, so
        // the trimming above never shortens it.
        const QString link = m.capturedLength(2) > 0 ? u"mailto:"_s + shown : shown;
        out.append(QVariant::fromValue(LinkRun { .text = shown, .link = link }));
        // Counts from the trimmed length, so that the cut punctuation is still shown. A match at 4
        // of 20 characters ending in a full stop gives a link of 19, and the next plain run starts
        // at 23 with that full stop.
        at = m.capturedStart() + shown.size();
    }
    plain(text.size());
    return out;
}

QString ChatViews::linkKind(const QString &address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // A path inside the program has no scheme, so it is let through before the schemes are
    // compared. Anything else without one of these three is refused before decideLink sees it.
    if (!isInAppPath(address) && scheme != u"http" && scheme != u"https" && scheme != u"mailto")
        return u"refuse"_s;
    const LinkDecision d = decideLink(address, LinkOpener::hooks().webHost, false);
    switch (d.kind) {
    case LinkDecision::Route:
        return u"open"_s;
    case LinkDecision::External:
        return u"confirm"_s;
    case LinkDecision::Invalid:
        break;
    }
    return u"refuse"_s;
}

void ChatViews::openMessageLink(const QString &address)
{
    // The verdict is taken again here, so a view that calls this directly cannot open a refused
    // address. An address judged "confirm" does go on to openLink: this method asks no question
    // itself.
    if (linkKind(address) == u"refuse")
        return;
    LinkOpener::openLink(address);
}

QVariantList ChatViews::optionRows(const QStringList &options)
{
    QVariantList out;
    // A screenful of rows, each a preview: a text's options come from the
    // server, and each row is laid out.
    for (const QString &option : options.mid(0, shown::kScreenfulLines)) {
        QString clean = shown::preview(option).trimmed();
        // The two characters backslash and n must go together, before the loop removes single
        // backslashes; otherwise a stray "n" would stay in the label.
        clean.remove(u"\\n"_s);
        for (const QChar c : { u'\\', u'"', u'[', u']' })
            clean.remove(c);
        // An option reading Size:Large inside brackets and quotes becomes left "Size" and right
        // "Large". Without a colon the whole text is the label and the value stays empty.
        const QStringList parts = clean.split(u':');
        out.append(QVariant::fromValue(
            OptionRow { .left = parts.value(0), .right = parts.size() > 1 ? parts.at(1) : QString() }));
    }
    return out;
}

QString ChatViews::reductionText(const Discount &discount)
{
    // Only the exact type "amount" is shown as money; any other type, an empty one included, is
    // read as a percentage.
    if (discount.reductionType == u"amount")
        return chargedPrice(discount.currencyCode, discount.reduction);
    return formatPercent(discount.reduction);
}

QString ChatViews::chargedPrice(const QString &currency, double amount)
{
    return formatPrice(currency, amount);
}

QString ChatViews::iconGlyph(const QString &name)
{
    static const QHash<QString, QString> glyphs {
        { u"message"_s, u"\U0001F4AC"_s },
        { u"photo"_s, u"\U0001F5BC"_s },
        { u"audio_file"_s, u"\U0001F3B5"_s },
        { u"video_file"_s, u"\U0001F3AC"_s },
        { u"contact_phone"_s, u"\U0001F4C7"_s },
        { u"store"_s, u"\U0001F3EA"_s },
        { u"star"_s, u"\u2B50"_s },
        { u"list"_s, u"\U0001F4CB"_s },
        { u"discount"_s, u"\U0001F3F7"_s },
        { u"featured_play_list"_s, u"\U0001F4E6"_s },
        { u"folder"_s, u"\U0001F4C1"_s },
        { u"account_box"_s, u"\U0001F464"_s },
        { u"shopping_bag"_s, u"\U0001F6CD"_s },
    };
    return glyphs.value(name);
}

void ChatViews::openFriend(const QString &name, const QString &avatar, double friendId) const
{
    // The id arrives as a double because that is how QML passes numbers; whole ids up to 2^53
    // survive the conversion exactly.
    User user(qint64(friendId), name);
    user.avatar = avatar;
    ChatApp::openChat(this, QVariant::fromValue(user), qint64(friendId), u"user"_s);
}

QString ChatViews::webHost()
{
    return LinkOpener::hooks().webHost;
}

QString ChatViews::language() const
{
    const LanguageService *service = ProgramServices::findFor<LanguageService>(this);
    return service ? service->loadLanguageFromBox() : u"en"_s;
}

bool ChatViews::canContactGuest() const
{
    const RemoteConfig *config = ProgramServices::of(this).find<RemoteConfig>();
    return config && config->getBool(u"can_contact_guest"_s);
}

QString ChatViews::preview(const QString &text)
{
    return shown::preview(text);
}

QString ChatViews::screenful(const QString &text)
{
    return shown::screenful(text);
}

bool ChatViews::exceedsScreenful(const QString &text)
{
    return shown::exceedsScreenful(text);
}

QStringList ChatViews::textPages(const QString &text)
{
    return shown::pages(text);
}

QString ChatViews::mediaUrl(const QString &address)
{
    return servicemedia::address(address);
}

QVariantList ChatViews::knownFriends() const
{
    QVariantList out;
    if (const ContactController *contacts = ProgramServices::of(this).find<ContactController>())
        for (const Friend &f : contacts->contacts())
            if (f.friendId > 0)
                out.append(QVariant::fromValue(f));
    return out;
}

User ChatViews::contactUser(const Friend &contact)
{
    // A linked user is returned whole. The person built below has just these four fields set, and
    // the rest keep their defaults.
    if (contact.friend_)
        return *contact.friend_;
    User person;
    person.id = contact.friendId;
    person.name = contact.name;
    person.avatar = contact.avatar;
    person.phone = contact.phone;
    return person;
}

void ChatViews::previewShared(QQuickItem *anchor, const QString &kind, const QVariant &record)
{
    ListingClicks clicks;
    // The product (with the collection it is offered in) or the collection.
    const auto show
        = [&](bool isProduct, const Nullable<Product> &product, const Nullable<Collection> &collection) {
              if (isProduct && product)
                  clicks.productClick(anchor, *product, collection ? *collection : Collection());
              else if (!isProduct && collection)
                  clicks.collectionClick(anchor, *collection);
          };
    // Kind and record type must agree: a Wish passed with the kind "sell" matches no branch and
    // nothing opens.
    if (kind == u"sell" && record.canConvert<Sell>()) {
        const Sell sell = record.value<Sell>();
        show(sell.type == u"product", sell.product, sell.collection);
    } else if (kind == u"wish" && record.canConvert<Wish>()) {
        const Wish wish = record.value<Wish>();
        show(wish.type == u"product", wish.product, wish.collection);
    } else if (kind == u"shop" && record.canConvert<Shop>()) {
        clicks.shopClick(anchor, record.value<Shop>(), false);
    }
}

QString ChatViews::wishOwner(const Wish &wish)
{
    return wish.user ? wish.user->name : QString();
}

QString ChatViews::ownFileUrl(const QString &path)
{
    // The path is checked before it is turned into an address, so a view gets no address for a
    // file that LocalFiles does not let it read.
    if (path.isEmpty() || !LocalFiles::mayRead(path))
        return {};
    return QUrl::fromLocalFile(path).toString();
}

#include "moc_ChatQmlTypes.cpp"
