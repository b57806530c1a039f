#pragma once

// What the expense and promotion program tests share: the running program
// (start-up's controllers, hub and store, its router and window) over the
// fake server, the shop's owner signed in to shop 3, whose flash sales the
// start screen asks for.

#include "app/StartUp.h"
#include "controllers/DataController.h"
#include "controllers/shop/ShopController.h"
#include "controllers/workflow/PagedTableModel.h"
#include "core/format/Format.h"
#include "core/json/JsonDoc.h"
#include "core/messages/MessageService.h"
#include "database/objectbox/ObjectBox.h"
#include "database/objectbox/Promotion.h"
#include "database/objectbox/PromotionItem.h"
#include "database/objectbox/Sell.h"
#include "features/expenses/controllers/ExpenseController.h"
#include "features/listings/controllers/SellController.h"
#include "features/orders/pages/OrderRows.h"
#include "features/promotions/controllers/PromotionController.h"
#include "models/catalogue/Category.h"
#include "models/catalogue/Photo.h"
#include "models/catalogue/Product.h"
#include "models/procurement/Expense.h"
#include "models/procurement/ExpenseCategory.h"
#include "models/procurement/Warehouse.h"
#include "models/shop/Promotion.h"
#include "models/shop/Sell.h"
#include "platform/media/LocalFiles.h"
#include "support/FakeServer.h"
#include "support/Frames.h"
#include "support/ProgramOptions.h"
#include "support/ProgramWindow.h"
#include "support/ShopOwner.h"
#include "support/TempDir.h"

#include "support/Waits.h"
#include "utils/Router.h"
#include "widgets/CountdownModel.h"
#include <functional>

#include <QColor>
#include <QCoro/QCoroTask>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

inline const QByteArray kFlash
    = "{\"data\":[{\"id\":4,\"name\":\"Flash\",\"shop_id\":3,\"is_flash\":true,"
      "\"start_date\":\"2024-03-07T09:00:00\",\"end_date\":\"2024-03-09T09:00:00\"}]}";

class ExpenseProgramTest : public ProgramWindowTest
{
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        server.on("GET", u"/api/promotions"_s, FakeReply::json(kFlash));
        ASSERT_NO_FATAL_FAILURE(startProgram(390, 844));
        // Pages are opened at the phone width, not laid out wide first.
        WAIT_EQ(window->contentItem()->width(), 390.0);
        signInAsShopOwner(theShop(), true);
        expenses = ExpenseController::instance();
        promotions = PromotionController::instance();
        ASSERT_NE(expenses, nullptr);
        ASSERT_NE(promotions, nullptr);
    }
    // The shop the owner signs in to.
    static Shop theShop()
    {
        Shop s;
        s.id = 3;
        s.currencyCode = u"XAF"_s;
        return s;
    }
    // A dialog is no item: it is found among the objects the window's items
    // hold, wherever its page declared it.
    static QObject *heldBy(QQuickItem *under, const QString &name)
    {
        if (QObject *held = under->findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
            return held;
        for (QQuickItem *child : under->childItems())
            if (QObject *found = heldBy(child, name))
                return found;
        return nullptr;
    }
    QObject *dialog(const QString &name) const { return heldBy(window->contentItem(), name); }
    // The last request to `path`, and how many went there.
    std::optional<FakeRequest> lastTo(const QString &path) const
    {
        std::optional<FakeRequest> found;
        for (const FakeRequest &r : server.requests())
            if (r.path == path)
                found = r;
        return found;
    }
    qsizetype countTo(const QString &path) const
    {
        const QList<FakeRequest> all = server.requests();
        return std::count_if(
            all.cbegin(), all.cend(), [&path](const FakeRequest &r) { return r.path == path; });
    }

    ExpenseController *expenses = nullptr;
    PromotionController *promotions = nullptr;
};
