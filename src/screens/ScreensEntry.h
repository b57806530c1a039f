#pragma once

#include "utils/FeatureEntry.h"

// The entry of the start, sign-in and privacy screens: its routes and the containers its state is kept in.
inline FeatureEntry screensEntry()
{
    using namespace entry;
    return { QStringLiteral("screens"),
        {
            route("/splashscreen", "SplashScreen", "Screens/SplashScreen.qml"),
            route("/onboarding", "OnboardingScreen", "Screens/OnboardingScreen.qml", F),
            route("/logout", "LogoutScreen", "Screens/user/LogoutScreen.qml", F),
            route("/privacyscreen", "PrivacyScreen", "Screens/user/PrivacyScreen.qml"),
            route("/login", "LoginScreen", "Screens/user/LoginScreen.qml"),
            route("/phonescreen", "PhoneNumberScreen", "Screens/user/PhoneNumberScreen.qml"),
            route("/phoneverification", "PhoneNumberVerificationScreen",
                "Screens/user/PhoneNumberVerificationScreen.qml"),
        },
        {} };
}
