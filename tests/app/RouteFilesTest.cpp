#include "utils/RouteTable.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

// The routes of `table` whose page file is in none of the program's QML
// modules, each as "pattern (file)". The road checks open only the pages that
// are there, so a misspelt module part would otherwise pass them unseen.
QStringList routesWithNoPage(const QList<RouteEntry> &table)
{
    QStringList missing;
    for (const RouteEntry &e : table) {
        if (!RouteTable::fileInModule(e.file))
            missing.append(e.pattern + u" ("_s + e.file + u')');
    }
    return missing;
}

} // namespace

// This program links every feature's module, as the window does.
TEST(RouteFiles, EveryRoutesPageIsInAModule)
{
    const QStringList missing = routesWithNoPage(RouteTable::entries());
    EXPECT_TRUE(missing.isEmpty()) << "routes whose page is in no QML module:\n  "
                                   << missing.join(u"\n  "_s).toStdString();

    // A module part misspelt in a route is named.
    QList<RouteEntry> planted = RouteTable::entries();
    RouteEntry misspelt = planted.first();
    misspelt.pattern = u"/planted"_s;
    misspelt.file = u"Ordres/Orders.qml"_s;
    planted.append(misspelt);
    EXPECT_EQ(routesWithNoPage(planted), missing + QStringList { u"/planted (Ordres/Orders.qml)"_s });
}
