#pragma once

#include <functional>
#include <memory>
#include <string>

// The platform's in-app review: a review flow asked for, then launched with
// what the platform answered; the app's store page is the fallback.
class ZKIStoreReviewService
{
public:
    enum class FlowResult
    {
        NoOperation, // the platform gave no operation to wait on
        Ready,
        Failed,
    };
    virtual ~ZKIStoreReviewService() = default;
    // The answer may come later; errorCode is set when it failed.
    virtual void RequestReviewFlow(std::function<void(FlowResult result, int errorCode)> done) = 0;
    virtual void LaunchReviewFlow() = 0;
    virtual void OpenStorePage(const std::string& address) = 0;
};

// Asks for a review after the player rated the app (the rating popup, the
// debug console). Without a review service the store page is not opened
// either: there is nothing to open it with, and that is logged.
namespace ZKStoreReview
{
void RequestStoreReview(ZKIStoreReviewService* service, const std::string& storeAddress);
}
