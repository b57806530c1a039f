import QtQuick.Controls

// The business home's sign that its shop is still loading.
BusyIndicator {
    objectName: "shopLoading"
    running: true
}
