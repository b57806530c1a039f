#pragma once

#include "widgets/paging/PagingFilter.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

// The offer picker of the promotion form. Its search splits the typed text
// at every single space and shows an offer whose title holds any one of
// the words (in any letter case); no text shows every offer.
class PromotionOffers : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PagingFilter *filter READ filter CONSTANT)

public:
    explicit PromotionOffers(QObject *parent = nullptr);

    PagingFilter *filter() const { return m_filter; }

private:
    PagingFilter *m_filter = nullptr;
};
