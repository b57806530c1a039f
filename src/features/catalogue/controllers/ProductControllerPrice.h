#pragma once

#include <QObject>
#include <QString>

#include <functional>

// The price block of the catalogue editors: cost, profit, selling price and
// reduction, with profit and price kept consistent with the cost. The profit
// is an amount or a percentage of the cost ("amount" or anything else); the
// reduction an amount or a percentage of the price.
//
// Each field's text is what the view shows; every change the person makes
// (a field or a mode button) ends with exactly one valuesChanged() carrying
// all six values. Text that is not a decimal number changes nothing and
// makes the setter return false.
class PriceCalculator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double price READ price NOTIFY redrawn)
    Q_PROPERTY(double costPrice READ costPrice NOTIFY redrawn)
    Q_PROPERTY(double profit READ profit NOTIFY redrawn)
    Q_PROPERTY(double reduction READ reduction NOTIFY redrawn)
    Q_PROPERTY(QString profitType READ profitType NOTIFY redrawn)
    Q_PROPERTY(QString reductionType READ reductionType NOTIFY redrawn)
    Q_PROPERTY(QString costText READ costText NOTIFY redrawn)
    Q_PROPERTY(QString profitText READ profitText NOTIFY redrawn)
    Q_PROPERTY(QString priceText READ priceText NOTIFY redrawn)
    Q_PROPERTY(QString reductionText READ reductionText NOTIFY redrawn)

public:
    // Told of the profit and reduction types the person chose last
    // ("profit_type" / "reduction_type", the type); by default the
    // settings controller, which keeps them.
    using TypeChosen = std::function<void(const QString &key, const QString &type)>;

    explicit PriceCalculator(QObject *parent = nullptr);

    // Copies the owner's values, recomputes the profit from price and cost,
    // and tells nobody.
    Q_INVOKABLE void start(double price, double costPrice, double profit, double reduction,
        const QString &profitType, const QString &reductionType);
    void setTypeChosen(TypeChosen chosen) { m_typeChosen = std::move(chosen); }

    Q_INVOKABLE bool setCostText(const QString &text);
    Q_INVOKABLE bool setProfitText(const QString &text);
    Q_INVOKABLE bool setPriceText(const QString &text);
    Q_INVOKABLE bool setReductionText(const QString &text);
    Q_INVOKABLE void setProfitType(const QString &type);
    Q_INVOKABLE void setReductionType(const QString &type);

    double price() const { return m_price; }
    double costPrice() const { return m_cost; }
    double profit() const { return m_profit; }
    double reduction() const { return m_reduction; }
    QString profitType() const { return m_profitType; }
    QString reductionType() const { return m_reductionType; }
    QString costText() const { return m_costText; }
    QString profitText() const { return m_profitText; }
    QString priceText() const { return m_priceText; }
    QString reductionText() const { return m_reductionText; }

    bool profitIsAmount() const { return m_profitType == QStringLiteral("amount"); }

Q_SIGNALS:
    void redrawn();
    // The owner's callback: (price, cost price, profit, reduction, profit type, reduction type).
    void valuesChanged(double price, double costPrice, double profit, double reduction,
        const QString &profitType, const QString &reductionType);

private:
    void calculateProfit();
    void calculatePrice();
    void update();

    double m_price = 0;
    double m_cost = 0;
    double m_profit = 0;
    double m_reduction = 0;
    QString m_profitType = QStringLiteral("amount");
    QString m_reductionType = QStringLiteral("amount");
    QString m_costText;
    QString m_profitText;
    QString m_priceText;
    QString m_reductionText;
    TypeChosen m_typeChosen;
};
