#pragma once

#include "CatalogueTestSupport.h"

// Shared by the shop and marketing record tests, on top of the catalogue helpers.

inline QByteArray shopFixture(const QString &name)
{
    QFile file(QStringLiteral(QUORVEL_TEST_FIXTURES "/shop/") + name);
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing fixture " << name.toStdString();
    return file.readAll();
}

// {"en": text, "fr": text}: the map a record builds from its one-language text.
inline Json bothLanguages(const Json &value)
{
    Json map = Json::object();
    map.set(u"en", value);
    map.set(u"fr", value);
    return map;
}

inline QStringList keysOf(const char *commaSeparated)
{
    return QString::fromLatin1(commaSeparated).split(u',');
}

// Runs one read per case and checks how it ended and which key the error named.
struct ReadCase
{
    const char *json;
    Outcome outcome;
    const char *key = "";
};

template<class T> void expectOutcomes(std::initializer_list<ReadCase> cases)
{
    for (const ReadCase &c : cases) {
        const ReadResult result = tryRead<T>(c.json);
        EXPECT_EQ(result.outcome, c.outcome) << c.json << " gave " << outcomeName(result.outcome);
        if (c.outcome != Outcome::Reads) {
            EXPECT_EQ(result.key, QString::fromLatin1(c.key)) << c.json;
        }
    }
}
