/*
 * Builds the answer for a failed request, taking its status and its encoded body from one and the
 * same wire error.
 */
#include "server/http/Message.h"

#include "wire/Codec.h"

namespace mg::server {

HttpAnswer ErrorAnswer(wire::ErrorCode code, std::string message) {
    const wire::Error error = wire::MakeError(code, std::move(message));
    return {error.httpStatus, wire::Encode(error)};
}

}  // namespace mg::server
