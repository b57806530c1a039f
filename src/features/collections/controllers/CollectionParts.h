#pragma once

// What the parts of CollectionController (CollectionController.cpp,
// CollectionSaving.cpp, CollectionSharing.cpp) share.

#include <QString>

inline const QString kCollectionUnknownError = QStringLiteral("An unknown error occurred. Please try again.");
