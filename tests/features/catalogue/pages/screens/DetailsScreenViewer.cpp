/*
 * Gives QML tests control over who is signed in, by swapping the RecordContext that the program
 * consults. signInAsOwner() builds an OwnerContext, keeps it in a function-local static and
 * installs a plain pointer to it; signOut() takes that pointer away again. The singleton itself
 * holds no state, so the signed-in user belongs to the process and outlasts a single viewer or QML
 * engine.
 */
#include "features/catalogue/pages/screens/DetailsScreenViewer.h"

#include "features/reviews/models/Review.h"
#include "models/shop/Shop.h"
#include "models/support/RecordContext.h"

#include <QQmlEngine>

#include <memory>

namespace {

class OwnerContext : public RecordContext
{
public:
    OwnerContext(qint64 user, qint64 shop)
        : m_user(user)
        , m_shop(shop)
    {
    }
    bool isSignedIn() const override { return true; }
    qint64 signedInUserId() const override { return m_user; }
    QList<Shop> signedInUserShops() const override
    {
        Shop s;
        s.id = m_shop;
        return { s };
    }
    std::optional<qint64> currentShopId() const override { return m_shop; }
    std::optional<qint64> currentAdministratorShopId() const override { return m_shop; }
    // The grant names the same user and shop as the other answers, so permission checks and
    // current-shop checks agree on one owner.
    QList<AdministratorGrant> administrators() const override
    {
        return { AdministratorGrant { m_user, m_shop,
            { QStringLiteral("create-Product"), QStringLiteral("edit-Product"),
                QStringLiteral("edit_features-Product"), QStringLiteral("edit-Stock") },
            {} } };
    }

private:
    qint64 m_user;
    qint64 m_shop;
};

std::unique_ptr<OwnerContext> &ownerContext()
{
    static std::unique_ptr<OwnerContext> context;
    return context;
}

void registerViewer()
{
    qmlRegisterSingletonType<DetailsScreenViewer>("QuorvelDetailsScreens", 1, 0, "Viewer",
        [](QQmlEngine *, QJSEngine *) -> QObject * { return new DetailsScreenViewer; });
}
// Runs while the binary is being loaded, so the QML import is known before an engine reads a file
// that uses it.
Q_CONSTRUCTOR_FUNCTION(registerViewer)

} // namespace

DetailsScreenViewer::~DetailsScreenViewer() = default;

void DetailsScreenViewer::signInAsOwner(double userId, double shopId)
{
    ownerContext() = std::make_unique<OwnerContext>(qint64(userId), qint64(shopId));
    RecordContext::install(ownerContext().get());
}

void DetailsScreenViewer::signOut()
{
    // The context is uninstalled before it is destroyed, so the installed pointer does not outlive
    // its object.
    RecordContext::install(nullptr);
    ownerContext().reset();
}

QVariant DetailsScreenViewer::reviewWithVideo(const QString &photo, const QString &thumb) const
{
    Review r;
    r.id = 9;
    r.type = QStringLiteral("product");
    r.typeId = 21;
    r.score = 4;
    r.description = QStringLiteral("Très beau pagne, les couleurs tiennent au lavage.");
    r.image = photo;
    r.video = QStringLiteral("https://gallery.test/videos/kente.mp4");
    r.thumb = thumb;
    return QVariant::fromValue(r);
}

#include "moc_DetailsScreenViewer.cpp"
