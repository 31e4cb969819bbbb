#pragma once

// The blurred background under open popups; the character render implements it.
class ZKIPopupBlur
{
public:
    virtual ~ZKIPopupBlur() = default;
    virtual void PlayBlurOnDirect(bool farMode) = 0;
    virtual void PlayBlurOffDirect(float duration) = 0;
    virtual void BlurOffImmediate() = 0;
};
