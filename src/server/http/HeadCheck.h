#pragma once

// Watches a request's head on its way to the HTTP library, which is more lenient than is safe. The library guesses at
// a body's length where a proxy might guess otherwise, and the rest of that body would then pass for a new request.

#include <cstddef>
#include <string>
#include <string_view>

namespace mg::server {

class HeadCheck {
public:
    HeadCheck() { m_Line.reserve(kLineRoom); }

    // Takes the request's next bytes; false when they end a line that must not be read. They come one at a time, so
    // this stays out of a call until a line is whole.
    bool Accepts(std::string_view bytes) {
        for (const char byte : bytes) {
            if (m_Place == Place::Body) break;
            m_Line += byte;
            if (byte == '\n' && !AcceptsLine()) return false;
        }
        return true;
    }

private:
    // Room for the usual line, so that a head's lines share one allocation.
    static constexpr std::size_t kLineRoom = 256;

    // Checks the line that has just ended, and starts the next one.
    bool AcceptsLine();
    bool AcceptsLine(std::string_view line);
    bool AcceptsField(std::string_view name, std::string_view value);

    enum class Place { RequestLine, Fields, Body };
    Place m_Place = Place::RequestLine;
    std::string m_Line;
    bool m_HasLength = false;
};

}  // namespace mg::server
