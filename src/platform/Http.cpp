/*
 * Moves HTTP transfers forward side by side on one libcurl multi handle, a little at each Poll, so
 * that the caller does not wait for the network. Send sets up a Transfer and adds its easy handle
 * to the multi handle; transfers_ owns it until Poll finds it ended. Poll then turns the outcome
 * into an HttpResponse and posts the handler to the Device.
 */
#include "platform/Http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>

#include "platform/Device.h"

namespace platform {
namespace {

constexpr size_t kLargestAnswer = 32 << 20;
constexpr long kMostRedirects = 5;

size_t Receive(char* bytes, size_t, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Taking fewer bytes than were handed over makes libcurl end the transfer with a write error,
    // so a body past 33,554,432 bytes arrives as a failed response.
    if (body.size() + count > kLargestAnswer) return 0;
    body.append(bytes, count);
    return count;
}

}  // namespace

// Members are destroyed from last to first, so the handle is cleaned up before the header list it
// points to. Held by unique_ptr, a Transfer keeps its address while transfers_ grows, as libcurl's
// pointer to the body needs.
struct Http::Transfer {
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
    HttpResponse response;
    Handler done;
};

Http::Http() = default;

// Easy handles leave the multi handle before either is cleaned up; the transfers go with
// transfers_ afterwards, and handlers of unfinished ones are dropped uncalled.
Http::~Http() {
    for (const auto& transfer : transfers_) curl_multi_remove_handle(multi_, transfer->handle.get());
    if (multi_) curl_multi_cleanup(multi_);
}

void Http::Send(const HttpRequest& request, Handler done) {
    if (!multi_) multi_ = curl_multi_init();
    Transfer& transfer = *transfers_.emplace_back(std::make_unique<Transfer>());
    transfer.done = std::move(done);
    for (const auto& [name, value] : request.headers) {
        std::string line = fmt::format("{}: {}", name, value);
        // A line break would begin another header: a value "a\r\nB: c" goes out as "aB: c".
        std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
        transfer.headers.reset(curl_slist_append(transfer.headers.release(), line.c_str()));
    }
    CURL* handle = transfer.handle.get();
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, long{request.timeoutSeconds});
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, transfer.headers.get());
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer.response.body);
    if (request.method != "GET") {
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        // Set before the body, because COPYPOSTFIELDS copies as many bytes as this says; a NUL in
        // the body then does not cut it short.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    }
    curl_multi_add_handle(multi_, handle);
}

std::string Http::Escape(const std::string& text) {
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

void Http::Poll() {
    if (transfers_.empty()) return;
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        CURL* handle = message->easy_handle;
        const auto transfer = std::ranges::find(transfers_, handle, [](const auto& t) { return t->handle.get(); });
        HttpResponse response = std::move((*transfer)->response);
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        if (message->data.result != CURLE_OK) {
            response.error = curl_easy_strerror(message->data.result);
        } else if (status / 100 != 2) {
            response.error = fmt::format("HTTP {}", status);
        }
        Device::Current().Post([done = std::move((*transfer)->done), response] {
            if (done) done(response);
        });
        // Removing the handle invalidates `message`, and erasing the transfer frees the handle, so
        // both wait until the result has been read.
        curl_multi_remove_handle(multi_, handle);
        transfers_.erase(transfer);
    }
}

}  // namespace platform
