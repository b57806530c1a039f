#include "core/json/JsonDoc.h"

#include "core/json/JsonError.h"
#include "core/json/JsonTape.h"

#include <new>

#include <utility>

namespace {

// One parser per thread: it only holds scratch buffers, and every document
// gets its own tree. Buffers grown by a reply larger than this are given back.
constexpr std::size_t keptCapacity = 64 * 1024 * 1024;

// A parser that refuses texts nested deeper than the readers take, before
// any tree is built.
simdjson::dom::parser boundedParser()
{
    simdjson::dom::parser parser;
    if (parser.allocate(simdjson::SIMDJSON_PADDING, std::size_t(jsonMaxDepth) + 1) != simdjson::SUCCESS)
        throw std::bad_alloc();
    return parser;
}

simdjson::dom::parser &threadParser()
{
    thread_local simdjson::dom::parser parser = boundedParser();
    return parser;
}

// The tree of the last document dropped on this thread, kept for the next
// parse: a large reply then reuses memory that is already mapped.
simdjson::dom::document &spareDocument()
{
    thread_local simdjson::dom::document spare;
    return spare;
}

} // namespace

struct JsonDoc::Impl
{
    // A moved-from document still claims its capacity: reset the spare.
    Impl()
        : document(std::exchange(spareDocument(), simdjson::dom::document()))
    {
    }
    ~Impl()
    {
        simdjson::dom::document &spare = spareDocument();
        if (document.capacity() <= keptCapacity && document.capacity() > spare.capacity())
            spare = std::exchange(document, simdjson::dom::document());
    }
    Impl(const Impl &) = delete;
    Impl &operator=(const Impl &) = delete;

    QByteArray bytes;
    simdjson::dom::document document;
};

JsonDoc::JsonDoc() = default;
JsonDoc::JsonDoc(JsonDoc &&other) noexcept = default;
JsonDoc &JsonDoc::operator=(JsonDoc &&other) noexcept = default;
JsonDoc::~JsonDoc() = default;

static_assert(JsonDoc::padding == qsizetype(simdjson::SIMDJSON_PADDING));

JsonDoc JsonDoc::parse(QByteArray utf8)
{
    JsonDoc doc;
    doc.m_impl = std::make_unique<Impl>();
    // The parser reads a few bytes past the end: give it room instead of
    // letting it copy the text.
    if (utf8.capacity() - utf8.size() < padding)
        utf8.reserve(utf8.size() + padding);
    doc.m_impl->bytes = std::move(utf8);
    const QByteArray &bytes = doc.m_impl->bytes;

    simdjson::dom::parser &parser = threadParser();
    const auto error
        = parser
              .parse_into_document(doc.m_impl->document, bytes.constData(), std::size_t(bytes.size()), false)
              .error();
    if (parser.capacity() > keptCapacity)
        parser = boundedParser();
    if (error == simdjson::DEPTH_ERROR)
        throw JsonLimitError(QString(), QStringLiteral("nested deeper than %1 levels").arg(jsonMaxDepth));
    if (error != simdjson::SUCCESS)
        throw JsonFormatError(QString(),
            QStringLiteral("not a JSON text (%1)").arg(QString::fromLatin1(simdjson::error_message(error))));
    return doc;
}

JsonIn JsonDoc::root() const
{
    if (!m_impl)
        return {};
    return JsonIn(&m_impl->document, 1);
}
