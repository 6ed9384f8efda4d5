// The store's stand-in: a test sheet on which no money moves. app/standins draws it.
#pragma once

#include <map>
#include <optional>

#include "platform/services/StoreService.h"

namespace platform {

class Switches;

class LocalStore final : public StoreService {
public:
    explicit LocalStore(const Switches& switches) : switches_(switches) {}

    void Initialize(std::vector<ProductDefinition> products, StoreListener listener) override;
    const ProductMetadata* FindProduct(const std::string& productId) const override;
    void Purchase(const std::string& productId) override;
    void RestoreTransactions(std::function<void(bool)> done) override;

    // The product whose sheet is open, or null.
    const ProductMetadata* Sheet() const { return offered_ ? FindProduct(*offered_) : nullptr; }
    void Pay();
    void Cancel();

private:
    bool IsReachable() const;
    void DeliverOldest();
    void DeliverAllLater();

    const Switches& switches_;
    StoreListener listener_;
    std::map<std::string, ProductMetadata> products_;
    std::optional<std::string> offered_;
};

}  // namespace platform
