#pragma once

#include "models/shop/Pagination.h"

#include <QtGlobal>

#include <optional>

// How far a pull of every page of a list goes. A pull asks this many rows a
// page and follows the pages up to mostPages: a server that keeps announcing
// a next page cannot keep a pull going for ever.
namespace pulls {

inline constexpr int rowsPerPage = 100;
inline constexpr int mostPages = 1000;

// Whether the reply's paging record names a page after `asked`.
inline bool morePagesAfter(const std::optional<Pagination> &meta, qint64 asked, qsizetype rows)
{
    if (!meta || rows == 0 || meta->to == 0)
        return false;
    if (meta->lastPage > 0 && meta->currentPage >= meta->lastPage)
        return false;
    // A next page that does not move on would be asked again and again.
    return meta->page > asked;
}

} // namespace pulls
