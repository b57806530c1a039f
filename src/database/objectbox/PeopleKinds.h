#pragma once

// The stored kinds of users, guests, feed items, views, services, shop types and order attribution.

#include "database/objectbox/Campaign.h"
#include "database/objectbox/Feed.h"
#include "database/objectbox/Guest.h"
#include "database/objectbox/KindList.h"
#include "database/objectbox/Medium.h"
#include "database/objectbox/Service.h"
#include "database/objectbox/ShopType.h"
#include "database/objectbox/Source.h"
#include "database/objectbox/User.h"
#include "database/objectbox/View.h"

namespace objectbox {

using PeopleKinds = KindList<User, Guest, Feed, View, Service, ShopType, Campaign, Source, Medium>;

} // namespace objectbox
