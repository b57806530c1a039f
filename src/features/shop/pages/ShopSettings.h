#pragma once

#include "models/catalogue/Photo.h"
#include "models/delivery/Address.h"
#include "models/delivery/City.h"
#include "models/delivery/Country.h"
#include "models/delivery/Zone.h"
#include "models/shop/Shop.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class AuthController;
class LocationController;
class ProgramServices;
class ShopController;
class UploadProvider;

// One figure of a shop's header: its value as shown, its caption and the
// route a tap opens ("" none).
struct ShopFigure
{
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QString caption MEMBER caption)
    Q_PROPERTY(QString route MEMBER route)

public:
    bool operator==(const ShopFigure &) const = default;
    QString key = {};
    QString value = {};
    QString caption = {};
    QString route = {};
};
Q_DECLARE_METATYPE(ShopFigure)

// One contact trigger of a shop's header: its kind ("phone", "email",
// "whatsapp", "facebook"), the counter editors see ("" none) and what its
// sheet shows.
struct ShopContact
{
    Q_GADGET
    Q_PROPERTY(QString kind MEMBER kind)
    Q_PROPERTY(QString counter MEMBER counter)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QString shown MEMBER shown)
    Q_PROPERTY(QString signedOut MEMBER signedOut)

public:
    bool operator==(const ShopContact &) const = default;
    QString kind = {};
    QString counter = {};
    // The field's label and the stored value.
    QString label = {};
    QString value = {};
    // The value, or the "No ..." text.
    QString shown = {};
    // The subtitle of the "Login" row.
    QString signedOut = {};
};
Q_DECLARE_METATYPE(ShopContact)

// One entry of the shop's set-up lists on its settings page, with the
// route of its list.
struct ShopSetupEntry
{
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(QString route MEMBER route)

public:
    bool operator==(const ShopSetupEntry &) const = default;
    QString key = {};
    QString title = {};
    QString subtitle = {};
    QString route = {};
};
Q_DECLARE_METATYPE(ShopSetupEntry)

// One day a summary may be sent on: its number and its name.
struct SummaryDay
{
    Q_GADGET
    Q_PROPERTY(int day MEMBER day)
    Q_PROPERTY(QString name MEMBER name)

public:
    bool operator==(const SummaryDay &) const = default;
    int day = 0;
    QString name = {};
};
Q_DECLARE_METATYPE(SummaryDay)

// What the settings page of the current shop shows and changes: who may
// change what, the texts of its rows, the header's figures and contacts, the
// set-up entries the rights allow. Every change goes into the current shop
// at once and reaches the server with the shop's next save. With
// `shopUnderEdit` set it reads and changes the creation wizard's shop under
// edit instead (its summary page's notification times).
class ShopSettings : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool shopUnderEdit MEMBER m_underEdit NOTIFY changed)
    Q_PROPERTY(Shop shop READ shop NOTIFY changed)
    Q_PROPERTY(int shopId READ shopId NOTIFY changed)
    // The views counted, compact; "" when none.
    Q_PROPERTY(QString viewsText READ viewsText NOTIFY changed)
    // The shop's country, or a blank one.
    Q_PROPERTY(Country country READ country NOTIFY changed)
    // The address sheet's rows, redrawn as the shop changes.
    Q_PROPERTY(bool hasCountry READ hasCountry NOTIFY changed)
    Q_PROPERTY(bool hasCity READ hasCity NOTIFY changed)
    Q_PROPERTY(bool hasPosition READ hasPosition NOTIFY changed)
    Q_PROPERTY(QString cityName READ cityName NOTIFY changed)
    Q_PROPERTY(QString zoneName READ zoneName NOTIFY changed)
    // The chosen city's id, 0 without one: the market zones are its.
    Q_PROPERTY(int cityId READ cityId NOTIFY changed)
    Q_PROPERTY(bool ownerView READ ownerView NOTIFY changed)
    Q_PROPERTY(bool editor READ editor NOTIFY changed)
    Q_PROPERTY(bool saved READ saved NOTIFY changed)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY changed)
    Q_PROPERTY(QString typesText READ typesText NOTIFY changed)
    Q_PROPERTY(QString aboutText READ aboutText NOTIFY changed)
    Q_PROPERTY(QString deliveryText READ deliveryText NOTIFY changed)
    Q_PROPERTY(QString dailyText READ dailyText NOTIFY changed)
    Q_PROPERTY(QString weekText READ weekText NOTIFY changed)
    Q_PROPERTY(QString weekDayText READ weekDayText NOTIFY changed)
    Q_PROPERTY(QString monthText READ monthText NOTIFY changed)
    Q_PROPERTY(QString monthDayText READ monthDayText NOTIFY changed)
    Q_PROPERTY(QString addressText READ addressText NOTIFY changed)
    Q_PROPERTY(QString placeText READ placeText NOTIFY changed)
    Q_PROPERTY(QVariantList figures READ figures NOTIFY changed)
    Q_PROPERTY(QVariantList contacts READ contacts NOTIFY changed)
    Q_PROPERTY(QVariantList catalogueEntries READ catalogueEntries NOTIFY changed)
    Q_PROPERTY(QVariantList setupEntries READ setupEntries NOTIFY changed)
    Q_PROPERTY(bool showDocuments READ showDocuments NOTIFY changed)
    Q_PROPERTY(bool showAutoValidate READ showAutoValidate NOTIFY changed)
    Q_PROPERTY(bool hasReceiptFooter READ hasReceiptFooter NOTIFY changed)
    Q_PROPERTY(QString receiptFooterUrl READ receiptFooterUrl NOTIFY changed)

public:
    // Made by QML: over the services of the engine that made it (classBegin).
    explicit ShopSettings(QObject *parent = nullptr);
    // Made by hand: over those of `services`.
    explicit ShopSettings(const ProgramServices &services, QObject *parent = nullptr);

    void classBegin() override;
    void componentComplete() override { }

    Shop shop() const;
    int shopId() const { return int(shop().id); }
    QString viewsText() const;
    Country country() const;
    bool ownerView() const;
    bool editor() const;
    bool saved() const { return shop().id > 0; }
    bool signedIn() const;

    QString typesText() const;
    QString aboutText() const;
    QString deliveryText() const;
    QString dailyText() const;
    QString weekText() const;
    QString weekDayText() const;
    QString monthText() const;
    QString monthDayText() const;
    QString addressText() const;
    QString placeText() const;
    QVariantList figures() const;
    QVariantList contacts() const;
    QVariantList catalogueEntries() const;
    QVariantList setupEntries() const;
    bool showDocuments() const;
    bool showAutoValidate() const;
    bool hasReceiptFooter() const;
    QString receiptFooterUrl() const;

    // Edits of the current shop.
    Q_INVOKABLE void setTitle(const QString &title);
    Q_INVOKABLE void setDescription(const QString &description);
    // Text that does not read as a whole number changes nothing.
    Q_INVOKABLE void setMinDelivery(const QString &text);
    Q_INVOKABLE void setMaxDelivery(const QString &text);
    Q_INVOKABLE void setAutoValidate(bool on);
    // "phone", "email", "whatsapp", "facebook".
    Q_INVOKABLE void setContact(const QString &kind, const QString &value);
    // "daily_summary_time", "week_summary_time", "month_summary_time".
    Q_INVOKABLE void setSummaryTime(const QString &field, int hour, int minute);
    // Where the field's picker starts: {hour, minute}, 18:30 when the
    // stored text does not read as hours and minutes.
    Q_INVOKABLE QVariantList summaryStart(const QString &field) const;
    Q_INVOKABLE void setWeekDay(int day);
    Q_INVOKABLE void setMonthDay(int day);
    // The days offered, kept when the name or number holds `search`.
    Q_INVOKABLE QVariantList weekDays(const QString &search) const;
    Q_INVOKABLE QVariantList monthDays(const QString &search) const;
    Q_INVOKABLE void setAddress(const QString &address);
    // What the location field reports: a bare position, or a place found
    // for it (`removed`: the place taken away, reported at 0, 0). A place
    // takes the known country and city of its codes or names, with their
    // ids, currency and time zone, as choosing them would; none known
    // leaves none, and no id of an earlier one.
    Q_INVOKABLE void setPosition(double latitude, double longitude);
    Q_INVOKABLE void takePlace(double latitude, double longitude, const Address &place, bool removed);
    // The shop's place as the location field starts from it.
    Q_INVOKABLE QVariantMap placeMap() const;
    // A shop's place in the location field's JSON form: its address (or the
    // prompt to use the current location) and its position.
    static QVariantMap placeOf(const Shop &shop);
    Q_INVOKABLE void chooseCountry(const Country &country);
    Q_INVOKABLE void chooseCity(const City &city);
    Q_INVOKABLE void chooseZone(const Zone &zone);
    bool hasCountry() const;
    bool hasCity() const;
    bool hasPosition() const;
    QString cityName() const;
    QString zoneName() const;
    int cityId() const;
    // The shop under edit becomes the current shop as it stands: before the
    // content generator writes into the current shop, and once it closed.
    Q_INVOKABLE void editInContentGenerator();
    // The receipt template chosen: the picked file as a photo, then the
    // edited one kept and, when it holds bytes here, uploaded; once the
    // server has it the shop is saved at once.
    Q_INVOKABLE Photo pickedPicture(const QStringList &paths) const;
    Q_INVOKABLE void takeReceiptFooter(const Photo &edited);
    // The receipt template dropped and the shop saved at once.
    Q_INVOKABLE void removeReceiptFooter();

    // The time as stored: hour and minute without leading zeros.
    static QString timeText(int hour, int minute);

Q_SIGNALS:
    void changed();

private:
    void take(const ProgramServices &services);
    template<class Edit> void edit(Edit change);

    bool m_underEdit = false;
    QPointer<ShopController> m_shops;
    QPointer<AuthController> m_session;
    QPointer<LocationController> m_places;
    UploadProvider *m_uploads = nullptr;
};
