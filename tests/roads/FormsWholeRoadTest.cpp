// The shop's catalogue and address book made through their forms as the
// demo owner makes them: signed in on the sign-in screen, each page reached
// from the shop's menu, each control found by what it shows and pressed,
// every field the form offers given a value (texts with accents and emoji,
// a choice from each picker, a picture). Each field is then read three
// ways: on the page, in what the service holds and in what the store holds
// (after a restart of the program too). An edit that changes one field
// keeps the others.

#include "roads/Looks.h"
#include "roads/RoadFixture.h"

#include "controllers/AuthController.h"
#include "core/format/Format.h"
#include "core/json/JsonDate.h"
#include "database/objectbox/Administrator.h"
#include "database/objectbox/Collection.h"
#include "database/objectbox/ObjectBox.h"
#include "features/catalogue/controllers/ProductController.h"
#include "features/promotions/controllers/PromotionController.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"
#include "models/delivery/Customer.h"
#include "models/procurement/Supplier.h"
#include "models/procurement/Warehouse.h"
#include "models/shop/Promotion.h"
#include "platform/media/MediaPicker.h"
#include "support/QmlHarness.h"

#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A text field of a form: its label, the key it is sent and held under,
// and what is typed into it.
struct TypedField
{
    QString label;
    QString key;
    QString value;
};

// One partner form walked: the shop menu's entry, the names its page gives
// its controls, the sandbox's kind, the text fields.
struct PartnerWalk
{
    QString entry;
    QString prefix;
    QString kind;
    QList<TypedField> fields;
};

const PartnerWalk customerWalk { u"Customers"_s, u"customer"_s, u"customers"_s,
    {
        { u"Customer name"_s, u"name"_s, u"Ndèye Fàll 🌺"_s },
        { u"Customer phone"_s, u"phone"_s, u"+237 677 12 34 56"_s },
        { u"Customer whatsapp"_s, u"whatsapp"_s, u"+237 699 65 43 21"_s },
        { u"Customer email"_s, u"email"_s, u"ndeye.fall@exemple.cm"_s },
        { u"Address"_s, u"address"_s, u"Rue Joss, près de la Pâtisserie ☕"_s },
    } };

const PartnerWalk supplierWalk { u"Suppliers"_s, u"supplier"_s, u"suppliers"_s,
    {
        { u"Supplier name"_s, u"name"_s, u"Brasserie Ébène 🍺"_s },
        { u"Supplier Contact Name"_s, u"contact_name"_s, u"Joël Mbappé"_s },
        { u"Supplier phone"_s, u"phone"_s, u"+237 655 00 11 22"_s },
        { u"Supplier whatsapp"_s, u"whatsapp"_s, u"+237 655 33 44 55"_s },
        { u"Supplier email"_s, u"email"_s, u"ventes@ebene.cm"_s },
        { u"Supplier website"_s, u"website"_s, u"https://ebene.cm/café"_s },
        { u"Address"_s, u"address"_s, u"Zone industrielle de Bassa, entrepôt n°3 🏭"_s },
    } };

// The values a partner form was given, by the key the service holds them
// under: the typed texts, the country, the city and the picture.
QHash<QString, QVariant> partnerValues(const PartnerWalk &walk, qint64 photoId)
{
    QHash<QString, QVariant> out;
    for (const TypedField &f : walk.fields)
        out.insert(f.key, f.value);
    out.insert(u"country_id"_s, 1);
    out.insert(u"city_id"_s, 1);
    out.insert(u"photo_id"_s, photoId);
    return out;
}

// A record as the service holds it, by the same keys.
QHash<QString, QVariant> heldValues(const QJsonObject &held, const QHash<QString, QVariant> &want)
{
    QHash<QString, QVariant> out;
    for (auto w = want.cbegin(); w != want.cend(); ++w) {
        const QJsonValue v = held.value(w.key());
        out.insert(w.key(),
            w.value().typeId() == QMetaType::QString ? QVariant(v.toString()) : QVariant(v.toInteger()));
    }
    return out;
}

// A record as the program reads it back, by the same keys: the country it
// holds (a record read back holds the country, not its id).
template<class R> QHash<QString, QVariant> recordValues(const R &r)
{
    QHash<QString, QVariant> out { { u"name"_s, r.name }, { u"phone"_s, r.phone },
        { u"whatsapp"_s, r.whatsapp }, { u"email"_s, r.email }, { u"address"_s, r.address },
        { u"country_id"_s, r.country ? r.country->id.value_or(0) : 0 }, { u"city_id"_s, r.cityId },
        { u"photo_id"_s, r.photoId } };
    if constexpr (std::is_same_v<R, Supplier>) {
        out.insert(u"contact_name"_s, r.contactName);
        out.insert(u"website"_s, r.website);
    }
    return out;
}

// A partner made on its form, every field given: the service, the form
// and the store (`stored`, for a kind a save stores) hold each value as
// typed; then its phone changed from its card, and every other field kept,
// one copy of it held; started again, the store still holds it whole.
class FormsWholeRoad : public RoadTest
{
protected:
    // A demo account signs in on the sign-in screen, lands on the home
    // screen and turns to its profile tab.
    void signInAs(const QString &username, const QString &password)
    {
        // On a device in English: the language the shop's texts follow.
        ASSERT_NO_FATAL_FAILURE(
            startProgram([](StartUp::Options &o) { o.deviceLocale = QLocale(u"en_US"_s); }));
        ASSERT_NO_FATAL_FAILURE(signIn(username, password));
        WAIT_FOR(startUp->registry().find<AuthController>()->isLogged());
        WAIT_EQ(startUp->router()->location(), u"/"_s);
        ASSERT_TRUE(press(u"Profile"_s)) << qPrintable(shownNames());
    }
    // The owner, on the profile tab, where the shop's menu is.
    void signInAsOwner()
    {
        ASSERT_NO_FATAL_FAILURE(signInAs(u"owner"_s, u"demo-owner"_s));
        ShopController *shops = startUp->registry().find<ShopController>();
        WAIT_EQ(shops->currentAdministrator().userId, 1);
        ASSERT_TRUE(shows(u"Menu"_s)) << qPrintable(shownNames());
    }
    // A picture chosen for the form's picture control (the system's file
    // dialog stands aside: its choice is handed over as it hands it), then
    // the image editor's "Done".
    void choosePicture(const QString &control)
    {
        QImage picture(64, 64, QImage::Format_RGB32);
        picture.fill(QColor(u"#2e7d32"_s));
        const QString file = filePath(u"picture.png"_s);
        ASSERT_TRUE(picture.save(file));
        QQuickItem *holder = find(control);
        ASSERT_NE(holder, nullptr);
        ASSERT_TRUE(scrollTo(holder));
        QMetaObject::invokeMethod(holder, "changed", Q_ARG(QVariant, QVariantList { file }));
        ASSERT_TRUE(shows(u"Done"_s)) << qPrintable(shownNames());
        ASSERT_TRUE(press(u"Done"_s));
    }

    // A partner form filled with every field it offers (the text fields,
    // the country, the city and the picture) and saved; waits for the
    // service to hold it by its name.
    QJsonObject fillPartnerForm(const PartnerWalk &walk)
    {
        if (!press(u"Add"_s)
            || !waits::until([&] { return find(walk.prefix + u"FormPage"_s) != nullptr; }, 10000))
            return {};
        for (const TypedField &f : walk.fields)
            EXPECT_TRUE(typeText(fieldBroughtUp(f.label), f.value)) << qPrintable(f.label);
        EXPECT_TRUE(press(u"Country"_s));
        EXPECT_TRUE(press(u"Cameroon"_s));
        EXPECT_TRUE(pressWhere(startingWith(u"City/town"_s)));
        EXPECT_TRUE(pressWhere(startingWith(u"Douala"_s)));
        choosePicture(walk.prefix + u"Picture"_s);
        // The picture the service stored takes the local one's place.
        std::ignore
            = waits::until([&] { return sandbox->records(u"photos"_s).size() > photosBefore; }, 10000);
        MessageService::instance()->clear();
        if (!press(u"Save"_s))
            return {};
        std::optional<QJsonObject> held;
        std::ignore = waits::until(
            [&] {
                return (held = sandbox->record(walk.kind, u"name"_s, walk.fields.first().value)).has_value();
            },
            10000);
        return held.value_or(QJsonObject {});
    }
    // What differs between the values typed and chosen and a record's
    // reading of them ("service", "store", "page"): a line for each.
    static void expectWhole(const char *where, const QHash<QString, QVariant> &read,
        const QHash<QString, QVariant> &want, QStringList &wrong)
    {
        for (auto w = want.cbegin(); w != want.cend(); ++w)
            if (read.value(w.key()) != w.value())
                wrong << u"%1 %2: %3, not %4"_s.arg(
                    QLatin1String(where), w.key(), read.value(w.key()).toString(), w.value().toString());
    }
    // The photo the service stored for the last upload.
    static QJsonObject lastPhoto()
    {
        const QJsonArray photos = sandbox->records(u"photos"_s);
        return photos.isEmpty() ? QJsonObject {} : photos.last().toObject();
    }

    // What a partner's form shows, by the keys its values are held under:
    // the text fields, and the country, city and picture it names.
    QHash<QString, QVariant> formShows(const PartnerWalk &walk, qint64 photoId)
    {
        QHash<QString, QVariant> out;
        for (const TypedField &f : walk.fields)
            if (QQuickItem *typed = fieldBroughtUp(f.label))
                out.insert(f.key, typed->property("text").toString());
        QQuickItem *country = find(walk.prefix + u"Country"_s);
        QQuickItem *countryName = country ? shownItemUnder(country, u"countrySubtitle"_s) : nullptr;
        out.insert(u"country_id"_s, countryName && countryName->property("text") == u"Cameroon"_s ? 1 : 0);
        const QList<QQuickItem *> cities = controlsWhere(startingWith(u"City/town"_s), nullptr, true);
        QQuickItem *city = cities.isEmpty() ? nullptr : cities.last();
        out.insert(u"city_id"_s, city && looks::spokenName(city).contains(u"Douala"_s) ? 1 : 0);
        QQuickItem *picture = find(walk.prefix + u"Picture"_s);
        const QString url = picture ? picture->property("imageUrl").toString() : QString();
        out.insert(u"photo_id"_s, url.endsWith(u"/media/upload-%1.png"_s.arg(photoId)) ? photoId : 0);
        return out;
    }
    // A partner made on its form, every field given: the service, the form
    // and the store (`stored`, for a kind a save stores) hold each value as
    // typed; then its phone changed from its card, and every other field
    // kept, one copy of it held; started again, the store still holds it.
    void walkPartner(
        const PartnerWalk &walk, const std::function<std::optional<QHash<QString, QVariant>>(qint64)> &stored)
    {
        ASSERT_NO_FATAL_FAILURE(signInAsOwner());
        ASSERT_NO_FATAL_FAILURE(openFromMenu(walk.entry));
        photosBefore = sandbox->records(u"photos"_s).size();
        const QJsonObject held = fillPartnerForm(walk);
        ASSERT_FALSE(held.isEmpty());
        const qint64 id = held[u"id"_s].toInteger();
        const qint64 photoId = lastPhoto()[u"id"_s].toInteger();
        ASSERT_GT(photoId, 0);
        const QHash<QString, QVariant> want = partnerValues(walk, photoId);
        QStringList wrong;
        expectWhole("service", heldValues(held, want), want, wrong);
        expectWhole("page", formShows(walk, photoId), want, wrong);
        const auto storeReads = [&](const char *when, const QHash<QString, QVariant> &values) {
            if (!stored)
                return;
            std::optional<QHash<QString, QVariant>> read;
            // The store is written after the reply: looked at until it
            // holds these values, or the wait ends.
            std::ignore = waits::until(
                [&] {
                    QStringList differ;
                    read = stored(id);
                    if (read)
                        expectWhole(when, *read, values, differ);
                    return read && differ.isEmpty();
                },
                10000);
            EXPECT_TRUE(read.has_value()) << when;
            expectWhole(when, read.value_or(QHash<QString, QVariant> {}), values, wrong);
        };
        storeReads("store", want);

        // Its phone changed from its card: the rest stays as it was.
        const QString phone = u"+237 690 00 00 07"_s;
        const auto phoneField = std::find_if(
            walk.fields.cbegin(), walk.fields.cend(), [](const TypedField &f) { return f.key == u"phone"; });
        ASSERT_NE(phoneField, walk.fields.cend());
        ASSERT_TRUE(press(u"Back"_s));
        ASSERT_TRUE(editFromItsCard(walk.kind, walk.prefix, walk.fields.first().value));
        expectWhole("page before the edit", formShows(walk, photoId), want, wrong);
        ASSERT_TRUE(typeText(fieldBroughtUp(phoneField->label), phone));
        ASSERT_TRUE(press(u"Save"_s));
        QHash<QString, QVariant> edited = want;
        edited.insert(u"phone"_s, phone);
        std::optional<QJsonObject> after;
        WAIT_FOR((after = sandbox->record(walk.kind, u"id"_s, id)).has_value()
            && (*after)[u"phone"_s].toString() == phone);
        expectWhole("service after the edit", heldValues(*after, edited), edited, wrong);
        storeReads("store after the edit", edited);
        qsizetype copies = 0;
        for (const QJsonValue &c : sandbox->records(walk.kind))
            copies += c[u"name"_s].toString() == walk.fields.first().value;
        EXPECT_EQ(copies, 1);

        // Started again: the store still holds it whole.
        if (stored) {
            startUp.reset();
            ASSERT_NO_FATAL_FAILURE(startProgram());
            storeReads("store after a restart", edited);
        }
        EXPECT_TRUE(wrong.isEmpty()) << qPrintable(wrong.join(u'\n'));
    }

    // The "Edit" of the list's row (its object name starting with `row`)
    // that shows this name, pressed.
    bool editFromItsRow(const QString &row, const QString &name)
    {
        const auto showing = [&]() -> QQuickItem * {
            QQuickItem *found = nullptr;
            std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
                if (!item->isVisible() || found)
                    return;
                if (item->objectName().startsWith(row) && drawsText(item, named(name)))
                    found = item;
                for (QQuickItem *child : item->childItems())
                    walk(child);
            };
            walk(window->contentItem());
            return found;
        };
        return waits::until([&] { return showing() != nullptr; }, 10000) && press(u"Edit"_s, showing());
    }

    // The sheet on top closed as a person closes it, Escape, over the
    // sheets or pages that opened it.
    bool closeTopSheet()
    {
        if (!waits::until([&] { return !popupMoving(); }, 5000))
            return false;
        const qsizetype before = shownPopups(window).size();
        QTest::keyClick(window, Qt::Key_Escape);
        return waits::until([&] { return shownPopups(window).size() < before && !popupMoving(); }, 5000);
    }
    // The product's variants left by their "Back".
    bool leaveVariants()
    {
        const auto open = [&] {
            QQuickItem *page = find(u"productVariantsPage"_s);
            return page && page->isVisible();
        };
        return press(u"Back"_s, find(u"productVariantsPage"_s))
            && waits::until([&] { return !open() && !popupMoving(); }, 5000);
    }
    // Text typed into a field of an open sheet, found by its name; true once
    // the field reads it (made afresh by the edit, it is looked up again).
    bool typeInSheet(const QString &name, const QString &text)
    {
        if (typeText(fieldAt(name), text))
            return true;
        QQuickItem *again = fieldAt(name);
        return again && again->property("text").toString() == text;
    }
    // A text field of an open sheet by its name, once it shows.
    QQuickItem *fieldAt(const QString &name)
    {
        QQuickItem *found = nullptr;
        std::ignore
            = waits::until([&] { return (found = find(name)) != nullptr && inView(found, true); }, 10000);
        // Looked up again once scrolled to: a sheet may have made it afresh.
        return found && scrollTo(found) ? find(name) : nullptr;
    }
    // The product the service holds of these names, by its English one.
    static std::optional<QJsonObject> heldProduct(const QHash<QString, QString> &titles)
    {
        for (const QJsonValue &p : sandbox->records(u"products"_s))
            if (p[u"name"_s][u"en"_s].toString() == titles[u"en"_s]
                || p[u"title"_s].toString() == titles[u"en"_s] || p[u"title"_s].toString() == titles[u"fr"_s])
                return p.toObject();
        return std::nullopt;
    }

    qsizetype photosBefore = 0;
};

TEST_F(FormsWholeRoad, aCustomerKeepsEveryFieldOnItsWayAndThroughAnEdit)
{
    ASSERT_NO_FATAL_FAILURE(walkPartner(customerWalk, [this](qint64 id) {
        const std::optional<objectbox::Customer> e = startUp->objectBox()->getCustomer(QString::number(id));
        return e ? std::optional(recordValues(Customer::fromObjectBox(*startUp->objectBox()->store, *e)))
                 : std::nullopt;
    }));
}

// A supplier's save writes nothing here (the import brings the shop's
// suppliers): the service and the form are read.
TEST_F(FormsWholeRoad, aSupplierKeepsEveryFieldOnItsWayAndThroughAnEdit)
{
    ASSERT_NO_FATAL_FAILURE(walkPartner(supplierWalk, {}));
}

// A customer's form opened from its card shows the copy the list holds at
// once, while the service's copy is on its way: a phone typed meanwhile
// stays when that copy comes, and is the one saved.
TEST_F(FormsWholeRoad, aPhoneTypedBeforeTheServicesCopyCameIsTheOneSaved)
{
    ASSERT_NO_FATAL_FAILURE(signInAsOwner());
    ASSERT_NO_FATAL_FAILURE(openFromMenu(u"Customers"_s));
    const std::optional<QJsonObject> before = sandbox->record(u"customers"_s, u"id"_s, 5);
    ASSERT_TRUE(before.has_value());
    ASSERT_TRUE(sandbox->fault(u"/customers/5"_s, u"hold"_s, 2000));
    ASSERT_TRUE(editFromItsCard(u"customers"_s, u"customer"_s, (*before)[u"name"_s].toString()));
    const QString phone = u"+237 690 11 22 33"_s;
    ASSERT_TRUE(typeText(fieldBroughtUp(u"Customer phone"_s), phone));
    // "Save" takes a press once the service's copy came.
    MessageService::instance()->clear();
    ASSERT_TRUE(press(u"Save"_s)) << qPrintable(shownNames());
    WAIT_EQ(lastMessage(), u"Customer saved successfully."_s);
    const std::optional<QJsonObject> after = sandbox->record(u"customers"_s, u"id"_s, 5);
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ((*after)[u"phone"_s].toString().toStdString(), phone.toStdString());
    QQuickItem *shown = fieldBroughtUp(u"Customer phone"_s);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->property("text").toString().toStdString(), phone.toStdString());
}

// A branch made on its form, its code, name, contacts, address, country,
// city and picture given: the service, the store and the form opened again
// from its row hold each as typed; then its name changed there, and the
// rest kept.
TEST_F(FormsWholeRoad, aBranchKeepsItsFieldsOnItsWayAndThroughAnEdit)
{
    ASSERT_NO_FATAL_FAILURE(signInAsOwner());
    ASSERT_NO_FATAL_FAILURE(openFromMenu(u"Branches"_s));
    const QList<TypedField> typed {
        { u"Branch code"_s, u"code"_s, u"BR-É4"_s },
        { u"Branch name"_s, u"name"_s, u"Bonabéri Rive-Droite 🌉"_s },
        { u"Branch phone"_s, u"phone"_s, u"+237 677 98 76 54"_s },
        { u"Branch whatsapp"_s, u"whatsapp"_s, u"+237 677 98 76 55"_s },
        { u"Branch email"_s, u"email"_s, u"bonaberi@demo.cm"_s },
        { u"Branch address"_s, u"address"_s, u"Carrefour Quatre-Étages, face à la pharmacie 💊"_s },
    };
    ASSERT_TRUE(press(u"Add"_s));
    WAIT_FOR(find(u"warehouseFormPage"_s) != nullptr);
    for (const TypedField &f : typed)
        EXPECT_TRUE(typeText(fieldBroughtUp(f.label), f.value)) << qPrintable(f.label);
    EXPECT_TRUE(press(u"Country"_s));
    EXPECT_TRUE(press(u"Cameroon"_s));
    EXPECT_TRUE(pressWhere(startingWith(u"City/town"_s)));
    EXPECT_TRUE(pressWhere(startingWith(u"Douala"_s)));
    const qsizetype photos = sandbox->records(u"photos"_s).size();
    {
        QImage picture(64, 64, QImage::Format_RGB32);
        picture.fill(QColor(u"#1565c0"_s));
        const QString file = filePath(u"branch.png"_s);
        ASSERT_TRUE(picture.save(file));
        QQuickItem *holder = find(u"warehousePhoto"_s);
        ASSERT_TRUE(holder && scrollTo(holder));
        QMetaObject::invokeMethod(holder, "changed", Q_ARG(QVariant, QVariantList { file }));
        ASSERT_TRUE(press(u"Crop"_s));
    }
    WAIT_FOR(sandbox->records(u"photos"_s).size() > photos);
    const QString thumbnail = lastPhoto()[u"url"_s].toString();
    WAIT_FOR(find(u"warehousePhoto"_s)->property("imageUrl").toString() == thumbnail);
    MessageService::instance()->clear();
    ASSERT_TRUE(press(u"Save"_s));
    WAIT_EQ(lastMessage(), u"Warehouse saved"_s);

    // What a branch carries: all it was given.
    QHash<QString, QVariant> want { { u"thumbnail"_s, thumbnail }, { u"country"_s, u"Cameroon"_s },
        { u"city"_s, u"Douala"_s } };
    for (const TypedField &f : typed)
        want.insert(f.key, f.value);
    const auto heldBranch
        = [&](const QString &name) { return sandbox->record(u"warehouses"_s, u"name"_s, name); };
    const auto branchValues = [](const Warehouse &w) {
        return QHash<QString, QVariant> { { u"code"_s, w.code }, { u"name"_s, w.name },
            { u"phone"_s, w.phone }, { u"whatsapp"_s, w.whatsapp }, { u"email"_s, w.email },
            { u"address"_s, w.address }, { u"thumbnail"_s, w.thumbnailUrl() },
            { u"country"_s, w.countryRecord().name }, { u"city"_s, w.cityName() } };
    };
    const auto heldValuesOf = [](const QJsonObject &held) {
        QHash<QString, QVariant> out;
        for (const char *key : { "code", "name", "phone", "whatsapp", "email", "address", "thumbnail" })
            out.insert(QLatin1String(key), held.value(QLatin1String(key)).toString());
        // The places by the ids held.
        for (const auto &[key, kind] :
            { std::pair { "country", "countries" }, std::pair { "city", "cities" } })
            out.insert(QLatin1String(key),
                sandbox
                    ->record(
                        QLatin1String(kind), u"id"_s, held.value(QLatin1String(key) + u"_id"_s).toInteger())
                    .value_or(QJsonObject {})[u"name"_s]
                    .toString());
        return out;
    };
    std::optional<QJsonObject> held;
    WAIT_FOR((held = heldBranch(want[u"name"_s].toString())).has_value());
    const qint64 id = (*held)[u"id"_s].toInteger();
    QStringList wrong;
    expectWhole("service", heldValuesOf(*held), want, wrong);
    const auto storeReads = [&](const char *when, const QHash<QString, QVariant> &values) {
        std::optional<objectbox::Warehouse> e;
        std::ignore = waits::until(
            [&] {
                QStringList differ;
                e = startUp->objectBox()->getWarehouse(QString::number(id));
                if (e)
                    expectWhole(when,
                        branchValues(Warehouse::fromObjectBox(*startUp->objectBox()->store, *e)), values,
                        differ);
                return e && differ.isEmpty();
            },
            10000);
        ASSERT_TRUE(e.has_value()) << when;
        expectWhole(
            when, branchValues(Warehouse::fromObjectBox(*startUp->objectBox()->store, *e)), values, wrong);
    };
    storeReads("store", want);

    // Opened again from its row: the form shows it; its name changed.
    ASSERT_TRUE(press(u"Back"_s));
    ASSERT_TRUE(editFromItsRow(u"warehouseRow_"_s, want[u"name"_s].toString()));
    WAIT_FOR(find(u"warehouseFormPage"_s) != nullptr && fieldBroughtUp(u"Branch name"_s) != nullptr);
    QHash<QString, QVariant> shown { { u"thumbnail"_s, find(u"warehousePhoto"_s)->property("imageUrl") } };
    for (const TypedField &f : typed)
        shown.insert(f.key, fieldBroughtUp(f.label)->property("text").toString());
    if (QQuickItem *country = find(u"countrySubtitle"_s))
        shown.insert(u"country"_s, country->property("text"));
    shown.insert(u"city"_s, textOf(u"warehouseCity"_s).section(u", "_s, 1));
    expectWhole("page", shown, want, wrong);
    const QString renamed = u"Bonabéri Marché 🛒"_s;
    ASSERT_TRUE(typeText(fieldBroughtUp(u"Branch name"_s), renamed));
    MessageService::instance()->clear();
    ASSERT_TRUE(press(u"Save"_s));
    WAIT_EQ(lastMessage(), u"Warehouse saved"_s);
    QHash<QString, QVariant> edited = want;
    edited.insert(u"name"_s, renamed);
    WAIT_FOR((held = heldBranch(renamed)).has_value());
    EXPECT_EQ((*held)[u"id"_s].toInteger(), id);
    expectWhole("service after the edit", heldValuesOf(*held), edited, wrong);
    storeReads("store after the edit", edited);

    startUp.reset();
    ASSERT_NO_FATAL_FAILURE(startProgram());
    storeReads("store after a restart", edited);
    EXPECT_TRUE(wrong.isEmpty()) << qPrintable(wrong.join(u'\n'));
}

// A staff member added on its form: the user, the role and the branch
// picked from their sheets, a user name and a password typed. The service
// and the store hold each (the store the password's hash too, so that the
// member may sign in here), the member's page shows them; then the branch
// changed there, and the rest kept.
TEST_F(FormsWholeRoad, aStaffMemberKeepsItsRoleBranchAndNameThroughAnEdit)
{
    ASSERT_NO_FATAL_FAILURE(signInAsOwner());
    ASSERT_NO_FATAL_FAILURE(openFromMenu(u"Administrators"_s));
    const std::optional<QJsonObject> deido = sandbox->record(u"warehouses"_s, u"name"_s, u"Deido"_s);
    const std::optional<QJsonObject> akwa = sandbox->record(u"warehouses"_s, u"name"_s, u"Akwa"_s);
    ASSERT_TRUE(deido && akwa);
    ASSERT_TRUE(press(u"New Admin"_s));
    ASSERT_TRUE(pressWhere(startingWith(u"User, "_s)));
    QQuickItem *search = nullptr;
    WAIT_FOR((search = find(u"pickerSearch"_s)) != nullptr && popupEntered(search));
    ASSERT_TRUE(hands().typeInto(search, u"Daniel"_s, true));
    ASSERT_TRUE(press(u"Daniel Buyer"_s));
    ASSERT_TRUE(pressWhere(startingWith(u"Roles, "_s)));
    ASSERT_TRUE(press(u"Cashier"_s));
    ASSERT_TRUE(press(u"Save"_s));
    ASSERT_TRUE(pressWhere(startingWith(u"Branch, "_s)));
    ASSERT_TRUE(press(u"Deido"_s));
    const QString username = u"daniel.deido"_s;
    ASSERT_TRUE(typeText(fieldBroughtUp(u"Username"_s), username));
    ASSERT_TRUE(typeText(fieldBroughtUp(u"Password"_s), u"Caisse-2027!"_s));
    MessageService::instance()->clear();
    ASSERT_TRUE(press(u"\U0001F4BE Save"_s));
    WAIT_EQ(lastMessage(), u"Administrator successfully added."_s);

    QStringList wrong;
    const auto heldMember = [] { return sandbox->record(u"administrators"_s, u"user_id"_s, 4); };
    const auto serviceReads = [&](const char *when, qint64 branch) {
        std::optional<QJsonObject> held;
        std::ignore = waits::until(
            [&] { return (held = heldMember()) && (*held)[u"warehouse_id"_s].toInteger() == branch; }, 10000);
        if (!held) {
            wrong << QLatin1String(when) + u": none"_s;
            return;
        }
        expectWhole(when,
            { { u"branch"_s, (*held)[u"warehouse_id"_s].toInteger() },
                { u"roles"_s, (*held)[u"user_roles_names"_s].toArray().toVariantList() },
                { u"username"_s, (*held)[u"username"_s].toString() },
                { u"shop"_s, (*held)[u"shop_id"_s].toInteger() },
                { u"password kept there"_s, held->contains(u"password"_s) } },
            { { u"branch"_s, branch }, { u"roles"_s, QVariantList { u"cashier"_s } },
                { u"username"_s, username }, { u"shop"_s, 1 }, { u"password kept there"_s, false } },
            wrong);
    };
    const auto storeReads = [&](const char *when, qint64 branch) {
        std::optional<objectbox::Administrator> member;
        std::ignore = waits::until(
            [&] {
                member.reset();
                for (const objectbox::Administrator &a :
                    QCoro::waitFor(startUp->objectBox()->getAdministrators(1)))
                    if (a.userId == 4)
                        member = a;
                return member && member->warehouseId == branch;
            },
            10000);
        if (!member) {
            wrong << QLatin1String(when) + u": none"_s;
            return;
        }
        expectWhole(when,
            { { u"branch"_s, qint64(member->warehouseId) }, { u"roles"_s, member->userRolesNames },
                { u"username"_s, member->username }, { u"password"_s, !member->password.isEmpty() } },
            { { u"branch"_s, branch }, { u"roles"_s, QStringList { u"cashier"_s } },
                { u"username"_s, username }, { u"password"_s, true } },
            wrong);
    };
    const qint64 first = (*deido)[u"id"_s].toInteger();
    serviceReads("service", first);
    storeReads("store", first);

    // The member's page, from its row on the list: its branch changed.
    ASSERT_TRUE(press(u"Back"_s));
    ASSERT_TRUE(editFromItsRow(u"administratorRow_"_s, u"Daniel Buyer"_s));
    WAIT_FOR(find(u"administratorForm"_s) != nullptr && fieldBroughtUp(u"Username"_s) != nullptr);
    expectWhole("page",
        { { u"branch"_s, textOf(u"administratorBranchName"_s) },
            { u"roles"_s, textOf(u"administratorRoleNames"_s) },
            { u"user"_s, textOf(u"administratorUserName"_s) },
            { u"username"_s, fieldBroughtUp(u"Username"_s)->property("text").toString() } },
        { { u"branch"_s, u"Deido"_s }, { u"roles"_s, u"Cashier"_s }, { u"user"_s, u"Daniel Buyer"_s },
            { u"username"_s, username } },
        wrong);
    // Moving a member takes two choices: the first one takes the branch
    // away, the second one sets the new one.
    ASSERT_TRUE(pressWhere(startingWith(u"Branch, "_s)));
    ASSERT_TRUE(press(u"Akwa"_s));
    WAIT_EQ(textOf(u"administratorBranchName"_s), u"Tap to select a branch"_s);
    ASSERT_TRUE(pressWhere(startingWith(u"Branch, "_s)));
    ASSERT_TRUE(press(u"Akwa"_s));
    WAIT_EQ(textOf(u"administratorBranchName"_s), u"Akwa"_s);
    MessageService::instance()->clear();
    ASSERT_TRUE(press(u"\U0001F4BE Save"_s));
    WAIT_EQ(lastMessage(), u"Administrator successfully added."_s);
    const qint64 second = (*akwa)[u"id"_s].toInteger();
    serviceReads("service after the edit", second);
    storeReads("store after the edit", second);

    startUp.reset();
    ASSERT_NO_FATAL_FAILURE(startProgram());
    storeReads("store after a restart", second);
    EXPECT_TRUE(wrong.isEmpty()) << qPrintable(wrong.join(u'\n'));
}

// A promotion made on its form: its name and description in each language,
// a reduction with decimals as a percentage, each switch, the dates it
// starts with and one of the shop's offers. The service holds each as the
// form showed it (its times the same instants); then its reduction changed
// on the form, and the rest kept.
TEST_F(FormsWholeRoad, aPromotionKeepsItsTextsReductionDatesAndItemThroughAnEdit)
{
    ASSERT_NO_FATAL_FAILURE(signInAsOwner());
    ASSERT_NO_FATAL_FAILURE(openFromMenu(u"Promotions"_s));
    ASSERT_TRUE(press(u"Add"_s));
    WAIT_FOR(find(u"promotionFormPage"_s) != nullptr);
    const QHash<QString, QString> names { { u"en"_s, u"Summer sale ☀️ on tea"_s },
        { u"fr"_s, u"Soldes d'été ☀️ sur le thé"_s } };
    const QHash<QString, QString> descriptions { { u"en"_s, u"Every tea, 12.5 % off 🍵"_s },
        { u"fr"_s, u"Tous les thés à -12,5 % 🍵, à Akwa et Deido"_s } };
    PromotionController *promotions = startUp->registry().find<PromotionController>();
    for (const QString &code : { u"en"_s, u"fr"_s }) {
        QQuickItem *name = find(u"promotionName_"_s + code);
        ASSERT_NE(name, nullptr);
        EXPECT_TRUE(typeText(fieldBroughtUp(name->property("placeholderText").toString()), names[code]))
            << qPrintable(code);
        QQuickItem *description = find(u"promotionDescription_"_s + code);
        ASSERT_NE(description, nullptr);
        EXPECT_TRUE(
            typeText(fieldBroughtUp(description->property("placeholderText").toString()), descriptions[code]))
            << qPrintable(code);
    }
    ASSERT_TRUE(typeText(fieldBroughtUp(u"Reduction"_s), u"12.5"_s));
    ASSERT_TRUE(press(u"Percentage"_s));
    ASSERT_TRUE(press(u"Flash sale"_s));
    ASSERT_TRUE(press(u"For customers only"_s));
    // The first of the shop's offers the sheet lists, by what it shows.
    ASSERT_TRUE(press(u"Add item"_s));
    WAIT_FOR(find(u"promotionOfferRow_0"_s) != nullptr);
    const QString offer = looks::spokenName(find(u"promotionOfferRow_0"_s));
    ASSERT_FALSE(offer.isEmpty());
    ASSERT_TRUE(press(offer));
    WAIT_EQ(promotions->promotion().items.size(), qsizetype(1));
    const qint64 productId = promotions->promotion().items.first().typeId;
    QTest::keyClick(window, Qt::Key_Escape);
    WAIT_FOR(find(u"promotionAddSheet"_s) == nullptr || !find(u"promotionAddSheet"_s)->isVisible());
    const Promotion shown = promotions->promotion();
    MessageService::instance()->clear();
    ASSERT_TRUE(press(u"Save"_s));
    ASSERT_TRUE(press(u"Proceed"_s)) << qPrintable(lastMessage());
    WAIT_FOR(messageShown(u"Promotion saved"_s) || !sandbox->refusals().isEmpty())
        << qPrintable(sandbox->refusals().join(u'\n'));

    const auto sameInstant = [](const QJsonValue &held, const Json &sent) {
        const std::optional<MicroDateTime> a = parseDateTime(held.toString());
        const std::optional<MicroDateTime> b = parseDateTime(sent.textForm());
        return a && b && *a == *b;
    };
    QStringList wrong;
    const auto serviceReads = [&](const char *when, double reduction) {
        std::optional<QJsonObject> held;
        std::ignore = waits::until(
            [&] {
                held.reset();
                for (const QJsonValue &p : sandbox->records(u"promotions"_s))
                    if (p[u"label"_s][u"en"_s].toString() == names[u"en"_s])
                        held = p.toObject();
                return held && SandboxService::decimal((*held)[u"reduction"_s]) == reduction;
            },
            10000);
        if (!held) {
            wrong << QLatin1String(when) + u": none"_s;
            return;
        }
        const auto map = [](const QJsonValue &v) {
            return v.isString() ? QJsonDocument::fromJson(v.toString().toUtf8()).object() : v.toObject();
        };
        const QJsonArray items = (*held)[u"items"_s].isString()
            ? QJsonDocument::fromJson((*held)[u"items"_s].toString().toUtf8()).array()
            : (*held)[u"items"_s].toArray();
        expectWhole(when,
            { { u"name en"_s, map((*held)[u"label"_s])[u"en"_s].toString() },
                { u"name fr"_s, map((*held)[u"label"_s])[u"fr"_s].toString() },
                { u"description en"_s, map((*held)[u"info"_s])[u"en"_s].toString() },
                { u"description fr"_s, map((*held)[u"info"_s])[u"fr"_s].toString() },
                { u"reduction"_s, SandboxService::decimal((*held)[u"reduction"_s]) },
                { u"reduction type"_s, (*held)[u"reduction_type"_s].toString() },
                { u"flash"_s, (*held)[u"is_flash"_s].toVariant().toBool() },
                { u"customers only"_s, (*held)[u"only_customers"_s].toVariant().toBool() },
                { u"followers only"_s, (*held)[u"only_followers"_s].toVariant().toBool() },
                { u"start"_s, sameInstant((*held)[u"start_date"_s], shown.startDate) },
                { u"end"_s, sameInstant((*held)[u"end_date"_s], shown.endDate) },
                { u"item"_s,
                    items.size() == 1 ? items[0][u"type"_s].toString() + u' '
                            + QString::number(items[0][u"type_id"_s].toInteger())
                                      : QString::number(items.size()) } },
            { { u"name en"_s, names[u"en"_s] }, { u"name fr"_s, names[u"fr"_s] },
                { u"description en"_s, descriptions[u"en"_s] },
                { u"description fr"_s, descriptions[u"fr"_s] }, { u"reduction"_s, reduction },
                { u"reduction type"_s, u"percentage"_s }, { u"flash"_s, true }, { u"customers only"_s, true },
                { u"followers only"_s, false }, { u"start"_s, true }, { u"end"_s, true },
                { u"item"_s, u"product "_s + QString::number(productId) } },
            wrong);
    };
    serviceReads("service", 12.5);
    // The form, on the service's copy now, shows what was typed.
    QHash<QString, QVariant> page { { u"reduction"_s, fieldBroughtUp(u"Reduction"_s)->property("text") } };
    for (const QString &code : { u"en"_s, u"fr"_s }) {
        page.insert(u"name "_s + code, find(u"promotionName_"_s + code)->property("text"));
        page.insert(u"description "_s + code, find(u"promotionDescription_"_s + code)->property("text"));
    }
    expectWhole("page", page,
        { { u"reduction"_s, u"12.5"_s }, { u"name en"_s, names[u"en"_s] }, { u"name fr"_s, names[u"fr"_s] },
            { u"description en"_s, descriptions[u"en"_s] }, { u"description fr"_s, descriptions[u"fr"_s] } },
        wrong);

    // The reduction changed on the form, still open on it: the rest stays.
    ASSERT_TRUE(typeText(fieldBroughtUp(u"Reduction"_s), u"15.75"_s));
    MessageService::instance()->clear();
    ASSERT_TRUE(press(u"Save"_s));
    ASSERT_TRUE(press(u"Proceed"_s)) << qPrintable(lastMessage());
    WAIT_FOR(messageShown(u"Promotion saved"_s));
    serviceReads("service after the edit", 15.75);
    qsizetype copies = 0;
    for (const QJsonValue &p : sandbox->records(u"promotions"_s))
        copies += p[u"label"_s][u"en"_s].toString() == names[u"en"_s];
    EXPECT_EQ(copies, 1);
    EXPECT_TRUE(wrong.isEmpty()) << qPrintable(wrong.join(u'\n'));
}

// The buyer writes to the shop in a conversation they hold: the message,
// accents and emoji in it, is held by the service as typed, once, and the
// conversation shows it so, opened again too.
TEST_F(FormsWholeRoad, aChatMessageReachesTheServiceAndThePageAsTyped)
{
    ASSERT_NO_FATAL_FAILURE(signInAs(u"buyer"_s, u"demo-buyer"_s));
    ASSERT_TRUE(press(u"Chat"_s));
    const auto shop = [](const QString &name) { return name.contains(u"Demo Market"_s); };
    ASSERT_TRUE(pressWhere(shop));
    const QString text = u"Bonjour Amina 👋, gardez-moi deux sacs de riz — j'arrive à 18 h ! 🍚"_s;
    ASSERT_TRUE(typeText(fieldBroughtUp(u"Write message..."_s), text));
    const qsizetype before = sandbox->records(u"messages"_s).size();
    ASSERT_TRUE(press(u"Send"_s));
    WAIT_FOR(sandbox->records(u"messages"_s).size() > before);
    const QJsonObject held = sandbox->records(u"messages"_s).last().toObject();
    EXPECT_EQ(held[u"text"_s].toString(), text);
    EXPECT_EQ(held[u"user_id"_s].toInteger(), 4);
    qsizetype copies = 0;
    for (const QJsonValue &m : sandbox->records(u"messages"_s))
        copies += m[u"text"_s].toString() == text;
    EXPECT_EQ(copies, 1);
    const auto shown = [&] { return drawsText(window->contentItem(), named(text)); };
    WAIT_FOR(shown());
    // Opened again from the list: the service's copy shows the same.
    ASSERT_TRUE(press(u"Back"_s));
    ASSERT_TRUE(pressWhere(shop));
    WAIT_FOR(shown());
}

// A shop's product made on its form: its name and description in each
// language (accents and emoji), its SKU, a cost and a selling price with
// decimals, a category and a picture; saved, then a variant with its own
// names and price added from its variants. The service, the page and the
// store (after a restart too) hold each as given; its price changed on the
// page then, the rest is kept, one product held.
TEST_F(FormsWholeRoad, aProductKeepsItsTextsPricesCategoryPictureAndVariant)
{
    ASSERT_NO_FATAL_FAILURE(signInAsOwner());
    ASSERT_NO_FATAL_FAILURE(openFromMenu(u"Products"_s));
    ASSERT_TRUE(press(u"New product"_s)) << qPrintable(shownNames());
    const QHash<QString, QString> titles { { u"en"_s, u"Wax print shirt 👕 summer"_s },
        { u"fr"_s, u"Chemise en pagne 👕 été"_s } };
    const QHash<QString, QString> descriptions { { u"en"_s, u"Cotton, hand-dyed ✂️ size M"_s },
        { u"fr"_s, u"Coton teint à la main ✂️ taille M"_s } };
    const QString sku = u"WAX-042"_s;
    ASSERT_TRUE(press(u"Tap to add a title"_s));
    for (const QString &code : { u"en"_s, u"fr"_s })
        EXPECT_TRUE(typeText(fieldAt(u"input_title_"_s + code), titles[code])) << qPrintable(code);
    ASSERT_TRUE(closeSheet());
    ASSERT_TRUE(press(u"Tap to add a description"_s));
    for (const QString &code : { u"en"_s, u"fr"_s })
        EXPECT_TRUE(typeText(fieldAt(u"input_info_"_s + code), descriptions[code])) << qPrintable(code);
    ASSERT_TRUE(closeSheet());
    ASSERT_TRUE(press(u"Tap to add product price"_s));
    EXPECT_TRUE(typeText(fieldBroughtUp(u"Cost price"_s), u"1250.5"_s));
    EXPECT_TRUE(typeText(fieldBroughtUp(u"Selling price"_s), u"1999.95"_s));
    ASSERT_TRUE(closeSheet());
    ASSERT_TRUE(press(u"Edit SKU"_s));
    EXPECT_TRUE(typeText(fieldAt(u"input_sku"_s), sku));
    ASSERT_TRUE(closeSheet());
    ASSERT_TRUE(press(u"Tap to select one or more categories"_s));
    ASSERT_TRUE(press(u"Home"_s));
    ASSERT_TRUE(closeSheet());
    // The picture, from the files the system's picker hands over.
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(QColor(u"#1565c0"_s));
    const QString file = filePath(u"shirt.png"_s);
    ASSERT_TRUE(picture.save(file));
    FakeMediaPicker picker;
    MediaPicker::setInstance(&picker);
    const auto unset = qScopeGuard([] { MediaPicker::setInstance(nullptr); });
    picker.script({ PickedFile::fromPath(file) });
    ASSERT_TRUE(press(u"Photos"_s));
    ASSERT_TRUE(shows(u"Camera"_s));
    ASSERT_TRUE(press(u"Photos"_s, find(u"productPhotosManager"_s)));
    ASSERT_TRUE(press(u"Done"_s)) << qPrintable(shownNames());
    WAIT_FOR(find(u"productPhotosEditor"_s) == nullptr || !find(u"productPhotosEditor"_s)->isVisible());
    ASSERT_TRUE(closeSheet());
    MessageService::instance()->clear();
    const qsizetype photosBefore = sandbox->records(u"photos"_s).size();
    ASSERT_TRUE(press(u"Save"_s)) << qPrintable(shownNames());
    std::optional<QJsonObject> held;
    WAIT_FOR((held = heldProduct(titles)).has_value()) << qPrintable(sandbox->refusals().join(u'\n'));
    const qint64 id = (*held)[u"id"_s].toInteger();
    WAIT_FOR(startUp->router()->location().startsWith(u"/products/%1"_s.arg(id)))
        << qPrintable(startUp->router()->location());
    ASSERT_GT(sandbox->records(u"photos"_s).size(), photosBefore);
    const qint64 photoId = lastPhoto()[u"id"_s].toInteger();
    const qint64 category = sandbox->record(u"categories"_s, u"name"_s, u"Home"_s)
                                .value_or(QJsonObject {})[u"id"_s]
                                .toInteger();

    // The variant, from the product's variants: its names and its price.
    const QHash<QString, QString> variantNames { { u"en"_s, u"Blue, XL 💙"_s }, { u"fr"_s, u"Bleu, XL 💙"_s } };
    ASSERT_TRUE(press(u"Edit"_s));
    ASSERT_TRUE(press(u"Add"_s, find(u"productVariantsPage"_s))) << qPrintable(shownNames());
    ASSERT_TRUE(pressWhere(startingWith(u"Name"_s), find(u"variantForm"_s))) << qPrintable(shownNames());
    for (const QString &code : { u"en"_s, u"fr"_s })
        EXPECT_TRUE(typeInSheet(u"input_label_"_s + code, variantNames[code])) << qPrintable(code);
    ASSERT_TRUE(closeTopSheet()) << qPrintable(shownNames());
    ASSERT_TRUE(pressWhere(startingWith(u"Price"_s), find(u"variantForm"_s))) << qPrintable(shownNames());
    EXPECT_TRUE(typeText(fieldBroughtUp(u"Selling price"_s, find(u"variantPrices"_s)), u"2250.75"_s))
        << qPrintable(shownNames());
    ASSERT_TRUE(closeTopSheet()) << qPrintable(shownNames());
    ASSERT_TRUE(press(u"Save"_s, find(u"variantForm"_s))) << qPrintable(shownNames());
    WAIT_FOR(sandbox->record(u"variants"_s, u"product_id"_s, id).has_value());
    // Back from the variant and from the variants, to the product.
    if (find(u"variantForm"_s) && find(u"variantForm"_s)->isVisible())
        ASSERT_TRUE(closeTopSheet()) << qPrintable(shownNames());
    ASSERT_TRUE(leaveVariants()) << qPrintable(shownNames());
    ASSERT_TRUE(shows(u"Save"_s)) << qPrintable(shownNames());

    // What was given, by what each reading calls it.
    const QHash<QString, QVariant> want { { u"title"_s, titles[u"en"_s] }, { u"name en"_s, titles[u"en"_s] },
        { u"name fr"_s, titles[u"fr"_s] }, { u"description en"_s, descriptions[u"en"_s] },
        { u"description fr"_s, descriptions[u"fr"_s] }, { u"sku"_s, sku }, { u"price"_s, 1999.95 },
        { u"cost price"_s, 1250.5 }, { u"category"_s, category }, { u"photo"_s, photoId },
        { u"variant name en"_s, variantNames[u"en"_s] }, { u"variant name fr"_s, variantNames[u"fr"_s] },
        { u"variant price"_s, 2250.75 } };
    QStringList wrong;
    const auto serviceReads = [&](const char *when, const QHash<QString, QVariant> &values) {
        std::optional<QJsonObject> p;
        std::ignore = waits::until(
            [&] {
                p = sandbox->record(u"products"_s, u"id"_s, id);
                return p && SandboxService::decimal((*p)[u"price"_s]) == values[u"price"_s].toDouble();
            },
            10000);
        const QJsonObject v = sandbox->record(u"variants"_s, u"product_id"_s, id).value_or(QJsonObject {});
        const QJsonObject h = p.value_or(QJsonObject {});
        expectWhole(when,
            { { u"title"_s, h[u"title"_s].toString() }, { u"name en"_s, h[u"name"_s][u"en"_s].toString() },
                { u"name fr"_s, h[u"name"_s][u"fr"_s].toString() },
                { u"description en"_s, h[u"info"_s][u"en"_s].toString() },
                { u"description fr"_s, h[u"info"_s][u"fr"_s].toString() },
                { u"sku"_s, h[u"sku"_s].toString() }, { u"price"_s, SandboxService::decimal(h[u"price"_s]) },
                { u"cost price"_s, SandboxService::decimal(h[u"cost_price"_s]) },
                { u"category"_s, h[u"categories"_s][0][u"id"_s].toInteger() },
                { u"photo"_s, h[u"photos"_s][0][u"id"_s].toInteger() },
                { u"variant name en"_s, v[u"label"_s][u"en"_s].toString() },
                { u"variant name fr"_s, v[u"label"_s][u"fr"_s].toString() },
                { u"variant price"_s, SandboxService::decimal(v[u"price"_s]) } },
            values, wrong);
    };
    const auto storeReads = [&](const char *when, const QHash<QString, QVariant> &values) {
        QHash<QString, QVariant> read;
        std::ignore = waits::until(
            [&] {
                read.clear();
                const std::optional<objectbox::Product> e
                    = startUp->objectBox()->getProduct(QString::number(id));
                if (!e)
                    return false;
                const Product p = Product::fromObjectBox(*startUp->objectBox()->store, *e);
                const auto text = [](const Json &map, const char *code) {
                    return map.isObject() ? map.value(QString::fromLatin1(code)).toText() : QString();
                };
                read = { { u"title"_s, p.title }, { u"name en"_s, text(p.name, "en") },
                    { u"name fr"_s, text(p.name, "fr") }, { u"description en"_s, text(p.info, "en") },
                    { u"description fr"_s, text(p.info, "fr") }, { u"sku"_s, p.sku }, { u"price"_s, p.price },
                    { u"cost price"_s, p.costPrice },
                    { u"category"_s, p.categories.isEmpty() ? 0 : p.categories.first().id.value_or(0) },
                    { u"photo"_s, p.photos && !p.photos->isEmpty() ? p.photos->first().id.value_or(0) : 0 },
                    { u"variant name en"_s,
                        p.variants.isEmpty() ? QString() : text(p.variants.first().label, "en") },
                    { u"variant name fr"_s,
                        p.variants.isEmpty() ? QString() : text(p.variants.first().label, "fr") },
                    { u"variant price"_s, p.variants.isEmpty() ? 0.0 : p.variants.first().price } };
                QStringList differ;
                expectWhole(when, read, values, differ);
                return differ.isEmpty();
            },
            10000);
        expectWhole(when, read, values, wrong);
    };
    // The page: the product's stage, its price editor and its variants.
    const auto pageReads = [&](const char *when, const QHash<QString, QVariant> &values) {
        QQuickItem *slide = find(u"slidePicture_0"_s);
        const QString source = slide ? slide->property("source").toString() : QString();
        QHash<QString, QVariant> shown { { u"title"_s, looks::spokenName(find(u"stageTitleTrigger"_s)) },
            { u"description en"_s, looks::spokenName(find(u"stageDescription"_s)) },
            { u"sku"_s, textOf(u"skuText"_s) },
            { u"category"_s, looks::spokenName(find(u"stageCategories"_s)) == u"Home" ? category : 0 },
            { u"photo"_s, source.endsWith(u"/media/upload-%1.png"_s.arg(photoId)) ? photoId : 0 } };
        if (press(u"Edit"_s) && shows(u"Add"_s, find(u"productVariantsPage"_s))) {
            QQuickItem *row = find(u"variantRow_0"_s);
            const QString name = values.value(u"variant name en"_s).toString();
            shown.insert(
                u"variant name en"_s, row && drawsText(row, named(name)) ? name : looks::spokenName(row));
            // The list writes the amount as the shop's currency does, in whole units.
            const QString price = textOf(u"variantPrice_0"_s);
            shown.insert(u"variant price"_s,
                price == u"Price : "_s + formatPrice(u"XAF"_s, values.value(u"variant price"_s).toDouble())
                    ? values.value(u"variant price"_s)
                    : QVariant(price));
            EXPECT_TRUE(leaveVariants()) << when;
        }
        if (press(looks::spokenName(find(u"stagePriceTrigger"_s)))) {
            QQuickItem *cost = fieldBroughtUp(u"Cost price"_s);
            shown.insert(u"cost price"_s, cost ? cost->property("text").toString().toDouble() : 0.0);
            QQuickItem *price = fieldBroughtUp(u"Selling price"_s);
            shown.insert(u"price"_s, price ? price->property("text").toString().toDouble() : 0.0);
            EXPECT_TRUE(closeSheet()) << when;
        }
        QHash<QString, QVariant> expected;
        for (auto k = shown.cbegin(); k != shown.cend(); ++k)
            expected.insert(k.key(), values.value(k.key()));
        expected.insert(u"variant name en"_s, values.value(u"variant name en"_s));
        expected.insert(u"variant price"_s, values.value(u"variant price"_s));
        expected.insert(u"price"_s, values.value(u"price"_s));
        expectWhole(when, shown, expected, wrong);
    };
    serviceReads("service", want);
    // The variant, saved on its own, reaches the store with the product's
    // next save.
    QHash<QString, QVariant> savedFirst = want;
    for (const char *key : { "variant name en", "variant name fr", "variant price" })
        savedFirst.remove(QString::fromLatin1(key));
    storeReads("store", savedFirst);
    pageReads("page", want);

    // Its selling price changed on its page: the rest stays as it was.
    ASSERT_TRUE(press(looks::spokenName(find(u"stagePriceTrigger"_s)))) << qPrintable(shownNames());
    ASSERT_TRUE(typeText(fieldBroughtUp(u"Selling price"_s), u"2100.5"_s));
    ASSERT_TRUE(closeSheet());
    MessageService::instance()->clear();
    ASSERT_TRUE(press(u"Save"_s)) << qPrintable(shownNames());
    QHash<QString, QVariant> edited = want;
    edited.insert(u"price"_s, 2100.5);
    serviceReads("service after the edit", edited);
    storeReads("store after the edit", edited);
    pageReads("page after the edit", edited);
    qsizetype copies = 0;
    for (const QJsonValue &p : sandbox->records(u"products"_s))
        copies += p[u"name"_s][u"en"_s].toString() == titles[u"en"_s];
    EXPECT_EQ(copies, 1);
    qsizetype variants = 0;
    for (const QJsonValue &v : sandbox->records(u"variants"_s))
        variants += v[u"product_id"_s].toInteger() == id;
    EXPECT_EQ(variants, 1);

    // Started again: the store still holds it whole.
    startUp.reset();
    ASSERT_NO_FATAL_FAILURE(startProgram());
    storeReads("store after a restart", edited);
    EXPECT_TRUE(wrong.isEmpty()) << qPrintable(wrong.join(u'\n'));
}

// A shop's collection made on its form: its name and description in each
// language, a cost and a selling price with decimals. The service, the
// page and the store (after a restart too) hold each as given; its price
// changed on its page then, the rest is kept, one collection held.
TEST_F(FormsWholeRoad, aCollectionKeepsItsTextsAndPricesThroughAnEdit)
{
    ASSERT_NO_FATAL_FAILURE(signInAsOwner());
    ASSERT_NO_FATAL_FAILURE(openFromMenu(u"Products"_s));
    ASSERT_TRUE(press(u"New collection"_s)) << qPrintable(shownNames());
    const QHash<QString, QString> titles { { u"en"_s, u"Breakfast box ☕ Akwa"_s },
        { u"fr"_s, u"Coffret petit-déjeuner ☕ Akwa"_s } };
    const QHash<QString, QString> descriptions { { u"en"_s, u"Coffee, bread and jam 🍞"_s },
        { u"fr"_s, u"Café, pain et confiture 🍞, à emporter"_s } };
    ASSERT_TRUE(press(u"Tap to enter a collection title"_s));
    for (const QString &code : { u"en"_s, u"fr"_s })
        EXPECT_TRUE(typeInSheet(u"input_title_"_s + code, titles[code])) << qPrintable(code);
    ASSERT_TRUE(closeSheet());
    ASSERT_TRUE(press(u"Tap to add a description to your collection"_s));
    for (const QString &code : { u"en"_s, u"fr"_s })
        EXPECT_TRUE(typeInSheet(u"input_info_"_s + code, descriptions[code])) << qPrintable(code);
    ASSERT_TRUE(closeSheet());
    // The price lies below the fold: turned on screen, then pressed.
    WAIT_FOR(find(u"collectionPriceBlock"_s) != nullptr);
    ASSERT_TRUE(scrollTo(find(u"collectionPriceBlock"_s))) << qPrintable(shownNames());
    ASSERT_TRUE(press(u"Price"_s)) << qPrintable(shownNames());
    EXPECT_TRUE(typeText(fieldBroughtUp(u"Cost price"_s), u"3250.25"_s));
    EXPECT_TRUE(typeText(fieldBroughtUp(u"Selling price"_s), u"4999.5"_s));
    ASSERT_TRUE(closeSheet());
    MessageService::instance()->clear();
    ASSERT_TRUE(press(u"Save"_s)) << qPrintable(shownNames());
    const auto held = [&]() -> std::optional<QJsonObject> {
        for (const QJsonValue &c : sandbox->records(u"collections"_s))
            if (c[u"name"_s][u"en"_s].toString() == titles[u"en"_s]
                || c[u"title"_s].toString() == titles[u"en"_s])
                return c.toObject();
        return std::nullopt;
    };
    WAIT_FOR(held().has_value()) << qPrintable(sandbox->refusals().join(u'\n'));
    const qint64 id = (*held())[u"id"_s].toInteger();
    WAIT_FOR(startUp->router()->location().startsWith(u"/collections/%1"_s.arg(id)))
        << qPrintable(startUp->router()->location());

    const QHash<QString, QVariant> want { { u"title"_s, titles[u"en"_s] }, { u"name en"_s, titles[u"en"_s] },
        { u"name fr"_s, titles[u"fr"_s] }, { u"description en"_s, descriptions[u"en"_s] },
        { u"description fr"_s, descriptions[u"fr"_s] }, { u"price"_s, 4999.5 },
        { u"cost price"_s, 3250.25 } };
    QStringList wrong;
    const auto serviceReads = [&](const char *when, const QHash<QString, QVariant> &values) {
        std::optional<QJsonObject> c;
        std::ignore = waits::until(
            [&] {
                c = sandbox->record(u"collections"_s, u"id"_s, id);
                return c && SandboxService::decimal((*c)[u"price"_s]) == values[u"price"_s].toDouble();
            },
            10000);
        const QJsonObject h = c.value_or(QJsonObject {});
        expectWhole(when,
            { { u"title"_s, h[u"title"_s].toString() }, { u"name en"_s, h[u"name"_s][u"en"_s].toString() },
                { u"name fr"_s, h[u"name"_s][u"fr"_s].toString() },
                { u"description en"_s, h[u"info"_s][u"en"_s].toString() },
                { u"description fr"_s, h[u"info"_s][u"fr"_s].toString() },
                { u"price"_s, SandboxService::decimal(h[u"price"_s]) },
                { u"cost price"_s, SandboxService::decimal(h[u"cost_price"_s]) } },
            values, wrong);
    };
    const auto storeReads = [&](const char *when, const QHash<QString, QVariant> &values) {
        QHash<QString, QVariant> read;
        std::ignore = waits::until(
            [&] {
                const std::optional<objectbox::Collection> e
                    = startUp->objectBox()->getCollection(QString::number(id));
                if (!e)
                    return false;
                const Collection c = Collection::fromObjectBox(*startUp->objectBox()->store, *e);
                const auto text = [](const Json &map, const char *code) {
                    return map.isObject() ? map.value(QString::fromLatin1(code)).toText() : QString();
                };
                read = { { u"title"_s, c.title }, { u"name en"_s, text(c.name, "en") },
                    { u"name fr"_s, text(c.name, "fr") }, { u"description en"_s, text(c.info, "en") },
                    { u"description fr"_s, text(c.info, "fr") }, { u"price"_s, c.price },
                    { u"cost price"_s, c.costPrice } };
                QStringList differ;
                expectWhole(when, read, values, differ);
                return differ.isEmpty();
            },
            10000);
        expectWhole(when, read, values, wrong);
    };
    // The page: its title, its description and its price editor.
    const auto pageReads = [&](const char *when, const QHash<QString, QVariant> &values) {
        QHash<QString, QVariant> shown { { u"title"_s, textOf(u"collectionTitle"_s) },
            { u"description en"_s, textOf(u"collectionDescription"_s) } };
        if (scrollTo(find(u"collectionPriceBlock"_s)) && press(u"Price"_s)) {
            QQuickItem *cost = fieldBroughtUp(u"Cost price"_s);
            shown.insert(u"cost price"_s, cost ? cost->property("text").toString().toDouble() : 0.0);
            QQuickItem *price = fieldBroughtUp(u"Selling price"_s);
            shown.insert(u"price"_s, price ? price->property("text").toString().toDouble() : 0.0);
            EXPECT_TRUE(closeSheet()) << when;
        }
        QHash<QString, QVariant> expected;
        for (const char *key : { "title", "description en", "cost price", "price" })
            expected.insert(QString::fromLatin1(key), values.value(QString::fromLatin1(key)));
        expectWhole(when, shown, expected, wrong);
    };
    serviceReads("service", want);
    storeReads("store", want);
    pageReads("page", want);

    // Its selling price changed on its page: the rest stays as it was.
    ASSERT_TRUE(scrollTo(find(u"collectionPriceBlock"_s)));
    ASSERT_TRUE(press(u"Price"_s)) << qPrintable(shownNames());
    ASSERT_TRUE(typeText(fieldBroughtUp(u"Selling price"_s), u"5250.75"_s));
    ASSERT_TRUE(closeSheet());
    ASSERT_TRUE(press(u"Save"_s)) << qPrintable(shownNames());
    QHash<QString, QVariant> edited = want;
    edited.insert(u"price"_s, 5250.75);
    serviceReads("service after the edit", edited);
    storeReads("store after the edit", edited);
    pageReads("page after the edit", edited);
    qsizetype copies = 0;
    for (const QJsonValue &c : sandbox->records(u"collections"_s))
        copies += c[u"name"_s][u"en"_s].toString() == titles[u"en"_s];
    EXPECT_EQ(copies, 1);

    // Started again: the store still holds it whole.
    startUp.reset();
    ASSERT_NO_FATAL_FAILURE(startProgram());
    storeReads("store after a restart", edited);
    EXPECT_TRUE(wrong.isEmpty()) << qPrintable(wrong.join(u'\n'));
}

} // namespace
