#pragma once

#include <cstdint>

// Base of every UI message record. The bus reads only the id; each kind of
// message derives from this, fixes its id and adds its own public fields.
class ZKUIMessage
{
public:
    explicit ZKUIMessage(int32_t id) : m_id(id) {}
    virtual ~ZKUIMessage() = default;

    ZKUIMessage(const ZKUIMessage&) = delete;
    ZKUIMessage& operator=(const ZKUIMessage&) = delete;

    int32_t GetId() const { return m_id; }

private:
    int32_t m_id;
};
