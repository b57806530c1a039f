pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Widgets
import QtQuick.Controls
import QtQuick.Controls.Material

// The program's window: the page stack that the router drives, the look from
// the theme service, and the message bars and loader above every page.
ApplicationWindow {
    id: window
    objectName: "mainWindow"
    width: 1024
    height: 720
    visible: true
    title: "Quorvel"

    Material.theme: Shell.darkMode ? Material.Dark : Material.Light
    Material.primary: Material.Blue
    Material.accent: Themes.accent
    color: Themes.look(Shell.darkMode).background

    // Each page's component, made the first time its page is shown and kept:
    // the loader reads a page's type once, and never again while the stack
    // makes it anew (the stack itself would read it again at every push of
    // its URL, as would a component made at each show). The window owns
    // them: a component without a parent is taken over by the first loader
    // it is handed to, and goes with that loader's page.
    property var pageComponents: ({})
    function pageComponent(pageUrl: string): Component {
        let page = window.pageComponents[pageUrl]
        if (!page) {
            page = Qt.createComponent(pageUrl, Component.PreferSynchronous, window)
            window.pageComponents[pageUrl] = page
        }
        return page
    }

    // The frames a route may ask for, each read and made like a page the
    // first time a route asks for it: most routes, the first one among them,
    // ask for none, and the window is not held back reading them.
    readonly property var frameFiles: ({
        "route": "qrc:/Quorvel/Widgets/frames/RouteView.qml",
        "group": "qrc:/Quorvel/GroupFrame.qml",
        "centred": "qrc:/Quorvel/CentredFrame.qml"
    })

    // Shows a page the router resolved, in the frame its route asks for.
    function show(pageUrl: string, params: var, mode: int, frame: string) {
        const page = mode === 3 ? null : window.pageComponent(pageUrl)
        let item = page
        let props = { "params": params || {} }
        if (frame === "route" || frame === "group" || frame === "centred") {
            item = window.pageComponent(window.frameFiles[frame])
            props = frame === "centred" ? { "inner": page, "params": params || {} }
                                        : { "page": page, "params": params || {} }
        }
        // A page the stack lets go takes its open sheets and dialogs with it.
        switch (mode) {
        case 1:
            Helpers.dismissPopups(stack.currentItem)
            stack.replace(item, props)
            break
        case 2:
            for (let i = 0; i < stack.depth; ++i)
                Helpers.dismissPopups(stack.get(i, StackView.DontLoad))
            stack.clear()
            stack.push(item, props)
            break
        case 3:
            if (stack.depth > 1) {
                Helpers.dismissPopups(stack.currentItem)
                stack.pop()
            }
            break
        default:
            stack.push(item, props)
        }
    }

    Connections {
        target: Router
        function onNavigated(pageUrl, params, mode) {
            window.show(pageUrl, params, mode, Router.frame)
        }
    }

    StackView {
        id: stack
        objectName: "pageStack"
        anchors.fill: parent
    }
    // The mouse's back button, over the pages: this area takes that button
    // alone, so every other press, a finger's and hovering reach the pages.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.BackButton
        onClicked: Shell.back()
    }

    // Escape, Alt+Left and the back key, and the mouse's back button do
    // what a page's back arrow does. An open sheet,
    // dialog, menu or drawer takes the keys first and closes: Qt keeps a
    // window's shortcuts from them while they are open.
    Shortcut {
        sequences: ["Escape", "Alt+Left", "Back"]
        onActivated: Shell.back()
    }

    // The session's dialogs (promoter and promo codes, username) and its
    // share page. Each waits for something the person does, so they are made
    // once the first frame is on screen and do not hold it back.
    Loader {
        id: sessionDialogs
        anchors.fill: parent
        active: false
        source: "qrc:/Quorvel/Screens/user/SessionDialogs.qml"
    }
    // Asks for the Bluetooth printer of a pushed print that has none. It too
    // waits for a print, so the printing module is read after the first frame.
    Loader {
        id: bluetoothPrompt
        anchors.fill: parent
        active: false
        source: "qrc:/Quorvel/Printing/BluetoothPromptHost.qml"
    }
    // Made from the event loop, not inside the swap's signal, so that the first
    // frame is told to everyone who waits for it first.
    Timer {
        id: afterFirstFrame
        interval: 0
        onTriggered: {
            sessionDialogs.active = true
            messageOverlay.active = true
            bluetoothPrompt.active = true
        }
    }
    Connections {
        target: window
        enabled: !sessionDialogs.active
        function onFrameSwapped() {
            afterFirstFrame.start()
        }
    }

    // Above the pages and above any open sheet or dialog. Made with the
    // session's dialogs once the first frame is on screen: what the message
    // service holds by then shows from the next frame on. Like the overlay
    // itself, its loader takes no pointer of its own, so that a turn of the
    // wheel over an open drawer or sheet reaches it and does not close it.
    Loader {
        id: messageOverlay
        parent: Overlay.overlay
        anchors.fill: parent
        z: 1000
        active: false
        source: "qrc:/Quorvel/Widgets/MessageOverlay.qml"
        containmentMask: QtObject {
            function contains(point: point): bool {
                return false
            }
        }
    }
}
