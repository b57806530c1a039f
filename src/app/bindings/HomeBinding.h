#pragma once

#include <QStringList>

#include <memory>

class AuthController;
class CategoryCache;
class ContactController;
class DataController;
class ProgramServices;
class Registry;
class SellController;
class ShopController;
class ShopSearchController;
class UserController;
class ViewController;

// The start-up bindings: every controller the pages find later, registered
// and started in a fixed order. Evaluating them again (the stock routes do)
// changes nothing, as the first registration of a type wins.
class HomeBinding
{
public:
    // The controllers start-up built and wired; each moves into the registry
    // at its place unless its type is there already, and none is built here.
    struct Controllers
    {
        Controllers();
        ~Controllers();
        Controllers(Controllers &&) noexcept;
        Controllers &operator=(Controllers &&) noexcept;

        std::unique_ptr<DataController> data;
        std::unique_ptr<AuthController> auth;
        // Kept for the whole run: the views hold it as a QML singleton, which
        // a rebuilt instance would leave dangling.
        std::unique_ptr<UserController> users;
        std::unique_ptr<ShopController> shops;
        std::unique_ptr<ContactController> contacts;
        std::unique_ptr<ViewController> views;
        // The home sections' listings and the category tree seen so far.
        std::unique_ptr<SellController> sells;
        std::unique_ptr<CategoryCache> categories;
        // The marketplace search's shops.
        std::unique_ptr<ShopSearchController> shopSearch;
    };

    // Performs the registrations in order; returns the type names in the
    // order they were evaluated.
    static QStringList dependencies(Registry &registry, Controllers &built, const ProgramServices &services);
};
