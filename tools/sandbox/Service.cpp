/*
 * Answers the HTTP requests of a sandbox service from the records held in a State. handleRequest
 * picks a handler by the start of the path; for an /api/ path it builds a Call, finds who asks
 * from the bearer token, applies an armed fault if one matches, and passes the Call to route.
 * route tries its patterns from top to bottom and the first match answers, so their order decides
 * what is open to anyone and what needs a signed-in user. Handlers mostly take copies of stored
 * rows, nest related rows in them with the expand functions, and pass them through shape into a
 * Reply. m_viewer carries the asker's id to expandProduct, so it has to be set before routing. A
 * change is saved after route returns and before the reply is written.
 */
#include "Service.h"

#include "Fields.h"
#include "Rights.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QJsonDocument>
#include <QPainter>
#include <QPasswordDigestor>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTextStream>

namespace sandbox {

namespace {

// Gives the phrase that follows the number on the status line. A status without a case of its own,
// such as the 400 sent for a malformed body, gets the plain word "Status"; HTTP clients decide by
// the number, so a new status works without a case here.
QByteArray reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 422:
        return "Unprocessable Entity";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    default:
        return "Status";
    }
}

// Builds the whole HTTP/1.1 response by hand and queues it on the socket in one call. The reply is
// taken by value because its body may be rewritten here, while the caller still needs its own
// copy, for example for the log.
void write(QTcpSocket *socket, Reply reply, const QByteArray &base = {})
{
    // Stored addresses begin with the placeholder "@base@", which becomes the service's address
    // only on the way out. The swap is kept to JSON because a PNG body is binary and must go out
    // byte for byte.
    if (reply.contentType == "application/json")
        reply.body.replace("@base@", base);
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reason(reply.status) + "\r\n";
    out += "Content-Type: " + reply.contentType + "\r\n";
    // The length is taken after the placeholder has been replaced, as the swap changes the size of
    // the body. Counting earlier would make the client cut the JSON short or wait for bytes that
    // do not come.
    out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n\r\n";
    out += reply.body;
    socket->write(out);
}

// Turns Qt's enum into the text that Call::is compares with. A method without a case, PATCH for
// example, becomes "OTHER"; handleRequest then treats it like any other call that is not a GET and
// saves the state after it.
QByteArray methodOf(QHttpServerRequest::Method m)
{
    switch (m) {
    case QHttpServerRequest::Method::Get:
        return "GET";
    case QHttpServerRequest::Method::Post:
        return "POST";
    case QHttpServerRequest::Method::Delete:
        return "DELETE";
    case QHttpServerRequest::Method::Put:
        return "PUT";
    default:
        return "OTHER";
    }
}

// Finds a header whatever the case of its name, as HTTP header names are case-insensitive. The
// first match wins, and an absent header gives the same empty array as one sent empty, so callers
// cannot tell the two apart.
QByteArray header(const QHttpServerRequest &request, const QByteArray &name)
{
    for (const auto &[key, value] : request.headers())
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

// The text fields of a multipart form ("photo[]" files are counted, not kept).
QJsonObject formFields(const QByteArray &contentType, const QByteArray &body)
{
    // Walks the body from one boundary mark to the next; each part lies between two marks and
    // holds its headers, a blank line and its value. A content type without a boundary gives an
    // empty object, and a field name sent twice keeps its last value.
    QJsonObject out;
    const int at = contentType.indexOf("boundary=");
    if (at < 0)
        return out;
    // The 9 is the length of "boundary=". The value may stand in quotes, which are not part of the
    // mark: for "abc" with its quotes the closing one is at index 4, so mid(1, 3) leaves abc.
    QByteArray boundary = contentType.mid(at + 9);
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.indexOf('"', 1) - 1);
    // In the body each boundary is preceded by two dashes, and the last one is also followed by
    // two, which is how the loop knows that it has reached the end.
    const QByteArray mark = "--" + boundary;
    int photos = 0;
    qsizetype pos = body.indexOf(mark);
    while (pos >= 0) {
        pos += mark.size();
        if (body.mid(pos, 2) == "--")
            break;
        pos += 2; // CRLF
        const qsizetype headEnd = body.indexOf("\r\n\r\n", pos);
        const qsizetype next = body.indexOf(mark, pos);
        // A part without a blank line or without a mark after it was cut off. The walk stops
        // there, and the fields read before it are still returned.
        if (headEnd < 0 || next < 0)
            break;
        const QByteArray head = body.mid(pos, headEnd - pos);
        // The 4 skips the blank line after the headers; the 6 is that 4 plus the line break before
        // the next mark, which does not belong to the value. With headEnd at 50 and next at 65 the
        // value starts at 54 and has 9 bytes, ending before the line break at 63 and 64.
        const QByteArray value = body.mid(headEnd + 4, next - headEnd - 6);
        const int n = head.indexOf("name=\"");
        if (n >= 0) {
            // The 6 is the length of name=" and the value runs to the next quote. The search takes
            // the first match, so the field's name has to come before filename=, whose ending
            // would match as well.
            const QByteArray name = head.mid(n + 6, head.indexOf('"', n + 6) - n - 6);
            if (head.contains("filename="))
                ++photos;
            else
                out.insert(QString::fromUtf8(name), QString::fromUtf8(value));
        }
        pos = next;
    }
    // The count goes under a key with an underscore, beside the form's own fields. It is left out
    // when no file came, so readers take an absent "_photos" as 0, as the upload route does with
    // toInt().
    if (photos)
        out.insert(QStringLiteral("_photos"), photos);
    return out;
}

} // namespace

// Serialises without white space. A "@base@" inside the object stays in the body as it is until
// write replaces it, so code that reads a Reply's body back still meets the placeholder.
Reply Reply::json(const QJsonObject &o, int status)
{
    return { status, QJsonDocument(o).toJson(QJsonDocument::Compact), "application/json" };
}

Reply Reply::json(const QJsonArray &a, int status)
{
    return { status, QJsonDocument(a).toJson(QJsonDocument::Compact), "application/json" };
}

// Gives refusals one shape, an object with a "message". noteUnanswered reads that key back out of
// the body, so renaming it would empty the messages in the list of unanswered requests.
Reply Reply::refuse(int status, const QString &message)
{
    return json(QJsonObject { { QStringLiteral("message"), message } }, status);
}

Service::Service(State &state)
    : m_state(state)
{
}

// Takes one request from its path to its answer. Every branch returns true, because by then it has
// written to the socket, closed it, or set a timer that will write. The branches that return
// early, before the Call is built, see no sign-in, no faults and no saving by this method.
bool Service::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    const QString path = request.url().path();
    // A QPointer turns null when its socket is destroyed. Only a held reply needs it, as that one
    // is written after this method has returned and the client may have gone by then.
    QPointer<QTcpSocket> target(socket);
    if (path.startsWith(QLatin1String("/sandbox/"))) {
        // Control requests are answered ahead of the fault check, so an armed fault cannot block
        // the request that clears it. They get the base address because a record they return may
        // hold picture addresses.
        write(socket, control(request), m_base);
        return true;
    }
    if (path.startsWith(QLatin1String("/media/"))) {
        // The 7 is the length of "/media/", so "/media/product-3.png" asks for "product-3.png". No
        // base is passed, as the answer is an image and has no placeholder to fill.
        write(socket, media(path.mid(7)));
        return true;
    }
    // The timeline's picture of the day and the market's banner of the hour
    // are public: asked without a sign-in. The banner's name runs the hour
    // into the day ("2027-1-11"): written on the picture it reads as a
    // stray date under the market's sections, so the banner is drawn plain.
    if (path.startsWith(QLatin1String("/api/images/timeline/"))) {
        // Splitting "/api/images/timeline/2027-1-11" at its slashes gives an empty piece first, so
        // the day is piece 4. This test has to stand before the one for /api/ in general, or the
        // request would go to route and meet the sign-in check.
        write(socket, dayPicture(path.section(u'/', 4)));
        return true;
    }
    if (path.startsWith(QLatin1String("/api/images/home/"))) {
        write(socket, dayPicture(QString()));
        return true;
    }
    if (path == QLatin1String("/tiles")) {
        write(socket, mapTile(request.query()));
        return true;
    }
    if (path.startsWith(QLatin1String("/osm/"))) {
        // Removing only the 4 characters of "/osm" leaves the slash in place: "/osm/reverse"
        // becomes "/reverse", the form place compares with.
        const Reply found = place(path.mid(4), request.query());
        if (found.status >= 400)
            noteUnanswered(methodOf(request.method()), path, found, false);
        write(socket, found);
        return true;
    }
    if (!path.startsWith(QLatin1String("/api/"))) {
        const Reply unknown = Reply::refuse(404, QStringLiteral("Not found: %1").arg(path));
        noteUnanswered(methodOf(request.method()), path, unknown, false);
        write(socket, unknown);
        return true;
    }

    // For "/api/orders/7" the path becomes "/orders/7" and the parts "orders" and "7". Empty parts
    // are skipped, so a trailing or doubled slash matches the same route. Faults and the log use
    // this shortened path, without "/api".
    Call call;
    call.method = methodOf(request.method());
    call.path = path.mid(4);
    call.parts = call.path.split(u'/', Qt::SkipEmptyParts);
    call.query = request.query();
    const QByteArray type = header(request, "Content-Type");
    if (type.startsWith("multipart/form-data")) {
        // The form's fields come first, then the upload headers are added under a lower-case name
        // with an underscore: "Content-Range" becomes "_content-range", the spelling the chunk
        // route reads. Assigning the fields later would wipe the headers out.
        call.body = formFields(type, request.body());
        // A file sent in chunks names its part and kind in its headers.
        for (const char *name : { "Content-Range", "folder", "file_type" })
            if (const QByteArray value = header(request, name); !value.isEmpty())
                call.body.insert(
                    QStringLiteral("_") + QString::fromLatin1(name).toLower(), QString::fromUtf8(value));
    } else if (!request.body().isEmpty()) {
        const QJsonDocument doc = QJsonDocument::fromJson(request.body());
        // Only a POST is refused for a body that is no JSON object, a JSON array included. With
        // any other method doc.object() gives an empty object and the call goes on as if no body
        // had been sent.
        if (!doc.isObject() && call.method == "POST") {
            write(socket, Reply::refuse(400, QStringLiteral("The body is not a JSON object.")));
            return true;
        }
        call.body = doc.object();
    }
    // A request without a bearer token, or with one that no session holds, is not refused here:
    // its userId is 0 and it can still use the open routes. route sends the 401 once it has passed
    // those.
    const QByteArray auth = header(request, "Authorization");
    if (auth.startsWith("Bearer ")) {
        const QString token = QString::fromUtf8(auth.mid(7)).trimmed();
        call.userId = m_state.sessions().value(token, 0);
    }
    // Set on each API call, to 0 as well, so that products never show the wish of the person who
    // asked before. expandProduct has no Call to look at and reads the viewer from here.
    m_viewer = call.userId;

    // The fault switch: the first armed fault whose path begins this one.
    std::optional<Fault> fault;
    // Only one fault acts on a call, the earliest armed one that matches. The match is by prefix
    // and without "/api": a fault on "/orders" also catches "/orders/7" and "/orders/payment/7".
    for (qsizetype i = 0; i < m_faults.size(); ++i) {
        Fault &f = m_faults[i];
        if (!call.path.startsWith(f.path))
            continue;
        // A page narrows a status-500 fault only, and 0 means any page. With page 2 armed, the
        // first page of a list is answered as usual and the second fails; a call without a page
        // reads as 0 and passes too. The other modes take no notice of the page.
        if (f.mode == QLatin1String("status-500") && f.page
            && call.arg(QStringLiteral("page")).toInt() != f.page)
            continue;
        // The copy must be taken before the countdown, because f refers into the list and removeAt
        // would leave it dangling. A fault with times 3 acts on three calls and is removed at the
        // third; one with times 0 or less is not counted down and stays until it is cleared.
        fault = f;
        if (f.times > 0 && --f.times == 0)
            m_faults.removeAt(i);
        break;
    }
    // Closes the connection before route runs, so the request has changed nothing and a client
    // that repeats it starts from the same state.
    if (fault && fault->mode == QLatin1String("cut-before")) {
        socket->disconnectFromHost();
        return true;
    }
    // Also answered before route, so a failed POST leaves no record behind. The return skips the
    // log and the list of unanswered requests, which therefore do not show this 500.
    if (fault && fault->mode == QLatin1String("status-500")) {
        write(socket, Reply::refuse(500, QStringLiteral("Server Error")));
        return true;
    }

    const Reply reply = route(call);
    // Among the API calls only a 501 is noted. A 404 for a record that does not exist is an
    // ordinary answer and goes to the log alone.
    if (reply.status == 501)
        noteUnanswered(call.method, call.path, reply, outsideRow(call));
    // The state is saved after each call that is not a GET, even a refused one, so handlers change
    // records in memory and leave the writing to this line. A failed write only gives a warning:
    // the client still gets its reply, and the change lives on in memory.
    if (call.method != "GET" && !m_state.save())
        qWarning("sandbox: the state could not be written");
    // The log says why a request was refused; the refusals are kept.
    if (reply.status >= 400)
        qInfo("%s %s -> %d %s", call.method.constData(), qPrintable(call.path), reply.status,
            reply.body.left(300).constData());
    else
        qInfo("%s %s -> %d", call.method.constData(), qPrintable(call.path), reply.status);
    // The work is done and saved by now, but the client sees only a closed connection. This is the
    // case where repeating a POST can act twice, as opposed to "cut-before", where the first try
    // left no trace.
    if (fault && fault->mode == QLatin1String("cut-after")) {
        socket->disconnectFromHost();
        return true;
    }
    // Only the answer waits; route has already run and its changes are saved. The lambda copies
    // the reply and the base because this method's locals are gone when the timer fires. With the
    // socket as the timer's context the call is dropped if the socket is destroyed first, and a
    // delay of 0 fires on the next pass of the event loop.
    if (fault && fault->mode == QLatin1String("hold")) {
        QTimer::singleShot(fault->ms, socket, [target, reply, base = m_base] {
            if (target)
                write(target, reply, base);
        });
        return true;
    }
    write(socket, reply, m_base);
    return true;
}

// Adds one row to the list that /sandbox/unanswered returns, in the order the requests came. The
// message is parsed back out of the reply's JSON body, so the row says exactly what the client was
// told; a body without one leaves it undefined.
void Service::noteUnanswered(const QByteArray &method, const QString &path, const Reply &reply, bool listed)
{
    m_unanswered.append(QJsonObject { { QStringLiteral("method"), QString::fromLatin1(method) },
        { QStringLiteral("path"), path }, { QStringLiteral("status"), reply.status },
        { QStringLiteral("message"),
            QJsonDocument::fromJson(reply.body).object().value(QStringLiteral("message")) },
        { QStringLiteral("listed"), listed } });
}

// Serves the paths under /sandbox/ that look into the state and steer the faults. The first part
// is "sandbox" itself, so "/sandbox/records/orders" has three parts and the kind is parts[2]. An
// absent or malformed body becomes an empty object, and the fields then take their defaults.
Reply Service::control(const QHttpServerRequest &request)
{
    const QStringList parts = request.url().path().split(u'/', Qt::SkipEmptyParts);
    const QJsonObject body = QJsonDocument::fromJson(request.body()).object();
    // GET /sandbox/records/<kind>: what the sandbox holds, as it holds it.
    if (parts.size() == 3 && parts[1] == QLatin1String("records")) {
        QJsonArray rows;
        for (const QJsonObject &r : m_state.records(parts[2]))
            rows.append(r);
        return Reply::json(rows);
    }
    // GET /sandbox/unanswered: every request answered 501 or on a path the
    // sandbox does not know, in the order asked; "listed" when it is one of
    // the rows below.
    if (parts.size() == 2 && parts[1] == QLatin1String("unanswered"))
        return Reply::json(m_unanswered);
    // GET /sandbox/outside: the rows answered 501, with their reasons.
    if (parts.size() == 2 && parts[1] == QLatin1String("outside"))
        return Reply::json(outsideRows());
    // POST /sandbox/fault {"path", "mode", "ms", "page", "times"}; mode "clear" disarms all.
    if (parts.size() == 2 && parts[1] == QLatin1String("fault")) {
        // Handled before the checks below, since clearing needs no path, and a "clear" would
        // otherwise be refused as an unknown mode.
        if (body.value(QStringLiteral("mode")).toString() == QLatin1String("clear")) {
            m_faults.clear();
            return Reply::json(QJsonObject {});
        }
        Fault f;
        f.path = body.value(QStringLiteral("path")).toString();
        f.mode = body.value(QStringLiteral("mode")).toString();
        f.ms = body.value(QStringLiteral("ms")).toInt();
        f.page = body.value(QStringLiteral("page")).toInt();
        // A fault armed without "times" acts once, while absent "ms" and "page" become 0, meaning
        // no delay and any page.
        f.times = body.value(QStringLiteral("times")).toInt(1);
        static const QStringList modes { QStringLiteral("cut-before"), QStringLiteral("cut-after"),
            QStringLiteral("status-500"), QStringLiteral("hold") };
        // An empty path fails this test as well, as it does not begin with a slash. Without the
        // check an empty path would match every call, because any text starts with an empty one.
        if (!f.path.startsWith(u'/') || !modes.contains(f.mode))
            return Reply::refuse(
                422, QStringLiteral("A fault needs a path and one of: %1").arg(modes.join(u", ")));
        // Appended at the end, so of two faults that match the same path the one armed first acts
        // until it is used up.
        m_faults.append(f);
        return Reply::json(QJsonObject {});
    }
    // POST /sandbox/payments/<id> {"status": 2 paid | -1 refused}
    if (parts.size() == 3 && parts[1] == QLatin1String("payments")) {
        // A part that is no number reads as 0, and the lookup then decides. The record has to be
        // found before settlePayment, because the answer below dereferences it without another
        // check.
        const qint64 id = parts[2].toLongLong();
        if (!m_state.find(QStringLiteral("payments"), id))
            return Reply::refuse(404, QStringLiteral("No payment %1").arg(id));
        // A body without a status settles the payment as paid.
        settlePayment(id, body.value(QStringLiteral("status")).toInt(2));
        // Control requests return from handleRequest before its own save, so this one has to be
        // made here. The payment is then looked up afresh, since the answer should show the status
        // it has after settling.
        m_state.save();
        return Reply::json(shape(QStringLiteral("payment"), *m_state.find(QStringLiteral("payments"), id)));
    }
    return Reply::refuse(404, QStringLiteral("No such control: %1").arg(request.url().path()));
}

// Encodes a finished image in memory, through a buffer that writes into the byte array. The
// painter that drew the image must have ended before this is called, as each of the drawing
// methods sees to.
static Reply pngOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return { 200, bytes, "image/png" };
}

// The pictures of the held records, drawn here: a tile of its own colour
// with the name of what it shows ("product-3" shows the product's title,
// "collection-1" the box's, "shop-1" the shop's, "category-2" the
// category's, "pay-cash" the method's).
Reply Service::media(const QString &name) const
{
    // Splits the name at its last dash: "product-3.png" loses its 4 characters of extension and
    // gives the kind "product" and the key "3". A name without a dash becomes both kind and key.
    // Either way the title starts as the whole stem and is drawn like that if nothing better is
    // found.
    QString stem = name;
    stem.chop(stem.endsWith(QLatin1String(".png")) ? 4 : 0);
    const qsizetype dash = stem.lastIndexOf(u'-');
    const QString kind = stem.left(dash);
    const QString key = stem.mid(dash + 1);
    QString title = stem;
    // Looks up the record with the key as its id and takes its title from the given field. If
    // there is no such record the title stays the stem, so an address that names a deleted record
    // still gets a picture.
    const auto named = [&](const char *store, const char *field) {
        if (const auto r = m_state.find(QString::fromLatin1(store), key.toLongLong()))
            title = r->value(QString::fromLatin1(field)).toString();
    };
    if (kind == QLatin1String("product"))
        named("products", "title");
    else if (kind == QLatin1String("collection"))
        named("collections", "title");
    else if (kind == QLatin1String("shop") || kind == QLatin1String("front"))
        named("shops", "title");
    else if (kind == QLatin1String("slide"))
        named("slides", "name");
    else if (kind == QLatin1String("category"))
        named("categories", "name");
    else if (kind == QLatin1String("tutorial"))
        named("tutorials", "name");
    else if (kind == QLatin1String("pay"))
        title = key.toUpper();
    // The hue comes from the title, so both fills below share it, and pictures with the same title
    // look alike. The remainder keeps it between 0 and 359, the range fromHsv takes: a seed of 725
    // gives hue 5.
    const quint32 seed = quint32(qHash(title));
    QImage image(300, 300, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(int(seed % 360), 90, 235));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromHsv(int(seed % 360), 160, 150));
    painter.drawRoundedRect(QRect(20, 20, 260, 260), 24, 24);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(34);
    font.setBold(true);
    painter.setFont(font);
    // The text box runs from 36 to 264 inside a tile that runs from 20 to 280, which leaves 16
    // pixels free on each side; longer titles wrap at words.
    painter.drawText(QRect(36, 36, 228, 228), Qt::AlignCenter | Qt::TextWordWrap, title);
    // Ends the painting before the image is encoded, so that nothing is still being drawn into it
    // while it is read.
    painter.end();
    return pngOf(image);
}

// The picture of a day (or of an hour): dark, as white text stands over it,
// with the day it is for.
Reply Service::dayPicture(const QString &day)
{
    // The day is drawn as it came in the path and is not parsed as a date. An empty text draws
    // nothing and leaves the shaded background alone, which is how the banner of the hour is made.
    QImage image(390, 844, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient shade(0, 0, 0, image.height());
    shade.setColorAt(0, QColor(0x3B, 0x0F, 0x5C));
    shade.setColorAt(1, QColor(0x1E, 0x05, 0x33));
    painter.fillRect(image.rect(), shade);
    painter.setPen(QColor(0x6A, 0x35, 0x90));
    QFont font = painter.font();
    font.setPixelSize(28);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, day);
    painter.end();
    return pngOf(image);
}

// A tile of the map: land with a street grid, the same for every place.
Reply Service::mapTile(const QUrlQuery &query)
{
    // Reads only the zoom; the place asked for has no effect. A request without "z" counts as zoom
    // 0 and gets the widest grid.
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(QColor(0xF2, 0xEF, 0xE9));
    QPainter painter(&image);
    const int zoom = query.queryItemValue(QStringLiteral("z")).toInt();
    // Streets closer together as the map comes nearer.
    const int step = zoom >= 15 ? 64 : zoom >= 12 ? 128 : 256;
    painter.setPen(QPen(Qt::white, zoom >= 15 ? 6 : 3));
    // Starting half a step in keeps the streets off the edges and lets the grid run on from tile
    // to tile. At zoom 16 the step is 64 and the streets lie at 32, 96, 160 and 224; the next
    // would be at 288, which is 32 on the neighbouring tile.
    for (int at = step / 2; at < 256; at += step) {
        painter.drawLine(0, at, 256, at);
        painter.drawLine(at, 0, at, 256);
    }
    painter.end();
    return pngOf(image);
}

// A place as the public geocoder answers it ("display_name", "address"):
// every point is in the demo's first city, at the shop's street.
Reply Service::place(const QString &path, const QUrlQuery &query) const
{
    const std::optional<QJsonObject> city = m_state.find(QStringLiteral("cities"), 1);
    const QString cityName = city ? city->value(QStringLiteral("name")).toString() : QStringLiteral("Douala");
    // Builds the geocoder's record around a road and a pair of coordinates. The road and the city
    // appear twice, in the one-line name and in the address, so a client may read either and find
    // the same place.
    const auto at = [&](const QString &lat, const QString &lon, const QString &road) {
        return QJsonObject { { QStringLiteral("place_id"), 1 }, { QStringLiteral("lat"), lat },
            { QStringLiteral("lon"), lon },
            { QStringLiteral("display_name"),
                QStringLiteral("%1, Akwa, %2, Littoral, Cameroon").arg(road, cityName) },
            { QStringLiteral("address"),
                QJsonObject { { QStringLiteral("road"), road },
                    { QStringLiteral("suburb"), QStringLiteral("Akwa") },
                    { QStringLiteral("city"), cityName },
                    { QStringLiteral("state"), QStringLiteral("Littoral") },
                    { QStringLiteral("country"), QStringLiteral("Cameroon") },
                    { QStringLiteral("country_code"), QStringLiteral("cm") } } } };
    };
    // The coordinates go back as the texts they came in, so the client sees its own point
    // unrounded. Only the address is made up.
    if (path == QLatin1String("/reverse"))
        return Reply::json(at(query.queryItemValue(QStringLiteral("lat")),
            query.queryItemValue(QStringLiteral("lon")), QStringLiteral("Rue Joss")));
    if (path == QLatin1String("/search")) {
        // Full decoding turns percent codes back into characters, because the searched text is
        // shown as the road of the result. Any search finds one place, always at the same point; a
        // blank search gives an empty list, not an error.
        const QString text = query.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded).trimmed();
        QJsonArray found;
        if (!text.isEmpty())
            found.append(at(QStringLiteral("4.0511"), QStringLiteral("9.7679"), text));
        return Reply::json(found);
    }
    return Reply::refuse(404, QStringLiteral("Not found: /osm%1").arg(path));
}

// ---- rights ----------------------------------------------------------------

std::optional<QJsonObject> Service::staffOf(qint64 userId, qint64 shopId) const
{
    // A staff row ties one user to one shop, and both ids must match. The shop's owner is known
    // from the shop's own user_id and may have no row here, so can and memberOf test the owner
    // separately.
    return m_state.findWhere(QStringLiteral("administrators"), [&](const QJsonObject &a) {
        return readWhole(a.value(QStringLiteral("user_id"))) == userId
            && readWhole(a.value(QStringLiteral("shop_id"))) == shopId;
    });
}

// Decides in steps: nobody signed in, no such shop, the owner, the staff row, then the rights on
// that row. An unknown permission name only logs a warning and does not change the answer, so the
// owner still passes and other staff are judged by their roles.
bool Service::can(qint64 userId, qint64 shopId, const QString &permission) const
{
    // A check on a name no role can hold would refuse every member but the
    // shop's administrators: it is a fault of the service's own tables.
    if (!rights::known(permission))
        qWarning().noquote() << "sandbox: no role can hold the right" << permission;
    // Id 0 means that nobody is signed in. It is turned away before ids are compared, so that it
    // cannot match a record whose own user id reads as 0.
    if (userId == 0)
        return false;
    const std::optional<QJsonObject> shop = m_state.find(QStringLiteral("shops"), shopId);
    if (!shop)
        return false;
    // The owner holds every right without a staff row, which is why this comes before the member
    // lookup: an owner with no row would be refused there.
    if (readWhole(shop->value(QStringLiteral("user_id"))) == userId)
        return true;
    const std::optional<QJsonObject> member = staffOf(userId, shopId);
    if (!member)
        return false;
    // Three things let a member through: the role "shop_admin", the right "manage-all", or the
    // very right asked for. Names are compared exactly, case included.
    const QJsonArray roles = member->value(QStringLiteral("user_roles_names")).toArray();
    const QJsonArray rights = member->value(QStringLiteral("permissions")).toArray();
    return roles.contains(QStringLiteral("shop_admin")) || rights.contains(QStringLiteral("manage-all"))
        || rights.contains(permission);
}

// Asks only whether the person belongs to the shop, as its owner or through any staff row,
// whatever rights that row holds. route uses it where a shop list names no permission.
bool Service::memberOf(qint64 userId, qint64 shopId) const
{
    if (userId == 0)
        return false;
    const std::optional<QJsonObject> shop = m_state.find(QStringLiteral("shops"), shopId);
    return shop && (readWhole(shop->value(QStringLiteral("user_id"))) == userId || staffOf(userId, shopId));
}

// Either right is enough, and since can also accepts the owner and the shop's administrators, they
// pass at the first test. Both the list of purchases and a single purchase go through here, so the
// two stay under the same rule.
bool Service::mayReadPurchases(qint64 userId, qint64 shopId) const
{
    return can(userId, shopId, QStringLiteral("edit-Purchase"))
        || can(userId, shopId, QStringLiteral("create-Batch"));
}

// ---- sign-in -----------------------------------------------------------------

QJsonArray Service::shopsOf(qint64 userId) const
{
    // Goes through the shops, not the staff rows, so someone who is both owner and staff of a shop
    // gets it once. A person with no shop gets an empty array.
    QJsonArray out;
    for (const QJsonObject &s : m_state.records(QStringLiteral("shops")))
        if (readWhole(s.value(QStringLiteral("user_id"))) == userId
            || staffOf(userId, readWhole(s.value(QStringLiteral("id")))))
            out.append(shape(QStringLiteral("shop"), withFigures(QStringLiteral("shop"), s)));
    return out;
}

// Answers a sign-in with the person's record, the token and their shops, so that the client needs
// no second request. The user must exist, as the lookup is dereferenced unchecked; connectUser has
// just found it. The type "Bearer" is the word handleRequest expects before the token.
QJsonObject Service::signInReply(qint64 userId, const QString &token) const
{
    QJsonObject out = shape(QStringLiteral("user"), *m_state.find(QStringLiteral("users"), userId));
    out.insert(QStringLiteral("access_token"), token);
    out.insert(QStringLiteral("token_type"), QStringLiteral("Bearer"));
    out.insert(QStringLiteral("shops"), shopsOf(userId));
    return out;
}

// Signs a person in by user name or email and opens a session. The order matters: the fields are
// checked first, then the password, then the shop, and a token is made only when all of that has
// passed, so a refused attempt leaves no session behind.
Reply Service::connectUser(const Call &call)
{
    const QString name = call.body.value(QStringLiteral("email")).toString().trimmed();
    const QString password = call.body.value(QStringLiteral("password")).toString();
    if (name.isEmpty() || password.isEmpty())
        return Reply::refuse(422, QStringLiteral("The email and password fields are required."));
    const std::optional<QJsonObject> user
        = m_state.findWhere(QStringLiteral("users"), [&](const QJsonObject &u) {
              // The "email" field may hold either name, and case does not count. The first record
              // that matches either way is the one whose password is tested, so names need to be
              // unique across both fields.
              return u.value(QStringLiteral("username")).toString().compare(name, Qt::CaseInsensitive) == 0
                  || u.value(QStringLiteral("email")).toString().compare(name, Qt::CaseInsensitive) == 0;
          });
    // One answer for an unknown name and a wrong password: the refusal
    // tells nobody which names exist.
    const Reply wrong = Reply::refuse(401, QStringLiteral("These credentials do not match our records."));
    if (!user)
        return wrong;
    // Salt and hash are held as hexadecimal text and are turned back into bytes before use.
    const QByteArray salt
        = QByteArray::fromHex(user->value(QStringLiteral("password_salt")).toString().toLatin1());
    // The hash, the 10000 rounds and the 32 bytes must be the same as when the stored hash was
    // made. A change to any of them gives other bytes for the same password, and no held password
    // would match any more.
    const QByteArray hash
        = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, 10000, 32);
    const QByteArray held
        = QByteArray::fromHex(user->value(QStringLiteral("password_hash")).toString().toLatin1());
    // Protects the loop below from reading past the held bytes. It also refuses a user without a
    // stored hash, whose 0 bytes can never equal the 32 derived ones.
    if (hash.size() != held.size())
        return wrong;
    // The differences of all bytes are gathered before the result is looked at. The loop takes as
    // long for a mismatch in the first byte as in the last, so its time does not tell how much of
    // the hash was right.
    int diff = 0;
    for (qsizetype i = 0; i < hash.size(); ++i)
        diff |= hash[i] ^ held[i];
    if (diff)
        return wrong;
    const qint64 userId = readWhole(user->value(QStringLiteral("id")));
    // A staff sign-in names its shop: the person must be of that shop.
    if (call.body.contains(QStringLiteral("shop"))) {
        // Reached only after the password has matched, so the 403 goes to someone who has proved
        // who they are. A sign-in without a "shop" field skips this test.
        const qint64 shopId = readWhole(call.body.value(QStringLiteral("shop")));
        if (!memberOf(userId, shopId))
            return Reply::refuse(403, QStringLiteral("You are not a member of this shop."));
    }
    // Draws 32 bytes from the system's random source, each from 0 to 255, and writes them as 64
    // hexadecimal characters. Each sign-in adds a token and leaves the earlier ones in place, so a
    // person may be signed in at several places at once.
    QByteArray raw(32, Qt::Uninitialized);
    for (char &c : raw)
        c = char(QRandomGenerator::system()->bounded(256));
    const QString token = QString::fromLatin1(raw.toHex());
    m_state.sessions().insert(token, userId);
    return Reply::json(signInReply(userId, token));
}

// Gives the same record as a sign-in, without the token. The lookup is not checked because route
// lets nobody this far whose user record does not exist; a call from above that gate would break
// this.
Reply Service::profile(const Call &call)
{
    QJsonObject out = shape(QStringLiteral("user"), *m_state.find(QStringLiteral("users"), call.userId));
    out.insert(QStringLiteral("shops"), shopsOf(call.userId));
    return Reply::json(out);
}

// Lets people change their own record only: the id in the body has to be that of the signed-in
// user. Fields outside the two lists below are ignored without an error, so a client may send the
// whole record back.
Reply Service::saveProfile(const Call &call)
{
    if (readWhole(call.body.value(QStringLiteral("id"))) != call.userId)
        return Reply::refuse(403, QStringLiteral("This action is unauthorized."));
    // This is a reference to the held users, so the inserts below change the stored record itself.
    // No put is needed, and handleRequest writes the state out after the POST.
    auto &users = m_state.kind(QStringLiteral("users"));
    auto me = users.find(call.userId);
    if (me == users.end())
        return Reply::refuse(404, QStringLiteral("No user %1.").arg(call.userId));
    // What the form edits; the rest (phone, name to sign in, balance) is not
    // the person's to set here.
    for (const char *key : { "name", "firstname", "lastname", "gender", "about", "avatar", "date_of_birth" })
        if (const QJsonValue v = call.body.value(QLatin1String(key)); v.isString())
            me->insert(QLatin1String(key), v);
    // In both loops a key that is absent or of another JSON type leaves the held value as it was,
    // so sending null clears nothing; an empty text does clear a text field. The numbers go
    // through readWhole, so they are held as whole numbers.
    for (const char *key : { "country_id", "day_of_birth", "month_of_birth", "year_of_birth" })
        if (call.body.value(QLatin1String(key)).isDouble())
            me->insert(QLatin1String(key), readWhole(call.body.value(QLatin1String(key))));
    // Reads the record again, so the answer shows what is now held and not what was sent.
    return profile(call);
}

// ---- lists -------------------------------------------------------------------

qint64 Service::unitsHeld(qint64 productId) const
{
    // Adds up the levels of all stock rows of the product, over every branch: rows of 5, 0 and 7
    // give 12. The type has to be tested with the id, because another kind of item may have the
    // same number. A product with no rows holds 0.
    qint64 held = 0;
    for (const QJsonObject &s : m_state.records(QStringLiteral("stocks")))
        if (readWhole(s.value(QStringLiteral("stockable_id"))) == productId
            && s.value(QStringLiteral("stockable_type")).toString() == QLatin1String("product"))
            held += readWhole(s.value(QStringLiteral("level")));
    return held;
}

// Returns a copy of the product with what the service knows about it now; the stored record stays
// as it was. withStocks adds its stock rows and withVendors the shops that list it. Each call
// scans the stocks, wishes, reviews and variants from end to end, so it is best called for the
// rows of one page and not for a whole store.
QJsonObject Service::expandProduct(QJsonObject product, bool withStocks, bool withVendors) const
{
    const qint64 shopId = readWhole(product.value(QStringLiteral("shop_id")));
    // The product's stock: what its branches hold now.
    const qint64 held = unitsHeld(readWhole(product.value(QStringLiteral("id"))));
    product.insert(QStringLiteral("stock"), held);
    // Its wishes, and the one of who asks ("wish", its id; 0 for none).
    qint64 wishes = 0;
    // Keeps the id of the first wish the viewer made for this product. When nobody is signed in
    // m_viewer is 0, so the wishes are counted but none is taken as the asker's own.
    qint64 mine = 0;
    for (const QJsonObject &w : m_state.records(QStringLiteral("wishes")))
        if (w.value(QStringLiteral("type")).toString() == QLatin1String("product")
            && readWhole(w.value(QStringLiteral("type_id")))
                == readWhole(product.value(QStringLiteral("id")))) {
            ++wishes;
            if (m_viewer && readWhole(w.value(QStringLiteral("user_id"))) == m_viewer && !mine)
                mine = readWhole(w.value(QStringLiteral("id")));
        }
    product.insert(QStringLiteral("wishes_count"), wishes);
    product.insert(QStringLiteral("wish"), mine);
    // Its reviews: how many, and the mean of their stars.
    qint64 reviews = 0;
    // The scores are added as decimals and divided at the end: 5, 4 and 4 give 13 / 3, about 4.33.
    // Without reviews the rating is 0.0, which also avoids dividing by zero.
    double stars = 0;
    for (const QJsonObject &r : m_state.records(QStringLiteral("reviews")))
        if (r.value(QStringLiteral("type")).toString() == QLatin1String("product")
            && readWhole(r.value(QStringLiteral("type_id")))
                == readWhole(product.value(QStringLiteral("id")))) {
            ++reviews;
            stars += readDecimal(r.value(QStringLiteral("score")));
        }
    product.insert(QStringLiteral("reviews_count"), reviews);
    product.insert(QStringLiteral("rating"), reviews ? stars / double(reviews) : 0.0);
    if (auto shop = m_state.find(QStringLiteral("shops"), shopId)) {
        // The shop as this product's seller: its price and what it holds.
        shop->insert(QStringLiteral("price"), product.value(QStringLiteral("price")));
        // These fields go into a copy of the shop, so the price of one product does not end up in
        // the shop's stored record.
        shop->insert(QStringLiteral("reduction"), product.value(QStringLiteral("reduction")));
        shop->insert(QStringLiteral("reduction_type"), QStringLiteral("amount"));
        shop->insert(QStringLiteral("stock"), held);
        product.insert(QStringLiteral("shop"), *shop);
    }
    // The vendors: each shop that lists the product, with its listing's
    // offer (the product's own shop with what its branches hold).
    QJsonArray vendors;
    const qint64 productId = readWhole(product.value(QStringLiteral("id")));
    for (const QJsonObject &s :
        withVendors ? m_state.records(QStringLiteral("sells")) : QMap<qint64, QJsonObject> {}) {
        // Only listings with status 1 count, and only those of this product; the type is tested
        // because a collection may have the same id.
        if (s.value(QStringLiteral("type")).toString() != QLatin1String("product")
            || readWhole(s.value(QStringLiteral("type_id"))) != productId
            || readWhole(s.value(QStringLiteral("status"))) != 1)
            continue;
        const qint64 seller = readWhole(s.value(QStringLiteral("shop_id")));
        auto vendor = m_state.find(QStringLiteral("shops"), seller);
        // A listing whose shop no longer exists is left out, so each entry in the vendors is a
        // whole shop with an offer.
        if (!vendor)
            continue;
        vendor->insert(QStringLiteral("price"), s.value(QStringLiteral("price")));
        vendor->insert(QStringLiteral("reduction"), s.value(QStringLiteral("reduction")));
        vendor->insert(QStringLiteral("reduction_type"),
            s.value(QStringLiteral("reduction_type")).toString().isEmpty()
                ? QStringLiteral("amount")
                : s.value(QStringLiteral("reduction_type")).toString());
        // The product's own shop shows the units counted from its stock rows, which are current.
        // For any other seller the listing's own figure is used, since the stock rows counted
        // above belong to this product as its own shop holds it.
        vendor->insert(QStringLiteral("stock"), seller == shopId ? held : s.value(QStringLiteral("stock")));
        vendor->insert(QStringLiteral("selling_description"), s.value(QStringLiteral("description")));
        vendors.append(*vendor);
    }
    // The "shops" key is present whenever vendors were asked for, as an empty array if nobody
    // lists the product. Without the flag the key is not touched.
    if (withVendors)
        product.insert(QStringLiteral("shops"), vendors);
    // Its variants: those the variant form keeps apart from the product,
    // else those its own form sent.
    QJsonArray variants;
    for (const QJsonObject &v : m_state.records(QStringLiteral("variants")))
        if (readWhole(v.value(QStringLiteral("product_id"))) == productId)
            variants.append(v);
    // The fallback is taken only when no variant row names the product; the two sources are never
    // mixed. The flag below is 0 or 1 as a number and follows whichever list was chosen.
    if (variants.isEmpty())
        variants = product.value(QStringLiteral("variants")).toArray();
    product.insert(QStringLiteral("variants"), variants);
    product.insert(QStringLiteral("has_variant"), variants.isEmpty() ? 0 : 1);
    if (withStocks) {
        QJsonArray stocks;
        const qint64 id = readWhole(product.value(QStringLiteral("id")));
        for (const QJsonObject &s : m_state.records(QStringLiteral("stocks")))
            if (readWhole(s.value(QStringLiteral("stockable_id"))) == id
                && s.value(QStringLiteral("stockable_type")).toString() == QLatin1String("product"))
                stocks.append(s);
        product.insert(QStringLiteral("stocks"), stocks);
    }
    return product;
}

// Makes a photo record for an uploaded picture. The id is fetched first because the name and the
// address contain it. The address keeps the "@base@" placeholder, which write fills in later, so
// the record does not depend on where the service runs. media knows no kind "upload" and draws the
// stem, such as "upload-7".
QJsonObject Service::keepPicture(const QString &type, const QJsonValue &folder, const QJsonValue &description)
{
    const qint64 photoId = m_state.nextId(QStringLiteral("photos"));
    const QString url = QStringLiteral("@base@/media/upload-%1.png").arg(photoId);
    m_state.put(QStringLiteral("photos"),
        QJsonObject { { QStringLiteral("id"), photoId },
            { QStringLiteral("name"), QStringLiteral("upload-%1.png").arg(photoId) },
            { QStringLiteral("url"), url }, { QStringLiteral("thumbnail"), url },
            { QStringLiteral("type"), type.isEmpty() ? QStringLiteral("image") : type },
            { QStringLiteral("folder"), folder }, { QStringLiteral("description"), description } });
    return *m_state.find(QStringLiteral("photos"), photoId);
}

// Joins the photos a form names with the ones it uploads. Entries without an id are dropped, as
// they refer to nothing held. Sending photos with the ids 4 and 0 together with one upload gives
// photo 4 and one new photo, in that order.
QJsonArray Service::photosKept(const QJsonValue &sent, int uploads)
{
    QJsonArray photos;
    for (const QJsonValue &photo : readList(sent))
        if (readWhole(photo.toObject().value(QStringLiteral("id"))))
            photos.append(photo);
    for (int i = 0; i < uploads; ++i)
        photos.append(keepPicture(QStringLiteral("image"), QJsonValue(), QJsonValue()));
    return photos;
}

// Puts an item up for sale in its shop or refreshes the offer it already has; type, item and shop
// together identify it, so publishing twice makes no second listing. The status, the user and the
// creation time are set on a new offer only, so a listing with another status keeps it. The item
// needs its id already, as the offer refers to it.
QJsonObject Service::publish(const QString &type, const QJsonObject &item, qint64 userId)
{
    const qint64 id = readWhole(item.value(QStringLiteral("id")));
    const qint64 seller = readWhole(item.value(QStringLiteral("shop_id")));
    QJsonObject offer
        = m_state
              .findWhere(QStringLiteral("sells"),
                  [&](const QJsonObject &s) {
                      return s.value(QStringLiteral("type")).toString() == type
                          && readWhole(s.value(QStringLiteral("type_id"))) == id
                          && readWhole(s.value(QStringLiteral("shop_id"))) == seller;
                  })
              .value_or(QJsonObject { { QStringLiteral("type"), type }, { QStringLiteral("type_id"), id },
                  { QStringLiteral("shop_id"), seller }, { QStringLiteral("status"), 1 },
                  { QStringLiteral("user_id"), userId }, { QStringLiteral("created_at"), nowText() } });
    // The offer follows the item for these fields. Inserting an undefined value into a QJsonObject
    // removes the key, so a reduction the item no longer has disappears from the offer as well.
    for (const char *key : { "price", "cost_price", "reduction", "reduction_type", "currency_code" })
        offer.insert(QString::fromLatin1(key), item.value(QString::fromLatin1(key)));
    offer.insert(QStringLiteral("updated_at"), nowText());
    // put gives back the id it stored the offer under, which a new offer does not have before.
    // Reading by that id returns the record as held, id included.
    return *m_state.find(QStringLiteral("sells"), m_state.put(QStringLiteral("sells"), offer));
}

QJsonObject Service::expandSell(QJsonObject sell) const
{
    // What a listing offers as the service holds it now: the product with
    // its shop and vendors, which the buyer's sheet buys from, or the
    // collection with its products.
    if (sell.value(QStringLiteral("type")).toString() == QLatin1String("product"))
        if (const auto p
            = m_state.find(QStringLiteral("products"), readWhole(sell.value(QStringLiteral("type_id")))))
            sell.insert(QStringLiteral("sellable"), expandProduct(*p, false, true));
    if (sell.value(QStringLiteral("type")).toString() == QLatin1String("collection"))
        if (const auto c
            = m_state.find(QStringLiteral("collections"), readWhole(sell.value(QStringLiteral("type_id")))))
            sell.insert(QStringLiteral("sellable"), expandCollection(*c));
    // A listing whose item cannot be found, or whose type is neither of the two, is returned
    // without a "sellable" and is not left out of the list.
    return sell;
}

// Nests the product and the warehouse beside the ids that name them. list also calls this while
// searching, as a stock row holds no title of its own. An id that finds no record adds no key.
QJsonObject Service::expandStock(QJsonObject stock) const
{
    if (stock.value(QStringLiteral("stockable_type")).toString() == QLatin1String("product"))
        if (const auto p = m_state.find(
                QStringLiteral("products"), readWhole(stock.value(QStringLiteral("stockable_id")))))
            stock.insert(QStringLiteral("stockable"), *p);
    if (const auto w
        = m_state.find(QStringLiteral("warehouses"), readWhole(stock.value(QStringLiteral("warehouse_id")))))
        stock.insert(QStringLiteral("warehouse"), *w);
    return stock;
}

QJsonObject Service::expandPartner(QJsonObject partner) const
{
    // Each pair gives a key and the store it is found in: for "city" the id is read from
    // "city_id", looked up in "cities" and nested under "city". A new relation needs only another
    // pair, as long as its id follows the same naming.
    for (const auto &[key, store] : { std::pair { "city", "cities" }, std::pair { "country", "countries" },
             std::pair { "quarter", "quarters" }, std::pair { "photo", "photos" } })
        if (const auto r = m_state.find(QString::fromLatin1(store),
                readWhole(partner.value(QLatin1String(key) + QStringLiteral("_id")))))
            partner.insert(QLatin1String(key), *r);
    return partner;
}

// The receiver is expanded itself before it is nested, so it arrives with its own city, country,
// quarter and photo. The delivery's city is read from the delivery and may differ from the
// receiver's.
QJsonObject Service::withReceiver(QJsonObject delivery) const
{
    if (const auto r
        = m_state.find(QStringLiteral("receivers"), readWhole(delivery.value(QStringLiteral("receiver_id")))))
        delivery.insert(
            QStringLiteral("receiver"), withFigures(QStringLiteral("receiver"), expandPartner(*r)));
    if (const auto c
        = m_state.find(QStringLiteral("cities"), readWhole(delivery.value(QStringLiteral("city_id")))))
        delivery.insert(QStringLiteral("city"), *c);
    return delivery;
}

// The shared way out for kinds without an expand function of their own in list and one. Deliveries
// and partners are passed on, purchases and batches have their lines filled in below, and any
// other kind comes back unchanged, so it may be called with every kind.
QJsonObject Service::expandLines(const QString &kind, QJsonObject record) const
{
    if (kind == QLatin1String("delivery"))
        return withReceiver(record);
    if (kind == QLatin1String("customer") || kind == QLatin1String("supplier")
        || kind == QLatin1String("warehouse") || kind == QLatin1String("receiver"))
        return expandPartner(record);
    // A batch nests the purchase it was received against by calling this method again with the
    // kind "purchase". That inner call finds supply false and goes no deeper, so the recursion
    // ends after one step.
    const bool supply = kind == QLatin1String("batch");
    if (!supply && kind != QLatin1String("purchase"))
        return record;
    const QString key = supply ? QStringLiteral("batchable") : QStringLiteral("purchaseable");
    // A supply's line received against a purchase's line carries it: its
    // unit price is the one the supply's card shows.
    QHash<qint64, QJsonObject> purchased;
    // The purchase's lines are indexed by their id once, so each line of the batch finds its own
    // directly. For a purchase the index stays empty and the lookup in the loop below finds
    // nothing.
    if (supply)
        if (const auto purchase = m_state.find(
                QStringLiteral("purchases"), readWhole(record.value(QStringLiteral("purchase_id")))))
            for (const QJsonValue &l : purchase->value(QStringLiteral("products")).toArray())
                purchased.insert(readWhole(l[QStringLiteral("id")]), l.toObject());
    QJsonArray lines;
    for (const QJsonValue &v : record.value(QStringLiteral("products")).toArray()) {
        QJsonObject line = v.toObject();
        // Only product lines are looked up in the products, as the id of another type could belong
        // to an unrelated product. Such a line is still kept, without the nested item.
        if (line.value(QStringLiteral("type")).toString() == QLatin1String("product"))
            if (const auto p
                = m_state.find(QStringLiteral("products"), readWhole(line.value(QStringLiteral("type_id")))))
                line.insert(key, *p);
        if (const auto item = purchased.constFind(readWhole(line.value(QStringLiteral("purchase_item_id"))));
            item != purchased.constEnd())
            line.insert(QStringLiteral("purchase_item"), *item);
        lines.append(line);
    }
    record.insert(QStringLiteral("products"), lines);
    // A supply received against a purchase carries that purchase, which its
    // page shows.
    if (supply)
        if (const auto purchase = m_state.find(
                QStringLiteral("purchases"), readWhole(record.value(QStringLiteral("purchase_id")))))
            record.insert(QStringLiteral("purchase"), expandLines(QStringLiteral("purchase"), *purchase));
    // A supply or a purchase carries its supplier, whose name the lists
    // show, and who made and validated it, whom its card names.
    if (const auto supplier
        = m_state.find(QStringLiteral("suppliers"), readWhole(record.value(QStringLiteral("supplier_id")))))
        record.insert(QStringLiteral("supplier"), *supplier);
    // Reads "creator_id" and "validator_id" and nests each user under the bare role. A record that
    // nobody has validated simply has no "validator".
    for (const char *role : { "creator", "validator" })
        if (const auto who = m_state.find(QStringLiteral("users"),
                readWhole(record.value(QLatin1String(role) + QStringLiteral("_id")))))
            record.insert(QLatin1String(role), *who);
    return record;
}

// Returns a copy of the order with its lines, payments, deliveries and partners nested in it.
// Lines are matched by id, while payments and deliveries are searched for, as they point to the
// order and the order does not list them here. An id that finds nothing adds no key, but the three
// arrays are always there, if need be empty.
QJsonObject Service::expandOrder(QJsonObject order) const
{
    QJsonArray lines;
    for (const QJsonValue &v : order.value(QStringLiteral("products")).toArray()) {
        QJsonObject line = v.toObject();
        if (const auto p
            = m_state.find(QStringLiteral("products"), readWhole(line.value(QStringLiteral("product_id")))))
            line.insert(QStringLiteral("product"), *p);
        if (const auto s
            = m_state.find(QStringLiteral("stocks"), readWhole(line.value(QStringLiteral("stock_id")))))
            line.insert(QStringLiteral("stock"), expandStock(*s));
        lines.append(line);
    }
    order.insert(QStringLiteral("products"), lines);
    QJsonArray payments;
    const qint64 id = readWhole(order.value(QStringLiteral("id")));
    // Payments belong to orders or to groups, each with ids of their own. Without the test on the
    // type, order 3 would also show the payments of group 3.
    for (const QJsonObject &p : m_state.records(QStringLiteral("payments")))
        if (readWhole(p.value(QStringLiteral("payable_id"))) == id
            && p.value(QStringLiteral("payable_type")).toString() == QLatin1String("App\\Models\\Order"))
            payments.append(p);
    order.insert(QStringLiteral("payments"), payments);
    QJsonArray deliveries;
    for (const QJsonObject &d : m_state.records(QStringLiteral("deliveries")))
        if (readWhole(d.value(QStringLiteral("order_id"))) == id)
            deliveries.append(d);
    order.insert(QStringLiteral("deliveries"), deliveries);
    const auto attach = [&](const char *key, const char *store, const char *idKey) {
        if (const auto r
            = m_state.find(QString::fromLatin1(store), readWhole(order.value(QString::fromLatin1(idKey)))))
            order.insert(QString::fromLatin1(key), *r);
    };
    attach("shop", "shops", "shop_id");
    attach("customer", "customers", "customer_id");
    attach("warehouse", "warehouses", "warehouse_id");
    attach("user", "users", "user_id");
    attach("city", "cities", "city_id");
    return order;
}

// The group holds only the ids of its orders. With withOrders each is fetched and fully expanded,
// and an id whose order no longer exists is skipped; list passes false, so a page of groups stays
// light.
QJsonObject Service::expandGroup(QJsonObject group, bool withOrders) const
{
    if (const auto city
        = m_state.find(QStringLiteral("cities"), readWhole(group.value(QStringLiteral("city_id")))))
        group.insert(QStringLiteral("city"), *city);
    if (withOrders) {
        QJsonArray orders;
        for (const QJsonValue &o : group.value(QStringLiteral("order_ids")).toArray())
            if (const auto order = m_state.find(QStringLiteral("orders"), readWhole(o)))
                orders.append(expandOrder(*order));
        group.insert(QStringLiteral("orders"), orders);
    }
    return group;
}

// The home sections: "popular" the most sold first (units of the listed
// product in the sales, status 2 and on), "promotion" those a reduction
// brings down, "new" (as with no section) the newest first.
Reply Service::sellList(const Call &call) const
{
    // Builds a filter, and for "popular" also a ranking, and leaves searching, sorting and paging
    // to list. The filter on categories applies in every section.
    const QString section = call.arg(QStringLiteral("section"));
    const auto sell = QStringLiteral("sell");
    const auto sells = QStringLiteral("sells");
    // "types": the categories (a JSON list of ids) the listed product is of.
    QList<qint64> types;
    for (const QJsonValue &v : readList(QJsonValue(call.arg(QStringLiteral("types")))))
        types.append(readWhole(v));
    const bool promotions = section == QLatin1String("promotion");
    // Gives the category id of a listed product and 0 for anything else, a collection or a product
    // that is gone. When categories are asked for, such listings drop out unless 0 is among the
    // ids.
    const auto categoryOf = [this](const QJsonObject &s) -> qint64 {
        if (s.value(QStringLiteral("type")).toString() != QLatin1String("product"))
            return 0;
        const auto p
            = m_state.find(QStringLiteral("products"), readWhole(s.value(QStringLiteral("type_id"))));
        return p ? readWhole(p->value(QStringLiteral("category")).toObject().value(QStringLiteral("id"))) : 0;
    };
    const auto keep = [&](const QJsonObject &s) {
        return (types.isEmpty() || types.contains(categoryOf(s)))
            && (!promotions || readDecimal(s.value(QStringLiteral("reduction"))) > 0);
    };
    // Without a ranking list sorts by id from the highest down, which puts the newest first;
    // "promotion" differs from "new" only in its filter.
    if (section != QLatin1String("popular"))
        return list(call, sell, sells, keep);
    QHash<qint64, qint64> sold; // product -> units
    for (const QJsonObject &o : m_state.records(QStringLiteral("orders"))) {
        // Orders below status 2 do not count as sales. Two counted orders with 3 and 4 units of
        // product 7 give it 7, and all listings of product 7 then rank with that figure.
        if (readWhole(o.value(QStringLiteral("status"))) < 2)
            continue;
        for (const QJsonValue &v : o.value(QStringLiteral("products")).toArray())
            sold[readWhole(v.toObject().value(QStringLiteral("product_id")))]
                += readWhole(v.toObject().value(QStringLiteral("quantity")));
    }
    // sold is captured by reference, which holds because list finishes its sorting before it
    // returns. Listings with equal figures keep the order list gave them first, and collections
    // rank with 0.0.
    return list(call, sell, sells, keep, [&sold](const QJsonObject &s) {
        return s.value(QStringLiteral("type")).toString() == QLatin1String("product")
            ? double(sold.value(readWhole(s.value(QStringLiteral("type_id")))))
            : 0.0;
    });
}

// Answers a page of a store in steps whose order matters: filter the rows, sort them, rank them,
// cut out the page, then expand and shape only what is on it. Filters and sorting see the stored
// rows, so they cannot use nested records. keep and rank may be empty; rights are not checked
// here, so route has to do that before calling.
Reply Service::list(const Call &call, const QString &kind, const QString &store,
    const std::function<bool(const QJsonObject &)> &keep,
    const std::function<double(const QJsonObject &)> &rank) const
{
    qint64 shopId = 0;
    for (const char *key : { "shop_id", "shop" })
        if (const qint64 n = call.arg(QString::fromLatin1(key)).toLongLong())
            shopId = n;
    const QString term = call.arg(QStringLiteral("term")).trimmed();
    // "warehouses": the branches chosen (a JSON list of ids); a list of a
    // branch's records then holds those of these branches only.
    static const QStringList branchKinds { QStringLiteral("stocks"), QStringLiteral("orders"),
        QStringLiteral("deliveries"), QStringLiteral("returns"), QStringLiteral("purchases"),
        QStringLiteral("batches"), QStringLiteral("trackables"), QStringLiteral("histories") };
    QList<qint64> branches;
    if (branchKinds.contains(store))
        for (const QJsonValue &v : readList(QJsonValue(call.arg(QStringLiteral("warehouses")))))
            branches.append(readWhole(v));
    QList<QJsonObject> rows;
    for (const QJsonObject &r : m_state.records(store)) {
        // The shop filter passes rows that have no shop_id at all, so stores shared by all shops,
        // such as one of cities, are listed whole even when a shop is named.
        if (shopId && r.contains(QStringLiteral("shop_id"))
            && readWhole(r.value(QStringLiteral("shop_id"))) != shopId)
            continue;
        if (!branches.isEmpty() && !branches.contains(readWhole(r.value(QStringLiteral("warehouse_id")))))
            continue;
        if (keep && !keep(r))
            continue;
        if (!term.isEmpty()) {
            bool hit = false;
            // A row is kept if any of these fields contains the term, in any position and any
            // case. The search is for the term as a whole, so two words must stand next to each
            // other in the field.
            for (const char *key : { "title", "name", "reference", "code", "sku", "phone" })
                hit = hit || r.value(QString::fromLatin1(key)).toString().contains(term, Qt::CaseInsensitive);
            // A stock is found by the name of what it holds.
            if (!hit && kind == QLatin1String("stock"))
                hit = expandStock(r)
                          .value(QStringLiteral("stockable"))
                          .toObject()
                          .value(QStringLiteral("title"))
                          .toString()
                          .contains(term, Qt::CaseInsensitive);
            if (!hit)
                continue;
        }
        rows.append(r);
    }
    const QString orderBy = call.arg(QStringLiteral("order_by"));
    // Any other value, an absent one included, sorts downwards. Together with the default key "id"
    // a plain request lists the newest records first.
    const bool ascending
        = call.arg(QStringLiteral("direction")).compare(QLatin1String("ASC"), Qt::CaseInsensitive) == 0;
    const QString sortKey = orderBy.isEmpty() ? QStringLiteral("id") : orderBy;
    // The value a row sorts by for a table's column: the field of that name;
    // a record held there by its name; a field the column names otherwise;
    // else the id of the record the column names (key + "_id").
    static const QHash<QString, QString> otherFields {
        { QStringLiteral("expected_delivery_at"), QStringLiteral("expected_delivery_date") },
        { QStringLiteral("delivery_total"), QStringLiteral("total_amount") },
        { QStringLiteral("delivery_at"), QStringLiteral("delivery_date") },
    };
    // Tries the possible sources in turn. For "delivery_at" that is the field itself, then
    // "delivery_date", then "arrival_date". For "supplier" on a row that holds only "supplier_id"
    // the rows sort by that id, as the supplier is not nested until the page is built.
    const auto sortValue = [&](const QJsonObject &r) -> QJsonValue {
        QJsonValue v = r.value(sortKey);
        if (v.isObject())
            return v.toObject().value(QStringLiteral("name"));
        if (v.isUndefined() && otherFields.contains(sortKey)) {
            v = r.value(otherFields.value(sortKey));
            // A supply's delivery date is its arrival.
            if (v.isUndefined() && sortKey == QLatin1String("delivery_at"))
                v = r.value(QStringLiteral("arrival_date"));
        }
        if (v.isUndefined())
            v = r.value(sortKey + QStringLiteral("_id"));
        return v;
    };
    // Amounts are often held as decimal texts: "900" comes before "1000".
    const auto before = [](const QJsonValue &x, const QJsonValue &y) {
        // Two values compare as numbers when both are numbers or texts that read as numbers,
        // otherwise as texts. A value that is no text counts as a number, so an absent field sorts
        // as 0 among amounts and as an empty text among names.
        bool xNumber = !x.isString(), yNumber = !y.isString();
        const double dx = x.isString() ? x.toString().toDouble(&xNumber) : x.toDouble();
        const double dy = y.isString() ? y.toString().toDouble(&yNumber) : y.toDouble();
        if (xNumber && yNumber)
            return dx < dy;
        return x.toVariant().toString() < y.toVariant().toString();
    };
    // Descending order swaps the two arguments instead of reversing the result. Rows with equal
    // values therefore keep the store's order in both directions, and pages do not shuffle between
    // requests.
    std::stable_sort(rows.begin(), rows.end(), [&](const QJsonObject &a, const QJsonObject &b) {
        const QJsonValue x = sortValue(a), y = sortValue(b);
        return ascending ? before(x, y) : before(y, x);
    });
    // The ranking is a second stable sort, so it becomes the main order and the one above settles
    // ties. Swapping the two sorts would lose the ranking.
    if (rank)
        std::stable_sort(rows.begin(), rows.end(),
            [&](const QJsonObject &a, const QJsonObject &b) { return rank(a) > rank(b); });
    // An absent, zero or negative page size becomes 20 and a large one is cut to 1000; a page
    // below 1 becomes page 1. The last page is rounded up: 41 rows at 20 each give (41 + 19) / 20
    // = 3, and an empty list still has a last page of 1.
    const qint64 asked = call.arg(QStringLiteral("per_page")).toLongLong();
    const qint64 perPage = asked < 1 ? 20 : qMin<qint64>(asked, 1000);
    const qint64 page = qMax<qint64>(1, call.arg(QStringLiteral("page")).toLongLong());
    const qint64 total = rows.size();
    const qint64 lastPage = qMax<qint64>(1, (total + perPage - 1) / perPage);
    QJsonArray data;
    // Page 3 of 41 rows starts at index 40 and the loop ends at 41, so it holds one row. A page
    // past the end runs the loop not once and gives empty data without an error. The costly
    // expanding happens only for the rows inside these bounds.
    const qint64 from = (page - 1) * perPage;
    for (qint64 i = from; i < qMin(total, from + perPage); ++i) {
        QJsonObject r = rows.at(i);
        if (kind == QLatin1String("order"))
            r = expandOrder(r);
        else if (kind == QLatin1String("product"))
            r = expandProduct(r, true);
        else if (kind == QLatin1String("sell"))
            r = expandSell(r);
        else if (kind == QLatin1String("stock"))
            r = expandStock(r);
        else if (kind == QLatin1String("group"))
            r = expandGroup(r, false);
        else if (kind == QLatin1String("return"))
            r = expandReturn(r);
        else
            r = expandLines(kind, r);
        // The shop asked for goes along with the figures, 0 when none was named. Figures are added
        // before shape, which has the last word on what leaves the service.
        data.append(shape(kind, withFigures(kind, r, shopId)));
    }
    // "from" and "to" count from 1 and include both ends: the single row of page 3 above is 41 to
    // 41. Both are null for a page without rows, as there is no position to name.
    QJsonObject meta { { QStringLiteral("current_page"), page }, { QStringLiteral("per_page"), perPage },
        { QStringLiteral("total"), total }, { QStringLiteral("last_page"), lastPage },
        { QStringLiteral("from"), data.isEmpty() ? QJsonValue() : QJsonValue(from + 1) },
        { QStringLiteral("to"), data.isEmpty() ? QJsonValue() : QJsonValue(from + data.size()) },
        { QStringLiteral("shop_id"), shopId },
        { QStringLiteral("direction"), ascending ? QStringLiteral("ASC") : QStringLiteral("DESC") } };
    QJsonObject out { { QStringLiteral("data"), data }, { QStringLiteral("meta"), meta } };
    // A shop's list of money records sums the rows the query keeps, every
    // page of them, under "extra": its key and the amount summed.
    static const QHash<QString, std::pair<const char *, const char *>> sums {
        { QStringLiteral("orders"), { "orders_total", "order_total" } },
        { QStringLiteral("expenses"), { "expenses_total", "amount" } },
        { QStringLiteral("returns"), { "returns_total", "total" } },
        { QStringLiteral("purchases"), { "purchases_total", "total_amount" } },
        { QStringLiteral("batches"), { "batches_total", "total_amount" } },
        { QStringLiteral("deliveries"), { "deliveries_total", "total_amount" } },
    };
    // rows still holds every row that passed the filters, not just the page, so the total is the
    // same on each page. It uses the stored amounts, read as decimals and written back as decimal
    // text. A store that is not in the table gets no "extra".
    if (const auto sum = sums.constFind(store); sum != sums.cend()) {
        double total = 0;
        for (const QJsonObject &r : rows)
            total += readDecimal(r.value(QString::fromLatin1(sum->second)));
        out.insert(
            QStringLiteral("extra"), QJsonObject { { QString::fromLatin1(sum->first), decimalText(total) } });
    }
    return Reply::json(out);
}

// Some lists are expected with the paging fields beside "data" and not inside "meta". This parses
// the finished reply and lifts the meta fields up; anything else beside them, such as "extra", is
// left behind.
QJsonObject Service::pagingBeside(const Reply &listed)
{
    const QJsonObject page = QJsonDocument::fromJson(listed.body).object();
    QJsonObject flat = page.value(QStringLiteral("meta")).toObject();
    flat.insert(QStringLiteral("data"), page.value(QStringLiteral("data")));
    return flat;
}

// A key made only of digits is taken as an id and is not tried as a reference afterwards, so
// references need at least one other character. A reference must match exactly. The rights are
// left to the caller, who can read the shop from the record.
std::optional<QJsonObject> Service::byIdOrReference(const QString &store, const QString &key) const
{
    bool numeric = false;
    const qint64 id = key.toLongLong(&numeric);
    if (numeric)
        return m_state.find(store, id);
    return m_state.findWhere(
        store, [&](const QJsonObject &r) { return r.value(QStringLiteral("reference")).toString() == key; });
}

// Answers a single record, expanded more fully than in a list: a product comes with its vendors
// here. It checks no rights, so callers that guard a record do so first. They may pass an id that
// does not exist, as the 404 is given here.
Reply Service::one(const QString &kind, const QString &store, qint64 id) const
{
    const std::optional<QJsonObject> r = m_state.find(store, id);
    if (!r)
        return Reply::refuse(404, QStringLiteral("No %1 with the id %2.").arg(kind).arg(id));
    if (kind == QLatin1String("order"))
        return Reply::json(shape(kind, expandOrder(*r)));
    if (kind == QLatin1String("product"))
        return Reply::json(shape(kind, expandProduct(*r, true, true)));
    if (kind == QLatin1String("stock"))
        return Reply::json(shape(kind, expandStock(*r)));
    return Reply::json(shape(kind, withFigures(kind, expandLines(kind, *r))));
}

// ---- routes ------------------------------------------------------------------

bool Call::is(const char *verb, std::initializer_list<const char *> segments) const
{
    // Comparing the counts first keeps parts.at(i) in range, and means a pattern matches whole
    // paths only: "orders", "#" fits /orders/7 but neither /orders nor /orders/7/x. The "#" takes
    // any text, not only digits, so a handler that needs a number must deal with the rest.
    if (method != verb || qsizetype(segments.size()) != parts.size())
        return false;
    qsizetype i = 0;
    for (const char *s : segments) {
        if (qstrcmp(s, "#") != 0 && parts.at(i) != QLatin1String(s))
            return false;
        ++i;
    }
    return true;
}

bool Call::is(const char *verb, const char *pattern) const
{
    // The same match as above with the pattern as one text, such as "orders/#". Both sides are
    // split with the same rule, so slashes at either end make no difference.
    const QStringList segments = QString::fromLatin1(pattern).split(u'/', Qt::SkipEmptyParts);
    if (method != verb || segments.size() != parts.size())
        return false;
    for (qsizetype i = 0; i < parts.size(); ++i)
        if (segments.at(i) != u'#' && segments.at(i) != parts.at(i))
            return false;
    return true;
}

qint64 Call::shopOfQuery() const
{
    return arg(QStringLiteral("shop_id")).toLongLong() ?: arg(QStringLiteral("shop")).toLongLong();
}

// Finds the answer by trying the patterns in order; the first that fits returns. Everything above
// the 401 check works without a sign-in and must cope with a userId of 0, while everything below
// may count on an existing user. A new route therefore has to be placed on the right side of that
// line.
Reply Service::route(Call &call)
{
    const QStringList &p = call.parts;
    const auto is = [&](const char *method, std::initializer_list<const char *> segments) {
        return call.is(method, segments);
    };
    const auto id = [&](qsizetype i) { return call.id(i); };

    // Open to anyone.
    if (is("POST", { "connect" }))
        return connectUser(call);
    if (is("POST", { "login" }))
        return Reply::refuse(401, QStringLiteral("This service signs in with a user name and a password."));
    if (is("POST", { "firebase", "no", "token" }) || is("POST", { "guests" }))
        return Reply::json(QJsonObject { { QStringLiteral("id"), 0 } });
    if (is("GET", { "v1", "sells" }) || is("GET", { "sells" }) || is("GET", { "shop", "sells" }))
        return sellList(call);
    if (is("GET", { "v1", "shops" }) || is("GET", { "shops" })) {
        Reply page = list(call, QStringLiteral("shop"), QStringLiteral("shops"));
        if (page.status >= 400)
            return page;
        // Whether the asker follows a shop is not known to list, so the finished page is parsed
        // again and each row completed. Only "data" is replaced; the paging stays as list counted
        // it.
        QJsonObject body = QJsonDocument::fromJson(page.body).object();
        QJsonArray rows;
        for (const QJsonValue &row : body.value(QStringLiteral("data")).toArray())
            rows.append(withFollows(row.toObject(), call.userId));
        body.insert(QStringLiteral("data"), rows);
        return Reply::json(body, page.status);
    }
    if (is("GET", { "v1", "shops", "#" })) {
        std::optional<QJsonObject> shop = m_state.find(QStringLiteral("shops"), id(2));
        if (!shop)
            return Reply::refuse(404, QStringLiteral("No shop with the id %1.").arg(id(2)));
        // The figures are the shop's own business: its owner and staff get
        // them, a visitor the shop alone.
        if (call.arg(QStringLiteral("statistics")) == QLatin1String("true") && memberOf(call.userId, id(2))) {
            const QJsonObject figures = shopStatistics(id(2), call);
            for (auto f = figures.begin(); f != figures.end(); ++f)
                shop->insert(f.key(), f.value());
        }
        return Reply::json(withFollows(
            shape(QStringLiteral("shop"), withFigures(QStringLiteral("shop"), *shop)), call.userId));
    }
    if (is("GET", { "v3", "products", "#" }))
        return one(QStringLiteral("product"), QStringLiteral("products"), id(2));
    if (is("GET", { "payment-methods" }))
        return list(call, QStringLiteral("payment_method"), QStringLiteral("payment_methods"));
    if (is("GET", { "printers" }))
        return list(call, QStringLiteral("printer"), QStringLiteral("printers"));
    if (is("GET", { "shop", "roles" }))
        return list(call, QStringLiteral("role"), QStringLiteral("roles"));
    if (is("GET", { "types" }))
        return list(call, QStringLiteral("category"), QStringLiteral("categories"));
    if (is("GET", { "cities" }))
        return list(call, QStringLiteral("city"), QStringLiteral("cities"));
    // The shop-creation wizard's pictures of how it goes: a bare list.
    if (is("GET", { "shop_creation_tutorial" })) {
        QJsonArray pictures;
        for (const QJsonObject &t : m_state.records(QStringLiteral("tutorials")))
            pictures.append(shape(QStringLiteral("photo"), t));
        return Reply::json(pictures);
    }
    static const QStringList emptyLists { QStringLiteral("attributes"), QStringLiteral("features"),
        QStringLiteral("interests"), QStringLiteral("occasions"), QStringLiteral("transporters"),
        QStringLiteral("languages"), QStringLiteral("slides"), QStringLiteral("tags"),
        QStringLiteral("campaigns"), QStringLiteral("mediums"), QStringLiteral("sources"),
        QStringLiteral("quarters"), QStringLiteral("countries"), QStringLiteral("zones"),
        QStringLiteral("codes"), QStringLiteral("discounts"), QStringLiteral("categories") };
    // Lists of set-up entries: what a shop has posted to them, else none.
    if (call.method == "GET" && p.size() == 1 && emptyLists.contains(p.first())) {
        // The path's only part is also the name of the store. The empty kind makes expandLines
        // return the rows as they are held. Only "categories" has its paging fields moved up
        // beside the data.
        Reply listed = list(call, QString(), p.first());
        return p.first() == QLatin1String("categories") ? Reply::json(pagingBeside(listed)) : listed;
    }

    // Promotions: all of a shop's for who may see them there; to anyone
    // else, signed in or not, those running now that the shops publish (the
    // market's flash sales, a shop page's offers), of one shop when asked.
    if (is("GET", { "promotions" })) {
        const qint64 shop = call.shopOfQuery();
        if (shop && can(call.userId, shop, QStringLiteral("view-Promotion")))
            return list(call, QStringLiteral("promotion"), QStringLiteral("promotions"));
        // Dates in ISO form sort as texts in the same order as in time, so "2027-01-09" is below
        // "2027-01-11" and a plain comparison will do. Cutting the end date to 10 characters drops
        // a time of day, and a promotion still counts on its last day.
        const QString today = QDate::currentDate().toString(Qt::ISODate);
        const bool flash = call.flag(QStringLiteral("flash"));
        return list(
            call, QStringLiteral("promotion"), QStringLiteral("promotions"), [&](const QJsonObject &r) {
                return readWhole(r.value(QStringLiteral("status"))) == 1
                    && r.value(QStringLiteral("end_date")).toString().left(10) >= today
                    && (!flash || readWhole(r.value(QStringLiteral("is_flash"))) == 1);
            });
    }
    // A token can outlive its user, so the record is looked up as well as the id. The handlers
    // below dereference the user's record without asking again and rely on this line.
    if (call.userId == 0 || !m_state.find(QStringLiteral("users"), call.userId))
        return Reply::refuse(401, QStringLiteral("Unauthenticated."));

    const qint64 shopOfQuery = call.shopOfQuery();
    // A shop's list, for who holds `permission` there (any member for none).
    const auto shopList = [&](const char *kind, const char *store, const char *permission) {
        // With a shop named, the asker needs the given permission there, or mere membership when
        // permission is null; failing that is a 403. With no shop named the answer is a 422.
        if (shopOfQuery
            && !(permission ? can(call.userId, shopOfQuery, QString::fromLatin1(permission))
                            : memberOf(call.userId, shopOfQuery)))
            return Reply::refuse(403, QStringLiteral("This action is unauthorized."));
        if (!shopOfQuery)
            return Reply::refuse(422, QStringLiteral("The shop field is required."));
        return list(call, QString::fromLatin1(kind), QString::fromLatin1(store));
    };
    // The shop is read from the record itself and not from the query, so naming another shop does
    // not help. A record that does not exist skips the test, and one answers it with a 404.
    const auto shopRecord
        = [&](const char *kind, const char *store, const char *permission, qint64 recordId) {
              const auto r = m_state.find(QString::fromLatin1(store), recordId);
              if (r
                  && !can(call.userId, readWhole(r->value(QStringLiteral("shop_id"))),
                      QString::fromLatin1(permission)))
                  return Reply::refuse(403, QStringLiteral("This action is unauthorized."));
              return one(QString::fromLatin1(kind), QString::fromLatin1(store), recordId);
          };

    if (is("GET", { "v1", "profile" }))
        return profile(call);
    // A signed-in person's own record, sent back with its id; a new account
    // (a record without one) stays the identity service's.
    if (is("POST", { "users" }) && call.userId && readWhole(call.body.value(QStringLiteral("id"))))
        return saveProfile(call);
    // A picture sent whole: the service keeps it as a photo of its own and
    // answers that photo, which a record then names by its id. Its address
    // is drawn here like the seed's pictures; the bytes are not kept.
    // A file sent in chunks ("Content-Range": "bytes FIRST-LAST/SIZE") is
    // kept the same way once its last chunk is in; each chunk before it is
    // answered with how much of the file is in.
    const bool chunk = is("POST", { "fileuploadchunk" });
    if (chunk || is("POST", { "fileupload" })) {
        // Counts the files that formFields found. A JSON body has no such key, reads as 0 and is
        // refused in the same way as a form without a file.
        if (call.body.value(QStringLiteral("_photos")).toInt() < 1)
            return Reply::refuse(422, QStringLiteral("The file field is required."));
        QString type = call.body.value(QStringLiteral("type")).toString();
        QJsonValue folder = call.body.value(QStringLiteral("folder"));
        if (chunk) {
            const QString range = call.body.value(QStringLiteral("_content-range")).toString();
            // Takes the text after the first space and splits it at the dash and the slash: "bytes
            // 0-499/1200" gives 0, 499 and 1200.
            const QStringList parts
                = range.section(u' ', 1).split(QRegularExpression(QStringLiteral("[-/]")));
            bool first = false;
            bool last = false;
            bool whole = false;
            const qint64 end = parts.value(1).toLongLong(&last);
            const qint64 size = parts.value(2).toLongLong(&whole);
            parts.value(0).toLongLong(&first);
            // value() gives an empty text for a part that is not there, so a short header fails
            // the number test and not the access. The last byte must lie below the size, because
            // bytes count from 0: a file of 1200 bytes ends at 1199.
            if (parts.size() != 3 || !first || !last || !whole || end >= size)
                return Reply::refuse(422, QStringLiteral("The Content-Range header is not valid."));
            // For 0-499 of 1200 bytes, 500 are in and the answer is about 41.67 percent. For
            // 1000-1199 the sum reaches 1200, so the code goes on and keeps the photo. Nothing is
            // remembered between chunks: each is judged by its own header, so the last one alone
            // makes the record.
            if (end + 1 < size)
                return Reply::json(
                    QJsonObject { { QStringLiteral("done"), double(end + 1) * 100 / double(size) } });
            // A chunk carries its kind and folder in headers, which handleRequest put under these
            // underscore names, so they replace the form fields read above.
            type = call.body.value(QStringLiteral("_file_type")).toString();
            folder = call.body.value(QStringLiteral("_folder"));
        }
        return Reply::json(shape(QStringLiteral("photo"),
                               keepPicture(type, folder, call.body.value(QStringLiteral("description")))),
            201);
    }
    if (is("POST", { "firebase", "token" }))
        return Reply::json(QJsonObject { { QStringLiteral("id"), call.userId } });
    if (is("GET", { "v1", "my", "shops" }))
        return Reply::json(QJsonObject { { QStringLiteral("data"), shopsOf(call.userId) } });
    if (is("GET", { "warehouses" }))
        return shopList("warehouse", "warehouses", nullptr);
    if (is("GET", { "administrators" })) {
        // A member who may not read the staff still learns its own rights
        // from the list: it holds that member alone.
        if (shopOfQuery && !can(call.userId, shopOfQuery, QStringLiteral("view-Administrator"))
            && staffOf(call.userId, shopOfQuery))
            return list(call, QStringLiteral("administrator"), QStringLiteral("administrators"),
                [&](const QJsonObject &m) {
                    return readWhole(m.value(QStringLiteral("user_id"))) == call.userId;
                });
        return shopList("administrator", "administrators", "view-Administrator");
    }
    if (is("GET", { "administrators", "#", "#" })) {
        const auto member = m_state.find(QStringLiteral("administrators"), id(2));
        // The path names the shop first and the staff row second. A row of another shop is
        // answered as not found, just like one that does not exist.
        if (!member || readWhole(member->value(QStringLiteral("shop_id"))) != id(1))
            return Reply::refuse(404, QStringLiteral("No staff member %1 in shop %2.").arg(id(2)).arg(id(1)));
        return Reply::json(shape(QStringLiteral("administrator"), *member));
    }
    if (is("POST", { "administrators" }))
        return postAdministrator(call);
    if (is("GET", { "find", "users" })) {
        // The people a shop may take on: asked by whoever may add its staff,
        // and with "available" = 1 only those not yet of its staff.
        if (!shopOfQuery)
            return Reply::refuse(422, QStringLiteral("The shop field is required."));
        if (!can(call.userId, shopOfQuery, QStringLiteral("add_admin-Shop")))
            return Reply::refuse(403, QStringLiteral("This action is unauthorized."));
        const bool available = call.flag(QStringLiteral("available"));
        return list(call, QStringLiteral("user"), QStringLiteral("users"), [&](const QJsonObject &u) {
            const qint64 userId = readWhole(u.value(QStringLiteral("id")));
            return !available || !staffOf(userId, shopOfQuery);
        });
    }
    if (is("GET", { "shop", "stocks" }))
        return shopList("stock", "stocks", "view-Stock");
    // With a shop in the query its products go to members only; without one, any signed-in user
    // gets the products of all shops.
    if (is("GET", { "v3", "products" }) || is("GET", { "products" }))
        return shopOfQuery ? shopList("product", "products", nullptr)
                           : list(call, QStringLiteral("product"), QStringLiteral("products"));
    if (is("GET", { "customers" }))
        return shopList("customer", "customers", "view-Customer");
    if (is("GET", { "customers", "#" }))
        return shopRecord("customer", "customers", "view-Customer", id(1));
    if (is("POST", { "customers" }))
        return postCustomer(call);
    if (is("GET", { "suppliers" }))
        return shopList("supplier", "suppliers", "view-Supplier");
    if (is("GET", { "suppliers", "#" }))
        return shopRecord("supplier", "suppliers", "view-Supplier", id(1));
    if (is("POST", { "suppliers" }))
        return postSupplier(call);
    if (is("GET", { "orders" })) {
        if (!shopOfQuery) // a buyer's own orders
            return list(call, QStringLiteral("order"), QStringLiteral("orders"), [&](const QJsonObject &o) {
                return readWhole(o.value(QStringLiteral("user_id"))) == call.userId;
            });
        return shopList("order", "orders", "view-Order");
    }
    if (is("GET", { "orders", "#" })) {
        // By id, or by reference as the order's shared link names it.
        const auto o = byIdOrReference(QStringLiteral("orders"), p.at(1));
        if (!o)
            return Reply::refuse(404, QStringLiteral("No order %1.").arg(p.at(1)));
        // The buyer may always read the order; anyone else needs the right in the shop the order
        // belongs to. That shop is taken from the record, not from the query.
        if (o && readWhole(o->value(QStringLiteral("user_id"))) != call.userId
            && !can(
                call.userId, readWhole(o->value(QStringLiteral("shop_id"))), QStringLiteral("view-Order")))
            return Reply::refuse(403, QStringLiteral("This action is unauthorized."));
        // The path may have held a reference, so the id is read from the record that was found;
        // converting the path's text would give 0 for a reference.
        return one(
            QStringLiteral("order"), QStringLiteral("orders"), readWhole(o->value(QStringLiteral("id"))));
    }
    if (is("GET", { "orderproducts" }))
        return orderStatistics(call);
    if (is("POST", { "orders" }))
        return postOrder(call);
    if (is("POST", { "orders", "payment", "#" }))
        return orderPayment(call, id(2));
    if (is("POST", { "order", "action", "#", "#" }))
        return orderAction(call, p.at(2), id(3));
    if (is("POST", { "carts", "addProduct" }))
        return addToCart(call);
    if (is("GET", { "carts" }))
        return list(call, QStringLiteral("cart"), QStringLiteral("carts"), [&](const QJsonObject &c) {
            return readWhole(c.value(QStringLiteral("user_id"))) == call.userId
                && readWhole(c.value(QStringLiteral("status"))) == 0;
        });
    if (is("POST", { "transport" }))
        return transport(call);
    if (is("POST", { "groups" }))
        return postGroup(call);
    if (is("GET", { "groups" }))
        return groupsOf(call);
    if (is("GET", { "groups", "#" })) {
        const auto g = m_state.find(QStringLiteral("groups"), id(1));
        // Someone else's group gets the same 404 as one that does not exist, so the answer does
        // not reveal which ids are in use. The payment route below does the same.
        if (!g || readWhole(g->value(QStringLiteral("user_id"))) != call.userId)
            return Reply::refuse(404, QStringLiteral("No group %1.").arg(id(1)));
        return Reply::json(shape(QStringLiteral("group"), expandGroup(*g, true)));
    }
    if (is("POST", { "payments" }))
        return postPayment(call);
    if (is("GET", { "payments", "#" })) {
        auto pay = m_state.find(QStringLiteral("payments"), id(1));
        if (!pay || readWhole(pay->value(QStringLiteral("user_id"))) != call.userId)
            return Reply::refuse(404, QStringLiteral("No payment %1.").arg(id(1)));
        // The paid record comes with it: a poll reads its status there.
        const bool group
            = pay->value(QStringLiteral("payable_type")).toString() == QLatin1String("App\\Models\\Group");
        // The store and the kind given to shape must agree, so both follow from the one test on
        // the type. Any type other than the group's is looked up among the orders. If the paid
        // record is gone, the payment is answered without "payable".
        const QString store = group ? QStringLiteral("groups") : QStringLiteral("orders");
        if (const auto payable = m_state.find(store, readWhole(pay->value(QStringLiteral("payable_id")))))
            pay->insert(QStringLiteral("payable"),
                shape(group ? QStringLiteral("group") : QStringLiteral("order"), *payable));
        return Reply::json(shape(QStringLiteral("payment"), *pay));
    }
    if (is("GET", { "payments" }))
        return list(call, QStringLiteral("payment"), QStringLiteral("payments"), [&](const QJsonObject &x) {
            return readWhole(x.value(QStringLiteral("user_id"))) == call.userId;
        });
    if (is("GET", { "deliveries" }))
        return shopList("delivery", "deliveries", "view-Delivery");
    if (is("GET", { "deliveries", "#" })) {
        // By id, or by reference as the delivery's page names it.
        const auto d = byIdOrReference(QStringLiteral("deliveries"), p.at(1));
        if (!d)
            return Reply::refuse(404, QStringLiteral("No delivery %1.").arg(p.at(1)));
        if (!can(
                call.userId, readWhole(d->value(QStringLiteral("shop_id"))), QStringLiteral("view-Delivery")))
            return Reply::refuse(403, QStringLiteral("This action is unauthorized."));
        // Works on a copy, so the nested order and the titled lines stay out of the stored
        // delivery. The receiver and the city are added last, by the same function the lists use.
        QJsonObject out = *d;
        if (const auto o
            = m_state.find(QStringLiteral("orders"), readWhole(d->value(QStringLiteral("order_id")))))
            out.insert(QStringLiteral("order"), expandOrder(*o));
        // Each line with the catalogue item it delivers, which titles it.
        QJsonArray lines;
        for (const QJsonValue &v : d->value(QStringLiteral("products")).toArray()) {
            QJsonObject line = v.toObject();
            if (line.value(QStringLiteral("type")).toString() == QLatin1String("product"))
                if (const auto item = m_state.find(
                        QStringLiteral("products"), readWhole(line.value(QStringLiteral("type_id")))))
                    line.insert(QStringLiteral("deliverable"), *item);
            lines.append(line);
        }
        out.insert(QStringLiteral("products"), lines);
        return Reply::json(shape(QStringLiteral("delivery"), withReceiver(out)));
    }
    if (is("POST", { "deliveries" }))
        return postDelivery(call);
    if (is("GET", { "returns" }))
        return shopList("return", "returns", "view-Order");
    if (is("GET", { "returns", "#" })) {
        const auto r = m_state.find(QStringLiteral("returns"), id(1));
        if (!r)
            return Reply::refuse(404, QStringLiteral("No return %1.").arg(id(1)));
        if (!can(call.userId, readWhole(r->value(QStringLiteral("shop_id"))), QStringLiteral("view-Order")))
            return Reply::refuse(403, QStringLiteral("This action is unauthorized."));
        return Reply::json(shape(QStringLiteral("return"), expandReturn(*r)));
    }
    if (is("POST", { "returns" }))
        return postReturn(call);
    if (is("POST", { "return", "action", "#", "#" }))
        return returnAction(call, p.at(2), id(3));
    // A second address for the cancel step of a return. Both patterns have the id as their fourth
    // part, so both read id(3) and end in the same handler.
    if (is("POST", { "orderReturn", "action", "cancel", "#" }))
        return returnAction(call, QStringLiteral("cancel"), id(3));
    if (is("POST", { "delivery", "action", "#", "#" }))
        return deliveryAction(call, p.at(2), id(3));
    // The shop's lists the demo holds no rows of yet: answered in the
    // list's shape, under the same rights.
    if (is("GET", { "purchases" }))
        return shopOfQuery && !mayReadPurchases(call.userId, shopOfQuery)
            ? Reply::refuse(403, QStringLiteral("This action is unauthorized."))
            : shopList("purchase", "purchases", nullptr);
    if (is("GET", { "batches" }))
        return shopList("batch", "batches", "view-Batch");
    for (const auto &[store, kind] :
        { std::pair { "purchases", "purchase" }, std::pair { "batches", "batch" } }) {
        // The loop sets up the same two routes for both kinds: the plural store name stands in the
        // GET path, as in /purchases/7, and the singular kind in the action path, as in
        // /purchase/action/<step>/7.
        if (is("GET", { store, "#" })) {
            const auto r = byIdOrReference(QString::fromLatin1(store), p.at(1));
            if (!r)
                return Reply::refuse(
                    404, QStringLiteral("No %1 %2.").arg(QString::fromLatin1(kind), p.at(1)));
            const qint64 shopId = readWhole(r->value(QStringLiteral("shop_id")));
            // Purchases and batches are read under different rights, so the test follows the kind.
            // The shop comes from the record that was found, which is why the 404 has to be
            // settled first.
            if (qstrcmp(kind, "batch") == 0 ? !can(call.userId, shopId, QStringLiteral("view-Batch"))
                                            : !mayReadPurchases(call.userId, shopId))
                return Reply::refuse(403, QStringLiteral("This action is unauthorized."));
            return Reply::json(shape(QString::fromLatin1(kind), expandLines(QString::fromLatin1(kind), *r)));
        }
        if (is("POST", { kind, "action", "#", "#" }))
            return stepRecord(call, QString::fromLatin1(store), QString::fromLatin1(kind), p.at(2), id(3));
    }
    if (is("POST", { "purchases" }))
        return postPurchase(call);
    if (is("POST", { "batches" }))
        return postBatch(call);
    // social and then books are asked for the remaining paths. An empty optional means that the
    // call is not theirs, so the next one is tried; a refusal is an answer too and ends the
    // search.
    if (std::optional<Reply> answer = social(call))
        return *answer;
    if (std::optional<Reply> answer = books(call))
        return *answer;

    // Reached when no pattern has matched. The 501 is what makes handleRequest add the call to the
    // list of unanswered requests, so a route must not use that status for anything it merely
    // refuses.
    return Reply::refuse(501,
        QStringLiteral("The sandbox does not answer %1 %2.")
            .arg(QString::fromLatin1(call.method), call.path));
}

} // namespace sandbox
