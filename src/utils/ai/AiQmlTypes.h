#pragma once

#include "utils/ai/FinderCandidate.h"
#include "utils/ai/ProductFinderModel.h"

#include <QQmlEngine>

// The product finder's state as the views see it.
struct ProductFinderModelForeign
{
    Q_GADGET
    QML_FOREIGN(ProductFinderModel)
    QML_NAMED_ELEMENT(ProductFinderModel)
};

struct FinderCandidateForeign
{
    Q_GADGET
    QML_FOREIGN(FinderCandidate)
    QML_NAMED_ELEMENT(finderCandidate)
    QML_UNCREATABLE("Made by the product finder.")
};
