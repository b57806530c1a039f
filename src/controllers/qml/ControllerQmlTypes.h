#pragma once

#include "controllers/AuthController.h"
#include "controllers/CategoryCache.h"
#include "controllers/DataController.h"
#include "controllers/NotificationController.h"
#include "controllers/PartnerController.h"
#include "controllers/SettingController.h"
#include "controllers/data/HubServers.h"
#include "controllers/qml/AppQml.h"
#include "controllers/workflow/PagedTableModel.h"
#include "core/messages/MessageService.h"
#include "providers/FollowProvider.h"
#include "providers/HomeProvider.h"
#include "providers/NotificationProvider.h"
#include "providers/OrderProvider.h"
#include "providers/ShopProvider.h"
#include "providers/UserProvider.h"
#include "services/LanguageService.h"
#include "services/ThemeService.h"

#include <QQmlEngine>

// The controllers and the shell's services as QML singletons (see
// AppQml.h). The language, like the message bars, is the one the engine's
// set finds (else the application's); the theme, which no set holds, the
// program's one instance wherever asked.

struct ThemeServiceForeign
{
    Q_GADGET
    QML_FOREIGN(ThemeService)
    QML_NAMED_ELEMENT(ThemeService)
    QML_SINGLETON

public:
    static ThemeService *create(QQmlEngine *, QJSEngine *)
    {
        if (ThemeService *s = AppQml::handOver(ThemeService::instance()))
            return s;
        return new ThemeService(nullptr);
    }
};

struct LanguageServiceForeign
{
    Q_GADGET
    QML_FOREIGN(LanguageService)
    QML_NAMED_ELEMENT(LanguageService)
    QML_SINGLETON

public:
    static LanguageService *create(QQmlEngine *engine, QJSEngine *)
    {
        if (LanguageService *s = AppQml::handOver(ProgramServices::findFor<LanguageService>(engine)))
            return s;
        return new LanguageService(nullptr);
    }
};

struct AuthControllerForeign
{
    Q_GADGET
    QML_FOREIGN(AuthController)
    QML_NAMED_ELEMENT(AuthController)
    QML_SINGLETON

public:
    static AuthController *create(QQmlEngine *engine, QJSEngine *)
    {
        if (AuthController *c = AppQml::fromSet<AuthController>(engine))
            return c;
        return new AuthController({ .messages = &ProgramServices::needFor<MessageService>(engine),
            .users = AppQml::found<UserProvider>(engine),
            .shopsServer = AppQml::found<ShopProvider>(engine),
            .follows = AppQml::found<FollowProvider>(engine) });
    }
};

// The data hub, for the dashboard's Online/Offline switch and the pages'
// shared lists. Without start-up a view gets an empty hub of its own, with
// no store and no "config".
struct DataControllerForeign
{
    Q_GADGET
    QML_FOREIGN(DataController)
    QML_NAMED_ELEMENT(DataController)
    QML_SINGLETON

public:
    static DataController *create(QQmlEngine *engine, QJSEngine *)
    {
        if (DataController *c = AppQml::fromSet<DataController>(engine))
            return c;
        return new DataController(DataController::Dependencies { .servers = programHubServers() });
    }
};

struct NotificationControllerForeign
{
    Q_GADGET
    QML_FOREIGN(NotificationController)
    QML_NAMED_ELEMENT(NotificationController)
    QML_SINGLETON

public:
    static NotificationController *create(QQmlEngine *engine, QJSEngine *)
    {
        if (NotificationController *c = AppQml::fromSet<NotificationController>(engine))
            return c;
        return new NotificationController({ .messages = &ProgramServices::needFor<MessageService>(engine),
            .server = AppQml::found<NotificationProvider>(engine),
            .orders = AppQml::found<OrderProvider>(engine),
            .home = AppQml::found<HomeProvider>(engine) });
    }
};

// The reference lists: payment methods, printers, the order status table.
struct SettingControllerForeign
{
    Q_GADGET
    QML_FOREIGN(SettingController)
    QML_NAMED_ELEMENT(SettingController)
    QML_SINGLETON

public:
    static SettingController *create(QQmlEngine *engine, QJSEngine *)
    {
        if (SettingController *c = AppQml::fromSet<SettingController>(engine))
            return c;
        auto *made = new SettingController({ .home = AppQml::found<HomeProvider>(engine) });
        made->setDataController(AppQml::found<DataController>(engine));
        made->setAuthController(AppQml::found<AuthController>(engine));
        made->setCategoryCache(AppQml::found<CategoryCache>(engine));
        return made;
    }
};

// The customers' and suppliers' shared base, as the type their common views
// take.
struct PartnerControllerForeign
{
    Q_GADGET
    QML_FOREIGN(PartnerController)
    QML_NAMED_ELEMENT(PartnerController)
    QML_UNCREATABLE("The customers and suppliers controllers are made at start-up.")
};

// The paged table the orders' desktop list and every later table show.
struct PagedTableModelForeign
{
    Q_GADGET
    QML_FOREIGN(PagedTableModel)
    QML_NAMED_ELEMENT(PagedTableModel)
    QML_UNCREATABLE("Tables come from the pages' view models.")
};
