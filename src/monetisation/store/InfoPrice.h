// The price of one pack, as the store gives it.
#pragma once

#include <optional>
#include <string>

#include "platform/services/StoreService.h"

struct InfoPrice {
    std::string priceDefault = "?";
    // Empty until the store has answered.
    std::optional<ProductMetadata> Metadata;

    std::string localizedPrice() const { return Metadata ? Metadata->localizedPriceString : priceDefault; }
};
