#include "features/catalogue/pages/VariantsModel.h"

#include "core/format/Format.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "features/catalogue/providers/ProductProvider.h"
#include "models/catalogue/Photo.h"
#include "platform/ProgramServices.h"

#include <QDateTime>
#include <QPointer>

namespace {

bool variantMatches(const Variant &variant, const QString &term)
{
    if (term.isEmpty())
        return true;
    const QString title = variant.product ? variant.product->title : QString();
    for (const QString &text : { variant.name, variant.sku, variant.description, title })
        if (text.toLower().contains(term))
            return true;
    return false;
}

} // namespace

VariantsModel::VariantsModel(QObject *parent)
    : QObject(parent)
{
}

void VariantsModel::setServices(MessageService *messages)
{
    m_messages = messages;
}

void VariantsModel::classBegin()
{
    if (!m_server)
        m_server = ProgramServices::of(this).find<ProductProvider>();
}

MessageService *VariantsModel::messages() const
{
    return m_messages ? m_messages : &ProgramServices::needFor<MessageService>(this);
}

void VariantsModel::setProduct(const Product &product)
{
    m_product = product;
    Q_EMIT listChanged();
}

void VariantsModel::setTerm(const QString &term)
{
    if (m_term == term)
        return;
    m_term = term;
    Q_EMIT listChanged();
}

QString VariantsModel::names() const
{
    QStringList names;
    for (const Variant &v : m_product.getVariants())
        names.append(v.getName());
    return names.join(QStringLiteral(", "));
}

QList<Variant> VariantsModel::getVariants() const
{
    const QString term = m_term.toLower();
    QList<Variant> found;
    for (const Variant &v : m_product.variants)
        if (variantMatches(v, term))
            found.append(v);
    return found;
}

QVariantList VariantsModel::rows() const
{
    QVariantList rows;
    for (const Variant &v : getVariants()) {
        const QString photo = v.photo ? v.photo->url.value_or(QString()) : QString();
        rows.append(QVariant::fromValue(VariantRow {
            .name = v.name,
            .sku = v.sku,
            .price = formatPrice(v.currencyCode, v.getPriceWithReduction()),
            .originalPrice = v.reduction > 0 ? formatPrice(v.currencyCode, v.price) : QString(),
            .photo = photo,
            .id = double(v.id),
            .stock = double(v.stock),
            .shopId = double(v.shopId),
        }));
    }
    return rows;
}

void VariantsModel::addVariant(const Variant &variant)
{
    for (Variant &entry : m_product.variants) {
        const bool sameUid = !entry.uid.isEmpty() && entry.uid == variant.uid;
        if (sameUid) {
            entry = variant;
            return;
        }
    }
    for (Variant &entry : m_product.variants) {
        if (entry.id > 0 && entry.id == variant.id) {
            entry = variant;
            return;
        }
    }
    m_product.variants.append(variant);
}

bool VariantsModel::scanned(const QString &code)
{
    if (code.isEmpty() || code == QStringLiteral("-1"))
        return false;
    setTerm(code);
    return true;
}

Variant VariantsModel::startNew(qint64 now)
{
    if (now < 0)
        now = QDateTime::currentMSecsSinceEpoch() * 1000;
    Variant v;
    v.uid = QStringLiteral("V%1-%2-%3").arg(m_product.id).arg(m_product.variants.size()).arg(now);
    v.product = m_product;
    v.shop = m_product.shop;
    m_opened = -1;
    return v;
}

Variant VariantsModel::startEdit(int row)
{
    const QList<Variant> shown = getVariants();
    if (row < 0 || row >= shown.size())
        return {};
    const Variant &picked = shown.at(row);
    // The row's own entry: the n-th variant of the list that matches.
    int seen = -1;
    const QString term = m_term.toLower();
    for (qsizetype i = 0; i < m_product.variants.size(); ++i) {
        if (variantMatches(m_product.variants.at(i), term) && ++seen == row) {
            m_opened = i;
            break;
        }
    }
    return picked;
}

void VariantsModel::putInPlaceOfOpened(const Variant &variant)
{
    if (m_opened >= 0 && m_opened < m_product.variants.size())
        m_product.variants[m_opened] = variant;
    else
        addVariant(variant);
}

// The page holds its own copy of the product: the owner hears of every
// addition and removal, so that its product's list stays the page's.
void VariantsModel::formChanged(const Variant &variant)
{
    if (m_opened < 0)
        addVariant(variant);
    else
        putInPlaceOfOpened(variant);
    Q_EMIT listChanged();
    Q_EMIT changed(variant);
}

void VariantsModel::formError(const Variant &variant)
{
    formChanged(variant);
    Q_EMIT closeForm();
}

void VariantsModel::removeWithId(qint64 id)
{
    m_product.variants.removeIf([id](const Variant &v) { return v.id == id; });
}

void VariantsModel::formDeleted(const Variant &variant)
{
    removeWithId(variant.id);
    m_opened = -1;
    Q_EMIT listChanged();
    Q_EMIT closeForm();
    Q_EMIT deleted(variant);
}

void VariantsModel::askDelete(int row)
{
    const QList<Variant> shown = getVariants();
    if (row < 0 || row >= shown.size())
        return;
    const Variant picked = shown.at(row);
    if (picked.id != 0) {
        Q_EMIT confirmDelete(picked.id);
        return;
    }
    // An unsaved variant: its own entry, the n-th that matches.
    int seen = -1;
    const QString term = m_term.toLower();
    for (qsizetype i = 0; i < m_product.variants.size(); ++i) {
        if (variantMatches(m_product.variants.at(i), term) && ++seen == row) {
            m_product.variants.removeAt(i);
            break;
        }
    }
    Q_EMIT listChanged();
    Q_EMIT deleted(picked);
}

void VariantsModel::confirmedDelete(qint64 id)
{
    startDetached(sendDelete(id), QStringLiteral("variant delete"), TellUser::Yes);
}

QCoro::Task<> VariantsModel::sendDelete(qint64 id)
{
    if (!m_server) {
        messages()->showError(ApiRefusal {}.errorMessage());
        co_return;
    }
    QPointer<VariantsModel> self(this);
    m_loading = true;
    Q_EMIT loadingChanged();
    LoaderHandle loader = messages()->showLoader(false);
    auto request = m_server->deleteVariant(id);
    const ApiResult<Done> reply = co_await request;
    loader.close();
    if (!self)
        co_return;
    m_loading = false;
    Q_EMIT loadingChanged();
    if (!reply.ok()) {
        messages()->showError(reply.errorMessage());
        co_return;
    }
    const QList<Variant> before = m_product.variants;
    removeWithId(id);
    Q_EMIT listChanged();
    for (const Variant &v : before)
        if (v.id == id) {
            Q_EMIT deleted(v);
            break;
        }
}

#include "moc_VariantsModel.cpp"
