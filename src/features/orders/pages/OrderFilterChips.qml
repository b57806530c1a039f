import QtQuick
import Quorvel.Orders
import Quorvel.Widgets

// The active filters of a shop's order list (the shared chip row), in the
// filter sheet's order; a chip's cross gives the value up and reloads the
// list.
ChipRow {
    id: chips
    objectName: "orderFilters"

    required property OrderListModel listModel

    visible: chips.listModel.hasFilters
    values: chips.listModel.chips
    onRemoved: (kind, index) => chips.listModel.removeChip(kind, index)
}
