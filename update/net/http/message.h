// The text of HTTP/1.1: a GET request, and the head of its response.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace net {

inline constexpr std::string_view kEndOfHead = "\r\n\r\n";

// Nothing for a path that is too long or could break out of its line: paths come from the index.
std::optional<std::string> BuildGetRequest(std::string_view host, std::string_view path);

// The Content-Length of a response with status 200.
std::optional<uint64_t> ParseResponseHead(std::string_view head);

}  // namespace net
