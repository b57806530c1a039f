#pragma once

#include "controllers/workflow/CardListModel.h"
#include "controllers/workflow/WorkflowController.h"
#include "core/RecordListModel.h"
#include "models/catalogue/Photo.h"
#include "models/delivery/Address.h"
#include "models/delivery/City.h"
#include "models/delivery/Country.h"
#include "models/people/Friend.h"

#include <QObject>
#include <QString>
#include <QVariantList>

struct ShopFetchQuery;

// What the customers' and the suppliers' controllers share over their list
// frame: the flags, the search, the one status filter and its chip flag,
// the reload of a list from its first page (with the shop's counters), the
// filter sheet's "Show Result" and "Reset", the counter tiles, the export
// addresses and the status texts. Each kind's controller adds its record
// and the operations on it.
class PartnerController : public WorkflowController
{
    Q_OBJECT
    // name                  what the frame holds
    Q_PROPERTY(bool busy READ busy NOTIFY flagsChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY flagsChanged)
    Q_PROPERTY(bool loadingLocal READ loadingLocal NOTIFY flagsChanged)
    Q_PROPERTY(QString searchText READ search WRITE setSearch NOTIFY filtersChanged)
    Q_PROPERTY(int statusFilter READ statusTab WRITE setStatusTab NOTIFY filtersChanged)
    Q_PROPERTY(bool filterByStatus READ filterByStatus WRITE setFilterByStatus NOTIFY filtersChanged)
    // The records the phone list shows: the hub's that the search keeps.
    Q_PROPERTY(RecordListModelBase *rows READ rowsModel CONSTANT)
    // Rises with every change of the current record: the form's fields,
    // which read it through calls, bind to it.
    Q_PROPERTY(int revision READ revision NOTIFY recordChanged)
    Q_PROPERTY(Country country READ country NOTIFY recordChanged)

public:
    explicit PartnerController(QObject *parent = nullptr);
    ~PartnerController() override;

    bool busy() const { return frame().loading(); }
    bool loading() const { return frame().fetching(); }
    bool loadingLocal() const { return frame().localFetching(); }
    bool filterByStatus() const { return frame().filterByStatus; }
    void setFilterByStatus(bool on);
    virtual RecordListModelBase *rowsModel() = 0;
    int revision() const { return m_revision; }

    // ---- The lists ------------------------------------------------------------
    // Reloads the list of `shopId` from its first page, the local store's in
    // the offline mode, else the server's with the search as its term; with
    // `counters`, the shop's counters are asked for beside it.
    Q_INVOKABLE void loadData(int shopId, bool counters);
    // The filter sheet's "Show Result": the server's first page again,
    // whatever the mode, without the search.
    Q_INVOKABLE void showResult(int shopId);
    // Its "Reset": no status, no date range, then "Show Result".
    Q_INVOKABLE void resetAndShow(int shopId);
    // The wide table's "Reset": the hub forgets the shop's records, the
    // status and the date range go.
    Q_INVOKABLE void forgetShop(int shopId);
    // Asks the server for the shop's counters of the kind, in the date range
    // and the status while they are on.
    Q_INVOKABLE void refreshCounters(int shopId);
    // The tiles of the current shop's counters (FigureCard values).
    Q_INVOKABLE QVariantList counters() const;
    // The export of the list as it stands (CSV, else PDF).
    Q_INVOKABLE QString exportUrl(int shopId, bool pdf) const;
    Q_INVOKABLE QString statusText(int status) const;
    Q_INVOKABLE QString statusColor(int status) const;
    // The date range as the chips and the charts name it.
    Q_INVOKABLE QString dateRangeText() const;
    // "Are you sure to …": `question` (empty: the kind's "update" question)
    // with the record's name in its place.
    Q_INVOKABLE QString question(const QString &name, const QString &question) const;
    // Whether the signed-in member may add, change, delete and move records.
    Q_INVOKABLE bool canSave() const { return can(QStringLiteral("create")); }

    // ---- One record ----------------------------------------------------------------
    // The form's record: the route's id ("0" or none: a fresh one of the
    // shop) and shop id (none: the current shop's); openState follows.
    Q_INVOKABLE virtual void open(const QString &id, const QString &shopId) = 0;
    // A fresh record of the current shop becomes current.
    Q_INVOKABLE virtual void newRecord() = 0;
    // Sends the current record (a table's cell sends it `silent`). Needs the
    // right to create the kind; the name must not be empty.
    Q_INVOKABLE virtual void save(bool silent = false) = 0;
    Q_INVOKABLE virtual void remove(double id) = 0;

    // ---- The form's fields of the current record ------------------------------------
    Q_INVOKABLE virtual void setText(const QString &key, const QString &text) = 0;
    Q_INVOKABLE virtual QString text(const QString &key) const = 0;
    Q_INVOKABLE virtual void chooseCountry(const Country &country) = 0;
    Q_INVOKABLE virtual void chooseCity(const City &city) = 0;
    Q_INVOKABLE virtual void addPlace(const Address &place) = 0;
    Q_INVOKABLE virtual void removePlace(int index) = 0;
    Q_INVOKABLE virtual void setPhoto(const Photo &photo) = 0;
    // The first picture chosen, as the photo the image editor opens on (its
    // name, path and content); none chosen: an empty photo.
    Q_INVOKABLE virtual Photo pickedPicture(const QStringList &paths) const = 0;
    // The photo the image editor handed back becomes the record's; its
    // content then goes to the kind's folder on the server and the stored
    // picture takes its place (the local one stays when the upload fails).
    // Saved with the next save.
    Q_INVOKABLE virtual void takePicture(const Photo &photo) = 0;
    Q_INVOKABLE virtual void linkContact(const Friend &contact) = 0;
    Q_INVOKABLE virtual void unlinkContact() = 0;
    // The places (address values), the linked user's name, phone and
    // picture, the city's name, the country and the picture.
    Q_INVOKABLE virtual QVariantList places() const = 0;
    Q_INVOKABLE virtual QString linkedName() const = 0;
    Q_INVOKABLE virtual QString linkedPhone() const = 0;
    Q_INVOKABLE virtual QString linkedAvatar() const = 0;
    Q_INVOKABLE virtual QString cityName() const = 0;
    virtual Country country() const = 0;
    Q_INVOKABLE virtual QString photoUrl() const = 0;
    Q_INVOKABLE virtual double currentId() const = 0;
    // A place's name and its full address.
    Q_INVOKABLE QString placeName(const Address &place) const { return place.name.value_or(QString()); }
    Q_INVOKABLE QString placeLine(const Address &place) const
    {
        return place.formattedAddress.value_or(QString());
    }

Q_SIGNALS:
    // The current record changed.
    void recordChanged();
    // A form's save came back with the server's record (a cell's save
    // says nothing).
    void saved();
    // A deletion came back: whether the server took it.
    void removed(bool done);
    // A status action came back (whatever its outcome).
    void actionDone();

protected:
    // What the kind asks of the shop with its counters, in place of the
    // periods' figures.
    virtual void addCounterFlags(ShopFetchQuery &query) const = 0;
    void addFigureFlags(ShopFetchQuery &query) const override;
    virtual void forgetRecordsOf(qint64 shopId) = 0;
    // The kind's status rules.
    virtual QString statusTextOf(qint64 status) const = 0;
    virtual QString statusColorOf(qint64 status) const = 0;
    virtual QVariantList countersOf() const = 0;
    // The name's placeholder in the kind's questions ("customer").
    virtual QString one() const = 0;

private:
    int m_revision = 0;
};
