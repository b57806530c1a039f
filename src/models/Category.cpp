#include "models/Category.h"

#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"
#include "models/Product.h"

Category::Category() = default;
Category::Category(const Category &) = default;
Category::Category(Category &&) noexcept = default;
Category &Category::operator=(const Category &) = default;
Category &Category::operator=(Category &&) noexcept = default;
Category::~Category() = default;
bool Category::operator==(const Category &) const = default;

Category Category::fromJson(const JsonIn &in)
{
    Category category;
    category.products = in.list<Product>(u"products");
    category.id = in.wholeOpt(u"id");
    category.shopId = in.wholeOpt(u"shop_id");
    category.parentId = in.wholeOpt(u"parent_id");
    category.name = in.textFormOrNull(u"name");
    category.photo = in.textFormOrNull(u"photo");
    category.description = in.textFormOrNull(u"description");
    category.status = in.whole(u"status");
    category.sellsCount = in.whole(u"sells_count");
    category.childrenCount = in.whole(u"children_count");
    category.viewsCount = in.whole(u"views_count");
    category.followsCount = in.whole(u"follows_count");
    category.followed = in.whole(u"followed");
    category.label = in.langMap(u"label", u"name");
    category.info = in.langMap(u"info", u"description");
    return category;
}

Json Category::toJson() const
{
    JsonOut out;
    out.wholeOpt(u"id", id)
        .wholeOpt(u"shop_id", shopId)
        .wholeOpt(u"parent_id", parentId)
        .text(u"name", name)
        .text(u"photo", photo)
        .text(u"description", description)
        .whole(u"status", status)
        .whole(u"sells_count", sellsCount)
        .whole(u"children_count", childrenCount)
        .whole(u"views_count", viewsCount)
        .whole(u"follows_count", followsCount)
        .whole(u"followed", followed)
        .langMapText(u"label", label)
        .langMapText(u"info", info);
    return out.take();
}
