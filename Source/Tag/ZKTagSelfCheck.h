#pragma once

#include "engine/Result.h"

#include <string>
#include <vector>

class ZKTagClassMeta;

// Checks that the described classes hold together; every area's tests run
// it over the classes they register.
class ZKTagSelfCheck final
{
public:
    // The description is sound (no two members under one key, every
    // translation has its text member), the factory makes an object that
    // names this very class, and a default object written, read back and
    // written again gives the same bytes.
    static engine::Status CheckClass(const ZKTagClassMeta& meta);
    // CheckClass over every registered class; the errors name the class.
    static std::vector<engine::Error> CheckAll();

    // One line per class: "ZKSoundData(SoundData): UID:UniqueID Name:String ...",
    // the stored layout that golden lists pin.
    static std::string DescribeFieldOrder(const ZKTagClassMeta& meta);
    // DescribeFieldOrder of every registered class, sorted by type name.
    static std::string DescribeAll();
};
