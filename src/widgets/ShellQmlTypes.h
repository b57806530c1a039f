#pragma once

#include "controllers/qml/AppQml.h"
#include "core/QmlValueType.h"
#include "platform/ProgramServices.h"
#include "utils/Router.h"
#include "utils/ShellHelpers.h"
#include "widgets/PhotosManager.h"
#include "widgets/SlidesModel.h"

// The router and the views' helper functions as QML singletons: the router
// of the engine's services (start-up's), or a fresh one for a view made alone.
struct RouterForeign
{
    Q_GADGET
    QML_FOREIGN(Router)
    QML_NAMED_ELEMENT(Router)
    QML_SINGLETON

public:
    static Router *create(QQmlEngine *engine, QJSEngine *)
    {
        if (Router *r = AppQml::handOver(ProgramServices::of(engine).find<Router>()))
            return r;
        return new Router();
    }
};

struct ShellHelpersForeign
{
    Q_GADGET
    QML_FOREIGN(ShellHelpers)
    QML_NAMED_ELEMENT(Helpers)
    QML_SINGLETON

public:
    static ShellHelpers *create(QQmlEngine *, QJSEngine *) { return new ShellHelpers(); }
};

FOREIGN_QML_VALUE(SlideView, slideView, "Slides come from the slide show's model.")
FOREIGN_QML_VALUE(PhotoTile, photoTile, "Tiles come from the photo manager.")
