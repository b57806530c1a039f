pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel.Controllers
import Quorvel.Sells
import Quorvel.Tiles
import Quorvel.Widgets
import Quorvel.Wishes

// The gift finder's form: what a signed-in person is looking for, in their
// own words, with sample requests typed out in the empty field; sent, the
// server's ideas, each with its first listings and its search terms. On the
// gift finder's page (`actions`) it has its buttons and tells a guest to
// sign in; in a conversation's sheet it only shows the request.
Column {
    id: form
    objectName: "giftFinderForm"

    property bool actions: false
    // The request to show, taken once at opening; none: a fresh one.
    property var gift: null

    readonly property alias finder: finder
    readonly property var samples: [
        qsTr("Hello, can you help me find a wedding gift for a young couple? I want something unique and memorable."),
        qsTr("Looking for a birthday gift for my 5-year-old nephew. He loves Superman, enjoys playing Temple Run, and has a passion for singing."),
        qsTr("Hey, can you help me find a unique birthday gift for my best friend? I want something they’ll absolutely love."),
        qsTr("I need ideas for an anniversary gift for my parents. Any suggestions for something special and memorable?"),
        qsTr("Can you recommend a thoughtful graduation gift for my sibling? I want it to be meaningful and unique.")
    ]
    property int sampleIndex: 0
    property string placeholder: ""

    // The listing search over one idea's listings or one of its terms,
    // opened afresh.
    function openSearch(section: string, term: string) {
        SellController.clearSelectedCategories()
        SellController.setSells([])
        let route = "/sells/search?term=" + encodeURIComponent(term)
        if (section !== "")
            route += "&section=" + encodeURIComponent(section)
        Shell.to(route)
    }
    // One more character of the current sample.
    function typeOn() {
        const sample = form.samples[form.sampleIndex]
        if (!sample.startsWith(form.placeholder) || form.placeholder.length >= sample.length)
            return
        form.placeholder = sample.substring(0, form.placeholder.length + 1)
        typing.start(6)
    }

    padding: 16
    spacing: 12

    GiftFinderForm {
        id: finder
        objectName: "giftFinder"
    }
    // The samples: each typed out a character at a time, the next every 5 s.
    DelayedCall {
        id: typing
        onFired: form.typeOn()
    }
    DelayedCall {
        id: rotation
        onFired: {
            form.placeholder = ""
            form.sampleIndex = (form.sampleIndex + 1) % form.samples.length
            typing.start(6)
            rotation.start(5000)
        }
    }
    Component.onCompleted: {
        typing.start(6)
        rotation.start(5000)
    }
    // An answered request's missing listings, once the form is drawn.
    Timer {
        interval: 0
        running: true
        onTriggered: finder.open(form.gift)
    }

    // The request, for a signed-in person who has not sent it yet.
    Column {
        visible: Shell.signedIn && finder.giftId === 0
        width: form.width - 32
        spacing: 8
        Label {
            width: parent.width
            wrapMode: Text.Wrap
            text: qsTr("What kind of gift are you searching for?")
            font.weight: Font.DemiBold
        }
        TextArea {
            id: infoField
            objectName: "giftInfoField"
            width: parent.width
            wrapMode: TextEdit.Wrap
            placeholderText: form.placeholder
            // Three lines at the least, five at the most.
            height: Math.min(Math.max(implicitHeight, 3 * 20 + topPadding + bottomPadding), 5 * 20 + topPadding + bottomPadding)
            onTextChanged: {
                if (text.length > 200) {
                    const kept = text.substring(0, 200)
                    infoField.text = kept
                    infoField.cursorPosition = kept.length
                    return
                }
                if (finder.info !== text)
                    finder.info = text
            }
            Connections {
                target: finder
                // "New Search" empties the field.
                function onChanged() {
                    if (finder.info !== infoField.text)
                        infoField.text = finder.info
                }
            }
        }
    }

    // A guest on the gift finder's page.
    GiftNotice {
        objectName: "giftGuestNotice"
        visible: !Shell.signedIn && form.actions && finder.giftId === 0
        width: form.width - 32
        text: qsTr("Sorry, only users with an account on QuorVel can use this feature. Login below to continue.")
        info: finder.info
    }

    // The answer.
    Rectangle {
        objectName: "giftIdeasBox"
        visible: finder.giftId > 0 && finder.hasIdeas
        width: form.width - 32
        height: ideasHead.implicitHeight + 24
        radius: 12
        color: Qt.rgba(0.68, 0.85, 0.9, 0.2)
        Column {
            id: ideasHead
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 6
            Label {
                width: parent.width
                wrapMode: Text.Wrap
                text: qsTr("Here are some gifts ideas for your search.")
            }
            Label {
                textFormat: Text.PlainText
                width: parent.width
                wrapMode: Text.Wrap
                text: finder.info
                font.weight: Font.DemiBold
            }
            Button {
                objectName: "giftNewSearchTop"
                flat: true
                text: qsTr("New Search")
                onClicked: finder.newSearch()
            }
        }
    }
    GiftNotice {
        objectName: "giftNoIdeas"
        visible: finder.giftId > 0 && !finder.hasIdeas
        width: form.width - 32
        text: qsTr("Sorry, no gifts ideas where found for your search.")
        info: finder.info
    }
    Repeater {
        model: finder.giftId > 0 ? finder.ideas : []
        delegate: Column {
            id: idea
            objectName: "giftIdea" + idea.modelData.number
            required property giftIdeaCell modelData
            width: form.width - 32
            spacing: 6
            Label {
                textFormat: Text.PlainText
                width: parent.width
                wrapMode: Text.Wrap
                text: idea.modelData.number + ". " + idea.modelData.name
                font.pixelSize: 18
                font.weight: Font.DemiBold
            }
            Label {
                textFormat: Text.PlainText
                width: parent.width
                wrapMode: Text.Wrap
                text: idea.modelData.description
            }
            Item {
                visible: idea.modelData.sells.length > 0
                width: parent.width
                height: visible ? viewAll.implicitHeight : 0
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Matching products")
                    font.weight: Font.DemiBold
                }
                Button {
                    id: viewAll
                    objectName: "giftViewAll"
                    anchors.right: parent.right
                    flat: true
                    text: qsTr("View All")
                    onClicked: form.openSearch(idea.modelData.section, idea.modelData.name)
                }
            }
            // Not asked yet: three boxes waiting.
            Row {
                objectName: "giftIdeaWaiting"
                visible: !idea.modelData.asked && idea.modelData.sells.length === 0
                spacing: 8
                Repeater {
                    model: 3
                    delegate: Rectangle {
                        width: 120
                        height: 120
                        color: "lightgrey"
                        LoadingWidget {
                            anchors.centerIn: parent
                            width: 30
                            height: 30
                        }
                    }
                }
            }
            Grid {
                visible: idea.modelData.sells.length > 0
                columns: 3
                spacing: 8
                Repeater {
                    model: idea.modelData.sells
                    delegate: SellCell {
                        required property var modelData
                        objectName: "giftIdeaSell"
                        width: (idea.width - 16) / 3
                        height: 120
                        sell: modelData
                    }
                }
            }
            Flow {
                width: parent.width
                spacing: 6
                Repeater {
                    model: idea.modelData.terms
                    delegate: Label {
                        textFormat: Text.PlainText
                        id: termLabel
                        required property string modelData
                        required property int index
                        objectName: "giftTerm" + termLabel.index
                        text: "#" + termLabel.modelData + ","
                        color: Themes.primary
                        font.weight: Font.Medium
                        TapHandler {
                            onTapped: form.openSearch("", termLabel.modelData)
                        }
                    }
                }
            }
        }
    }

    // The page's buttons.
    Row {
        visible: form.actions
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8
        Button {
            objectName: "giftNewSearch"
            visible: finder.giftId > 0
            flat: true
            text: qsTr("New Search")
            onClicked: finder.newSearch()
        }
        Button {
            objectName: "giftSearch"
            visible: finder.giftId === 0 && Shell.signedIn
            highlighted: true
            text: qsTr("Search")
            onClicked: finder.search()
        }
        Button {
            objectName: "giftLogin"
            visible: finder.giftId === 0 && !Shell.signedIn
            highlighted: true
            text: qsTr("Login to find a gift")
            onClicked: Shell.off("/privacyscreen?&hideLeading=1&source=gift_finder")
        }
    }
}
