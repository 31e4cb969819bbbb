#pragma once

#include <cstdint>
#include <string>

// The keys of the save-file scramble and of the text cipher: a setting of the
// build, not code. The defaults are the values the game ships with, so files
// written with them stay readable; a build or a test may install others.
// Key values are secrets: nothing prints, logs or streams this record.
class ZKSecurityKeys final
{
public:
    // Scramble key of the local save files; 0 stores them as they are.
    int32_t NumericKey = 731592846;
    // Key and IV texts of the text cipher (16 characters each).
    std::string TextCipherKey = "q7Wm2Zr9Lk4Tx8Vb";
    std::string TextCipherIv = "Hd3Ns6Pf1Jc5Ye0G";

    // The keys in force for the process.
    static const ZKSecurityKeys& Current();
    static void Install(ZKSecurityKeys keys);
    static void RestoreDefaults() { Install(ZKSecurityKeys{}); }

    // Boot calls this first so that the keys are in place before any manager.
    static void Touch() { (void)Current(); }
};
