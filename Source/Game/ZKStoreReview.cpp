/*
 * Asks the service for a review flow and acts on the answer in a callback: Ready launches the flow
 * and returns, while the other two results leave the switch and open the store page.
 */
#include "ZKStoreReview.h"

#include "engine/Log.h"

void ZKStoreReview::RequestStoreReview(ZKIStoreReviewService* service, const std::string& storeAddress)
{
    if (!service)
    {
        engine::Log::Warning("Store review: no review service on this platform");
        return;
    }
    // The address is captured by copy because the answer may come after this function has
    // returned. The service is a bare pointer, so it must outlive the request.
    service->RequestReviewFlow(
        [service, storeAddress](ZKIStoreReviewService::FlowResult result, int errorCode)
        {
            switch (result)
            {
            case ZKIStoreReviewService::FlowResult::Ready:
                service->LaunchReviewFlow();
                engine::Log::Info("Store review: the review flow is shown");
                return;
            case ZKIStoreReviewService::FlowResult::NoOperation:
                engine::Log::Warning("Store review: no operation to wait on; the store page opens");
                break;
            case ZKIStoreReviewService::FlowResult::Failed:
                engine::Log::Warning("Store review failed (" + std::to_string(errorCode) +
                                     "); the store page opens");
                break;
            }
            service->OpenStorePage(storeAddress);
        });
}
