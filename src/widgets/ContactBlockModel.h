#pragma once

#include "models/shop/Shop.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQmlIntegration/qqmlintegration.h>

class RemoteConfig;
class ShopController;

// What a contact block does: the shop it shows (given, or, with `support`,
// the service's own support shop, which the shop controller fetches once per
// run), the links of its channels and the contact clicks counted, through
// the shop controller, for the shop shown.
//
// Each channel opens only its own kind of link: "tel:" and "mailto:" with
// the stored number or address as their body, the WhatsApp link, and a
// Facebook page or the blog only at an http(s) address. A shop's stored text
// never picks another scheme, program or page of this program.
class ContactBlockModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(Shop shop READ shop WRITE setShop NOTIFY shopChanged)
    // The block of the service itself: its shop is the support shop.
    Q_PROPERTY(bool support READ support WRITE setSupport NOTIFY supportChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY shopChanged)
    Q_PROPERTY(QString supportPhone READ supportPhone CONSTANT)

public:
    explicit ContactBlockModel(QObject *parent = nullptr);
    ~ContactBlockModel() override;

    // Takes the shop controller that counts the clicks and fetches the
    // support shop, and the settings that name the blog, from the engine
    // that made the block.
    void classBegin() override;
    void componentComplete() override { }

    const Shop &shop() const { return m_shop; }
    void setShop(const Shop &shop);
    bool support() const { return m_support; }
    void setSupport(bool support);
    bool ready() const { return m_shop.id > 0; }

    // Opens a channel's link: "phone" (the shop's number), "supportPhone",
    // "email", "whatsapp" (with `message`, or the usual greeting when null),
    // "facebook", "blog". A link the channel may not open opens nothing and
    // says "Not a valid link".
    Q_INVOKABLE void open(const QString &channel, const QString &message = QString()) const;
    // Counts one contact of the kind ("phone", "email", "whatsapp",
    // "facebook") for the block's shop.
    Q_INVOKABLE void contactClick(const QString &type) const;

    // The links as they would be opened; empty when the text may not be
    // opened by that channel.
    static QString telLink(const QString &number);
    static QString mailLink(const QString &address);
    static QString webLink(const QString &address);

    // The support telephone number shown in every phone sheet.
    static QString supportPhone();
    static void setSupportPhone(const QString &number);

Q_SIGNALS:
    void shopChanged();
    void supportChanged();

private:
    void takeSupportShop();
    void openOrRefuse(const QString &link) const;

    QPointer<ShopController> m_shops;
    QPointer<const RemoteConfig> m_config;
    Shop m_shop;
    bool m_support = false;
};
