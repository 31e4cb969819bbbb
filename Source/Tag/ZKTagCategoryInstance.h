#pragma once

// The single instance of one table class, through which every part of the
// game reaches the table. The data-table manager sets it after every load
// (ZKTagDataManager::RegisterCategory) and clears it when the tables go.
template <class T> class ZKTagCategoryInstance final
{
public:
    static T* Get() { return s_instance; }

private:
    friend class ZKTagDataManager;
    static inline T* s_instance = nullptr;
};
