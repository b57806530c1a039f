#pragma once

#include "features/cart/providers/CartEndpoints.h"
#include "providers/Provider.h"

// The server's payments.
// A template parameter names the record a reply is read as, for the records
// its callers bring.
class PaymentProvider : public Provider
{
public:
    static PaymentProvider &instance() { return taken<PaymentProvider>(); }

    // An empty `path` asks for "/payments"; the caller may name "/paymentslist".
    template<class Payment>
    QCoro::Task<ApiResult<Page<Payment>>> getPayments(Json query, QString path = {}) const
    {
        return fetch<Page<Payment>>(
            endpoints::payment::getPayments, { .payload = std::move(query), .path = std::move(path) });
    }

    template<class Payment> QCoro::Task<ApiResult<Payment>> getPayment(qint64 id) const
    {
        return fetch<Payment>(endpoints::payment::getPayment, { .ids = { Provider::id(id) } });
    }

    template<class Payment> QCoro::Task<ApiResult<Payment>> postPayment(Json body) const
    {
        return fetch<Payment>(endpoints::payment::postPayment, { .payload = std::move(body) });
    }

    // One payment and the history: "/payments…" signed in, "/payment…" for a guest.
    static const Endpoint &paymentRow(bool signedIn)
    {
        return signedIn ? endpoints::payment::getPayment : endpoints::payment::getGuestPayment;
    }
    static const Endpoint &historyRow(bool signedIn)
    {
        return signedIn ? endpoints::payment::getPayments : endpoints::payment::getGuestPayments;
    }

    template<class Payment> QCoro::Task<ApiResult<Payment>> getPaymentAs(qint64 id, bool signedIn) const
    {
        return fetch<Payment>(paymentRow(signedIn), { .ids = { Provider::id(id) } });
    }

    template<class Payment>
    QCoro::Task<ApiResult<Page<Payment>>> getPaymentHistory(Json query, bool signedIn) const
    {
        return fetch<Page<Payment>>(historyRow(signedIn), { .payload = std::move(query) });
    }

private:
    friend class Provider;
    PaymentProvider() = default;
};
