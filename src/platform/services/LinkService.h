// Links into the game, and out of it.
#pragma once

#include <functional>
#include <string>

class LinkService {
public:
    virtual ~LinkService() = default;

    // Empty when the game was not started by a link.
    virtual std::string LaunchLink() const = 0;
    // For links that arrive while the game runs.
    virtual void Listen(std::function<void(const std::string& link)> handler) = 0;

    // Hands an http, https, market or mailto link to the desktop. False for any other.
    virtual bool Open(const std::string& link) = 0;
    virtual bool IsInstalled(const std::string& packageId) const = 0;
    // False when it is not installed, or did not start.
    virtual bool Launch(const std::string& packageId) = 0;
};
