/*
 * Passes the key to the translator and returns its text.
 */
#include "models/support/Translate.h"

#include "core/i18n/Translator.h"

QString translate(const QString &key)
{
    return tr_(key);
}
