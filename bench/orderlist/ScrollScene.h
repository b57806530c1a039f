#pragma once

// A page scrolled offscreen, frame by frame, for the list benches: the page
// made from its address, its list found by name, and the cost of each
// scroll step to the rendered frame.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringListModel>
#include <QUrl>
#include <QVariantMap>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace scrollscene {

const int kSteps = qEnvironmentVariableIsSet("QUORVEL_BENCH_STEPS") ? qEnvironmentVariableIntValue("QUORVEL_BENCH_STEPS") : 200;
constexpr double kStep = 211; // pixels per frame, not a multiple of a row

struct Scene
{
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    // Goes first, before its window and engine: a round leaves nothing behind.
    std::unique_ptr<QObject> object;
    QQuickItem *root = nullptr;
    QQuickItem *list = nullptr;
};

inline QQuickItem *findItem(QQuickItem *item, const QString &name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = findItem(child, name))
            return found;
    return nullptr;
}

inline Scene load(const QUrl &url, const QVariantMap &properties, const QString &listName)
{
    Scene s;
    s.engine = std::make_unique<QQmlEngine>();
    s.engine->addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(s.engine.get(), url);
    QObject *made = component.createWithInitialProperties(properties);
    if (!made) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        std::exit(1);
    }
    s.window = std::make_unique<QQuickWindow>();
    s.window->resize(390, 844);
    s.object.reset(made);
    s.root = qobject_cast<QQuickItem *>(made);
    s.root->setParentItem(s.window->contentItem());
    s.root->setSize(QSizeF(390, 844));
    s.window->show();
    // The page makes its list on the first frames.
    for (int i = 0; i < 20 && !s.list; ++i) {
        QCoreApplication::processEvents();
        s.window->grabWindow();
        s.list = findItem(s.root, listName);
    }
    if (!s.list) {
        std::fprintf(stderr, "no list %s\n", qPrintable(listName));
        std::exit(1);
    }
    return s;
}

// The cost of each of `kSteps` frames, scrolling down from the top.
inline std::vector<double> scroll(Scene &scene)
{
    std::vector<double> costs;
    costs.reserve(kSteps);
    scene.window->grabWindow();
    double y = scene.list->property("contentY").toDouble();
    for (int i = 0; i < kSteps; ++i) {
        y += kStep;
        QElapsedTimer clock;
        clock.start();
        scene.list->setProperty("contentY", y);
        QCoreApplication::processEvents();
        scene.window->grabWindow();
        costs.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    return costs;
}

inline double p95(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[size_t(double(v.size() - 1) * 0.95)];
}

// The floor the lists are measured against: `count` one-line text rows
// ("<word> O2024<n>") of the plain list in `plainList` (a file name),
// scrolled as they are; every frame's cost joins `into`.
inline void scrollPlainRows(benchmark::State &state, const QString &plainList, const QString &word, int count,
    std::vector<double> &into)
{
    QStringList rows;
    rows.reserve(count);
    for (int i = 1; i <= count; ++i)
        rows.append(word + QStringLiteral(" O2024%1").arg(i));
    QStringListModel model(rows);
    const QUrl url = QUrl::fromLocalFile(QFileInfo(plainList).absoluteFilePath());
    for (auto _ : state) {
        Scene scene = load(url, { { QStringLiteral("rows"), QVariant::fromValue(static_cast<QObject *>(&model)) } },
            QStringLiteral("plainList"));
        const std::vector<double> costs = scroll(scene);
        into.insert(into.end(), costs.begin(), costs.end());
        state.SetIterationTime(p95(costs) / 1000.0);
    }
}

} // namespace scrollscene
