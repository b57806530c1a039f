#include "widgets/ContactBlockModel.h"

#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "platform/cloud/RemoteConfig.h"
#include "providers/ShopProvider.h"
#include "providers/ViewProvider.h"
#include "utils/Links.h"

#include <QPointer>
#include <QRegularExpression>
#include <QUrl>

namespace {

// The support shop is the service's own shop, id 1.
constexpr qint64 kSupportShopId = 1;

struct SupportShop
{
    Shop shop;
    bool asked = false;
    QList<QPointer<ContactBlockModel>> waiting;
};
SupportShop &supportState()
{
    static SupportShop state;
    return state;
}

QString &supportPhoneSetting()
{
    static QString number = QStringLiteral("+237 699 000 000");
    return number;
}

} // namespace

ContactBlockModel::ContactBlockModel(QObject *parent)
    : QObject(parent)
{
}

ContactBlockModel::~ContactBlockModel() = default;

void ContactBlockModel::setShop(const Shop &shop)
{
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
    SupportShop &state = supportState();
    m_shop = state.shop;
    Q_EMIT shopChanged();
    if (state.shop.id > 0)
        return;
    state.waiting.append(this);
    if (!state.asked) {
        state.asked = true;
        startDetached(fetchSupportShop(), QStringLiteral("support shop"));
    }
}

QCoro::Task<> ContactBlockModel::fetchSupportShop()
{
    // Asked once per run; a failure leaves the blocks empty until the next.
    auto request = ShopProvider::instance().getShop(kSupportShopId);
    const ApiResult<Shop> result = co_await request;
    SupportShop &state = supportState();
    if (!result.ok())
        co_return;
    state.shop = *result;
    const QList<QPointer<ContactBlockModel>> waiting = std::exchange(state.waiting, {});
    // A block that left the screen meanwhile is gone and hears nothing.
    for (const QPointer<ContactBlockModel> &block : waiting) {
        if (block && block->m_support) {
            block->m_shop = state.shop;
            Q_EMIT block->shopChanged();
        }
    }
}

const Shop &ContactBlockModel::supportShop()
{
    return supportState().shop;
}

void ContactBlockModel::resetSupportShop()
{
    supportState() = {};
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
    QString digits;
    for (QChar c : trimmed)
        if (c.isDigit() || (c == QLatin1Char('+') && digits.isEmpty()))
            digits.append(c);
    return QStringLiteral("tel:") + digits;
}

QString ContactBlockModel::mailLink(const QString &address)
{
    // One address: no second recipient, header or scheme can ride along.
    static const QRegularExpression mail(QStringLiteral(R"(^[^\s@:?&/\\,;]+@[^\s@:?&/\\,;]+\.[^\s@:?&/\\,;]+$)"));
    const QString trimmed = address.trimmed();
    if (!mail.match(trimmed).hasMatch())
        return {};
    return QStringLiteral("mailto:") + trimmed;
}

QString ContactBlockModel::webLink(const QString &address)
{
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
    const LinkOpener::Hooks &hooks = LinkOpener::hooks();
    if (hooks.showError)
        hooks.showError(tr_("Not a valid link"));
}

void ContactBlockModel::open(const QString &channel, const QString &message) const
{
    if (channel == u"phone") {
        openOrRefuse(telLink(m_shop.phone));
    } else if (channel == u"supportPhone") {
        openOrRefuse(telLink(supportPhone()));
    } else if (channel == u"email") {
        openOrRefuse(mailLink(m_shop.email));
    } else if (channel == u"whatsapp") {
        if (telLink(m_shop.whatsapp).isEmpty())
            openOrRefuse({});
        else
            LinkOpener::openwhatsapp(m_shop.whatsapp, message);
    } else if (channel == u"facebook") {
        openOrRefuse(webLink(m_shop.facebook));
    } else if (channel == u"blog") {
        const RemoteConfig *config = RemoteConfig::instance();
        openOrRefuse(webLink(config ? config->getString(QStringLiteral("quorvel_blog")) : QString()));
    }
}

void ContactBlockModel::contactClick(const QString &type) const
{
    if (m_shop.id < 1)
        return;
    Json view = Json::object();
    view.set(u"type", Json(type));
    view.set(u"id", Json(QString::number(m_shop.id)));
    auto post = ViewProvider::instance().postView(std::move(view));
    startDetached(std::move(post), QStringLiteral("contact click"));
}
