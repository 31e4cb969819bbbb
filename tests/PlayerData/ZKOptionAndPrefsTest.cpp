/*
 * Checks the option system, the fixed preference keys and the terms record down to the exact text
 * they store. The code under test goes through ZKStoredPrefs, while the tests plant and read
 * values on the engine::Preferences beneath it, so both sides see one set of values. Whether a
 * call flushed is judged on disk: the test deletes the file, makes the call and looks whether the
 * file is back. ForgetFlush therefore has to come after the preparing writes and before the call
 * being judged.
 */
#include "ZKOptionSystem.h"
#include "ZKStoredPrefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

// Preferences bound to a file of their own, so a test can see whether a
// call flushed them: the file is removed and comes back only with a flush.
class ZKPrefsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Process id and test name keep the folders of tests that run at the same time apart.
        m_folder =
            fs::temp_directory_path() / ("zk-prefs-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        // A fatal failure here makes gtest skip the test body, so no test runs on unbound
        // preferences.
        ASSERT_TRUE(raw.BindFile(m_folder / "prefs.txt").ok());
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // Only the file goes; the values held in memory stay readable.
    void ForgetFlush() { fs::remove(m_folder / "prefs.txt"); }
    bool Flushed() const { return fs::exists(m_folder / "prefs.txt"); }
    // A value set but not flushed leaves no file, so the dirty flag is asked too. Expecting false
    // here rules out both kinds of write.
    bool Wrote() const { return Flushed() || raw.IsDirty(); }

    engine::Preferences raw;
    ZKStoredPrefs prefs{raw};

private:
    fs::path m_folder;
};

const std::string SoundKey = ZKOptionStore::KeyOf<ZKSoundOptionData>();
const std::string PushKey = ZKOptionStore::KeyOf<ZKPushOptionData>();
const std::string ReviewKey = ZKOptionStore::KeyOf<ZKAppEvaluateOptionData>();
} // namespace

TEST_F(ZKPrefsFixture, FirstStartWritesTheThreeDefaultOptions)
{
    // Compared with a literal, because options stored under an old key would no longer be found if
    // the key changed.
    EXPECT_EQ(SoundKey, "C4289AC9-D2AD-4C31-A11C-6DB7155412F3ZKSoundOptionData0.0.0.4");
    ZKOptionSystem options(prefs);
    options.Load();
    EXPECT_TRUE(Flushed());
    EXPECT_EQ(raw.GetString(SoundKey), R"({"BGMVolume":100,"SfxVolume":100})");
    EXPECT_EQ(raw.GetString(PushKey), R"({"UsePush":true,"UseGlobalPush":true})");
    EXPECT_EQ(raw.GetString(ReviewKey), R"({"AppEvaluateShowType":0,"AfterShowCheckStartUtcTicks":"0"})");
}

TEST_F(ZKPrefsFixture, LoadReadsWhatIsThereAndWritesOnlyWhenAKeyIsMissing)
{
    // One key of three is present: Load must keep its text and fill in the other two with
    // defaults.
    raw.SetString(PushKey, R"({"UsePush":false,"UseGlobalPush":true})");
    ZKOptionSystem options(prefs);
    options.Load();
    EXPECT_FALSE(options.GetPushOption().UsePush);
    EXPECT_EQ(options.GetSoundOption().BGMVolume, 100);
    EXPECT_EQ(raw.GetString(PushKey), R"({"UsePush":false,"UseGlobalPush":true})");
    EXPECT_TRUE(raw.HasKey(SoundKey) && raw.HasKey(ReviewKey));

    ForgetFlush();
    ZKOptionSystem again(prefs);
    again.Load();
    EXPECT_FALSE(Wrote());

    // A present key with an empty or unreadable text gives zeros and is kept.
    for (const char* text : {"", "not json", R"({"UsePush":1})"})
    {
        // In the last text a number stands where a bool belongs and the second member is missing.
        // Both read as false, not as the default true.
        raw.SetString(PushKey, text);
        // Saving clears the dirty flag set by the line above, which Wrote() would otherwise take
        // for a write by Load.
        ASSERT_TRUE(raw.Save().ok());
        ForgetFlush();
        ZKOptionSystem zeros(prefs);
        zeros.Load();
        EXPECT_FALSE(zeros.GetPushOption().UsePush) << text;
        EXPECT_FALSE(zeros.GetPushOption().UseGlobalPush) << text;
        EXPECT_FALSE(Wrote()) << text;
    }
}

TEST_F(ZKPrefsFixture, SettersWriteAllThreeOnlyOnAChange)
{
    ZKOptionSystem options(prefs);
    options.Load();
    ForgetFlush();
    options.SetSoundOption(options.GetSoundOption());
    EXPECT_FALSE(Wrote());

    ZKSoundOptionData quieter = options.GetSoundOption();
    quieter.SfxVolume = 40;
    options.SetSoundOption(quieter);
    EXPECT_TRUE(Flushed());
    EXPECT_EQ(raw.GetString(SoundKey), R"({"BGMVolume":100,"SfxVolume":40})");

    ZKAppEvaluateOptionData review;
    review.AppEvaluateShowType = 1;
    options.SetAppEvaluateOption(review);
    ForgetFlush();
    options.SetAppEvaluateOption(review); // no tick text: never equal, always stored
    EXPECT_TRUE(Flushed());

    ZKPushOptionData push = options.GetPushOption();
    push.UsePush = !push.UsePush;
    options.SetPushOption(push);
    EXPECT_FALSE(options.GetPushOption().UsePush);
    EXPECT_TRUE(options.GetPushOption().UseGlobalPush);
}

TEST_F(ZKPrefsFixture, ReviewTicksReadAsANumberOrZero)
{
    // The first number is too large for a double to hold exactly, so a detour through floating
    // point would show. "12x" gives 0 rather than 12, and the last text exceeds int64_t and gives
    // 0 rather than the largest value.
    const struct
    {
        const char* text;
        int64_t ticks;
    } cases[] = {{"638712345678901237", 638712345678901237},
                 {"", 0},
                 {"12x", 0},
                 {"-5", -5},
                 {"99999999999999999999", 0}};
    for (const auto& c : cases)
    {
        ZKAppEvaluateOptionData review;
        review.AfterShowCheckStartUtcTicks = c.text;
        EXPECT_EQ(review.GetAfterShowCheckStartUtcTicks(), c.ticks) << c.text;
    }
}

TEST_F(ZKPrefsFixture, FixedKeysReadTheirFallbacks)
{
    ZKPrefKeys keys(prefs);
    constexpr int64_t Now = 63900000000;
    EXPECT_EQ(keys.GetAppUpdateTime(Now), Now);
    raw.SetString(ZKPrefKeys::AppUpdateKey, "soon");
    EXPECT_EQ(keys.GetAppUpdateTime(Now), Now);
    keys.SetAppUpdateTime(Now + ZKPrefKeys::AppUpdateDelaySec);
    // The delay is 259200 seconds, three days, so the stored text becomes 63900000000 + 259200 =
    // 63900259200.
    EXPECT_EQ(keys.GetAppUpdateTime(Now), Now + 259200);
    EXPECT_EQ(raw.GetString("AppUpdateKey"), "63900259200");

    // With 2 in both keys the bank does not count as full, yet the popup is still due.
    raw.SetInt(ZKPrefKeys::PiggyBankFullKey, 2);
    raw.SetInt(ZKPrefKeys::PiggyBankPopupKey, 2);
    EXPECT_FALSE(keys.IsPiggyBankFull());
    EXPECT_TRUE(keys.ShouldShowPiggyBankPopup());
    keys.SetPiggyBankFull(1);
    EXPECT_TRUE(keys.IsPiggyBankFull());

    keys.SetAdsInduceShown(30);
    EXPECT_TRUE(raw.HasKey("SWAdsInduce_30"));
    EXPECT_FALSE(keys.ShouldShowAdsInduce(30));
    EXPECT_TRUE(keys.ShouldShowAdsInduce(45));

    EXPECT_EQ(keys.GetLongTimeNoSeeServerTime(), 0);
    raw.SetString(ZKPrefKeys::LongTimeNoSeeKey, "");
    EXPECT_EQ(keys.GetLongTimeNoSeeServerTime(), 0);

    keys.SetAuthLoginBalloonTime(1767139200);
    keys.SetPvpPortraitTutoShown();
    keys.ResetAll();
    EXPECT_EQ(raw.GetString("ALBTimeKey"), "0");
    EXPECT_TRUE(keys.ShouldShowPvpPortraitTuto());
    EXPECT_FALSE(keys.IsPiggyBankFull());
    // ResetAll leaves the ads mark and the app update time as they were.
    EXPECT_FALSE(keys.ShouldShowAdsInduce(30));
    EXPECT_EQ(keys.GetAppUpdateTime(Now), Now + 259200);
}

TEST_F(ZKPrefsFixture, TermsAgreementAndStoredRecords)
{
    EXPECT_EQ(ZKTermsLocalData::Key(), "TermsData_0.0.0.1");
    ZKTermsLocalData terms;
    // Load returns true although 2 does not count as agreed: the result and the flag are separate
    // answers.
    raw.SetInt(ZKTermsLocalData::Key(), 2);
    EXPECT_TRUE(terms.Load(prefs));
    EXPECT_FALSE(terms.IsAgreed);
    terms.IsAgreed = true;
    ForgetFlush();
    EXPECT_TRUE(terms.Save(prefs));
    EXPECT_TRUE(Flushed());
    ZKTermsLocalData back;
    back.Load(prefs);
    EXPECT_TRUE(back.IsAgreed);

    // Empty text under a present key gives zeros, not the default volumes of 100.
    raw.SetString("rec", "");
    const ZKSoundOptionData zero = prefs.GetObject<ZKSoundOptionData>("rec");
    EXPECT_EQ(zero.BGMVolume, 0);
    EXPECT_EQ(zero.SfxVolume, 0);
}
