#include "ZKBotNameGenerator.h"

#include <array>
#include <string_view>
#include <utility>

namespace
{
// Every pair of a word below with a word of the second list, in order: the
// list is alphabetical and each name distinct.
constexpr std::array<std::string_view, 22> Firsts = {
    "Amber", "Brave", "Bright", "Clever", "Cosmic", "Crimson", "Daring", "Electric", "Golden", "Happy", "Iron",
    "Jolly", "Lucky", "Mighty", "Noble", "Quiet", "Rapid", "Silver", "Swift", "Turbo", "Velvet", "Wild"};
constexpr std::array<std::string_view, 67> Seconds = {
    "Anchor",  "Badger",  "Beacon",  "Bear",   "Bolt",    "Cactus",   "Comet",   "Cookie",  "Coyote",  "Dingo",
    "Dragon",  "Drum",    "Eagle",   "Ember",  "Falcon",  "Ferret",   "Fox",     "Gadget",  "Gecko",   "Glider",
    "Hawk",    "Heron",   "Jaguar",  "Jet",    "Kite",    "Koala",    "Lantern", "Lemur",   "Lion",    "Lynx",
    "Maple",   "Meteor",  "Mole",    "Moose",  "Narwhal", "Nova",     "Otter",   "Owl",     "Panda",   "Panther",
    "Pebble",  "Pepper",  "Pilot",   "Piston", "Pixel",   "Puffin",   "Quasar",  "Raccoon", "Radar",   "Raven",
    "Rocket",  "Rover",   "Sparrow", "Sprocket", "Tiger", "Tornado",  "Toucan",  "Turtle",  "Viper",   "Walrus",
    "Whistle", "Wizard",  "Wolf",    "Yak",    "Yeti",    "Zebra",    "Zephyr"};
static_assert(Firsts.size() * Seconds.size() == ZKBotNameGenerator::NameCount);
} // namespace

std::vector<std::string> ZKBotNameGenerator::BuildNameList()
{
    std::vector<std::string> names;
    names.reserve(NameCount);
    for (std::string_view first : Firsts)
        for (std::string_view second : Seconds)
            names.push_back(std::string(first) + " " + std::string(second));
    return names;
}

void ZKBotNameGenerator::Reset(int32_t seed)
{
    if (m_names.empty())
        m_names = BuildNameList();
    m_random.emplace();
    m_random->SetSeedNameMask(seed);
    m_next = 0;
    Shuffle();
}

std::string ZKBotNameGenerator::NextName()
{
    if (!m_random || m_names.empty())
        return {};
    if (m_next >= m_names.size())
    {
        m_next = 0;
        Shuffle();
    }
    return m_names[m_next++];
}

void ZKBotNameGenerator::Release()
{
    m_random.reset();
    m_names = {};
    m_next = 0;
}

// The two draws of a swap come in this order and 3n times: the bots' names
// depend on it.
void ZKBotNameGenerator::Shuffle()
{
    const auto n = static_cast<int32_t>(m_names.size());
    for (int32_t k = 0; k < 3 * n; ++k)
    {
        const int32_t i = m_random->Range(0, n);
        const int32_t j = m_random->Range(0, n);
        if (i != j)
            std::swap(m_names[static_cast<size_t>(i)], m_names[static_cast<size_t>(j)]);
    }
}
