#pragma once

// What the workflow screenshots share: the world their open() makes once
// (an offline hub of the shots' shop and the controllers the pages read,
// each made the program's instance) and the QML singleton their files
// reach it by.

#include "controllers/workflow/ListController.h"
#include "core/i18n/Translator.h"
#include "core/messages/MessageService.h"
#include "models/shop/Shop.h"
#include "providers/UploadProvider.h"

#include <QQmlEngine>

#include <memory>
#include <tuple>

// What a shot's controllers use of `hub`: its data hub, shop controller and
// store, the program's message bars, and a member who sees every branch.
template<class Hub> ListDependencies shotUses(Hub &hub)
{
    ListDependencies out;
    out.data = hub.data.get();
    out.shops = hub.shops.get();
    out.objects = hub.objects;
    out.messages = MessageService::instance();
    out.translator = Translator::instance();
    out.isShopAdmin = [] { return true; };
    out.uploads = &UploadProvider::instance();
    return out;
}

// A `Hub` of `shop` and one of each controller over it, in the order named,
// each the program's instance while the world lasts.
template<class Hub, class... Controllers> struct ShotWorld
{
    explicit ShotWorld(const Shop &shop)
        : hub(shop)
    {
        (make<Controllers>(), ...);
    }
    template<class C> C *get() const { return std::get<std::unique_ptr<C>>(controllers).get(); }
    // The world the shots opened, kept for the program's run; none before.
    static std::unique_ptr<ShotWorld> &held()
    {
        static std::unique_ptr<ShotWorld> world;
        return world;
    }

    Hub hub;
    std::tuple<std::unique_ptr<Controllers>...> controllers;

private:
    template<class C> void make()
    {
        auto &made = std::get<std::unique_ptr<C>>(controllers);
        made = std::make_unique<C>(shotUses(hub));
        C::setInstance(made.get());
    }
};

// `Shots` as the QML singleton `name` of `uri` 1.0, one for each engine.
template<class Shots> void registerShots(const char *uri, const char *name)
{
    qmlRegisterSingletonType<Shots>(
        uri, 1, 0, name, [](QQmlEngine *, QJSEngine *) -> QObject * { return new Shots; });
}
