#pragma once

#include "ZKRequestSender.h"

#include "engine/Handle.h"

// A popup's request holds the input lock until its answer arrives, so a
// press meanwhile asks nothing more. The answer frees the lock before the
// popup hears it. Answers come at once today; a later one keeps the lock.
namespace ZKPopupRequest
{
inline constexpr const char* LockKey = "PopupRequest";

// Takes the lock now; the callback returned frees it, then runs `callback`.
ZKRequestSender::Callback Locked(ZKRequestSender::Callback callback);
// The same, with the answer handed to the popup's handler while the popup lives.
template <class P> ZKRequestSender::Callback LockedFor(P* popup, void (P::*handler)(const ZKRequestRecordPtr&))
{
    return Locked([popup = engine::Handle<P>(popup), handler](const ZKRequestRecordPtr& answer)
                  {
                      if (P* p = popup.Get())
                          (p->*handler)(answer);
                  });
}
// Whether a request, a purchase or an advert is still unanswered: the
// popups' buttons do nothing meanwhile.
bool IsInputLocked();
} // namespace ZKPopupRequest
