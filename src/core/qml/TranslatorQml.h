#pragma once

#include "core/i18n/Translator.h"
#include "platform/ProgramServices.h"

#include <QQmlEngine>

// Views reach the translator the engine's set finds (else the
// application's) as the singleton `Translator`. Plain texts use
// qsTr("key"); texts with placeholders keep the qsTr() so that a language switch
// re-translates them: Translator.fillText(qsTr("Order #@ref"), {ref: order.ref}).
struct TranslatorForeign
{
    Q_GADGET
    QML_FOREIGN(Translator)
    QML_NAMED_ELEMENT(Translator)
    QML_SINGLETON

public:
    static Translator *create(QQmlEngine *engine, QJSEngine *)
    {
        Translator *translator = &ProgramServices::needFor<Translator>(engine);
        QQmlEngine::setObjectOwnership(translator, QQmlEngine::CppOwnership);
        return translator;
    }
};
