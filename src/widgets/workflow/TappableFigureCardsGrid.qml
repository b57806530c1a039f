pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts

// Figure cards as FigureCardsGrid lays them out, each figure with a
// `value`: a tap on a card tells which (tapped).
GridLayout {
    id: grid

    property var figures: []

    signal tapped(int value)

    columns: 2
    rowSpacing: 12
    columnSpacing: 12

    Repeater {
        model: grid.figures
        delegate: DashboardFigure {
            id: card
            TapHandler {
                onTapped: grid.tapped(Number(card.modelData.value))
            }
        }
    }
}
