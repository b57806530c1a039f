# The view of the paged table, and the sheets and rows every workflow list
# shares (exports, filter chips).
quorvel_qml(QML workflow/PagedTable.qml workflow/TableCell.qml workflow/ExportSheet.qml workflow/ChipRow.qml
  workflow/FigureCardsGrid.qml workflow/ListTopKeeper.qml workflow/DashboardFigure.qml workflow/TappableFigureCardsGrid.qml workflow/ExpandableCard.qml workflow/StatisticsTabs.qml workflow/ScanButton.qml
  workflow/FilterSheet.qml workflow/RecordDetailsPage.qml workflow/RecordFormPage.qml workflow/StatusChipCell.qml
  workflow/LogosCell.qml workflow/MenuCountCell.qml workflow/PersonCell.qml workflow/RowMenu.qml
  workflow/WorkflowListTile.qml workflow/CheckTile.qml
  SOURCES workflow/ScannedText.h workflow/ScannedText.cpp workflow/WorkflowTileFace.h workflow/WorkflowTileFace.cpp)
