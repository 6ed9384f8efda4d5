// The forms in which the phones' stores describe a purchase. The purchase flow needs neither.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Json.h"

struct JsonData {
    std::string orderId;
    std::string packageName;
    std::string productId;
    int64_t purchaseTime = 0;
    int purchaseState = 0;
    std::string purchaseToken;

    void Fields(JsonFields& f) {
        f("orderId", orderId);
        f("packageName", packageName);
        f("productId", productId);
        f("purchaseTime", purchaseTime);
        f("purchaseState", purchaseState);
        f("purchaseToken", purchaseToken);
    }
};

struct ApplePurchase {
    std::string Store;
    std::string TransactionID;
    std::string Payload;

    // Nothing for a text that is no receipt.
    static std::optional<ApplePurchase> FromJson(const std::string& json) { return Json::TryRead<ApplePurchase>(json); }

    void Fields(JsonFields& f) {
        f("Store", Store);
        f("TransactionID", TransactionID);
        f("Payload", Payload);
    }
};
