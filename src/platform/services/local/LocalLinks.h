// Links on the desktop: in by --link or from a later start (LinkInbox), out through the system's own opener.
#pragma once

#include <vector>

#include "platform/services/LinkService.h"

namespace platform {

class Journal;

class LocalLinks final : public LinkService {
public:
    // With nobody attending, an opened link is only written to the journal.
    LocalLinks(Journal& journal, std::string launchLink, bool attended)
        : journal_(journal), launchLink_(std::move(launchLink)), attended_(attended) {}

    std::string LaunchLink() const override { return launchLink_; }
    void Listen(std::function<void(const std::string&)> handler) override;
    bool Open(const std::string& link) override;
    // The desktop has no phone packages.
    bool IsInstalled(const std::string&) const override { return false; }
    bool Launch(const std::string&) override { return false; }

    // As if the link had been followed while the game runs. One that comes before anyone listens waits for them.
    void Activate(const std::string& link);

private:
    Journal& journal_;
    std::string launchLink_;
    bool attended_;
    std::function<void(const std::string&)> handler_;
    std::vector<std::string> unheard_;
};

}  // namespace platform
