# The view of the paged table, and the sheets and rows every workflow list
# shares (exports, filter chips).
quorvel_qml(QML workflow/PagedTable.qml workflow/TableCell.qml workflow/ExportSheet.qml workflow/ChipRow.qml
  workflow/FigureCardsGrid.qml workflow/ExpandableCard.qml)
