#pragma once

#include "controllers/BranchChoice.h"
#include "controllers/CardInfoRow.h"
#include "controllers/SettingController.h"
#include "controllers/workflow/KindTraits.h"
#include "controllers/workflow/PlaceRows.h"
#include "core/QmlValueType.h"

#include <QQmlEngine>

// The values the shared controllers hand out: the lists' filter values,
// chips, pickers, figure cards and quarters, the reference and information
// rows, and the branch choices of the stock controller's filter and the
// import.
FOREIGN_QML_VALUE(FilterChoice, filterChoice, "Filter values come from the controllers.")
FOREIGN_QML_VALUE(FilterChip, filterChip, "Filter chips come from the controllers.")
FOREIGN_QML_VALUE(PickerRow, pickerRow, "Filter pickers come from the controllers.")
FOREIGN_QML_VALUE(FigureCard, figureCard, "Figure cards come from the controllers.")
FOREIGN_QML_VALUE(ReferenceRow, referenceRow, "Reference rows come from the settings controller.")
FOREIGN_QML_VALUE(QuarterRow, quarter, "Quarters come from the deliveries controller and the pickers.")
FOREIGN_QML_VALUE(CardInfoRow, cardInfoRow, "Information rows come from the cards.")
FOREIGN_QML_VALUE(BranchChoice, branchChoice, "Branches come from the stock controller.")
