import QtQuick
import QtQuick.Layouts

// A dashboard's figures as cards sharing the width, `columns` a row (each
// figure as DashboardFigure reads it). They only show: a list whose cards pick
// what it shows uses TappableFigureCardsGrid.
GridLayout {
    id: grid

    property var figures: []

    columns: 2
    rowSpacing: 12
    columnSpacing: 12

    Repeater {
        model: grid.figures
        delegate: DashboardFigure {}
    }
}
