#pragma once

// What the customers' and the suppliers' controllers do alike with their
// record kind on the list frame: the search rule, the text fields a form or
// a table cell edits, the contact link, a place chosen, opening one record
// for its form. Included by the two controllers' .cpp files, after
// ListControllerImpl.h.

#include "controllers/DataController.h"
#include "controllers/PartnerController.h"
#include "controllers/shop/ShopController.h"
#include "controllers/workflow/CardListModel.h"
#include "controllers/workflow/ListController.h"
#include "controllers/workflow/WorkflowBinding.h"
#include "controllers/workflow/WorkflowController.h"
#include "core/Required.h"
#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "models/delivery/Address.h"
#include "models/people/Guest.h"
#include "models/people/User.h"
#include "models/shop/Shop.h"
#include "platform/Log.h"
#include "platform/media/LocalFiles.h"
#include "providers/UploadProvider.h"
#include "services/RecordForms.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtDebug>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace partner {

// A record is searched by its name and its phone, lowered.
template<class R> QStringList searchTexts(const R &record)
{
    return { record.name.toLower(), record.phone.toLower() };
}

// The search keeps a record whose phone is the whole text, or whose name
// holds every word of it, letter case aside; no text keeps every record.
template<class R> QList<qsizetype> selection(const Selection<R> &rows, const ListFilters &filters)
{
    return rows.keep(
        [term = filters.search.toLower(), words = filters.searchWords()](const R &, const SearchRow &texts) {
            return term.isEmpty() || texts[1] == term || words.allIn(texts[0]);
        });
}

// The text fields of a kind, by the key its form and its table name them.
template<class R> using TextFields = QList<std::pair<const char16_t *, QString R::*>>;

// `key`'s field of `record` takes `text` as typed; false for a key the kind
// has no text field of.
template<class R>
bool setText(R &record, const TextFields<R> &fields, const QString &key, const QString &text)
{
    for (const auto &[name, field] : fields)
        if (key == QStringView(name)) {
            record.*field = text;
            return true;
        }
    return false;
}

// A registered user from the address book becomes the record's linked
// party: its name and its number replace what was typed, the e-mail goes.
template<class R> void link(R &record, const User &user)
{
    record.user = user;
    record.type = QStringLiteral("user");
    record.typeId = user.id;
    record.name = user.name;
    record.phone = user.phone;
    record.whatsapp = user.phone;
    record.email = user.email;
}

// The link goes; the kind stays "user" and the texts stay.
template<class R> void unlink(R &record)
{
    record.user.reset();
    record.typeId = 0;
}

// The linked party of the record that `type` names (a user, a guest, a
// shop), as the chat opener takes it; none without one.
template<class R> QVariant partyOf(const R &record)
{
    if (record.type == u"user" && record.user)
        return QVariant::fromValue(*record.user);
    if (record.type == u"guest" && record.guest)
        return QVariant::fromValue(*record.guest);
    if (record.type == u"shop" && record.business)
        return QVariant::fromValue(*record.business);
    return {};
}

// A place taken: the address names it, and it joins the places unless one
// of that name is there already.
template<class R> void addPlace(R &record, const Address &place)
{
    const QString name = place.name.value_or(QString());
    record.address = name;
    for (const Address &held : record.addresses)
        if (held.name.value_or(QString()) == name)
            return;
    record.addresses.append(place);
}

// A route's id text read as a whole number: none for a text that is no
// number; an absent one ("", "null") reads as `absent`.
inline std::optional<qint64> routeNumber(const QString &text, std::optional<qint64> absent)
{
    if (text.isEmpty() || text == u"null")
        return absent;
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

// Makes the record of the route current for its form. The owner's
// openState says 1 at once when the record held is the one the route names
// (the opener made it current), else 0 until it comes; 1 when it came; 2
// when it cannot be had and no copy of it is held. An id of 0 (or none)
// makes a fresh record of the shop current; a shop id that is missing takes
// the current shop's; a text that is no number ends on 2 at once. True when
// the server's copy was asked for: `came` is then told, once it came (true)
// or could not be had (false), right after it became current.
template<class R>
bool open(WorkflowController &owner, ListController<R> &list, const QString &idText, const QString &shopText,
    std::function<void(bool)> came)
{
    const ShopController *shops = list.uses().shops;
    const Shop current = shops ? shops->currentShop() : Shop {};
    const std::optional<qint64> shopId
        = routeNumber(shopText, current.id >= 1 ? std::optional<qint64>(current.id) : std::nullopt);
    const std::optional<qint64> id = routeNumber(idText, 0);
    if (!shopId || !id) {
        qCWarning(lcControllers).noquote()
            << QStringLiteral("Error loading ") + list.traits().one << idText << shopText;
        owner.setOpenState(2);
        return false;
    }
    if (*id <= 0) {
        R fresh;
        fresh.shopId = *shopId;
        if (current.id == *shopId)
            fresh.shop = current;
        list.setCurrent(fresh);
        owner.setOpenState(1);
        return false;
    }
    const bool held = list.current().id == *id;
    workflow::openRecord(owner, list, QString::number(*id), true, held, std::move(came));
    return true;
}

// The local store's filter of a partner list: the shop, the term, the date
// range while it is on, the one status and the branches chosen.
inline objectbox::ContactFilter storeFilter(qint64 shopId, const Pagination &paging, const ListFilters &f)
{
    objectbox::ContactFilter filter;
    filter.shopId = shopId;
    filter.term = paging.term;
    if (f.filterByDate) {
        filter.startDate = f.dateStart;
        filter.endDate = f.dateEnd;
    }
    filter.status = f.statusTab >= -1 ? f.statusTab : objectbox::ContactFilter::anyStatus;
    filter.warehouses = f.chosenBranches;
    return filter;
}

// The traits both kinds hold alike: ids, shops, the search, one status, a
// JSON save, counted statistics and the contact link.
template<class R> void fillTraits(KindTraits<R> &t)
{
    t.key = [](const R &r) { return QString::number(r.id); };
    t.serverId = [](const R &r) { return r.id > 0 ? std::optional<qint64>(r.id) : std::nullopt; };
    t.shopOf = [](const R &r) { return r.shopId; };
    t.hasLines = [](const R &) { return false; };
    t.hasStep = [](const R &) { return false; };
    t.stepPath = [](const R &) { return QString(); };
    t.searchTexts = &searchTexts<R>;
    t.searchTextCount = 2;
    t.selector = &selection<R>;
    t.singleStatus = true;
    t.statusLabel = &R::getStatusTextByStatus;
    t.countsPoints = true;
    t.body = [](const R &r) { return r.toServerJson(); };
    t.savedAtFront = false;
    t.link = &link<R>;
    t.unlink = &unlink<R>;
}

// The operations of the partner controller over one kind's list, the same
// for customers and suppliers. `Kind` gives its traits, its text fields
// (`textFields()`), its upload folder and its empty-name message.
template<class Kind, class R> class PartnerOf : public PartnerController
{
public:
    PartnerOf(KindTraits<R> traits, ListDependencies uses, QObject *parent)
        : PartnerController(parent)
        , m_list(std::make_unique<ListController<R>>(std::move(traits), std::move(uses)))
        , m_rows([](const R &r) { return QString::number(r.id); },
              [](const R &r) {
                  return CardTexts { .key = QString::number(r.id),
                      .title = r.name,
                      .subtitle = r.phone,
                      .status = r.getStatusText(),
                      .color = R::getStatusColorByStatus(r.status),
                      .amount = QString() };
              })
    {
        required(m_list->uses().messages, "PartnerController::messages");
        required(m_list->uses().uploads, "PartnerController::uploads");
        attach(*m_list, [this] { Q_EMIT recordChanged(); });
        // The phone list follows the hub and the search as they change.
        QObject::connect(this, &WorkflowController::listChanged, this, [this] { refresh(0); });
        QObject::connect(this, &WorkflowController::filtersChanged, this, [this] { refresh(0); });
    }

    ListController<R> &list() { return *m_list; }
    const ListController<R> &list() const { return *m_list; }
    const R &current() const { return m_list->current(); }
    RecordListModelBase *rowsModel() override { return &m_rows; }

    void refresh(int) override
    {
        if (std::optional<QList<R>> rows = m_list->shownIfChanged(0))
            m_rows.assign(*rows);
    }

    // The form shows the copy held at once and may be edited before the
    // server's copy comes: what was changed on the held copy meanwhile is
    // changed again on the server's, so the reply takes nothing typed.
    void open(const QString &id, const QString &shopId) override
    {
        m_editsWhileOpening.clear();
        m_opening = true;
        // Only the last opening is told: an earlier one's copy is not made
        // current and replays nothing.
        if (!partner::open(*this, *m_list, id, shopId, [self = QPointer(this)](bool came) {
                if (self)
                    self->openingEnded(came);
            }))
            m_opening = false;
    }

    void newRecord() override
    {
        R fresh;
        if (const ShopController *shops = m_list->uses().shops) {
            fresh.shop = shops->currentShop();
            fresh.shopId = shops->currentShop().id;
        }
        m_list->setCurrent(fresh);
    }

    void save(bool silent) override
    {
        MessageService *bar = m_list->uses().messages;
        if (!canSave()) {
            bar->showError(tr_(QStringLiteral("You are not allowed to do this.")));
            return;
        }
        if (current().name.isEmpty()) {
            bar->showError(tr_(Kind::emptyName()));
            return;
        }
        // A form's save, once taken, brings the list and the shop's counters
        // again from the server (a cell's save changes its row only).
        auto saving = [](QPointer<PartnerOf> self, ListController<R> *list, bool silent) -> QCoro::Task<> {
            auto posting = list->save(silent);
            const std::optional<R> placed = co_await posting;
            if (!self || !placed || silent)
                co_return;
            self->refreshCounters(int(placed->shopId));
            self->start(int(placed->shopId));
            Q_EMIT self->saved();
        };
        startDetached(saving(QPointer<PartnerOf>(this), m_list.get(), silent),
            m_list->traits().many + QStringLiteral(": saving"));
    }

    void remove(double id) override
    {
        if (!canSave()) {
            Q_EMIT removed(false);
            return;
        }
        auto removing = [](QPointer<PartnerOf> self, ListController<R> *list, qint64 id) -> QCoro::Task<> {
            auto deleting = list->remove(id);
            const bool done = co_await deleting;
            if (self)
                Q_EMIT self->removed(done);
        };
        startDetached(removing(QPointer<PartnerOf>(this), m_list.get(), qint64(id)),
            m_list->traits().many + QStringLiteral(": deleting"));
    }

    // The status action at `path` (the verb's path and the id) on `record`.
    void runAction(const R &record, const QString &path)
    {
        if (!canSave()) {
            Q_EMIT actionDone();
            return;
        }
        auto acting
            = [](QPointer<PartnerOf> self, ListController<R> *list, R record, QString path) -> QCoro::Task<> {
            const bool isCurrent = list->current().id == record.id;
            auto posting = list->action(record, isCurrent, path);
            co_await posting;
            if (self)
                Q_EMIT self->actionDone();
        };
        startDetached(
            acting(QPointer<PartnerOf>(this), m_list.get(), record, path + QString::number(record.id)),
            m_list->traits().many + QStringLiteral(": a status action"));
    }

    // A table cell's text becomes the record's and is saved silently; what
    // the server saved, else none (the cell goes back to what it showed).
    QCoro::Task<std::optional<R>> saveField(R record, QString key, QString text)
    {
        if (!canSave() || !partner::setText(record, Kind::textFields(), key, text))
            co_return std::nullopt;
        m_list->setCurrent(record);
        auto posting = m_list->save(true);
        const std::optional<R> placed = co_await posting;
        co_return placed;
    }

    void setText(const QString &key, const QString &text) override
    {
        if (partner::setText(m_list->editCurrent(), Kind::textFields(), key, text))
            edited([key, text](R &r) { partner::setText(r, Kind::textFields(), key, text); });
    }
    QString text(const QString &key) const override
    {
        for (const auto &[name, field] : Kind::textFields())
            if (key == QStringView(name))
                return current().*field;
        return {};
    }
    void chooseCountry(const Country &country) override
    {
        change([country](R &r) {
            r.country = country;
            r.countryId = country.id.value_or(0);
        });
    }
    void chooseCity(const City &city) override
    {
        change([city](R &r) {
            r.city = city;
            r.cityId = city.id.value_or(0);
        });
    }
    void addPlace(const Address &place) override
    {
        change([place](R &r) { partner::addPlace(r, place); });
    }
    void removePlace(int index) override
    {
        change([index](R &r) {
            if (index >= 0 && index < r.addresses.size())
                r.addresses.removeAt(index);
        });
    }
    void setPhoto(const Photo &photo) override
    {
        change([photo](R &r) {
            r.photo = photo;
            r.photoId = photo.id.value_or(0);
        });
    }
    Photo pickedPicture(const QStringList &paths) const override { return ::pickedPicture(paths); }
    void takePicture(const Photo &photo) override
    {
        setPhoto(photo);
        if (!photo.bytes)
            return;
        // The uploads are handed in: a coroutine lambda captures nothing.
        auto sending = [](QPointer<PartnerOf> self, UploadProvider *uploads, Photo held) -> QCoro::Task<> {
            auto upload = uploads->heldImageUpload(held, Kind::uploadFolder(), held.description);
            const std::optional<Photo> stored = co_await upload;
            if (self && stored)
                self->setPhoto(*stored);
        };
        startDetached(sending(QPointer<PartnerOf>(this), m_list->uses().uploads, photo),
            m_list->traits().many + QStringLiteral(": a picture"));
    }
    void linkContact(const Friend &contact) override
    {
        User user;
        if (contact.friend_)
            user = *contact.friend_;
        user.id = contact.friendId;
        user.name = contact.name;
        user.avatar = contact.avatar;
        user.phone = contact.phone;
        user.email.clear();
        change([user, this](R &r) { m_list->traits().link(r, user); });
    }
    void unlinkContact() override
    {
        change([this](R &r) { m_list->traits().unlink(r); });
    }
    QVariantList places() const override
    {
        QVariantList out;
        for (const Address &place : current().addresses)
            out.append(QVariant::fromValue(place));
        return out;
    }
    QString linkedName() const override { return current().user ? current().user->name : QString(); }
    QString linkedPhone() const override { return current().user ? current().user->phone : QString(); }
    QString linkedAvatar() const override { return current().user ? current().user->avatar : QString(); }
    QString cityName() const override { return current().city ? current().city->name : QString(); }
    Country country() const override { return current().country ? *current().country : Country {}; }
    QString photoUrl() const override { return current().getPhoto(); }
    double currentId() const override { return double(current().id); }

protected:
    void forgetRecordsOf(qint64 shopId) override
    {
        if (DataController *hub = m_list->uses().data)
            hub->list<R>().removeIf([shopId](const R &r) { return r.shopId == shopId; });
    }
    QVariantList countersOf() const override
    {
        QVariantList out;
        const ShopController *shops = m_list->uses().shops;
        if (!shops || !m_list->traits().counters)
            return out;
        for (const FigureCard &card : m_list->traits().counters(shops->currentShop()))
            out.append(QVariant::fromValue(card));
        return out;
    }

private:
    template<class Change> void change(Change edit)
    {
        edit(m_list->editCurrent());
        edited(std::move(edit));
    }
    // An edit made on the current record: kept to be made again while the
    // server's copy of it is on its way.
    void edited(std::function<void(R &)> edit)
    {
        if (m_opening)
            m_editsWhileOpening.append(std::move(edit));
        Q_EMIT recordChanged();
    }
    // The server's copy came (and is current) or could not be had (the held
    // copy stays, with its edits).
    void openingEnded(bool came)
    {
        m_opening = false;
        const QList<std::function<void(R &)>> edits = std::exchange(m_editsWhileOpening, {});
        if (!came || edits.isEmpty())
            return;
        for (const std::function<void(R &)> &edit : edits)
            edit(m_list->editCurrent());
        Q_EMIT recordChanged();
    }

    std::unique_ptr<ListController<R>> m_list;
    CardListModel<R> m_rows;
    // The edits made while the server's copy is out, and whether it is.
    QList<std::function<void(R &)>> m_editsWhileOpening;
    bool m_opening = false;
};

} // namespace partner
