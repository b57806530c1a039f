#pragma once

// The signed-in user's own wish lists, as the session holds them.

#include "controllers/AuthController.h"
#include "models/catalogue/Collection.h"
#include "models/people/Wish.h"

#include <QString>

// Adds the wish list `id` (its collection 100 + id, "List <id>") to the
// session's wishes.
inline void addOwnWishList(qint64 id)
{
    Wish w;
    w.id = id;
    w.type = QStringLiteral("collection");
    w.typeId = 100 + id;
    Collection c;
    c.id = 100 + id;
    c.title = QStringLiteral("List %1").arg(id);
    w.collection = c;
    AuthController::instance()->addWish(w);
}
