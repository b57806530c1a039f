import QtQuick
import Quorvel.Widgets
import QtQuick.Controls
import QtQuick.Controls.Material

// One minute to wait for the code: a ring with the seconds left, then the
// other ways to sign in. It starts from 60 each time it is made.
Item {
    id: countdown
    objectName: "smsCountDown"

    property int remaining: 60
    readonly property bool running: timer.running

    implicitWidth: remaining > 0 ? ring.width : Math.max(giveUp.implicitWidth, 280)
    implicitHeight: remaining > 0 ? ring.height : giveUp.implicitHeight

    // One second of the countdown.
    function tick() {
        if (remaining < 1) {
            timer.stop();
            return;
        }
        remaining -= 1;
    }

    Timer {
        id: timer
        interval: 1000
        repeat: true
        onTriggered: countdown.tick()
    }
    Component.onCompleted: timer.start()
    Component.onDestruction: timer.stop()

    Item {
        id: ring
        objectName: "countdownRing"
        visible: countdown.remaining > 0
        anchors.horizontalCenter: parent.horizontalCenter
        width: 20
        height: 20

        Canvas {
            id: arc
            anchors.fill: parent
            property real fraction: countdown.remaining / 60
            onFractionChanged: requestPaint()
            onPaint: {
                const ctx = getContext("2d");
                ctx.reset();
                ctx.lineWidth = 2;
                ctx.strokeStyle = Themes.primary;
                ctx.beginPath();
                ctx.arc(width / 2, height / 2, width / 2 - 1, -Math.PI / 2, -Math.PI / 2 + 2 * Math.PI * fraction);
                ctx.stroke();
            }
        }
        Label {
            textFormat: Text.PlainText
            objectName: "countdownSeconds"
            anchors.centerIn: parent
            text: countdown.remaining
            font.pixelSize: 8
        }
    }

    Column {
        id: giveUp
        visible: countdown.remaining <= 0
        width: parent.width
        spacing: 12

        Label {
            objectName: "countdownOver"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Didn't you receive the code? Sign in with Facebook or Google.")
        }
        BoundLoader {
            width: parent.width
            active: countdown.remaining <= 0
            sourceComponent: LoginWithSocial {
            }
        }
    }
}
