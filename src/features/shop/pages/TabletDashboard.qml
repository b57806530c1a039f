import QtQuick
import Quorvel.Records
import Quorvel.Shops

// The dashboard from 600 px: two panels a row, each four tenths of the
// window high.
WideDashboard {
    objectName: "tabletDashboard"
    columns: 2
    panelHeight: (Window.window ? Window.window.height : 900) * 0.4
}
