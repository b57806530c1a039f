// The shop's set-up forms: an entry's names, code and descriptions in each
// language, and an attribute's or a feature's values, saved or deleted
// through the entries of the list they belong to.

#include "features/shop/pages/ShopSetup.h"
#include "features/shop/pages/ShopSetupEntries.h"

#include "controllers/SettingController.h"
#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"

using namespace Qt::StringLiterals;

namespace {

// Without a settings controller the forms still offer two languages, English and French, so the
// fields and the name check below have something to go through.
QList<Language> languageList(const SettingController *settings)
{
    if (settings)
        return settings->languages();
    Language en;
    en.code = u"en"_s;
    en.title = u"English"_s;
    Language fr;
    fr.code = u"fr"_s;
    fr.title = u"Français"_s;
    return { en, fr };
}

QVariantList languageVariants(const SettingController *settings)
{
    QVariantList out;
    for (const Language &l : languageList(settings))
        out.append(QVariant::fromValue(l));
    return out;
}

// Only languages on the list count. With English and French listed, a map holding just { "de":
// "Haus" } gives false, and so does { "en": "", "fr": "" }, because an empty text is no name.
bool hasSomeName(const SettingController *settings, const Json &names)
{
    for (const Language &l : languageList(settings))
        if (names.contains(l.code) && !names.value(l.code).toText().isEmpty())
            return true;
    return false;
}

// A request's end as the forms show it: the server's refusal said on the
// bars of `form`, no reply said nothing.
bool said(const SetupOutcome &outcome, const QObject *form)
{
    if (!outcome.ok && !outcome.offline)
        ProgramServices::needFor<MessageService>(form).showError(outcome.message);
    return outcome.ok;
}

} // namespace

// ---- SetupForm --------------------------------------------------------------

SetupForm::SetupForm(QObject *parent)
    : QObject(parent)
    , m_names(Json::object())
{
}

SetupForm::~SetupForm() = default;

// QML calls this before it assigns the properties, so the settings are at hand by the time setList
// or setEntryKey refills the form.
void SetupForm::classBegin()
{
    m_settings = ProgramServices::of(this).find<SettingController>();
}

// The list and the key may be set in either order: each setter fills the form again from what is
// known by then, and the later one gives the final draft.
void SetupForm::setList(SetupList *list)
{
    if (list == m_list)
        return;
    m_list = list;
    refill();
}

void SetupForm::setEntryKey(const QString &key)
{
    if (key == m_key)
        return;
    m_key = key;
    refill();
}

// Every field is replaced by the stored draft, so text typed but not saved is lost. fill() is the
// subclass's part and assigns the members without signals. The signals come after it, so a binding
// that reads the form again finds the new values.
void SetupForm::refill()
{
    fill();
    Q_EMIT entryChanged();
    Q_EMIT textsChanged();
    Q_EMIT busyChanged();
}

QVariantList SetupForm::languages() const
{
    return languageVariants(m_settings);
}

QString SetupForm::textIn(const Json &map, const QString &language)
{
    return map.value(language).toText();
}

// Works on the map it is given, names or descriptions alike. The signal goes out on each call,
// even when the text is the same as before.
void SetupForm::setTextIn(Json &map, const QString &language, const QString &text)
{
    map.set(language, Json(text));
    Q_EMIT textsChanged();
}

QString SetupForm::name(const QString &language) const
{
    return textIn(m_names, language);
}

void SetupForm::setName(const QString &language, const QString &text)
{
    setTextIn(m_names, language, text);
}

void SetupForm::setBusy(bool busy)
{
    m_busy = busy;
    Q_EMIT busyChanged();
}

bool SetupForm::named() const
{
    return hasSomeName(m_settings, m_names);
}

// ---- SetupEntryForm ---------------------------------------------------------

SetupEntryForm::SetupEntryForm(QObject *parent)
    : SetupForm(parent)
    , m_descriptions(Json::object())
{
}

void SetupEntryForm::fill()
{
    const SetupEntriesBase *entries = m_list ? m_list->entries() : nullptr;
    const SetupDraft d = entries ? entries->draft(m_key) : SetupDraft {};
    m_code = d.code;
    // A draft may carry no map at all. An empty object takes its place, so that setTextIn has an
    // object to write its languages into.
    m_names = d.names.kind() == Json::Kind::Object ? d.names : Json::object();
    m_descriptions = d.descriptions.kind() == Json::Kind::Object ? d.descriptions : Json::object();
}

QString SetupEntryForm::title() const
{
    const SetupEntriesBase *entries = m_list ? m_list->entries() : nullptr;
    if (!entries)
        return {};
    return m_key.isEmpty() ? entries->info().createTitle : entries->info().editTitle;
}

bool SetupEntryForm::hasCode() const
{
    const SetupEntriesBase *entries = m_list ? m_list->entries() : nullptr;
    return entries && entries->info().code;
}

void SetupEntryForm::setCode(const QString &code)
{
    if (code == m_code)
        return;
    m_code = code;
    Q_EMIT textsChanged();
}

QString SetupEntryForm::description(const QString &language) const
{
    return textIn(m_descriptions, language);
}

void SetupEntryForm::setDescription(const QString &language, const QString &text)
{
    setTextIn(m_descriptions, language, text);
}

void SetupEntryForm::send()
{
    if (!m_busy)
        startDetached(save(), u"Saving a set-up entry"_s);
}

QCoro::Task<bool> SetupEntryForm::save()
{
    if (m_busy || !m_list || !m_list->entries())
        co_return false;
    // Shares ownership of the entries for as long as the request runs, so the reply can be stored
    // even if the page and its list are gone by then.
    std::shared_ptr<SetupEntriesBase> entries = m_list->sharedEntries();
    const SetupKindInfo info = entries->info();
    if (info.code && m_code.isEmpty()) {
        ProgramServices::needFor<MessageService>(this).showError(tr_(u"Please provide a code"_s));
        co_return false;
    }
    if (!named()) {
        ProgramServices::needFor<MessageService>(this).showError(info.nameMessage);
        co_return false;
    }
    const qint64 shopId = m_list->shopId();
    // A shop with no id yet has nothing to post against. The entry goes into the list alone, and
    // the form closes with neither the busy state nor the success message.
    if (shopId <= 0) {
        entries->keepLocal(m_key, m_code, m_names, m_descriptions);
        Q_EMIT closeRequested();
        co_return true;
    }
    // The form can be destroyed while the request is out. After the wait no member may be touched
    // before this pointer has been checked.
    QPointer<SetupEntryForm> self(this);
    setBusy(true);
    QCoro::Task<SetupOutcome> posting = entries->post(m_key, shopId, m_code, m_names, m_descriptions);
    const SetupOutcome outcome = co_await std::move(posting);
    if (!self)
        co_return outcome.ok;
    setBusy(false);
    if (!said(outcome, this))
        co_return false;
    // A second save of this form sends the id the server gave.
    m_key = outcome.key;
    // The key was assigned directly and not through setEntryKey, which would refill the form. The
    // signal lets bindings such as the title follow: with a key set, title() gives the edit title
    // instead of the create title.
    Q_EMIT entryChanged();
    Q_EMIT closeRequested();
    ProgramServices::needFor<MessageService>(this).showSuccess(tr_(u"Success"_s));
    co_return true;
}

// ---- SetupValueForm ---------------------------------------------------------

SetupValueForm::SetupValueForm(QObject *parent)
    : SetupForm(parent)
{
}

void SetupValueForm::setValueIndex(int index)
{
    if (index == m_index)
        return;
    m_index = index;
    refill();
}

// The draft's code field carries the value itself here. The id is taken only from a draft that was
// found; otherwise it is 0.
void SetupValueForm::fill()
{
    const SetupEntriesBase *entries = m_list ? m_list->entries() : nullptr;
    const SetupDraft d = entries ? entries->valueDraft(m_key, m_index) : SetupDraft {};
    m_id = d.found ? d.id : 0;
    m_value = d.code;
    m_names = d.names.kind() == Json::Kind::Object && !d.names.keys().isEmpty() ? d.names : Json::object();
    // A value without names starts with an empty text for each of the two languages. These do not
    // satisfy named(), so saving still asks for a real name.
    if (m_names.keys().isEmpty()) {
        m_names.set(u"en", Json(QString()));
        m_names.set(u"fr", Json(QString()));
    }
}

void SetupValueForm::setValue(const QString &value)
{
    if (value == m_value)
        return;
    m_value = value;
    Q_EMIT textsChanged();
}

void SetupValueForm::save()
{
    if (!m_busy)
        startDetached(saving(), u"Saving a value"_s);
}

// canDelete() is asked here and again in removing(), which also needs a list with entries.
void SetupValueForm::remove()
{
    if (canDelete())
        startDetached(removing(), u"Deleting a value"_s);
}

QCoro::Task<bool> SetupValueForm::saving()
{
    if (m_busy || !m_list || !m_list->entries())
        co_return false;
    std::shared_ptr<SetupEntriesBase> entries = m_list->sharedEntries();
    if (m_value.isEmpty()) {
        ProgramServices::needFor<MessageService>(this).showError(m_list->kind() == u"features"
                ? tr_(u"Please select a feature value"_s)
                : tr_(u"Please select a attribute value"_s));
        co_return false;
    }
    if (!named()) {
        ProgramServices::needFor<MessageService>(this).showError(
            tr_(u"Please provide a name in at least one language"_s));
        co_return false;
    }
    // The lambda refers to this coroutine's own variables. That holds because sending() calls it
    // before its first wait, and this frame lives until sending() has ended.
    co_return co_await sending(
        [&] { return entries->postValue(m_key, m_index, m_list->shopId(), m_value, m_names); });
}

QCoro::Task<bool> SetupValueForm::removing()
{
    if (!canDelete() || !m_list || !m_list->entries())
        co_return false;
    std::shared_ptr<SetupEntriesBase> entries = m_list->sharedEntries();
    co_return co_await sending([&] { return entries->deleteValue(m_key, m_index); });
}

// The common path of saving and deleting a value: busy on, request made, reply awaited, busy off,
// refusal shown. The request comes as a function so that it starts only once the form is marked
// busy. done() is emitted on success alone; after a refusal or no reply the form stays as it is
// for another try.
QCoro::Task<bool> SetupValueForm::sending(std::function<QCoro::Task<SetupOutcome>()> request)
{
    QPointer<SetupValueForm> self(this);
    setBusy(true);
    QCoro::Task<SetupOutcome> running = request();
    const SetupOutcome outcome = co_await std::move(running);
    // With the form gone, the outcome is still returned, but nothing is shown and no signal is
    // sent.
    if (!self)
        co_return outcome.ok;
    setBusy(false);
    if (said(outcome, this))
        Q_EMIT done();
    co_return outcome.ok;
}
