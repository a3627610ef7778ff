#pragma once

// Watches a request's head on its way to the HTTP library, which is more lenient than is safe. The library guesses at
// a body's length where a proxy might guess otherwise, and the rest of that body would then pass for a new request.

#include <string>
#include <string_view>

namespace mg::server {

class HeadCheck {
public:
    // Takes the request's next bytes; false when they end a line that must not be read.
    bool Accepts(std::string_view bytes);

private:
    bool AcceptsLine(std::string_view line);
    bool AcceptsField(std::string_view name, std::string_view value);

    enum class Place { RequestLine, Fields, Body };
    Place m_Place = Place::RequestLine;
    std::string m_Line;
    bool m_HasLength = false;
};

}  // namespace mg::server
