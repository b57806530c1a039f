import QtQuick
import Quorvel.Records
import Quorvel.Shops

// The dashboard from 1200 px: three panels a row, each 0.38 of the window
// high; the visits panel 100 px higher.
WideDashboard {
    objectName: "desktopDashboard"
    columns: 3
    panelHeight: (Window.window ? Window.window.height : 900) * 0.38
    visitsExtra: 100
}
