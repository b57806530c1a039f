# The view of the paged table.
quorvel_qml(QML workflow/PagedTable.qml workflow/TableCell.qml)
