/*
 * Turns a record into an on/off state with a count, flips it at once on a tap and sends the change
 * in a detached coroutine. take() fills the state, toggle() changes it and calls send(), and a
 * refusal comes back through refused(). The id and the wanted state travel with each request, so
 * an answer can be checked against what the toggle shows by then. The pending counter is shared by
 * overlapping requests and drives busy.
 */
#include "widgets/tiles/EngagementToggle.h"

#include "controllers/AuthController.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "core/messages/Navigation.h"
#include "features/wishes/providers/WillProvider.h"
#include "models/catalogue/Category.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"
#include "models/people/Follow.h"
#include "models/people/User.h"
#include "models/people/Will.h"
#include "models/people/Wish.h"
#include "models/shop/Promotion.h"
#include "models/shop/Shop.h"
#include "platform/ProgramServices.h"
#include "widgets/NoAnswer.h"

#include <QPointer>

#include <algorithm>
#include <variant>

using namespace Qt::StringLiterals;

namespace {

// Matches the exact stored type, with no conversion, so read() can try one type after another
// without taking a record for a different one. The pointer leads into the variant's own storage
// and must not outlive it.
template<typename T> const T *recordOf(const QVariant &record)
{
    return record.metaType() == QMetaType::fromType<T>() ? static_cast<const T *>(record.constData())
                                                         : nullptr;
}

} // namespace

EngagementToggle::EngagementToggle(QObject *parent)
    : QObject(parent)
{
}

// QML calls this before it assigns the properties, so kind and type are not set yet; they are read
// only when a request is sent.
void EngagementToggle::classBegin()
{
    const ProgramServices &services = ProgramServices::of(this);
    m_session = services.find<AuthController>();
    m_wills = services.find<WillProvider>();
}

EngagementToggle::Read EngagementToggle::read(const QVariant &record)
{
    // The records keep their state as a number: any value other than 0 means on.
    const auto followed = [](qint64 id, qint64 on, qint64 count) {
        return Read { true, id, on != 0, count };
    };
    if (const auto *shop = recordOf<Shop>(record))
        return followed(shop->id, shop->followed, shop->followsCount);
    if (const auto *category = recordOf<Category>(record))
        return followed(category->id.value_or(0), category->followed, category->followsCount);
    if (const auto *promotion = recordOf<Promotion>(record))
        return followed(promotion->id, promotion->followed, promotion->followsCount);
    if (const auto *user = recordOf<User>(record))
        return followed(user->id, user->followed, user->followsCount);
    if (const auto *product = recordOf<Product>(record))
        return followed(product->id, product->wish, product->wishesCount);
    if (const auto *collection = recordOf<Collection>(record))
        return followed(collection->id.value_or(0), collection->wish, collection->wishesCount);
    if (const auto *wish = recordOf<Wish>(record))
        return followed(wish->id, wish->will, wish->willsCount);
    // A type that is not handled gives known = false, which take() ignores, leaving the toggle as
    // it was.
    return {};
}

void EngagementToggle::take(const QVariant &record)
{
    // The taken flag is needed because the id starts at 0: without it, a first record with id 0
    // would look already read. Handing the same id again is ignored, so a stale copy of the record
    // cannot undo a tap.
    const Read got = read(record);
    if (!got.known || (m_taken && got.id == m_id))
        return;
    m_taken = true;
    m_id = got.id;
    const int count = int(std::max<qint64>(0, got.count));
    // A reused cell handed a record in the same state shows nothing new:
    // its labels are not worked out again.
    if (got.on == m_on && count == m_count)
        return;
    m_on = got.on;
    m_count = count;
    Q_EMIT changed();
}

bool EngagementToggle::signedIn()
{
    if (m_session && m_session->isLogged())
        return true;
    Navigation::to(u"/onboarding?&hideLeading=1"_s);
    Q_EMIT signInOpened();
    return false;
}

void EngagementToggle::toggle()
{
    // The sign-in check comes first, so a signed-out user is sent to the onboarding even where
    // allowed is false.
    if (!signedIn() || !m_allowed)
        return;
    const bool wanted = !m_on;
    m_on = wanted;
    // Off with a count of 4 becomes on with 5; a refusal of that tap brings back off with 4.
    m_count = std::max(0, m_count + (wanted ? 1 : -1));
    Q_EMIT changed();
    send(wanted);
}

// Undoes the tap only if the toggle still shows what that tap made. If record 7 is switched on and
// then off again before the first refusal arrives, on no longer equals wanted and the state is
// left alone. The message is shown in both cases.
void EngagementToggle::refused(bool wanted, qint64 id, const QString &message)
{
    // A later tap, or another record in a reused cell, already moved on.
    if (id == m_id && m_on == wanted) {
        m_on = !wanted;
        m_count = std::max(0, m_count + (wanted ? -1 : 1));
        Q_EMIT changed();
    }
    if (MessageService *messages = MessageService::instance())
        messages->showError(message);
}

void EngagementToggle::send(bool wanted)
{
    // A wish without a record type stays on screen: nothing is sent.
    if (m_kind == u"wish" && m_type.isEmpty())
        return;
    // A counter rather than a flag: two quick taps make it 2, and busy stays true until both
    // answers are in.
    ++m_pending;
    Q_EMIT changed();
    // The lambda captures nothing and takes its values as parameters, which are copied into the
    // coroutine. Captures would live in the closure, which is gone once send() returns while the
    // request is still running.
    auto run = [](QPointer<EngagementToggle> self, QPointer<AuthController> session, WillProvider *wills,
                   QString kind, QString type, qint64 id, bool wanted) -> QCoro::Task<> {
        std::optional<SessionRefusal> refusal;
        std::optional<Wish> wish;
        if (!session) {
            // The session went with the program: nothing to send.
        } else if (kind == u"wish") {
            auto posting = session->addToWishList(std::nullopt, {}, id, wanted, type);
            // An empty answer sets neither refusal nor wish: the toggle keeps its flipped state
            // and wished is not emitted.
            const auto answer = co_await posting;
            if (answer && std::holds_alternative<SessionRefusal>(*answer))
                refusal = std::get<SessionRefusal>(*answer);
            else if (answer)
                wish = std::get<Wish>(*answer);
        } else if (kind == u"follow") {
            auto posting = session->follow(id, wanted, type);
            const auto answer = co_await posting;
            if (answer && std::holds_alternative<SessionRefusal>(*answer))
                refusal = std::get<SessionRefusal>(*answer);
        } else if (wanted) {
            // Any kind other than wish and follow ends up here and is handled as an offer on the
            // wish with this id.
            auto posting = session->createWill(id);
            const auto answer = co_await posting;
            if (std::holds_alternative<SessionRefusal>(answer))
                refusal = std::get<SessionRefusal>(answer);
        } else {
            // The offer is withdrawn by the wish's id.
            auto removing = wills ? wills->deleteWill(id) : noAnswer<Done>();
            const ApiResult<Done> reply = co_await removing;
            if (!reply.ok())
                refusal = SessionRefusal { reply.errorMessage() };
        }
        // The toggle may have been destroyed during the wait, so no member may be touched before
        // this test.
        if (!self)
            co_return;
        --self->m_pending;
        Q_EMIT self->changed();
        if (refusal)
            self->refused(wanted, id, refusal->message);
        else if (wish)
            Q_EMIT self->wished(*wish, wanted);
    };
    startDetached(run(QPointer<EngagementToggle>(this), m_session, m_wills, m_kind, m_type, m_id, wanted),
        u"Sending a wish, offer or follow"_s);
}

#include "moc_EngagementToggle.cpp"
