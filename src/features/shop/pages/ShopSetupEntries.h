#pragma once

// What the parts of the shop's set-up lists (ShopSetup.cpp, the lists and
// their kinds; ShopSetupForms.cpp, the forms) share: the entries of one kind
// as the list and the forms reach them.

#include "features/shop/pages/ShopSetup.h"

#include "core/i18n/Translator.h"
#include "core/json/Json.h"
#include "models/catalogue/Category.h"
#include "services/ApiResult.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>

// What a save or a delete came to.
struct SetupOutcome
{
    bool ok = false;
    bool offline = false;
    QString message = {};
    // The saved entry's key.
    QString key = {};

    template<class T> static SetupOutcome of(const ApiResult<T> &result)
    {
        SetupOutcome out;
        out.ok = result.ok();
        out.offline = result.offline();
        if (!out.ok)
            out.message = result.errorMessage(tr_(unknownError()));
        return out;
    }
    // No server to send it to: refused, with the unknown-error message.
    static SetupOutcome unanswered() { return SetupOutcome { .message = tr_(unknownError()) }; }

private:
    static QString unknownError() { return QStringLiteral("An unknown error occurred. Please try again."); }
};

// What a form starts from.
struct SetupDraft
{
    bool found = false;
    qint64 id = 0;
    QString code = {};
    Json names = {};
    Json descriptions = {};
};

struct SetupSession
{
    qint64 userId = 0;
    qint64 shopId = 0;
};

// What tells one kind from another, as shown and sent.
struct SetupKindInfo
{
    QString title;
    QString createTitle;
    QString editTitle;
    QString nameMessage;
    bool code = false;
    bool values = false;
    // The key-value container (and key) the whole list is written to after
    // a change; empty: none.
    QString container;
};

// The entries of one kind, held with their keys. Shared with the requests
// in flight, so that a reply arriving after the page went has somewhere to
// land; `changed` is cleared when the page goes.
class SetupEntriesBase : public std::enable_shared_from_this<SetupEntriesBase>
{
public:
    virtual ~SetupEntriesBase() = default;

    std::function<void()> changed;
    SetupServices services;
    // "types": the shop whose own categories these are is the wizard's
    // shop under edit, not the current shop.
    bool underEdit = false;
    void tell() const
    {
        if (changed)
            changed();
    }

    virtual const SetupKindInfo &info() const = 0;
    virtual QCoro::Task<> loadLocal(qint64 shopId) = 0;
    virtual QCoro::Task<> loadRemote(qint64 shopId) = 0;
    virtual QList<SetupRow> rows(const SetupSession &session) const = 0;
    virtual SetupDraft draft(const QString &key) const = 0;
    // Posts the entry's form; on a 2xx the saved entry takes the place of
    // the one of `key` (or joins the list) and is stored.
    virtual QCoro::Task<SetupOutcome> post(
        QString key, qint64 shopId, QString code, Json names, Json descriptions)
        = 0;
    // A shop not on the server yet: the entry is kept in the list only,
    // with its code where the kind has one.
    virtual void keepLocal(
        const QString &key, const QString &code, const Json &names, const Json &descriptions)
        = 0;

    virtual SetupDraft valueDraft(const QString &, int) const { return {}; }
    virtual QCoro::Task<SetupOutcome> postValue(QString, int, qint64, QString, Json)
    {
        co_return SetupOutcome {};
    }
    virtual QCoro::Task<SetupOutcome> deleteValue(QString, int) { co_return SetupOutcome {}; }

    // Catalogue categories only.
    virtual QVariantList choices() const { return {}; }
    virtual void toggleCategory(const Category &) { }
    virtual void remove(const QString &) { }
    virtual bool chosen(const QString &) const { return false; }
};
