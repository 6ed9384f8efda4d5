// Links on the desktop: in by --link, out through the system's own opener.
#pragma once

#include "platform/services/LinkService.h"

namespace platform {

class Journal;

class LocalLinks final : public LinkService {
public:
    // With nobody attending, an opened link is only written to the journal.
    LocalLinks(Journal& journal, std::string launchLink, bool attended)
        : journal_(journal), launchLink_(std::move(launchLink)), attended_(attended) {}

    std::string LaunchLink() const override { return launchLink_; }
    void Listen(std::function<void(const std::string&)> handler) override { handler_ = std::move(handler); }
    bool Open(const std::string& link) override;
    // The desktop has no phone packages.
    bool IsInstalled(const std::string&) const override { return false; }
    bool Launch(const std::string&) override { return false; }

    // As if the link had been followed while the game runs.
    void Activate(const std::string& link);

private:
    Journal& journal_;
    std::string launchLink_;
    bool attended_;
    std::function<void(const std::string&)> handler_;
};

}  // namespace platform
