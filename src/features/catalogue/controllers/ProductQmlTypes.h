#pragma once

#include "controllers/qml/AppQml.h"
#include "core/messages/MessageService.h"
#include "features/catalogue/controllers/ProductController.h"
#include "features/catalogue/controllers/ProductControllerPrice.h"
#include "features/catalogue/providers/ProductProvider.h"
#include "platform/review/ReviewPrompt.h"
#include "providers/ViewProvider.h"

#include <QQmlEngine>

// ProductController as a QML singleton: the instance start-up made (owned by
// C++), or one of the view's own for a page loaded alone.
struct ProductControllerForeign
{
    Q_GADGET
    QML_FOREIGN(ProductController)
    QML_NAMED_ELEMENT(ProductController)
    QML_SINGLETON

public:
    static ProductController *create(QQmlEngine *engine, QJSEngine *)
    {
        if (ProductController *c = AppQml::fromSet<ProductController>(engine))
            return c;
        ProductController::Dependencies uses { .messages
            = &ProgramServices::needFor<MessageService>(engine) };
        uses.products = AppQml::found<ProductProvider>(engine);
        uses.views = AppQml::found<ViewProvider>(engine);
        uses.reviewPrompt = AppQml::found<ReviewPrompt>(engine);
        return new ProductController(std::move(uses));
    }
};

// The price block's model, one per calculator on screen.
struct PriceCalculatorForeign
{
    Q_GADGET
    QML_FOREIGN(PriceCalculator)
    QML_NAMED_ELEMENT(PriceCalculator)
};
