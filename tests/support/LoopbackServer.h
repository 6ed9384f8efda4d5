// A web server on this machine that answers one request.
#pragma once

#include <arpa/inet.h>
#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <stdexcept>
#include <string>

class LoopbackServer {
public:
    // It answers once the request holds `lastWords`.
    LoopbackServer(std::string status, std::string body, std::string lastWords = "\r\n\r\n")
        : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
        auto* address = reinterpret_cast<sockaddr*>(&address_);
        socklen_t size = sizeof address_;
        if (bind(listener_, address, size) || getsockname(listener_, address, &size) || listen(listener_, 1)) {
            throw std::runtime_error("cannot listen on the loopback interface");
        }
        const std::string reply = fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
        request_ = std::async(std::launch::async, [=, this] { return Serve(lastWords, reply); });
    }
    ~LoopbackServer() {
        shutdown(listener_, SHUT_RDWR);
        request_.wait();
        close(listener_);
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}/", ntohs(address_.sin_port)); }
    // Waits a little for it, so that a frame loop that asks gives a busy machine's server the time to answer: an answer
    // that is there ends the wait at once.
    bool HasAnswered() const { return request_.wait_for(std::chrono::milliseconds(50)) == std::future_status::ready; }
    // Throws when none comes in far more time than a request takes, so that a test of a game that never asks fails.
    const std::string& Request() const {
        if (request_.wait_for(std::chrono::seconds(120)) != std::future_status::ready)
            throw std::runtime_error("waited 120 s in vain for a request to " + Url());
        return request_.get();
    }

private:
    std::string Serve(const std::string& lastWords, const std::string& reply) const {
        const int client = accept(listener_, nullptr, nullptr);
        std::string request;
        for (char byte = 0; !request.ends_with(lastWords) && recv(client, &byte, 1, 0) == 1;) request += byte;
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(client);
        return request;
    }

    int listener_;
    sockaddr_in address_{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    std::shared_future<std::string> request_;
};
