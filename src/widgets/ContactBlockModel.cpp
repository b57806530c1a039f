/*
 * Turns a shop's contact details into checked links and opens them, for a given shop or for the
 * support shop. The shop comes from setShop or, in support mode, from the ShopController, which
 * classBegin must have found before support is switched on. open picks a detail by channel name;
 * the link builders return an empty string for input they reject, and openOrRefuse answers that
 * with an error.
 */
#include "widgets/ContactBlockModel.h"

#include "controllers/shop/ShopController.h"
#include "core/i18n/Translator.h"
#include "platform/ProgramServices.h"
#include "platform/cloud/RemoteConfig.h"
#include "utils/Links.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

QString &supportPhoneSetting()
{
    // One value for the whole process, handed out by reference so that setSupportPhone changes it
    // for every block.
    static QString number = QStringLiteral("+237 699 000 000");
    return number;
}

} // namespace

ContactBlockModel::ContactBlockModel(QObject *parent)
    : QObject(parent)
{
}

ContactBlockModel::~ContactBlockModel() = default;

void ContactBlockModel::classBegin()
{
    // Looked up before QML assigns properties, since setSupport(true) needs the controller at
    // once.
    const ProgramServices &services = ProgramServices::of(this);
    m_shops = services.find<ShopController>();
    m_config = services.find<RemoteConfig>();
}

void ContactBlockModel::setShop(const Shop &shop)
{
    // In support mode the shop comes from takeSupportShop alone, so one set here is ignored.
    if (m_support)
        return;
    m_shop = shop;
    Q_EMIT shopChanged();
}

void ContactBlockModel::setSupport(bool support)
{
    if (support == m_support)
        return;
    m_support = support;
    Q_EMIT supportChanged();
    if (!m_support)
        return;
    ShopController *shops = m_shops;
    if (!shops)
        qFatal("A support contact block is shown without the shop controller");
    // The shop controller asks once per run; a failure leaves the blocks
    // empty until the next.
    connect(shops, &ShopController::supportShopChanged, this, &ContactBlockModel::takeSupportShop);
    // Shows a support shop that is already there. The signal was connected first, so an answer to
    // the load below is not missed.
    takeSupportShop();
    shops->loadQuorvel();
}

void ContactBlockModel::takeSupportShop()
{
    const ShopController *shops = m_shops;
    // The connection outlives a switch back from support mode, so the mode is checked here to keep
    // a late answer from replacing the block's own shop. An id below 1 means there is no support
    // shop yet.
    if (!m_support || !shops || shops->supportShop().id < 1)
        return;
    m_shop = shops->supportShop();
    Q_EMIT shopChanged();
}

QString ContactBlockModel::supportPhone()
{
    return supportPhoneSetting();
}

void ContactBlockModel::setSupportPhone(const QString &number)
{
    supportPhoneSetting() = number;
}

QString ContactBlockModel::telLink(const QString &number)
{
    // Digits, with a leading "+", and the usual separators dropped.
    static const QRegularExpression phone(QStringLiteral(R"(^\+?[0-9(][0-9 .()\-]*$)"));
    const QString trimmed = number.trimmed();
    if (!phone.match(trimmed).hasMatch())
        return {};
    // The "+" is kept only as the first character: "+1 (23) 45-6" becomes "tel:+123456", while
    // "call 12" was already refused above.
    QString digits;
    for (QChar c : trimmed)
        if (c.isDigit() || (c == QLatin1Char('+') && digits.isEmpty()))
            digits.append(c);
    return QStringLiteral("tel:") + digits;
}

QString ContactBlockModel::mailLink(const QString &address)
{
    // One address: no second recipient, header or scheme can ride along.
    static const QRegularExpression mail(
        QStringLiteral(R"(^[^\s@:?&/\\,;]+@[^\s@:?&/\\,;]+\.[^\s@:?&/\\,;]+$)"));
    const QString trimmed = address.trimmed();
    if (!mail.match(trimmed).hasMatch())
        return {};
    return QStringLiteral("mailto:") + trimmed;
}

QString ContactBlockModel::webLink(const QString &address)
{
    // Strict mode makes a malformed address invalid instead of repairing it. An address typed
    // without its scheme is refused below too.
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty())
        return {};
    return url.toString(QUrl::FullyEncoded);
}

void ContactBlockModel::openOrRefuse(const QString &link) const
{
    if (!link.isEmpty()) {
        LinkOpener::openLink(link, false, true);
        return;
    }
    // The hook may be unset; the refusal is then silent.
    const LinkOpener::Hooks &hooks = LinkOpener::hooks();
    if (hooks.showError)
        hooks.showError(tr_("Not a valid link"));
}

void ContactBlockModel::open(const QString &channel, const QString &message) const
{
    // An unknown channel does nothing, and `message` is used by "whatsapp" alone.
    if (channel == u"phone") {
        openOrRefuse(telLink(m_shop.phone));
    } else if (channel == u"supportPhone") {
        openOrRefuse(telLink(supportPhone()));
    } else if (channel == u"email") {
        openOrRefuse(mailLink(m_shop.email));
    } else if (channel == u"whatsapp") {
        // telLink serves only as a check here; the number is passed on as the shop wrote it.
        if (telLink(m_shop.whatsapp).isEmpty())
            openOrRefuse({});
        else
            LinkOpener::openwhatsapp(m_shop.whatsapp, message);
    } else if (channel == u"facebook") {
        openOrRefuse(webLink(m_shop.facebook));
    } else if (channel == u"blog") {
        // Without a config the address is empty, which webLink refuses.
        openOrRefuse(webLink(m_config ? m_config->getString(QStringLiteral("quorvel_blog")) : QString()));
    }
}

void ContactBlockModel::contactClick(const QString &type) const
{
    // Always the block's own shop: with no id the controller would count
    // the current shop instead.
    if (m_shop.id < 1)
        return;
    if (m_shops)
        m_shops->contactClick(type, double(m_shop.id));
}

#include "moc_ContactBlockModel.cpp"
