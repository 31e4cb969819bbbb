#pragma once

namespace engine
{

// Base of the texture kinds (2D pictures now; render targets come with the renderer).
class Texture
{
public:
    virtual ~Texture() = default;
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;

protected:
    Texture() = default;
    Texture(const Texture&) = default;
    Texture& operator=(const Texture&) = default;
};

} // namespace engine
