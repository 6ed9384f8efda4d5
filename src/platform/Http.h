// HTTP and HTTPS requests that never block a frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct HttpRequest {
    std::string url;
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    int timeoutSeconds = 30;
};

struct HttpResponse {
    // 0 when no answer came.
    int status = 0;
    std::string body;
    // Empty for a 2xx answer.
    std::string error;

    bool Ok() const { return error.empty(); }
};

// Reached through Device::Current().Web().
class Http {
public:
    using Handler = std::function<void(const HttpResponse&)>;

    Http();
    ~Http();

    // `done` runs once, at the start of a later frame, unless the run ends first.
    void Send(const HttpRequest& request, Handler done);
    // Percent-encodes one part of a URL or of a form.
    static std::string Escape(const std::string& text);

private:
    friend class Device;
    struct Transfer;

    // Moves the transfers on, and posts the answers of those that ended.
    void Poll();

    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace platform
