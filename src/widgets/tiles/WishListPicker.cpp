/*
 * Adds a product to a collection or takes it out, showing the change before the reply arrives.
 * toggle starts the coroutine toggled, which edits m_collection, announces it, then waits for the
 * controller or provider. A refused change is undone and reported through refuse. personal()
 * decides which list is used: the wishes when true, the products otherwise. Other toggles can run
 * during a wait, so positions are looked up again afterwards.
 */
#include "widgets/tiles/WishListPicker.h"

#include "controllers/AuthController.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "features/collections/providers/CollectionProvider.h"
#include "features/listings/controllers/SellController.h"
#include "models/people/Wish.h"
#include "platform/ProgramServices.h"
#include "widgets/NoAnswer.h"

#include <QPointer>

namespace {

const QString kUnknownError = QStringLiteral("An unknown error occurred. Please try again.");

// What a refused wish change shows: the server's word, else the unknown error.
QString refusalText(const std::optional<std::variant<Wish, SessionRefusal>> &answer)
{
    // The kind is checked first because std::get throws on the wrong alternative. No answer at
    // all, or a refusal with an empty message, falls through to the general text.
    if (answer && std::holds_alternative<SessionRefusal>(*answer)) {
        const QString &message = std::get<SessionRefusal>(*answer).message;
        if (!message.isEmpty())
            return message;
    }
    return kUnknownError;
}

Wish provisionalWish(const Product &product)
{
    Wish w;
    w.type = QStringLiteral("product");
    // wishAt searches by this field, so the entry counts as selected at once. No id is set here:
    // toggled takes a wish with id 0 as one still waiting for its saved version.
    w.typeId = product.id;
    w.product = product;
    return w;
}

} // namespace

WishListPicker::WishListPicker(QObject *parent)
    : QObject(parent)
{
}

void WishListPicker::classBegin()
{
    const ProgramServices &services = ProgramServices::of(this);
    // Each of these may be null, and the code that uses them checks for that.
    m_auth = services.find<AuthController>();
    m_sells = services.find<SellController>();
    m_collections = services.find<CollectionProvider>();
    if (m_sells)
        connect(m_sells, &SellController::changed, this, &WishListPicker::firstItemsChanged);
}

void WishListPicker::setCollection(const Collection &collection)
{
    m_collection = collection;
    Q_EMIT collectionChanged();
}

QList<Product> WishListPicker::firstItems() const
{
    return m_sells ? m_sells->marketProducts() : QList<Product> {};
}

qsizetype WishListPicker::wishAt(qint64 productId) const
{
    // Gives the first match, or -1. The position holds only until the list next changes, so it
    // must not be trusted across a co_await.
    for (qsizetype i = 0; i < m_collection.wishes.size(); ++i)
        if (m_collection.wishes.at(i).typeId == productId)
            return i;
    return -1;
}

qsizetype WishListPicker::productAt(qint64 productId) const
{
    for (qsizetype i = 0; i < m_collection.products.size(); ++i)
        if (m_collection.products.at(i).id == productId)
            return i;
    return -1;
}

bool WishListPicker::isSelected(const Product &product) const
{
    return personal() ? wishAt(product.id) >= 0 : productAt(product.id) >= 0;
}

void WishListPicker::changed()
{
    Q_EMIT collectionChanged();
    // Sent only from here, so it marks a toggle or its undoing; setCollection sends
    // collectionChanged alone.
    Q_EMIT productsChanged(m_collection);
}

void WishListPicker::refuse(const QString &message)
{
    // Callers restore the list first, so this publishes the restored state before the error
    // appears.
    changed();
    if (MessageService *messages = MessageService::instance())
        messages->showError(message);
    Q_EMIT refused(message);
}

void WishListPicker::toggle(const Product &product)
{
    // A QCoro task runs at once up to its first wait, so the list has already changed when toggle
    // returns.
    startDetached(toggled(product), QStringLiteral("Changing the wish list"), TellUser::Yes);
}

QCoro::Task<> WishListPicker::toggled(Product product)
{
    // The picker may be destroyed during a wait, so `self` is tested after each co_await before
    // any member is touched. The product is taken by value for the same reason: the coroutine
    // outlives the caller's reference.
    QPointer<WishListPicker> self(this);
    const qint64 collectionId = m_collection.id.value_or(0);
    if (personal()) {
        const QPointer<AuthController> auth = m_auth;
        const qsizetype at = wishAt(product.id);
        if (at < 0) {
            m_collection.wishes.append(provisionalWish(product));
            changed();
            if (!auth) {
                co_return;
            }
            auto posting = auth->addToWishList(collectionId, product.description, product.id, true,
                QStringLiteral("product"), collectionId, QStringLiteral("collection"));
            const std::optional<std::variant<Wish, SessionRefusal>> answer = co_await posting;
            if (!self)
                co_return;
            const qsizetype now = wishAt(product.id);
            if (answer && std::holds_alternative<Wish>(*answer)) {
                // Taken out again meanwhile: the saved wish is not brought back.
                if (now >= 0) {
                    // The saved wish replaces the provisional one in place, so the order stays and
                    // the entry gains its real id.
                    m_collection.wishes[now] = std::get<Wish>(*answer);
                    changed();
                }
                co_return;
            }
            // Only a wish still without an id is withdrawn. If it was taken out meanwhile, or a
            // later toggle has already brought a saved one, nothing is undone and no error shows.
            if (now >= 0 && m_collection.wishes.at(now).id == 0) {
                m_collection.wishes.removeAt(now);
                refuse(refusalText(answer));
            }
            co_return;
        }
        const Wish removed = m_collection.wishes.takeAt(at);
        changed();
        if (!auth)
            co_return;
        // The same call as for adding, with false in place of true to ask for removal.
        auto posting = auth->addToWishList(collectionId, product.description, product.id, false,
            QStringLiteral("product"), collectionId, QStringLiteral("collection"));
        const std::optional<std::variant<Wish, SessionRefusal>> answer = co_await posting;
        if (!self)
            co_return;
        if (answer && std::holds_alternative<SessionRefusal>(*answer) && wishAt(product.id) < 0) {
            // The list may have shrunk during the wait: a wish taken from position 4 of a list
            // that now has 3 entries goes back at the end, position 3. Inserting past the end is
            // not allowed.
            m_collection.wishes.insert(std::min(at, m_collection.wishes.size()), removed);
            refuse(refusalText(answer));
        }
        co_return;
    }

    const qsizetype at = productAt(product.id);
    if (at < 0) {
        m_collection.products.append(product);
        changed();
        auto adding = m_collections ? m_collections->addProductToCollection(collectionId, product.id)
                                    : noAnswer<Collection>();
        const ApiResult<Collection> reply = co_await adding;
        // On success the list is left alone, since the product has been in it since before the
        // request.
        if (!self || reply.ok())
            co_return;
        const qsizetype now = productAt(product.id);
        if (now >= 0)
            m_collection.products.removeAt(now);
        refuse(reply.errorMessage());
        co_return;
    }
    const Product removed = m_collection.products.takeAt(at);
    changed();
    auto deleting = m_collections ? m_collections->deleteProductFromCollection(collectionId, product.id)
                                  : noAnswer<Done>();
    const ApiResult<Done> reply = co_await deleting;
    if (!self || reply.ok())
        co_return;
    // Put back only if a later toggle has not already done so, which would leave it in twice. The
    // error is shown in either case.
    if (productAt(product.id) < 0)
        m_collection.products.insert(std::min(at, m_collection.products.size()), removed);
    refuse(reply.errorMessage());
}

#include "moc_WishListPicker.cpp"
