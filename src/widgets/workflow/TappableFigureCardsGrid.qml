import QtQuick
import QtQuick.Layouts

// The cards are made by a view, which on this Qt cannot make components
// bound to the file; unbound, the linter cannot follow the file's ids into
// them.
// qmllint disable unqualified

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
