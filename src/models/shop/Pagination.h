#pragma once

#include "core/json/Json.h"

#include <QObject>
#include <QString>

#include <optional>

class JsonIn;

// The paging state of a server-paged list. It is sent as the query of each
// page request and replaced after each reply by the record read from the
// reply's "meta"; a list asks for no further page once `to` is 0.
struct Pagination
{
    Q_GADGET
    Q_PROPERTY(double id MEMBER id)
    Q_PROPERTY(double page MEMBER page)
    Q_PROPERTY(double to MEMBER to)
    Q_PROPERTY(double total MEMBER total)
    Q_PROPERTY(double perPage MEMBER perPage)
    Q_PROPERTY(double currentPage MEMBER currentPage)
    Q_PROPERTY(double lastPage MEMBER lastPage)
    Q_PROPERTY(QString term MEMBER term)
    Q_PROPERTY(QString orderBy MEMBER orderBy)
    Q_PROPERTY(QString direction MEMBER direction)
    Q_PROPERTY(bool my MEMBER my)
    Q_PROPERTY(double shopId MEMBER shopId)

public:
    qint64 id = 0;
    // The page to ask for next.
    qint64 page = 1;
    // The "to" of the last reply; 0 stops the list.
    qint64 to = 1;
    qint64 total = 0;
    qint64 perPage = 20;
    // The page last received.
    qint64 currentPage = 0;
    // For display only; never sent.
    qint64 lastPage = 0;
    QString term;
    QString orderBy = QStringLiteral("id");
    QString direction = QStringLiteral("DESC");
    bool my = false;
    qint64 shopId = 0;

    // The query form: all eleven keys, every value a text.
    Json toJson() const;
    // The next state, read from a reply's "meta".
    static Pagination fromJson(const JsonIn &meta);
    // The state of the next page after a reply whose paging record is
    // `reply` (none: the list ends, "to" 0): its place in the list is the
    // reply's, and it is asked as this one was (the reply's record says
    // "id" for every list), with this one's term, order, direction, page
    // size, "my" and shop, so that no page skips or repeats rows.
    Pagination following(const std::optional<Pagination> &reply) const;

    bool operator==(const Pagination &) const = default;
};
