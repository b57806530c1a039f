#include "widgets/CountryChoices.h"

#include "core/json/JsonDoc.h"
#include "core/json/JsonError.h"
#include "models/Pagination.h"
#include "models/Country.h"
#include "providers/EndpointTable.h"

#include <QDebug>
#include <QJsonDocument>
#include <QPointer>

namespace {
// Shared by every field of the run.
QList<Json> &knownCountries()
{
    static QList<Json> list;
    return list;
}

QList<CountryChoices *> &liveChoices()
{
    static QList<CountryChoices *> all;
    return all;
}

void addCountry(const Json &country)
{
    QList<Json> &known = knownCountries();
    const Json id = country.value(u"id");
    for (const Json &c : std::as_const(known))
        if (c.value(u"id") == id)
            return;
    known.append(country);
}
} // namespace

CountryChoices::CountryChoices(QObject *parent)
    : QObject(parent)
    , m_paging(std::make_unique<Pagination>())
{
    liveChoices().append(this);
}

CountryChoices::~CountryChoices()
{
    liveChoices().removeAll(this);
}

QVariantList CountryChoices::countries() const
{
    QVariantList out;
    for (const Json &c : std::as_const(knownCountries()))
        out.append(QJsonDocument::fromJson(c.dump()).toVariant());
    return out;
}

bool CountryChoices::canLoadMore() const
{
    return m_paging->currentPage < m_paging->lastPage || m_paging->to > 0;
}

void CountryChoices::load(const QString &term)
{
    auto task = loadPage(term);
    Q_UNUSED(task);
}

QCoro::Task<bool> CountryChoices::loadPage(QString term)
{
    QPointer<CountryChoices> self(this);
    if (term != m_term) {
        *m_paging = Pagination();
        m_term = term;
    }
    m_paging->term = term;
    m_loading = true;
    Q_EMIT changed();
    auto provider = ApiProvider::instance();
    auto request
        = provider->call("HomeProvider", "getData", {}, m_paging->toJson(), {}, QStringLiteral("/countries"));
    const ApiReply reply = co_await request;
    if (!self)
        co_return false;
    m_loading = false;
    if (!reply.ok()) {
        Q_EMIT changed();
        co_return false;
    }
    try {
        const JsonDoc doc = JsonDoc::parse(reply.body.dump());
        const JsonIn body = doc.root();
        Pagination next = *m_paging;
        if (const auto meta = body.object(u"meta"))
            next = Pagination::fromJson(*meta);
        QList<Json> rows;
        if (const JsonIn data = body.member(u"data"); data.isArray())
            for (qsizetype i = 0; i < data.size(); ++i)
                rows.append(Country::fromJson(data.at(i)).toJson());
        *m_paging = next;
        for (const Json &row : std::as_const(rows))
            addCountry(row);
    } catch (const JsonError &error) {
        qWarning().noquote() << QStringLiteral("countries not read:") << error.what();
        Q_EMIT changed();
        co_return false;
    }
    for (CountryChoices *other : std::as_const(liveChoices()))
        Q_EMIT other->changed();
    co_return true;
}

bool CountryChoices::matches(const QVariantMap &country, const QString &search)
{
    const QString term = search.toLower();
    for (const char *key : { "name", "code", "call" })
        if (country.value(QString::fromLatin1(key)).toString().toLower().contains(term))
            return true;
    return false;
}

void CountryChoices::resetForTests()
{
    knownCountries().clear();
    for (CountryChoices *c : std::as_const(liveChoices()))
        Q_EMIT c->changed();
}
