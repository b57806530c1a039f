#pragma once

#include "models/catalogue/Photo.h"
#include "models/delivery/Address.h"
#include "models/delivery/City.h"
#include "models/delivery/Country.h"
#include "models/delivery/Zone.h"
#include "models/shop/Shop.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class AuthController;
class HomeProvider;
class LocationController;
class SettingController;
class ShopController;
class UploadProvider;

// One description the server suggested for a shop: its place in the list
// and its text in the current language ("Unknown" without one).
struct ShopDescriptionChoice
{
    Q_GADGET
    Q_PROPERTY(int index MEMBER index)
    Q_PROPERTY(QString text MEMBER text)

public:
    bool operator==(const ShopDescriptionChoice &) const = default;
    int index = 0;
    QString text = {};
};
Q_DECLARE_METATYPE(ShopDescriptionChoice)

// The editor behind the shop-creation wizard, its content generator and the
// shop's slide show. It edits one shop held by ShopController: the shop
// under edit (the wizard's), or with `currentShop` set the current shop (the
// slide show of the shop's own pages). Every edit is written to that shop at
// once and ShopController tells its views; nothing reaches the server before
// an explicit save, except a new logo, which is uploaded as it is picked.
class ShopWizard : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool currentShop READ editsCurrentShop WRITE setEditsCurrentShop NOTIFY changed)
    Q_PROPERTY(Shop shop READ shop NOTIFY changed)
    Q_PROPERTY(double shopId READ shopId NOTIFY changed)
    Q_PROPERTY(int step READ step NOTIFY changed)
    Q_PROPERTY(int stepCount READ stepCount CONSTANT)
    Q_PROPERTY(int summaryStep READ summaryStep CONSTANT)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY changed)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY changed)
    Q_PROPERTY(QVariantList photos READ photos NOTIFY changed)
    Q_PROPERTY(int photoCount READ photoCount NOTIFY changed)
    Q_PROPERTY(QStringList photoUrls READ photoUrls NOTIFY changed)
    Q_PROPERTY(QVariantList types READ types NOTIFY changed)
    Q_PROPERTY(QString typeNames READ typeNames NOTIFY changed)
    Q_PROPERTY(bool hasCountry READ hasCountry NOTIFY changed)
    Q_PROPERTY(Country country READ country NOTIFY changed)
    Q_PROPERTY(bool hasCity READ hasCity NOTIFY changed)
    Q_PROPERTY(City city READ city NOTIFY changed)
    Q_PROPERTY(QString cityName READ cityName NOTIFY changed)
    Q_PROPERTY(bool hasZone READ hasZone NOTIFY changed)
    Q_PROPERTY(Zone zone READ zone NOTIFY changed)
    Q_PROPERTY(QString zoneName READ zoneName NOTIFY changed)
    // The names of the market zone and the city that are set, ", " between.
    Q_PROPERTY(QString placeLine READ placeLine NOTIFY changed)
    Q_PROPERTY(double latitude READ latitude NOTIFY changed)
    Q_PROPERTY(double longitude READ longitude NOTIFY changed)
    Q_PROPERTY(bool hasOptions READ hasOptions NOTIFY changed)
    Q_PROPERTY(QVariantList descriptions READ descriptions NOTIFY changed)
    Q_PROPERTY(QVariantList tutorials READ tutorials NOTIFY tutorialsChanged)
    Q_PROPERTY(bool tutorialsLoading READ tutorialsLoading NOTIFY tutorialsChanged)
    Q_PROPERTY(int slideIndex READ slideIndex WRITE setSlideIndex NOTIFY slideIndexChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    static constexpr int kStepCount = 7;
    static constexpr int kSummaryStep = kStepCount - 1;

    // Without a controller, the shops of the engine that made the wizard.
    explicit ShopWizard(QObject *parent = nullptr);
    explicit ShopWizard(ShopController *shops, QObject *parent = nullptr);

    // The session, the shop types, the places and the servers of the engine
    // that made the wizard (and its shops when none was given).
    void classBegin() override;
    void componentComplete() override { }

    bool editsCurrentShop() const { return m_current; }
    void setEditsCurrentShop(bool current);
    Shop shop() const;
    double shopId() const { return double(edited().id); }
    int step() const;
    int stepCount() const { return kStepCount; }
    int summaryStep() const { return kSummaryStep; }
    bool signedIn() const;
    bool canEdit() const;
    QVariantList photos() const;
    int photoCount() const;
    QStringList photoUrls() const;
    QVariantList types() const;
    QString typeNames() const;
    bool hasCountry() const;
    Country country() const;
    bool hasCity() const;
    City city() const;
    QString cityName() const;
    bool hasZone() const;
    Zone zone() const;
    QString zoneName() const;
    QString placeLine() const;
    double latitude() const;
    double longitude() const;
    bool hasOptions() const;
    QVariantList descriptions() const;
    QVariantList tutorials() const;
    bool tutorialsLoading() const { return m_tutorialsLoading; }
    int slideIndex() const { return m_slideIndex; }
    void setSlideIndex(int index);
    bool busy() const { return m_busy; }

    // The wizard opened: a blank shop under edit, the step the route names
    // (`page` > 0, after a sign-in the wizard asked for), the shop types and
    // the next cities asked for, and the tutorial list fetched.
    Q_INVOKABLE void open(int page = 0);
    // The page view moved to `index`: the page to show (another one when
    // the move is refused).
    Q_INVOKABLE int changeTabIndex(int index);
    // "Next" on the first page: a visitor goes to the privacy screen
    // (false); anyone else may move on.
    Q_INVOKABLE bool mayLeaveIntro();
    // "Get Shop Info from Photo" in the wizard: a visitor goes to the privacy
    // screen (false).
    Q_INVOKABLE bool mayOpenGenerator();

    // The first gap that keeps the shop from being finished and the page to
    // go back to, in the order "Finish" checks them; none when complete.
    struct Gap
    {
        QString message = {};
        int page = -1;
    };
    static Gap finishGap(const Shop &shop);
    // "Finish": the first gap said and its page asked for (jumpRequested);
    // else the shop saved. A saved shop becomes current, its staff loaded, its
    // account the session's (and stored), then the program lands on "/"
    // (windows up to 600 wide, on the profile tab) or on the shop's
    // business page. A refused save keeps every photo picked here.
    Q_INVOKABLE void finish(int windowWidth);
    QCoro::Task<bool> finishShop(int windowWidth);

    // "Generate Info": the server's suggestions for the shop, which needs a
    // photo and a name; the reply replaces the shop, its "options" filling
    // the types, about and description.
    Q_INVOKABLE void generateInfo();
    QCoro::Task<bool> requestInfo();
    // "Save Shop" of the content generator (a shop the server knows): the
    // saved shop becomes the one under edit (saved()).
    Q_INVOKABLE void saveFromGenerator();
    QCoro::Task<bool> saveGenerated();

    // The fields typed in.
    Q_INVOKABLE void setTitle(const QString &text) { setText(&Shop::title, text); }
    Q_INVOKABLE void setDescription(const QString &text) { setText(&Shop::description, text); }
    Q_INVOKABLE void setPhone(const QString &text) { setText(&Shop::phone, text); }
    Q_INVOKABLE void setEmail(const QString &text) { setText(&Shop::email, text); }
    Q_INVOKABLE void setWhatsapp(const QString &text) { setText(&Shop::whatsapp, text); }
    Q_INVOKABLE void setFacebook(const QString &text) { setText(&Shop::facebook, text); }
    Q_INVOKABLE void setAddress(const QString &text) { setText(&Shop::address, text); }
    // The description in language `code`; `description` follows the
    // current language's text, else the text typed.
    Q_INVOKABLE void setAbout(const QString &code, const QString &text);
    Q_INVOKABLE QString aboutIn(const QString &code) const;
    // A suggested description made the shop's, or taken off the list.
    Q_INVOKABLE void useDescription(int index);
    Q_INVOKABLE void removeDescription(int index);

    // The place field: a position alone, or a place found for it (picked on
    // the map, resolved, or removed: point 0, 0 and no address). A found
    // place sets the country (with its id, currency and time zone) and the
    // city (with its id) that the program lists for it; what it does not
    // match is cleared with its id, so no id of another place is sent.
    Q_INVOKABLE void setPosition(double latitude, double longitude);
    Q_INVOKABLE void placeFound(double latitude, double longitude, const Address &place);
    // The country, city and market zone chosen: a country of another code
    // than the city's clears the city (and its zone); a city clears a zone
    // of another city.
    Q_INVOKABLE void chooseCountry(const Country &country);
    Q_INVOKABLE void chooseCity(const QVariant &city);
    Q_INVOKABLE void chooseZone(const QVariant &zone);
    // The starting place of the place field, in the JSON form it reads.
    Q_INVOKABLE QVariantMap startingPlace() const;

    // The photos: the manager's list, or one taken off; the logo picked.
    Q_INVOKABLE void setPhotos(const QVariantList &photos);
    Q_INVOKABLE void removePhoto(int index);
    // What a slide draws: a photo held here from its bytes or its file, any
    // other from its address.
    Q_INVOKABLE QString slideSource(int index) const;
    Q_INVOKABLE bool slideIsLocal(int index) const;
    // The logo: the first picture picked, for the image editor; then what
    // the editor finished with, uploaded at once (the logo changes when the
    // server took it).
    Q_INVOKABLE Photo pickedLogo(const QStringList &files) const;
    Q_INVOKABLE void takeLogo(const Photo &edited);
    // The categories chosen in the picker, or one taken off.
    Q_INVOKABLE void setTypes(const QVariantList &types);
    Q_INVOKABLE void removeType(int index);
    Q_INVOKABLE bool typeEditable(int index) const;
    // The count of a contact's uses ("phone", "email", "whatsapp",
    // "facebook") in short form, empty when none.
    Q_INVOKABLE QString contactCount(const QString &kind) const;

Q_SIGNALS:
    void changed();
    void tutorialsChanged();
    void slideIndexChanged();
    void busyChanged();
    // The page view is to show `page` at once (a refused move, a gap found
    // by "Finish", the summary after the generator saved the shop).
    void jumpRequested(int page);
    // A saved shop lands on "/": the home is to open on its profile tab.
    void landingHome();
    // The content generator saved the shop.
    void saved();

private:
    ShopController *shops() const;
    const Shop &edited() const;
    // Applies `change` to the shop edited and tells its views.
    void edit(const std::function<void(Shop &)> &change);
    void setText(QString Shop::*field, const QString &text);
    // The shop under edit saved (a copy: the shop keeps its photos until the
    // server took them); busy meanwhile.
    QCoro::Task<std::optional<Shop>> sendShop();
    QCoro::Task<> fetchTutorials();
    QString currentLanguage() const;

    QPointer<ShopController> m_shops;
    QPointer<AuthController> m_session;
    QPointer<SettingController> m_settings;
    QPointer<LocationController> m_places;
    HomeProvider *m_home = nullptr;
    UploadProvider *m_uploads = nullptr;
    bool m_current = false;
    QList<Photo> m_tutorials;
    bool m_tutorialsLoading = false;
    int m_slideIndex = 0;
    bool m_busy = false;
};
