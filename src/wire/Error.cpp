/*
 * Gives each error the HTTP status that follows from its code, so that errors built by MakeError
 * cannot disagree with the mapping.
 */
#include "wire/Error.h"

#include <fmt/format.h>

namespace mg::wire {
namespace {

int HttpStatusOf(ErrorCode code) {
    switch (code) {
        case ErrorCode::NoConnection:
        // An answer that came but could not be read has no status either.
        case ErrorCode::UnreadableAnswer: return 0;
        case ErrorCode::InvalidRequest:
        case ErrorCode::AccountNotFound: return 400;
        case ErrorCode::NotLoggedIn: return 401;
        case ErrorCode::NotAllowed: return 403;
        case ErrorCode::UnknownCall:
        case ErrorCode::NotFound: return 404;
        case ErrorCode::TooLarge: return 413;
        case ErrorCode::Unavailable: return 503;
        // Codes without a case, such as AlreadyExists or UploadPending, count as conflicts.
        default: return 409;
    }
}

}  // namespace

std::string Error::Report() const {
    return fmt::format("{} (error {}, HTTP {})", message, static_cast<int>(code), httpStatus);
}

Error MakeError(ErrorCode code, std::string message) { return {code, HttpStatusOf(code), std::move(message)}; }

}  // namespace mg::wire
