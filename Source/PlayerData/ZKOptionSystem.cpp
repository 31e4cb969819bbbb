/*
 * Loads and stores the option records as one set: Load fills each from the preferences or from its
 * defaults, and Save writes all three before saving the preferences.
 */
#include "ZKOptionSystem.h"

namespace
{
// True when the key was missing and the record took its defaults.
template <class R> bool ReadOption(ZKStoredPrefs& prefs, R& record)
{
    const std::string key = ZKOptionStore::KeyOf<R>();
    if (prefs.HasKey(key))
    {
        record = prefs.GetObject<R>(key);
        return false;
    }
    record = R{};
    record.SetDefault();
    return true;
}
} // namespace

ZKOptionStore ZKOptionStore::Load(ZKStoredPrefs& prefs)
{
    ZKOptionStore store;
    bool missing = ReadOption(prefs, store.Sound);
    // The |= still calls ReadOption when missing is already true. A short-circuit || would leave
    // the later records unread and then save them over the stored ones.
    missing |= ReadOption(prefs, store.Push);
    missing |= ReadOption(prefs, store.AppEvaluate);
    if (missing)
        store.Save(prefs);
    return store;
}

void ZKOptionStore::Save(ZKStoredPrefs& prefs) const
{
    prefs.SetObject(KeyOf<ZKSoundOptionData>(), Sound);
    prefs.SetObject(KeyOf<ZKPushOptionData>(), Push);
    prefs.SetObject(KeyOf<ZKAppEvaluateOptionData>(), AppEvaluate);
    prefs.Save();
}

void ZKOptionSystem::Save()
{
    if (m_store)
        m_store->Save(m_prefs);
}
