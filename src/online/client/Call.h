#pragma once

// Sends one of the wire's requests. It brings in the JSON library: include it from source files only.

#include "online/client/BackendClient.h"
#include "wire/Codec.h"

namespace mg {

template <class Request>
using OnBackendResult = std::function<void(const typename Request::Result&)>;

template <class Result>
Http::OnResponse ReadAnswer(std::function<void(const Result&)> onResult, OnBackendError onError) {
    return [onResult, onError](const HttpResponse& response) {
        const auto answer = wire::DecodeAnswer<Result>(response.status, response.body);
        if (const auto* error = std::get_if<wire::Error>(&answer)) return onError(*error);
        if (onResult) onResult(std::get<Result>(answer));
    };
}

template <class Request>
void Call(const Request& request, OnBackendResult<Request> onResult = {},
          OnBackendError onError = BackendClient::LogError) {
    BackendClient::Post(Request::kName, wire::PathOf<Request>(), wire::Encode(request),
                        ReadAnswer(std::move(onResult), std::move(onError)));
}

}  // namespace mg
