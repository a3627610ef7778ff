#pragma once

// A player as the backend sees one: a session and a connection. A copy shares the session, on a connection of its own.

#include <memory>
#include <optional>
#include <string>

#include "server_rig/Socket.h"
#include "wire/Accounts.h"
#include "wire/Codec.h"

namespace mg::server {

class Client {
public:
    explicit Client(int port) : m_Port(port) {}
    // Logs in, creating the account if need be.
    Client(int port, const std::string& customId);
    Client(const Client& other) : m_Port(other.m_Port), m_Login(other.m_Login) {}

    void MoveTo(int port);
    const std::string& Id() const { return m_Login.playerId; }
    const wire::EntityKey& Entity() const { return m_Login.entity; }
    const std::string& Token() const { return m_Login.sessionToken; }

    Reply Http(std::string_view method, std::string_view path, std::string_view body = {});

    template <class Request>
    auto Try(const Request& request) {
        const Reply reply = Http("POST", wire::PathOf<Request>(), wire::Encode(request));
        return wire::DecodeAnswer<typename Request::Result>(reply.status, reply.body);
    }

    // Throws when the call fails.
    template <class Request>
    auto Call(const Request& request) {
        auto answer = Try(request);
        if (answer.index() == 0) return std::get<0>(std::move(answer));
        throw std::runtime_error(std::string(Request::kName) + ": " + std::get<wire::Error>(answer).Report());
    }

    // A function's value, as the game reads it.
    template <class Request>
    std::string Value(const Request& request) {
        return Call(request).Text().value();
    }

    template <class Request>
    std::optional<wire::ErrorCode> Failure(const Request& request) {
        const auto answer = Try(request);
        return answer.index() == 0 ? std::nullopt : std::optional(std::get<wire::Error>(answer).code);
    }

    // A value of the read-only data.
    std::optional<std::string> Key(const std::string& key);
    int Gems() { return std::stoi(Key("GemAmount").value()); }
    // All three steps; false as soon as one fails.
    bool Upload(std::string_view bytes);
    std::optional<std::string> Download();

private:
    int m_Port;
    wire::LoginResult m_Login;
    std::unique_ptr<Socket> m_Socket;
};

}  // namespace mg::server
