pragma Singleton
import QtQml
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Widgets

// One place where views meet the application's controllers: navigation goes
// through the router, the session's flags are read from the session
// controller. A screen loaded on its own (tests, screenshots) meets the
// singletons made for its engine.
QtObject {
    id: shell

    // Every navigation a view asks for.
    signal navigationRequested(string location, int mode)

    // Set by tests and screenshots to show a signed-in look without a session.
    property bool signedInOverride: false
    property bool shopAccountOverride: false

    readonly property bool signedIn: signedInOverride || AuthController.isLogged
    readonly property account account: AuthController.account
    readonly property bool shopAccount: shopAccountOverride || account.type === "shop"

    readonly property bool darkMode: ThemeService.dark

    function to(location: string) {
        navigationRequested(location, 0)
        Router.to(location)
    }
    function off(location: string) {
        navigationRequested(location, 1)
        Router.off(location)
    }
    function offAll(location: string) {
        navigationRequested(location, 2)
        Router.offAll(location)
    }
    function back() {
        navigationRequested("", 3)
        Router.back()
    }
    function switchTheme() {
        ThemeService.switchTheme()
    }
    function switchLanguage(code: string) {
        LanguageService.switchLanguage(code)
    }
}
