// Saving a shop to the server, its @username, and the creation wizard's
// step checks.
#include "controllers/shop/ShopController.h"

#include "controllers/AuthController.h"
#include "controllers/shop/ShopControllerState.h"
#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "core/messages/Navigation.h"
#include "providers/ShopProvider.h"
#include "providers/UserProvider.h"
#include "services/RecordForms.h"

#include <QPointer>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// These texts stay untranslated here and go through tr_ when they are shown, so they appear in the
// language in use at that moment.
const char *const kShopNoName = "Please provide your business name.";
const char *const kShopNoAddress = "Please provide your business address.";
const char *const kShopNoCountry = "Please provide your business country.";
const char *const kShopNoPhone = "Please provide your business phone number";
const char *const kShopSaved = "Shop successfully saved";
const char *const kAgreementNeeded = "You must accept the seller's agreement to continue.";

bool shopHasCountry(const Shop &shop)
{
    // A country record or a positive country id will do, but the currency code is needed with
    // either: country id 5 with an empty code counts as no country.
    return (shop.country || shop.countryId.value_or(0) > 0) && !shop.currencyCode.isEmpty();
}

// The first gap that keeps `shop` from being saved, or none.
const char *shopSaveGap(const Shop &shop)
{
    // The order decides which message appears first: name, address, country, then phone. Blanks
    // alone count as empty.
    if (shop.title.trimmed().isEmpty())
        return kShopNoName;
    if (shop.address.trimmed().isEmpty())
        return kShopNoAddress;
    if (!shopHasCountry(shop))
        return kShopNoCountry;
    // Only a shop not yet created, with id 0, must give a phone number; an existing one can be
    // saved without it.
    if (shop.id == 0 && shop.phone.trimmed().isEmpty())
        return kShopNoPhone;
    return nullptr;
}

} // namespace

QCoro::Task<bool> ShopController::save(bool silence)
{
    MessageService *messages = m_uses.messages;
    // A gap stops the save before anything is sent. The silence argument hides only the loader:
    // this error, a refusal and the success message are shown either way.
    if (const char *gap = shopSaveGap(m_currentShop)) {
        messages->showError(tr_(gap));
        co_return false;
    }
    notifyListeners();
    QPointer<ShopController> self(this);
    // The form is built from the current shop before the wait, so edits made while the post is
    // under way are not part of it.
    ApiForm form = shopForm(m_currentShop, NewPhotos::LocalOrHeld, true);
    LoaderHandle loader;
    if (!silence)
        loader = messages->showLoader(true);
    auto posting = m_uses.shopProvider->postShop(std::move(form));
    const ApiResult<Shop> reply = co_await posting;
    // Closed before the controller is tested, so that the loader goes away even if the controller
    // was destroyed meanwhile.
    loader.close();
    if (!self)
        co_return false;
    if (!reply.ok()) {
        // The current shop is left untouched on a refusal, so what was entered is still there for
        // another try.
        messages->showError(reply.errorMessage());
        co_return false;
    }
    const Shop saved = *reply;
    // Raises the count that getShop compares, so a fetch of this shop still waiting for its reply
    // will not put the older state back.
    ShopSaves::note(this, saved.id);
    setCurrentShop(saved);
    if (AuthController *auth = authController())
        auth->addShop(saved);
    messages->showSuccess(tr_(kShopSaved));
    notifyListeners();
    co_return true;
}

void ShopController::setAgreementAccepted(bool accepted)
{
    // An unchanged value notifies nobody.
    if (accepted == m_agreementAccepted)
        return;
    m_agreementAccepted = accepted;
    notifyListeners();
}

QString ShopController::sellerAgreementAddress() const
{
    // The language hook may be unset or give empty text, and English then stands in. A stored "fr"
    // looks up vendors_agreement_fr. Without a remote text source the address is empty.
    const QString stored = m_sharing.language ? m_sharing.language() : QString();
    const QString language = stored.isEmpty() ? u"en"_s : stored;
    return m_uses.remoteText ? m_uses.remoteText(u"vendors_agreement_"_s + language) : QString();
}

void ShopController::saveCurrentShop()
{
    // The agreement is asked for only when creating a shop; one that has an id is saved without
    // it.
    if (currentShopId() == 0 && !m_agreementAccepted) {
        m_uses.messages->showError(tr_(kAgreementNeeded));
        return;
    }
    // The pointer is passed as a parameter and not captured: a coroutine keeps its parameters in
    // its own frame, while captures belong to the lambda object, which is gone once this function
    // returns.
    auto run = [](QPointer<ShopController> self) -> QCoro::Task<> {
        // Noted before saving, because a successful save gives the current shop its id and the new
        // shop could no longer be told from an old one.
        const bool fresh = self->currentShopId() == 0;
        QCoro::Task<bool> saving = self->save();
        const bool saved = co_await std::move(saving);
        // The form of the new shop closes, and the page it was opened from
        // gives way to the saved shop's business page.
        if (self && saved && fresh && self->currentShopId() > 0) {
            Navigation::back();
            // A new shop saved as 42 leads to /businesses/42?full=0.
            Navigation::off(u"/businesses/"_s + QString::number(self->currentShopId()) + u"?full=0"_s);
        }
    };
    startDetached(run(QPointer<ShopController>(this)), u"Saving the shop"_s, TellUser::Yes);
}

QCoro::Task<std::optional<Shop>> ShopController::saveShop(Shop shop)
{
    // Posts the shop it is given without the gap check and without making the result current,
    // unlike save().
    return postShopForm(shopForm(shop, NewPhotos::LocalOnly, false), ShopForm::Save);
}

QCoro::Task<std::optional<Shop>> ShopController::getShopInfo(Shop shop)
{
    return postShopForm(shopForm(shop, NewPhotos::LocalOnly, false), ShopForm::Suggestions);
}

QCoro::Task<std::optional<Shop>> ShopController::postShopForm(ApiForm form, ShopForm kind)
{
    MessageService *messages = m_uses.messages;
    std::optional<Shop> out;
    QPointer<ShopController> self(this);
    // Saving and asking for suggestions share this path. They differ in the provider call, the
    // save count and the success message.
    LoaderHandle loader = messages->showLoader(true);
    const ShopProvider &provider = *m_uses.shopProvider;
    auto posting = kind == ShopForm::Save ? provider.postShop(std::move(form))
                                          : provider.postGetShopInfo(std::move(form));
    const ApiResult<Shop> reply = co_await posting;
    loader.close();
    if (!self)
        co_return out;
    // An empty result stands for a refusal, whose message has been shown by then, or for a
    // controller that is gone.
    if (!reply.ok()) {
        messages->showError(reply.errorMessage());
        co_return out;
    }
    out = *reply;
    // Asking for suggestions does not move the count, so fetches on their way keep their replies.
    if (kind == ShopForm::Save)
        ShopSaves::note(this, out->id);
    if (AuthController *auth = authController())
        auth->addShop(*out);
    // Suggestions are shown by the page that asked for them.
    if (kind == ShopForm::Save)
        messages->showSuccess(tr_(kShopSaved));
    co_return out;
}

// ---------------------------------------------------------------- @username

void ShopController::createUserName()
{
    // The draft starts as the name already held, so canSaveUserName stays false until it is
    // changed.
    m_usernameDraft = m_currentShop.slug;
    Q_EMIT changed();
    Q_EMIT dialogRequested(u"shopUserName"_s);
}

void ShopController::setUsernameDraft(const QString &draft)
{
    // Inner blanks go as well as outer ones, and capitals are lowered: " My Shop" becomes
    // "myshop". The length check and the request both work on this cleaned form.
    static const QRegularExpression space(u"\\s"_s);
    QString cleaned = draft.trimmed();
    cleaned.remove(space);
    cleaned = cleaned.toLower();
    if (cleaned == m_usernameDraft)
        return;
    m_usernameDraft = cleaned;
    Q_EMIT changed();
}

bool ShopController::canSaveUserName() const
{
    // Between 3 and 29 characters, both included, and different from the current name.
    return m_usernameDraft.size() >= 3 && m_usernameDraft.size() <= 29
        && m_usernameDraft != m_currentShop.slug;
}

QCoro::Task<bool> ShopController::postUserName()
{
    MessageService *messages = m_uses.messages;
    if (!canSaveUserName())
        co_return false;
    // A copy is kept because the draft can be edited during the wait. The answer is compared with
    // the name that was sent, and that name becomes the slug.
    const QString draft = m_usernameDraft;
    QPointer<ShopController> self(this);
    Json body = Json::object();
    body.set(u"username", Json(draft));
    body.set(u"shop", Json(QString::number(m_currentShop.id)));
    LoaderHandle loader = messages->showLoader(true);
    auto posting = m_uses.users->postCreateUsername(std::move(body));
    const ApiResult<QString> reply = co_await posting;
    loader.close();
    if (!self)
        co_return false;
    // The server confirms by sending the name back. A successful reply with other text is still a
    // failure: two markers have their own message, and the rest share the general one.
    const QString answer = reply.ok() ? reply.value() : QString();
    // Every failure leaves the dialog open for another try.
    if (reply.ok() && answer == draft) {
        m_currentShop.slug = draft;
        notifyListeners();
        Q_EMIT dialogClosed(u"shopUserName"_s);
        co_return true;
    }
    if (reply.ok() && answer == u"@#EXIST")
        messages->showError(tr_("This @username is already taken"));
    else if (reply.ok() && answer == u"@#INVALID")
        messages->showError(tr_("This @username is not allowed"));
    else
        messages->showError(tr_("An error occurred. Try again"));
    co_return false;
}

void ShopController::saveUserName()
{
    startDetached(postUserName(), u"Claiming the shop's @username"_s, TellUser::Yes);
}

// ---------------------------------------------------------------- wizard

ShopController::StepMove ShopController::checkStep(int step, int index, const Shop &shop, bool signedIn)
{
    // This only decides; changeTabIndex applies the result, showing the message, navigating and
    // keeping the step.
    StepMove move;
    // Signed out at the first step, any move leads to sign-in, and the target index is not looked
    // at.
    if (step == 0 && !signedIn) {
        move.signIn = true;
        move.moved = true;
        return move;
    }
    move.step = step;
    // Only moves forward are checked, so going back works with fields still empty. For a new shop
    // without a phone, going from step 3 to 4 is refused: the step stays 3, the page is 3 and the
    // message is set.
    if (index > step) {
        const auto refuse = [&move](int page, const char *message) {
            move.page = page;
            move.message = QString::fromUtf8(message);
            return move;
        };
        if (index == 2 && shop.title.trimmed().isEmpty()) {
            // A missing name also sets the step to 1, the page where it is entered, whichever
            // earlier step the move began from.
            move.step = 1;
            return refuse(1, kShopNoName);
        }
        if (index == 4 && shop.id == 0 && shop.phone.trimmed().isEmpty())
            return refuse(3, kShopNoPhone);
        if (index == 5 && shop.address.trimmed().isEmpty())
            return refuse(4, kShopNoAddress);
        if (index == 5 && !shopHasCountry(shop))
            return refuse(4, kShopNoCountry);
    }
    move.step = index;
    move.moved = true;
    return move;
}

int ShopController::changeTabIndex(int index)
{
    const AuthController *auth = authController();
    const StepMove move = checkStep(m_wizardStep, index, m_shopUnderEdit, auth && auth->isLogged());
    // The step is kept even after a refusal, since checkStep has set it to the one that holds.
    m_wizardStep = move.step;
    if (!move.message.isEmpty())
        m_uses.messages->showError(tr_(move.message));
    if (move.signIn)
        Navigation::off(u"/privacyscreen?&hideLeading=1&source=create-shop"_s);
    if (move.moved)
        notifyListeners();
    // Returns the page the view should show: the page of a refusal if there is one, otherwise the
    // step reached.
    return move.page >= 0 ? move.page : move.step;
}
