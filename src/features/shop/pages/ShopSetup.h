#pragma once

#include "core/RecordListModel.h"
#include "core/json/Json.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

class AuthController;
class DataController;
class ExpenseProvider;
class HomeProvider;
class LanguageService;
class ProductProvider;
class SettingController;
class SetupEntriesBase;
class ShopController;
struct SetupOutcome;

// What the entries of a list use, as the list found them.
struct SetupServices
{
    QPointer<DataController> data = {};
    QPointer<ShopController> shops = {};
    QPointer<AuthController> session = {};
    HomeProvider *home = nullptr;
    ExpenseProvider *expenses = nullptr;
    ProductProvider *products = nullptr;
    // Whose stored language names an entry kept on this machine only.
    QPointer<LanguageService> language = {};
};

// One value of an attribute or a feature, as its values sheet lists it.
struct SetupValueRow
{
    Q_GADGET
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(bool editable MEMBER editable)

public:
    bool operator==(const SetupValueRow &) const = default;
    int id = 0;
    QString name = {};
    bool editable = false;
};
Q_DECLARE_METATYPE(SetupValueRow)

// One entry of a shop's set-up list (an attribute, a feature, a source, a
// medium, a campaign, an expense category or one of the shop's catalogue
// categories). `key` stays the same for the entry's life on the page, also
// for entries not yet on the server, which all have id 0.
struct SetupRow
{
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(bool editable MEMBER editable)
    Q_PROPERTY(QVariantList values MEMBER values)

public:
    bool operator==(const SetupRow &) const = default;
    QString key = {};
    int id = 0;
    QString title = {};
    QString subtitle = {};
    bool editable = false;
    // SetupValueRow, for attributes and features.
    QVariantList values = {};
};
Q_DECLARE_METATYPE(SetupRow)

// A shop's set-up list of one kind, for the current shop: the entries kept
// on this machine (the hub's loader) and the server's (one GET of up to 500
// rows, each row stored), merged by id. Entries are created and edited
// through a SetupEntryForm, values of attributes and features through a
// SetupValueForm; what they save is merged here.
//
// `kind`: "attributes", "features", "sources", "mediums", "campaigns",
// "expense_categories" or "types" (the current shop's own catalogue
// categories, which live in the shop record and reach the server with it).
class SetupList : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(QString title READ title NOTIFY kindChanged)
    Q_PROPERTY(bool hasValues READ hasValues NOTIFY kindChanged)
    Q_PROPERTY(RecordListModelBase *rows READ rowsModel CONSTANT)
    // The picker's first choices for "types": the hub's stored catalogue
    // categories of the shop (`category` records), which the server's pages
    // then join.
    Q_PROPERTY(QVariantList choices READ choices NOTIFY choicesChanged)
    // "types" of the creation wizard's shop under edit (not the current
    // shop's): what is saved goes into that shop.
    Q_PROPERTY(bool shopUnderEdit READ shopUnderEdit WRITE setShopUnderEdit NOTIFY kindChanged)

public:
    explicit SetupList(QObject *parent = nullptr);
    ~SetupList() override;

    QString kind() const { return m_kind; }
    // Set once; a kind not listed above warns and shows nothing.
    void setKind(const QString &kind);
    QString title() const;
    bool hasValues() const;
    RecordListModelBase *rowsModel() { return &m_rows; }
    QVariantList choices() const { return m_choices; }
    bool shopUnderEdit() const { return m_underEdit; }
    void setShopUnderEdit(bool underEdit);
    // The id of the shop the list is of (0: not on the server yet).
    qint64 shopId() const;

    // The page's opening: the stored entries and the server's, side by side.
    Q_INVOKABLE void open();
    // "types": a catalogue category of the picker (a `category`) in or out
    // of the shop's types; whether the shop's types hold it; one of the
    // shop's removed, and the shop saved at once.
    Q_INVOKABLE void toggleCategory(const QVariant &record);
    Q_INVOKABLE bool chosenCategory(const QVariant &record) const;
    Q_INVOKABLE void removeType(const QString &key);
    // The values of the entry of `key` (SetupValueRow).
    Q_INVOKABLE QVariantList valuesOf(const QString &key) const;
    // The current shop saved without a spinner; nobody waits for it.
    Q_INVOKABLE void saveShop();

    // What the forms use.
    SetupEntriesBase *entries() const { return m_entries.get(); }
    std::shared_ptr<SetupEntriesBase> sharedEntries() const { return m_entries; }
    // The rows again, from the entries and the session.
    void refresh();

    // The hub, the shops, the session and the servers of the engine that
    // made the list, which its entries use.
    void classBegin() override;
    void componentComplete() override { }

Q_SIGNALS:
    void kindChanged();
    void choicesChanged();

private:
    QCoro::Task<> loadLocal();
    QCoro::Task<> loadRemote();

    QString m_kind;
    bool m_underEdit = false;
    SetupServices m_services;
    std::shared_ptr<SetupEntriesBase> m_entries;
    RecordListModel<SetupRow, QString> m_rows;
    QVariantList m_choices;
};

// What the two set-up forms share: the list and entry they edit, the
// languages offered, the name per language (on a copy), and the busy flag
// raised while a request runs, during which nothing else is sent.
class SetupForm : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    Q_PROPERTY(SetupList *list READ list WRITE setList NOTIFY entryChanged)
    Q_PROPERTY(QString entryKey READ entryKey WRITE setEntryKey NOTIFY entryChanged)
    Q_PROPERTY(QVariantList languages READ languages NOTIFY entryChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit SetupForm(QObject *parent = nullptr);
    ~SetupForm() override;

    SetupList *list() const { return m_list; }
    void setList(SetupList *list);
    QString entryKey() const { return m_key; }
    void setEntryKey(const QString &key);
    // Language gadgets of the reference list, in its order.
    QVariantList languages() const;
    bool busy() const { return m_busy; }

    Q_INVOKABLE QString name(const QString &language) const;
    Q_INVOKABLE void setName(const QString &language, const QString &text);

    // The languages offered: those of the settings of the engine that made
    // the form (English and French without them).
    void classBegin() override;
    void componentComplete() override { }

Q_SIGNALS:
    void entryChanged();
    void textsChanged();
    void busyChanged();

protected:
    // The copies taken again from the list.
    virtual void fill() = 0;
    void refill();
    void setBusy(bool busy);
    // The name map holds a text for some language of the list.
    bool named() const;
    // A map's text for a language, and a new one told as a change.
    static QString textIn(const Json &map, const QString &language);
    void setTextIn(Json &map, const QString &language, const QString &text);

    QPointer<SetupList> m_list;
    QPointer<SettingController> m_settings;
    QString m_key;
    Json m_names;
    bool m_busy = false;
};

// The entry form of one set-up entry: its code (for attributes, features and
// catalogue categories), its name and description in each language, edited
// on copies so that leaving the form changes nothing; "Save" validates, then
// posts it (or, for a shop not on the server yet, keeps it in the list).
// `entryKey` empty: a new entry.
class SetupEntryForm : public SetupForm
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY entryChanged)
    Q_PROPERTY(bool hasCode READ hasCode NOTIFY entryChanged)
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY textsChanged)

public:
    explicit SetupEntryForm(QObject *parent = nullptr);

    QString title() const;
    bool hasCode() const;
    QString code() const { return m_code; }
    void setCode(const QString &code);

    Q_INVOKABLE QString description(const QString &language) const;
    Q_INVOKABLE void setDescription(const QString &language, const QString &text);

    // "Save"; ignored while a save runs.
    Q_INVOKABLE void send();
    QCoro::Task<bool> save();

Q_SIGNALS:
    // The form is done and may close.
    void closeRequested();

protected:
    void fill() override;

private:
    QString m_code;
    Json m_descriptions;
};

// The form of one value of an attribute or a feature: its value text and its
// name in each language, on copies. "Save" posts it, "Delete" removes it on
// the server; each success changes the entry's values in the list.
// `valueIndex` -1: a new value of the entry.
class SetupValueForm : public SetupForm
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int valueIndex READ valueIndex WRITE setValueIndex NOTIFY entryChanged)
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY textsChanged)
    Q_PROPERTY(bool canDelete READ canDelete NOTIFY busyChanged)

public:
    explicit SetupValueForm(QObject *parent = nullptr);

    int valueIndex() const { return m_index; }
    void setValueIndex(int index);
    QString value() const { return m_value; }
    void setValue(const QString &value);
    bool canDelete() const { return !m_busy && m_id != 0; }

    Q_INVOKABLE void save();
    // After the person confirmed.
    Q_INVOKABLE void remove();
    QCoro::Task<bool> saving();
    QCoro::Task<bool> removing();

Q_SIGNALS:
    // The value was saved or deleted: the sheets may close.
    void done();

protected:
    void fill() override;

private:
    // Sends what `request` starts while the form is busy; a success said
    // ends the form.
    QCoro::Task<bool> sending(std::function<QCoro::Task<SetupOutcome>()> request);

    int m_index = -1;
    qint64 m_id = 0;
    QString m_value;
};
