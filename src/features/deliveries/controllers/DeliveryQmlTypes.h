#pragma once

#include "controllers/CardInfoRow.h"
#include "controllers/SettingController.h"
#include "controllers/qml/ControllerQmlTypes.h"
#include "core/QmlValueType.h"
#include "features/deliveries/controllers/DeliveryController.h"
#include "features/returns/controllers/ReturnController.h"

#include <QQmlEngine>

// The returns, deliveries and receivers controllers as QML singletons, and
// the filter values their lists hand out.
struct ReturnControllerForeign
{
    Q_GADGET
    QML_FOREIGN(ReturnController)
    QML_NAMED_ELEMENT(ReturnController)
    QML_SINGLETON

public:
    static ReturnController *create(QQmlEngine *engine, QJSEngine *)
    {
        if (ReturnController *c = AppQml::fromSet<ReturnController>(engine))
            return c;
        return new ReturnController(ListDependencies {});
    }
};

struct DeliveryControllerForeign
{
    Q_GADGET
    QML_FOREIGN(DeliveryController)
    QML_NAMED_ELEMENT(DeliveryController)
    QML_SINGLETON

public:
    static DeliveryController *create(QQmlEngine *engine, QJSEngine *)
    {
        if (DeliveryController *c = AppQml::fromSet<DeliveryController>(engine))
            return c;
        return new DeliveryController(ListDependencies {});
    }
};

struct ReceiverControllerForeign
{
    Q_GADGET
    QML_FOREIGN(ReceiverController)
    QML_NAMED_ELEMENT(ReceiverController)
    QML_SINGLETON

public:
    static ReceiverController *create(QQmlEngine *engine, QJSEngine *)
    {
        if (ReceiverController *c = AppQml::fromSet<ReceiverController>(engine))
            return c;
        return new ReceiverController(nullptr);
    }
};

FOREIGN_QML_VALUE(FilterChoice, filterChoice, "Filter values come from the controllers.")
FOREIGN_QML_VALUE(FilterChip, filterChip, "Filter chips come from the controllers.")
FOREIGN_QML_VALUE(PickerRow, pickerRow, "Filter pickers come from the controllers.")
FOREIGN_QML_VALUE(FigureCard, figureCard, "Figure cards come from the controllers.")
FOREIGN_QML_VALUE(ReferenceRow, referenceRow, "Reference rows come from the settings controller.")
FOREIGN_QML_VALUE(QuarterRow, quarter, "Quarters come from the deliveries controller and the pickers.")
FOREIGN_QML_VALUE(CardInfoRow, cardInfoRow, "Information rows come from the cards.")
