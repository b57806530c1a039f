pragma Singleton
import QtQuick
import Quorvel

// One place where views meet the application's controllers: navigation goes
// through the router, the session's flags are read from the session
// controller. Screens can be loaded on their own (tests, screenshots) before
// those controllers exist; then navigation is only announced and the session
// reads as signed out.
QtObject {
    id: shell

    // Every navigation a view asks for, whether or not a router is present.
    signal navigationRequested(string location, int mode)

    readonly property bool hasRouter: typeof Router !== "undefined"
    readonly property bool hasSession: typeof AuthController !== "undefined"

    // Set by tests and screenshots to show a signed-in look without a session.
    property bool signedInOverride: false
    property bool shopAccountOverride: false

    readonly property bool signedIn: signedInOverride || (hasSession && AuthController.isLogged === true)
    readonly property bool shopAccount: shopAccountOverride
                                        || (hasSession && AuthController.account !== undefined
                                            && AuthController.account !== null
                                            && AuthController.account.type === "shop")

    readonly property bool darkMode: typeof ThemeService !== "undefined" ? ThemeService.dark === true
                                                                          : localDark
    property bool localDark: false

    function to(location: string) {
        navigationRequested(location, 0)
        if (hasRouter)
            Router.to(location)
    }
    function off(location: string) {
        navigationRequested(location, 1)
        if (hasRouter)
            Router.off(location)
    }
    function offAll(location: string) {
        navigationRequested(location, 2)
        if (hasRouter)
            Router.offAll(location)
    }
    function back() {
        navigationRequested("", 3)
        if (hasRouter)
            Router.back()
    }
    function switchTheme() {
        if (typeof ThemeService !== "undefined")
            ThemeService.switchTheme()
        else
            localDark = !localDark
    }
    function switchLanguage(code: string) {
        if (typeof LanguageService !== "undefined")
            LanguageService.switchLanguage(code)
    }
}
