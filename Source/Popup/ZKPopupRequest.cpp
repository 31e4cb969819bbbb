/*
 * Wraps a request's callback so that the net lock taken before sending is given back when the
 * answer comes.
 */
#include "ZKPopupRequest.h"

#include "ZKInputLocker.h"

#include <memory>

ZKRequestSender::Callback ZKPopupRequest::Locked(ZKRequestSender::Callback callback)
{
    ZKInputLocker* locker = ZKInputLocker::Instance();
    // The cancel button frees a player whose answer never comes.
    const bool took = locker && locker->NetLock(LockKey, [] {});
    // Shared by all copies of the callback, so a second call cannot release a lock someone else
    // has taken since. It starts false when the lock was not obtained, and then nothing is
    // released.
    auto once = std::make_shared<bool>(took);
    return [once, callback = std::move(callback)](const ZKRequestRecordPtr& answer)
    {
        if (*once)
        {
            *once = false;
            if (ZKInputLocker* l = ZKInputLocker::Instance())
                l->NetUnLock(LockKey);
        }
        if (callback)
            callback(answer);
    };
}

bool ZKPopupRequest::IsInputLocked()
{
    const ZKInputLocker* locker = ZKInputLocker::Instance();
    return locker && locker->IsNetLocking();
}
