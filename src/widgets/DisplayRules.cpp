/*
 * Holds small stateless text rules, plus a reader for the id of a record whose type is known only
 * at run time. plainDescription() relies on DescriptionModel's own item detection, so the two
 * agree on what is a link.
 */
#include "widgets/DisplayRules.h"

#include "widgets/DescriptionModel.h"

#include "core/format/Format.h"

#include <QMetaProperty>
#include <QVariant>

QString DisplayRules::collapsedTitle(const QString &title, const QString &subtitle, double indent)
{
    // The dots come on top of the limit: without an indent, 16 characters become 15 and "...".
    const qsizetype limit = indent > 0 ? 20 : 15;
    const QString text = subtitle.trimmed().isEmpty() ? title : subtitle;
    if (text.size() <= limit)
        return text;
    return text.left(limit) + QStringLiteral("...");
}

QString DisplayRules::cappedCount(qint64 count, qint64 cap)
{
    // With a cap of 100, 99 gives "99" and 100 gives "99+".
    if (count < cap)
        return QString::number(count);
    return QString::number(cap - 1) + QLatin1Char('+');
}

QString DisplayRules::percentText(double percent, int decimals)
{
    return formatPercent(percent, decimals);
}

QString DisplayRules::reductionText(double percent)
{
    return formatReduction(percent);
}

QString DisplayRules::readableText(const QString &text)
{
    return text == QLatin1String("null") ? QString() : text;
}

bool DisplayRules::plainDescription(const QString &text, int trimLength)
{
    // simplified() trims and folds whitespace, so any difference reveals a line break, tab or run
    // of spaces.
    if (text.size() > trimLength || text != text.simplified())
        return false;
    for (const QChar c : text)
        if (c == u'<' || c == u'>' || c == u'&')
            return false;
    return DescriptionModel::items(text).isEmpty();
}

QString DisplayRules::version()
{
    return QStringLiteral(QUORVEL_VERSION);
}

double DisplayRules::idOf(const QVariant &record)
{
    // A value without a meta object, such as a JSON map, gives 0.
    const QMetaObject *meta = record.metaType().metaObject();
    if (!meta)
        return 0;
    const int index = meta->indexOfProperty("id");
    if (index < 0)
        return 0;
    return meta->property(index).readOnGadget(record.constData()).toDouble();
}

#include "moc_DisplayRules.cpp"
