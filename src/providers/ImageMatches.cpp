/*
 * Carries photo searches to the server and back in the matcher's own types. A form or a photo
 * becomes a MatchQuery, sendMatch turns that into a multipart request and the reply into a
 * MatchReply, and replyOf makes an ApiReply of it again for decoding.
 */
#include "providers/ImageMatches.h"

#include "core/json/JsonError.h"
#include "models/catalogue/Photo.h"
#include "platform/media/LocalFiles.h"

#include <QDateTime>
#include <QFileInfo>

namespace {

// The reverse of matchQueryOf. A query holds no content type, so each picture goes out as plain
// bytes whatever type its form gave.
ApiForm formOf(const MatchQuery &query)
{
    ApiForm form;
    form.fields = query.fields;
    for (const MatchPicture &p : query.pictures)
        form.file({ .name = p.field,
            .fileName = p.fileName,
            .contentType = "application/octet-stream",
            .data = p.bytes });
    return form;
}

// Of the headers only the content type is kept, because replyOf needs it to read the body again.
MatchReply answerOf(const ApiReply &reply)
{
    MatchReply answer;
    answer.status = reply.status;
    answer.contentType = reply.header("content-type");
    answer.body = reply.bytes;
    answer.refused = reply.refused;
    return answer;
}

QCoro::Task<MatchReply> sendMatch(const Endpoint &row, MatchQuery query)
{
    Provider::Request request;
    request.form = formOf(query);
    auto sending = Provider::send(row, std::move(request));
    const ApiReply reply = co_await sending;
    MatchReply answer = answerOf(reply);
    co_return answer;
}

} // namespace

// The photo's own bytes win and the file is read only without them, but the path still gives the
// extension: "a.jpg" at 1700000000000 is sent as "1700000000000.jpg", and a path without an
// extension gives just the number.
std::optional<MatchQuery> photoSearchOf(const Json &fields, const Photo &photo, MatchQuery::Rows rows)
{
    const QString path = photo.pathText();
    const std::optional<QByteArray> bytes = photo.bytes ? photo.bytes : LocalFiles::read(path);
    if (!bytes)
        return std::nullopt;
    ApiForm form = ApiForm::fromJson(fields);
    const QString suffix = QFileInfo(path).suffix();
    form.file({ .name = QStringLiteral("file"),
        .fileName = QString::number(QDateTime::currentMSecsSinceEpoch())
            + (suffix.isEmpty() ? QString() : QStringLiteral(".") + suffix),
        .contentType = "application/octet-stream",
        .data = *bytes });
    return matchQueryOf(form, rows);
}

MatchQuery matchQueryOf(const ApiForm &form, MatchQuery::Rows rows)
{
    MatchQuery query;
    query.fields = form.fields;
    for (const ApiForm::File &f : form.files)
        query.pictures.append({ .field = f.name, .fileName = f.fileName, .bytes = f.data });
    query.rows = rows;
    return query;
}

ApiReply replyOf(const MatchReply &answer)
{
    // Without a status there is nothing to decode, so the result is a default reply and the body
    // is not looked at.
    if (!answer.status)
        return ApiReply {};
    try {
        ApiReply reply = ApiReply::received(*answer.status, answer.contentType, answer.body);
        reply.refused = answer.refused;
        return reply;
    } catch (const JsonLimitError &) {
        // The status survives but the body does not: a 200 nested too deeply comes back as 200
        // with `refused` set.
        ApiReply refused;
        refused.status = answer.status;
        refused.refused = true;
        return refused;
    }
}

QCoro::Task<MatchReply> ServiceImageMatching::searchListings(MatchQuery query)
{
    return sendMatch(endpoints::sell::getSellsFromImage, std::move(query));
}

QCoro::Task<MatchReply> ServiceImageMatching::findProducts(MatchQuery query)
{
    return sendMatch(endpoints::product::findProduct, std::move(query));
}
