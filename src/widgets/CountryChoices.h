#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration>

#include <memory>

struct Pagination;

// The countries the country field offers. The list is the program's own for
// the run: every country a search brings in is added to it (once by id) and
// every country field shows it. Pages of "/countries" are asked for 20 at a
// time, as the other server-paged pickers do.
class CountryChoices : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantList countries READ countries NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool canLoadMore READ canLoadMore NOTIFY changed)

public:
    explicit CountryChoices(QObject *parent = nullptr);
    ~CountryChoices() override;

    QVariantList countries() const;
    bool loading() const { return m_loading; }
    bool canLoadMore() const;

    // Asks the server for the next page of countries matching `term`
    // (a new term starts at page 1); the countries that are new are added.
    Q_INVOKABLE void load(const QString &term = {});
    QCoro::Task<bool> loadPage(QString term);

    // The search, lower-cased as a whole, occurs in the lower-cased name,
    // code or dialling code.
    Q_INVOKABLE static bool matches(const QVariantMap &country, const QString &search);

    // Forgets the program's list (tests).
    static void resetForTests();

Q_SIGNALS:
    void changed();

private:
    bool m_loading = false;
    QString m_term;
    std::unique_ptr<Pagination> m_paging;
};
