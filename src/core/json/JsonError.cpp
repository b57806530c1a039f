/*
 * Builds the message of an error that gathers its path from the inside out; each change of the
 * path ends in compose(), since what() returns the stored text.
 */
#include "core/json/JsonError.h"

JsonError::JsonError(const QString &key, const QString &detail)
    : std::runtime_error(std::string())
    , m_key(key)
    , m_detail(detail)
{
    compose();
}

void JsonError::prependKey(const QString &outer)
{
    if (outer.isEmpty())
        return;
    if (m_key.isEmpty())
        m_key = outer;
    else if (m_key.startsWith(u'['))
        m_key = outer + m_key;
    else
        m_key = outer + u'.' + m_key;
    compose();
}

void JsonError::compose()
{
    m_what = (m_key.isEmpty() ? m_detail : m_key + QStringLiteral(": ") + m_detail).toStdString();
}
