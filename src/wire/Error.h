#pragma once

// What the backend answers instead of a result, with an HTTP status of 400 or more.

#include <string>

#include "wire/Record.h"

namespace mg::wire {

enum class ErrorCode {
    // Made by the client: no answer came, or one that could not be read.
    NoConnection = 1,
    UnreadableAnswer = 2,

    InvalidRequest = 100,
    UnknownCall = 101,
    TooLarge = 102,
    NotLoggedIn = 103,
    NotAllowed = 104,
    NotFound = 105,
    AlreadyExists = 106,
    LimitReached = 107,
    Unavailable = 108,
    AccountNotFound = 110,
    NameInUse = 111,
    RewardRefused = 112,

    LinkedAccountAlreadyClaimed = 1012,
    LinkedToAnotherAccount = 1118,
    AlreadyLinked = 1119,
    UploadPending = 1350,
};

struct Error {
    ErrorCode code = ErrorCode::NoConnection;
    int httpStatus = 0;  // 0 when no answer came
    std::string message;
    WIRE_RECORD(code, httpStatus, message);

    // One line for the log.
    std::string Report() const;
};

// The error with the HTTP status that belongs to its code.
Error MakeError(ErrorCode code, std::string message);

}  // namespace mg::wire
