#pragma once

#include "core/json/Json.h"
#include "database/objectbox/StoreModel.h"
#include "platform/objectstore/Store.h"

#include <QString>

#include <gtest/gtest.h>

// A record read back compared with the one expected, member by member: every path of their full
// forms where the two differ is reported on its own ("products[0].stock.level"), so that a failure
// names what was lost rather than saying only that two records differ.

inline void expectSameJson(const Json &expected, const Json &actual, const QString &path = QString())
{
    const std::string where = path.isEmpty() ? std::string("(the record)") : path.toStdString();
    if (expected.isObject() && actual.isObject()) {
        for (const QString &key : expected.keys()) {
            if (!actual.contains(key))
                ADD_FAILURE() << where << ": " << key.toStdString() << " is missing";
            else
                expectSameJson(
                    expected.value(key), actual.value(key), path.isEmpty() ? key : path + u'.' + key);
        }
        for (const QString &key : actual.keys()) {
            if (!expected.contains(key))
                ADD_FAILURE() << where << ": " << key.toStdString() << " was not expected";
        }
        return;
    }
    if (expected.isArray() && actual.isArray()) {
        if (expected.size() != actual.size()) {
            ADD_FAILURE() << where << ": " << actual.size() << " items, expected " << expected.size();
            return;
        }
        for (qsizetype i = 0; i < expected.size(); ++i)
            expectSameJson(expected.at(i), actual.at(i), path + u'[' + QString::number(i) + u']');
        return;
    }
    // A member held as the JSON text of a list or map is compared as that list or map.
    if (expected.isString() && actual.isString() && expected != actual) {
        const QString a = expected.toText();
        const QString b = actual.toText();
        if ((a.startsWith(u'[') || a.startsWith(u'{')) && (b.startsWith(u'[') || b.startsWith(u'{'))) {
            try {
                expectSameJson(Json::parse(a.toUtf8()), Json::parse(b.toUtf8()), path);
                return;
            } catch (...) {
            }
        }
    }
    if (expected != actual)
        ADD_FAILURE() << where << ": " << actual.dump().toStdString() << ", expected "
                      << expected.dump().toStdString();
}

// Both the full forms, member by member, and the whole values, so that the members a full form
// leaves out are compared too.
template<class T> void expectSameRecord(const T &expected, const T &actual)
{
    expectSameJson(expected.toJson(), actual.toJson());
    EXPECT_TRUE(expected == actual) << "the records differ in a member their full form leaves out";
}

// What a record's own store form gives back, written alone into a fresh store in `folder`: what a
// record holding it is expected to give back for it.
template<class T, class Read> T throughItsOwnStore(const QString &folder, const T &record, Read read)
{
    const std::shared_ptr<objectstore::Store> own = objectstore::Store::open(
        folder, objectbox::getObjectBoxModel(), { objectstore::StoreOptions::Durability::NoSync });
    return read(*own, record.toObjectBox(*own));
}
