#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

// A view model's own rule for which held records a paged list shows, for a
// rule that depends on more than the record and the search text (the
// branches chosen elsewhere). It stands in for the list kind's own match
// while it is set; `changed` makes the list filter again.
class PagingFilter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A paging filter comes from the view model of the list.")

public:
    using QObject::QObject;

Q_SIGNALS:
    void changed();
};

// The rule over records of type `R`; a list of another kind ignores it.
template<class R> class PagingFilterOf : public PagingFilter
{
public:
    using PagingFilter::PagingFilter;

    // `term` is the search text as typed.
    virtual bool shows(const R &record, const QString &term) const = 0;
};
