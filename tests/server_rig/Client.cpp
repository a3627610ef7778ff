/*
 * Speaks to the backend as one player: Call, Failure and the helpers built on them all end in
 * Http, which connects on first use and sends the session token. The token belongs to m_Login, not
 * to the connection, so a session carries on after MoveTo.
 */
#include "server_rig/Client.h"

#include <fmt/format.h>

#include "wire/Files.h"

namespace mg::server {

Client::Client(int port, const std::string& customId) : m_Port(port) {
    m_Login = Call(wire::LoginWithCustomId{customId, true});
}

void Client::MoveTo(int port) {
    m_Port = port;
    m_Socket.reset();
}

Reply Client::Http(std::string_view method, std::string_view path, std::string_view body) {
    if (!m_Socket) m_Socket = std::make_unique<Socket>(m_Port);
    m_Socket->Send(fmt::format("{} {} HTTP/1.1\r\nAuthorization: Bearer {}\r\nContent-Length: {}\r\n\r\n{}", method,
                               path, Token(), body.size(), body));
    Reply reply = m_Socket->Receive();
    // After no reply or a 413 the connection is not used again; the next request opens a new one.
    if (reply.status == 0 || reply.status == 413) m_Socket.reset();
    return reply;
}

std::optional<std::string> Client::Key(const std::string& key) {
    const auto data = Call(wire::GetReadOnlyData{Id(), {key}}).data;
    return data.contains(key) ? std::optional(data.at(key)) : std::nullopt;
}

bool Client::Upload(std::string_view bytes) {
    const std::string name(wire::kSaveFileName);
    const auto upload = Try(wire::InitiateUpload{name});
    const auto* file = std::get_if<wire::FileAddress>(&upload);
    // Stops at the first step that fails, so a refused PUT is never finalized.
    return file && Http("PUT", file->address, bytes).status == 200 && !Failure(wire::FinalizeUpload{name});
}

std::optional<std::string> Client::Download() {
    const auto files = Call(wire::ListFiles{}).files;
    return files.empty() ? std::nullopt : std::optional(Http("GET", files.front().address).body);
}

}  // namespace mg::server
