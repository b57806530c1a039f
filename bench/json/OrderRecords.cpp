/*
 * Supplies the benchmark's order data and three ways of producing it: the field tables and
 * fromJson/toJson that go through JsonIn and JsonOut, a direct simdjson On-Demand decode, and a
 * deep copy of orders already decoded. makeOrdersReply generates the JSON bytes from a seed, and
 * both decoders turn those bytes into the same structs. A key or field therefore has to be kept in
 * step between the generator, its field table, its toJson and decodeOrdersOnDemand. The reply's
 * buffer also keeps spare capacity past its end, which the On-Demand decode relies on.
 */
#include "OrderRecords.h"

#include "core/Numbers.h"
#include "core/json/JsonOut.h"
#include "models/support/Fields.h"

#include <simdjson.h>

#include <charconv>
#include <random>
#include <string>

using namespace simdjson;
namespace rd = record::rd;

// ---- Through JsonIn / JsonOut ---------------------------------------------

namespace {
// Each entry ties a struct member to its JSON key and to the reader that converts it. The
// coordinates arrive as quoted numbers in the generated customer, and the reference decode reads
// them with decimal().
constexpr auto benchCustomerFields = FieldList {
    record::field<&BenchCustomer::id>("id", rd::Whole {}),
    record::field<&BenchCustomer::name>("name", rd::Text {}),
    record::field<&BenchCustomer::phone>("phone", rd::Text {}),
    record::field<&BenchCustomer::email>("email", rd::Text {}),
    record::field<&BenchCustomer::city>("city", rd::Text {}),
    record::field<&BenchCustomer::address>("address", rd::Text {}),
    record::field<&BenchCustomer::latitude>("latitude", rd::Decimal {}),
    record::field<&BenchCustomer::longitude>("longitude", rd::Decimal {}),
    record::field<&BenchCustomer::verified>("verified", rd::BoolOrFalse {}),
    record::field<&BenchCustomer::ordersCount>("orders_count", rd::Whole {}),
};
} // namespace

BenchCustomer BenchCustomer::fromJson(const JsonIn &in)
{
    BenchCustomer c;
    record::readFields(c, in, benchCustomerFields);
    return c;
}

Json BenchCustomer::toJson() const
{
    JsonOut out;
    out.whole("id", id)
        .text("name", name)
        .text("phone", phone)
        .text("email", email)
        .text("city", city)
        .text("address", address)
        .decimal("latitude", latitude)
        .decimal("longitude", longitude)
        .boolean("verified", verified)
        .whole("orders_count", ordersCount);
    return out.take();
}

namespace {
// quantity carries the default 1, as the reference does with whole(l, "quantity", 1): a line
// without a quantity counts as one piece, not zero. The keys read by the Required readers are
// written for every generated line.
constexpr auto benchLineFields = FieldList {
    record::field<&BenchLine::id>("id", rd::WholeRequired {}),
    record::field<&BenchLine::productId>("product_id", rd::Whole {}),
    record::field<&BenchLine::quantity>("quantity", rd::Whole { 1 }),
    record::field<&BenchLine::name>("name", rd::AnyText {}),
    record::field<&BenchLine::sku>("sku", rd::Text {}),
    record::field<&BenchLine::reductionType>("reduction_type", rd::Text {}),
    record::field<&BenchLine::price>("price", rd::DecimalRequired {}),
    record::field<&BenchLine::totalPrice>("total_price", rd::DecimalRequired {}),
    record::field<&BenchLine::reduction>("reduction", rd::Decimal {}),
    record::field<&BenchLine::buy>("buy", rd::BoolOrFalse {}),
};
} // namespace

BenchLine BenchLine::fromJson(const JsonIn &in)
{
    BenchLine l;
    record::readFields(l, in, benchLineFields);
    return l;
}

Json BenchLine::toJson() const
{
    // reduction goes through decimalNumber while the prices go through decimal. It is the same
    // split as in makeOrdersReply, which quotes price and total_price and leaves reduction a bare
    // number.
    JsonOut out;
    out.whole("id", id)
        .whole("product_id", productId)
        .whole("quantity", quantity)
        .text("name", name)
        .text("sku", sku)
        .text("reduction_type", reductionType)
        .decimal("price", price)
        .decimal("total_price", totalPrice)
        .decimalNumber("reduction", reduction)
        .boolean("buy", buy);
    return out.take();
}

namespace {
constexpr auto benchPaymentFields = FieldList {
    record::field<&BenchPayment::id>("id", rd::Whole {}),
    record::field<&BenchPayment::method>("method", rd::Text {}),
    record::field<&BenchPayment::reference>("reference", rd::Text {}),
    record::field<&BenchPayment::status>("status", rd::Text {}),
    record::field<&BenchPayment::createdAt>("created_at", rd::Text {}),
    record::field<&BenchPayment::amount>("amount", rd::Decimal {}),
    record::field<&BenchPayment::fee>("fee", rd::Decimal {}),
    record::field<&BenchPayment::completed>("completed", rd::BoolOrFalse {}),
};
} // namespace

BenchPayment BenchPayment::fromJson(const JsonIn &in)
{
    BenchPayment p;
    record::readFields(p, in, benchPaymentFields);
    return p;
}

Json BenchPayment::toJson() const
{
    JsonOut out;
    out.whole("id", id)
        .text("method", method)
        .text("reference", reference)
        .text("status", status)
        .text("created_at", createdAt)
        .decimal("amount", amount)
        .decimal("fee", fee)
        .boolean("completed", completed);
    return out.take();
}

namespace {
// The customer is held by value: a missing one reads as an empty customer.
template<class T> struct NestedOrEmpty
{
    // Takes the object and the key, so it can stand in a field table beside the rd readers. The
    // value is moved out of the local result, which spares a copy of the customer's strings.
    T operator()(const JsonIn &in, JsonIn::Key key) const
    {
        Nullable<T> read = in.nested<T>(key);
        return read ? std::move(*read) : T {};
    }
};
} // namespace

namespace {
// The nested parts recurse through their own types: customer through NestedOrEmpty, lines and
// payments through rd::List. advanced and payment_completed are 0 or 1 in the reply and so use
// FlagEq1, while custom_address and is_gift are true or false and use BoolOrFalse. Fields with an
// Opt reader keep "no value" apart from zero or empty text.
constexpr auto benchOrderFields = FieldList {
    record::field<&BenchOrder::id>("id", rd::Whole {}),
    record::field<&BenchOrder::shopId>("shop_id", rd::Whole {}),
    record::field<&BenchOrder::userId>("user_id", rd::Whole {}),
    record::field<&BenchOrder::status>("status", rd::Whole {}),
    record::field<&BenchOrder::code>("code", rd::Text {}),
    record::field<&BenchOrder::reference>("reference", rd::Text {}),
    record::field<&BenchOrder::currency>("currency", rd::Text {}),
    record::field<&BenchOrder::note>("note", rd::Text {}),
    record::field<&BenchOrder::contactPhone>("contact_phone", rd::TextOpt {}),
    record::field<&BenchOrder::createdAt>("created_at", rd::Text {}),
    record::field<&BenchOrder::updatedAt>("updated_at", rd::Text {}),
    record::field<&BenchOrder::deliveryDate>("delivery_date", rd::Text {}),
    record::field<&BenchOrder::address>("address", rd::Text {}),
    record::field<&BenchOrder::city>("city", rd::Text {}),
    record::field<&BenchOrder::country>("country", rd::Text {}),
    record::field<&BenchOrder::zoneId>("zone_id", rd::WholeOpt {}),
    record::field<&BenchOrder::quarterId>("quarter_id", rd::WholeOpt {}),
    record::field<&BenchOrder::relayId>("relay_id", rd::WholeOpt {}),
    record::field<&BenchOrder::transporterId>("transporter_id", rd::Whole {}),
    record::field<&BenchOrder::paymentMethodId>("payment_method_id", rd::Whole {}),
    record::field<&BenchOrder::subtotal>("subtotal", rd::Decimal {}),
    record::field<&BenchOrder::total>("total", rd::Decimal {}),
    record::field<&BenchOrder::shippingFee>("shipping_fee", rd::Decimal {}),
    record::field<&BenchOrder::tax>("tax", rd::Decimal {}),
    record::field<&BenchOrder::reduction>("reduction", rd::Decimal {}),
    record::field<&BenchOrder::reductionType>("reduction_type", rd::Text {}),
    record::field<&BenchOrder::paidAmount>("paid_amount", rd::Decimal {}),
    record::field<&BenchOrder::dueAmount>("due_amount", rd::Decimal {}),
    record::field<&BenchOrder::latitude>("latitude", rd::CoordOpt {}),
    record::field<&BenchOrder::longitude>("longitude", rd::CoordOpt {}),
    record::field<&BenchOrder::advanced>("advanced", rd::FlagEq1 {}),
    record::field<&BenchOrder::paymentCompleted>("payment_completed", rd::FlagEq1 {}),
    record::field<&BenchOrder::customAddress>("custom_address", rd::BoolOrFalse {}),
    record::field<&BenchOrder::isGift>("is_gift", rd::BoolOrFalse {}),
    record::field<&BenchOrder::itemsCount>("items_count", rd::Whole {}),
    record::field<&BenchOrder::weight>("weight", rd::Decimal {}),
    record::field<&BenchOrder::tracking>("tracking", rd::Text {}),
    record::field<&BenchOrder::channel>("channel", rd::Text {}),
    record::field<&BenchOrder::source>("source", rd::Text {}),
    record::field<&BenchOrder::lang>("lang", rd::Text {}),
    record::field<&BenchOrder::customer>("customer", NestedOrEmpty<BenchCustomer> {}),
    record::field<&BenchOrder::lines>("lines", rd::List<BenchLine> {}),
    record::field<&BenchOrder::payments>("payments", rd::List<BenchPayment> {}),
};
} // namespace

BenchOrder BenchOrder::fromJson(const JsonIn &in)
{
    BenchOrder o;
    record::readFields(o, in, benchOrderFields);
    return o;
}

Json BenchOrder::toJson() const
{
    // The customer is built into a Json of its own first and then placed under its key; the two
    // lists are handed over as they are.
    JsonOut out;
    out.whole("id", id)
        .whole("shop_id", shopId)
        .whole("user_id", userId)
        .whole("status", status)
        .text("code", code)
        .text("reference", reference)
        .text("currency", currency)
        .text("note", note)
        .textOpt("contact_phone", contactPhone)
        .text("created_at", createdAt)
        .text("updated_at", updatedAt)
        .text("delivery_date", deliveryDate)
        .text("address", address)
        .text("city", city)
        .text("country", country)
        .wholeOpt("zone_id", zoneId)
        .wholeOpt("quarter_id", quarterId)
        .wholeOpt("relay_id", relayId)
        .whole("transporter_id", transporterId)
        .whole("payment_method_id", paymentMethodId)
        .decimal("subtotal", subtotal)
        .decimal("total", total)
        .decimal("shipping_fee", shippingFee)
        .decimalNumber("tax", tax)
        .decimalNumber("reduction", reduction)
        .text("reduction_type", reductionType)
        .decimal("paid_amount", paidAmount)
        .decimal("due_amount", dueAmount)
        .decimalTextOrNullText("latitude", latitude)
        .decimalOpt("longitude", longitude)
        .flag10("advanced", advanced)
        .flag10("payment_completed", paymentCompleted)
        .boolean("custom_address", customAddress)
        .boolean("is_gift", isGift)
        .whole("items_count", itemsCount)
        .decimal("weight", weight)
        .text("tracking", tracking)
        .text("channel", channel)
        .text("source", source)
        .text("lang", lang)
        .json("customer", customer.toJson())
        .listArray("lines", lines)
        .listArray("payments", payments);
    return out.take();
}

// ---- The generated reply ----------------------------------------------------

namespace {

// Appends JSON text straight to a string, without building a tree. It places the commas between
// the members of an object itself, but not those between the elements of an array: a caller
// looping over elements adds them. Keys and values are not escaped, so they must hold no quote,
// backslash or control character.
class ReplyWriter
{
public:
    explicit ReplyWriter(unsigned seed)
        : m_random(seed)
    {
    }

    // Public because makeOrdersReply reserves its room, adds the commas between array elements and
    // copies the finished bytes out.
    std::string out;

    // Writes the comma owed to the previous member, then the quoted key and colon. After
    // open('{'), key("id") gives "id": and the following key("shop_id") gives ,"shop_id": with the
    // comma in front.
    void key(const char *k)
    {
        if (!m_first)
            out += ',';
        m_first = false;
        out += '"';
        out += k;
        out += "\":";
    }
    // Starts an object or an array. The flag is set so that the first key inside gets no comma.
    void open(char c)
    {
        out += c;
        m_first = true;
    }
    // A container just closed was itself a member or an element of the one around it, so the next
    // key there needs a comma. That is why one flag is enough at any depth and no stack is kept.
    void close(char c)
    {
        out += c;
        m_first = false;
    }
    void whole(const char *k, qint64 v)
    {
        key(k);
        out += std::to_string(v);
    }
    void text(const char *k, const std::string &v)
    {
        key(k);
        out += '"';
        out += v;
        out += '"';
    }
    // Writes the number between quotes, which sends decimalOpt down its text branch; decimalNumber
    // below writes it bare.
    void decimalText(const char *k, double v)
    {
        key(k);
        out += '"';
        appendDecimalText(out, v);
        out += '"';
    }
    void decimalNumber(const char *k, double v)
    {
        key(k);
        appendDecimalText(out, v);
    }
    // Writes v unquoted, for null, true and false. Through text() they would become strings and be
    // read differently.
    void literal(const char *k, const char *v)
    {
        key(k);
        out += v;
    }

    // Both ends are included, and lo must not be greater than hi. The standard fixes the
    // generator's sequence but not how the distribution maps it, so one seed gives the same reply
    // only with the same standard library.
    qint64 number(qint64 lo, qint64 hi) { return std::uniform_int_distribution<qint64>(lo, hi)(m_random); }
    // Drawn in hundredths, from 0.00 to 20000.00: a draw of 123456 gives 1234.56.
    double money() { return double(number(0, 2000000)) / 100.0; }
    // length counts syllables, not characters: word(4) has eight letters. Two of the syllables
    // hold an accented letter, which takes two bytes in UTF-8, so the decoders also meet text that
    // is not plain ASCII.
    std::string word(int length)
    {
        static const char *const syllables[] = { "ka", "mo", "ré", "lu", "ba", "si", "to", "né", "da", "fo" };
        std::string w;
        for (int i = 0; i < length; ++i)
            w += syllables[number(0, 9)];
        return w;
    }
    // Digits as text, where leading zeros may occur and are kept. A value such as "00412907" must
    // therefore stay a string in the reply.
    std::string digits(int n)
    {
        std::string d;
        for (int i = 0; i < n; ++i)
            d += char('0' + number(0, 9));
        return d;
    }
    // Text of a fixed 19 characters in the layout of a date and time. Both decoders keep it as a
    // string and do no date arithmetic on it.
    std::string date()
    {
        return "2026-" + digits(1) + "1-1" + digits(1) + " 0" + digits(1) + ":2" + digits(1) + ":00";
    }

private:
    // Every draw moves this on, so the values depend on the order of the calls. Adding or moving
    // one drawn field changes the random values that come after it, and results are then no longer
    // measured on the same bytes.
    std::mt19937_64 m_random;
    // True while no member has been written since the last open; key() reads and clears it.
    bool m_first = true;
};

} // namespace

// Builds {"data":[...]} with count orders. Members are written in the order in which
// decodeOrdersOnDemand asks for them, which lets its lookups run forward through the text.
QByteArray makeOrdersReply(int count, unsigned seed)
{
    ReplyWriter w(seed);
    // An estimate of 1600 bytes an order, only to avoid regrowing the string: 20,000 orders
    // reserve 32 MB. A longer reply still fits, at the cost of a reallocation.
    w.out.reserve(std::size_t(count) * 1600);
    w.open('{');
    w.key("data");
    w.open('[');
    for (int i = 0; i < count; ++i) {
        // open() writes no comma, so the one between two orders is added here; the same is done
        // for lines and payments below.
        if (i > 0)
            w.out += ',';
        w.open('{');
        w.whole("id", 100000 + i);
        w.whole("shop_id", w.number(1, 500));
        w.whole("user_id", w.number(1, 90000));
        w.whole("status", w.number(0, 6));
        w.text("code", "ORD-" + w.digits(8));
        w.text("reference", w.digits(8));
        w.text("currency", "XAF");
        w.text("note", w.word(4));
        // About half of the orders have a phone and the others an explicit null, so both outcomes
        // of the optional readers are exercised.
        if (w.number(0, 1))
            w.text("contact_phone", "+237 6" + w.digits(8));
        else
            w.literal("contact_phone", "null");
        w.text("created_at", w.date());
        w.text("updated_at", w.date());
        w.text("delivery_date", w.date());
        w.text("address", w.word(3) + " " + w.digits(3));
        w.text("city", w.word(3));
        w.text("country", "Cameroun");
        w.whole("zone_id", w.number(1, 80));
        // Null in every order, so the decoders also take the path where the key is present but
        // holds no value.
        w.literal("quarter_id", "null");
        w.whole("relay_id", w.number(1, 300));
        w.whole("transporter_id", w.number(1, 40));
        w.whole("payment_method_id", w.number(1, 6));
        w.decimalText("subtotal", w.money());
        w.decimalText("total", w.money());
        w.decimalText("shipping_fee", double(w.number(0, 50) * 100));
        w.decimalNumber("tax", w.money());
        w.decimalNumber("reduction", double(w.number(0, 30)));
        w.text("reduction_type", "percentage");
        w.decimalText("paid_amount", w.money());
        w.decimalText("due_amount", w.money());
        // The latitude is quoted and the longitude bare, so one order runs both the text and the
        // number branch of the coordinate readers. They lie between 3.8 and 3.899999 and between
        // 11.5 and 11.599999.
        w.decimalText("latitude", 3.8 + double(w.number(0, 99999)) / 1e6);
        w.decimalNumber("longitude", 11.5 + double(w.number(0, 99999)) / 1e6);
        w.whole("advanced", w.number(0, 1));
        w.whole("payment_completed", w.number(0, 1));
        w.literal("custom_address", w.number(0, 1) ? "true" : "false");
        w.literal("is_gift", "false");
        w.whole("items_count", w.number(1, 9));
        w.decimalNumber("weight", double(w.number(1, 5000)) / 10.0);
        w.text("tracking", "TRK" + w.digits(10));
        w.text("channel", "mobile");
        w.text("source", w.word(2));
        w.text("lang", "fr");

        // key() writes the comma and the name, then open() resets the flag for the customer's own
        // members. The close('}') after them leaves it ready for the comma before "lines".
        w.key("customer");
        w.open('{');
        w.whole("id", w.number(1, 90000));
        w.text("name", w.word(3) + " " + w.word(4));
        w.text("phone", "+237 6" + w.digits(8));
        w.text("email", w.digits(6) + "@example.com");
        w.text("city", w.word(3));
        w.text("address", w.word(4) + " " + w.digits(2));
        w.decimalText("latitude", 3.8 + double(w.number(0, 99999)) / 1e6);
        w.decimalText("longitude", 11.5 + double(w.number(0, 99999)) / 1e6);
        w.literal("verified", "true");
        w.whole("orders_count", w.number(0, 300));
        w.close('}');

        w.key("lines");
        w.open('[');
        // Each order needs at least one line and one payment: decodesAgree in JsonBench.cpp takes
        // last() of both lists, which must not be empty.
        for (int l = 0; l < 2; ++l) {
            if (l > 0)
                w.out += ',';
            w.open('{');
            w.whole("id", w.number(1, 9000000));
            w.whole("product_id", w.number(1, 900000));
            w.whole("quantity", w.number(1, 5));
            w.text("name", w.word(4));
            w.text("sku", "SKU-" + w.digits(6));
            w.text("reduction_type", "amount");
            w.decimalText("price", w.money());
            w.decimalText("total_price", w.money());
            w.decimalNumber("reduction", double(w.number(0, 500)));
            w.literal("buy", "true");
            w.close('}');
        }
        w.close(']');

        w.key("payments");
        w.open('[');
        for (int p = 0; p < 1; ++p) {
            if (p > 0)
                w.out += ',';
            w.open('{');
            w.whole("id", w.number(1, 9000000));
            w.text("method", p ? "cash" : "mobile_money");
            w.text("reference", "PAY" + w.digits(10));
            w.text("status", "completed");
            w.text("created_at", w.date());
            w.decimalText("amount", w.money());
            w.decimalText("fee", double(w.number(0, 300)));
            w.literal("completed", "true");
            w.close('}');
        }
        w.close(']');
        w.close('}');
    }
    w.close(']');
    w.close('}');
    // simdjson may read up to SIMDJSON_PADDING bytes past the end of its input. The array is
    // reserved with that much extra before the append, so its capacity exceeds its size by at
    // least the padding. Without it the decode would be refused for lack of padding.
    QByteArray bytes;
    bytes.reserve(qsizetype(w.out.size() + SIMDJSON_PADDING));
    bytes.append(w.out.data(), qsizetype(w.out.size()));
    return bytes;
}

// ---- The hand-written On-Demand decode (the reference) -----------------------

namespace {

using ondemand::json_type;
using ondemand::object;
using ondemand::value;

// The member, or none when absent or null.
std::optional<value> field(object &o, std::string_view key)
{
    // The unordered lookup goes on from where the last one stopped and wraps round to the start if
    // needed. Keys asked for in document order are thus found without rescanning, and any other
    // order still works but costs more. The object is taken by reference because a lookup moves
    // its position.
    auto found = o.find_field_unordered(key);
    if (found.error() == NO_SUCH_FIELD)
        return std::nullopt;
    // Only a missing key counts as absent; any other error, such as malformed JSON, throws here.
    value v = found.value();
    // type() only looks at the value and does not consume it, so the caller can still read it
    // once.
    if (v.type().value() == json_type::null)
        return std::nullopt;
    return v;
}

// Absent and null both give def. A value of another kind, such as the text "12", throws rather
// than being converted.
qint64 whole(object &o, std::string_view key, qint64 def = 0)
{
    std::optional<value> v = field(o, key);
    return v ? v->get_int64().value() : def;
}

std::optional<qint64> wholeOpt(object &o, std::string_view key)
{
    std::optional<value> v = field(o, key);
    return v ? std::optional<qint64>(v->get_int64().value()) : std::nullopt;
}

QString text(object &o, std::string_view key)
{
    std::optional<value> v = field(o, key);
    if (!v)
        return {};
    // The view points into the parser's own buffer, which is reused by the next document, so
    // fromUtf8 has to copy it into the QString at once.
    const std::string_view s = v->get_string().value();
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

std::optional<QString> textOpt(object &o, std::string_view key)
{
    std::optional<value> v = field(o, key);
    if (!v)
        return std::nullopt;
    const std::string_view s = v->get_string().value();
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The whole text must be a number: "12.5" gives 12.5, while "12.5kg" stops at the k and throws, as
// does an empty text. from_chars ignores the locale, so the decimal separator is always a point.
double parseNumberText(std::string_view s)
{
    double d = 0;
    const auto res = std::from_chars(s.data(), s.data() + s.size(), d);
    if (res.ec != std::errc() || res.ptr != s.data() + s.size())
        throw std::runtime_error("not a number");
    return d;
}

// Accepts a bare number or a quoted one. With nullText, the four-letter string "null" also counts
// as no value; without it, that string reaches parseNumberText and throws. The type is checked
// first because a value can be consumed only once.
std::optional<double> decimalOpt(object &o, std::string_view key, bool nullText)
{
    std::optional<value> v = field(o, key);
    if (!v)
        return std::nullopt;
    if (v->type().value() == json_type::number)
        return v->get_double().value();
    const std::string_view s = v->get_string().value();
    if (nullText && s == "null")
        return std::nullopt;
    return parseNumberText(s);
}

double decimal(object &o, std::string_view key)
{
    return decimalOpt(o, key, false).value_or(0.0);
}

bool boolean(object &o, std::string_view key)
{
    std::optional<value> v = field(o, key);
    return v ? v->get_bool().value() : false;
}

// True only for the number 1, written as 1 or 1.0. The literal true, the text "1" and any other
// number give false without an error.
bool flagEq1(object &o, std::string_view key)
{
    std::optional<value> v = field(o, key);
    return v && v->type().value() == json_type::number && v->get_double().value() == 1.0;
}

} // namespace

QList<BenchOrder> decodeOrdersOnDemand(const QByteArray &reply)
{
    // Kept between calls so its buffers are reused, and repeated runs do not pay for allocating
    // them again. The document and its values refer to this parser, so only one reply can be
    // walked at a time on a thread.
    thread_local ondemand::parser parser;
    // The capacity is passed beside the size so that simdjson can check the padding that
    // makeOrdersReply reserved. A byte array without that spare room makes iterate fail, and the
    // error is thrown.
    const padded_string_view view(
        reply.constData(), std::size_t(reply.size()), std::size_t(reply.capacity()));
    ondemand::document doc = parser.iterate(view);
    ondemand::array data = doc["data"].get_array();
    QList<BenchOrder> orders;
    // Counting walks the array once and then rewinds it, so the loop below still starts at the
    // first order. The extra pass buys a list that never regrows.
    orders.reserve(qsizetype(data.count_elements().value()));
    for (auto element : data) {
        object in = element.get_object();
        BenchOrder o;
        o.id = whole(in, "id");
        o.shopId = whole(in, "shop_id");
        o.userId = whole(in, "user_id");
        o.status = whole(in, "status");
        o.code = text(in, "code");
        o.reference = text(in, "reference");
        o.currency = text(in, "currency");
        o.note = text(in, "note");
        o.contactPhone = textOpt(in, "contact_phone");
        o.createdAt = text(in, "created_at");
        o.updatedAt = text(in, "updated_at");
        o.deliveryDate = text(in, "delivery_date");
        o.address = text(in, "address");
        o.city = text(in, "city");
        o.country = text(in, "country");
        o.zoneId = wholeOpt(in, "zone_id");
        o.quarterId = wholeOpt(in, "quarter_id");
        o.relayId = wholeOpt(in, "relay_id");
        o.transporterId = whole(in, "transporter_id");
        o.paymentMethodId = whole(in, "payment_method_id");
        o.subtotal = decimal(in, "subtotal");
        o.total = decimal(in, "total");
        o.shippingFee = decimal(in, "shipping_fee");
        o.tax = decimal(in, "tax");
        o.reduction = decimal(in, "reduction");
        o.reductionType = text(in, "reduction_type");
        o.paidAmount = decimal(in, "paid_amount");
        o.dueAmount = decimal(in, "due_amount");
        // Only the order's two coordinates accept the text "null" as no value; the amounts and the
        // customer's coordinates go through decimal(), which throws on it.
        o.latitude = decimalOpt(in, "latitude", true);
        o.longitude = decimalOpt(in, "longitude", true);
        o.advanced = flagEq1(in, "advanced");
        o.paymentCompleted = flagEq1(in, "payment_completed");
        o.customAddress = boolean(in, "custom_address");
        o.isGift = boolean(in, "is_gift");
        o.itemsCount = whole(in, "items_count");
        o.weight = decimal(in, "weight");
        o.tracking = text(in, "tracking");
        o.channel = text(in, "channel");
        o.source = text(in, "source");
        o.lang = text(in, "lang");
        // An absent or null customer leaves the default one in place, the same result as
        // NestedOrEmpty gives. Its members are read before the next lookup in the order, since the
        // text is walked only once.
        if (std::optional<value> cv = field(in, "customer")) {
            object c = cv->get_object();
            BenchCustomer &cu = o.customer;
            cu.id = whole(c, "id");
            cu.name = text(c, "name");
            cu.phone = text(c, "phone");
            cu.email = text(c, "email");
            cu.city = text(c, "city");
            cu.address = text(c, "address");
            cu.latitude = decimal(c, "latitude");
            cu.longitude = decimal(c, "longitude");
            cu.verified = boolean(c, "verified");
            cu.ordersCount = whole(c, "orders_count");
        }
        // Absent or null lines leave the list empty. Each value is converted as it is passed, so
        // no intermediate tree is built.
        if (std::optional<value> lv = field(in, "lines")) {
            for (auto le : lv->get_array()) {
                object l = le.get_object();
                BenchLine line;
                line.id = whole(l, "id");
                line.productId = whole(l, "product_id");
                line.quantity = whole(l, "quantity", 1);
                line.name = text(l, "name");
                line.sku = text(l, "sku");
                line.reductionType = text(l, "reduction_type");
                line.price = decimal(l, "price");
                line.totalPrice = decimal(l, "total_price");
                line.reduction = decimal(l, "reduction");
                line.buy = boolean(l, "buy");
                o.lines.append(std::move(line));
            }
        }
        if (std::optional<value> pv = field(in, "payments")) {
            for (auto pe : pv->get_array()) {
                object p = pe.get_object();
                BenchPayment pay;
                pay.id = whole(p, "id");
                pay.method = text(p, "method");
                pay.reference = text(p, "reference");
                pay.status = text(p, "status");
                pay.createdAt = text(p, "created_at");
                pay.amount = decimal(p, "amount");
                pay.fee = decimal(p, "fee");
                pay.completed = boolean(p, "completed");
                o.payments.append(std::move(pay));
            }
        }
        orders.append(std::move(o));
    }
    return orders;
}

// ---- The floor: a deep copy ---------------------------------------------------

namespace {

// Copying a QString only shares its buffer and raises a count. Building one from the characters
// allocates a new buffer and copies them, the work a decoder cannot avoid.
QString fresh(const QString &s)
{
    return QString(s.constData(), s.size());
}

std::optional<QString> fresh(const std::optional<QString> &s)
{
    return s ? std::optional<QString>(fresh(*s)) : std::nullopt;
}

} // namespace

// Does the least a decoder must do: allocate the lists and strings and fill them, with no parsing.
QList<BenchOrder> deepCopy(const QList<BenchOrder> &orders)
{
    QList<BenchOrder> out;
    out.reserve(orders.size());
    for (const BenchOrder &o : orders) {
        // This copy still shares its strings and lists with o; the steps below replace each of
        // them. A string member added to the structs must be added here too, or it stays shared
        // and the floor comes out too low.
        BenchOrder c = o;
        for (QString *s : { &c.code, &c.reference, &c.currency, &c.note, &c.createdAt, &c.updatedAt,
                 &c.deliveryDate, &c.address, &c.city, &c.country, &c.reductionType, &c.tracking, &c.channel,
                 &c.source, &c.lang, &c.customer.name, &c.customer.phone, &c.customer.email, &c.customer.city,
                 &c.customer.address })
            *s = fresh(*s);
        // Handled apart because it is an optional and cannot stand in the list of QString pointers
        // above.
        c.contactPhone = fresh(o.contactPhone);
        QList<BenchLine> lines;
        lines.reserve(o.lines.size());
        // Taken by value: the numbers are copied with the line, and its shared strings are then
        // swapped for fresh ones without touching the source.
        for (BenchLine l : o.lines) {
            l.name = fresh(l.name);
            l.sku = fresh(l.sku);
            l.reductionType = fresh(l.reductionType);
            lines.append(std::move(l));
        }
        // The lines are gathered in a separate reserved list because changing c.lines in place
        // would first detach it, copying the shared list once more.
        c.lines = std::move(lines);
        QList<BenchPayment> payments;
        payments.reserve(o.payments.size());
        for (BenchPayment p : o.payments) {
            p.method = fresh(p.method);
            p.reference = fresh(p.reference);
            p.status = fresh(p.status);
            p.createdAt = fresh(p.createdAt);
            payments.append(std::move(p));
        }
        c.payments = std::move(payments);
        out.append(std::move(c));
    }
    return out;
}
