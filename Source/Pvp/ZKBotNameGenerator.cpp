/*
 * Deals names for bots in an order that a seed decides. BuildNameList joins the word lists into
 * one sorted list, Reset seeds the random generator and shuffles that list, and NextName walks
 * through it with a cursor, shuffling again with the same generator once the names run out. Reset
 * has to come before NextName, which otherwise answers an empty string, and Release takes
 * everything back to that state. Because the list starts out sorted and the draws come in a fixed
 * order, a seed used on a freshly built list settles the whole run of names, later rounds
 * included.
 */
#include "ZKBotNameGenerator.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace
{
// The names are mostly single words; the rest are handles and titles of two
// to six words put together from the short lists below.
// Single words.
constexpr std::array<std::string_view, 920> Words = {
    "Abacus",      "Accordion",   "Ace",         "Acorn",     "Acrobat",    "Admiral",     "Agate",
    "Agent",       "Alligator",   "Almanac",     "Almond",    "Aloe",       "Alpaca",      "Alpha",
    "Amber",       "Amethyst",    "Amulet",      "Anchor",    "Android",    "Angelfish",   "Anteater",
    "Antelope",    "Anthem",      "Anvil",       "Apex",      "Apricot",    "Archer",      "Architect",
    "Armadillo",   "Arrow",       "Artist",      "Aspen",     "Asteroid",   "Astronaut",   "Atrium",
    "Aurora",      "Automaton",   "Avalanche",   "Aviator",   "Axle",       "Axolotl",     "Azalea",
    "Azure",       "Backpack",    "Badger",      "Bagel",     "Baker",      "Ballad",      "Balloon",
    "Bamboo",      "Bamboozle",   "Banjo",       "Banner",    "Baron",      "Barracuda",   "Barrel",
    "Basalt",      "Basil",       "Basilisk",    "Basket",    "Beacon",     "Beagle",      "Bear",
    "Beaver",      "Beech",       "Begonia",     "Beige",     "Bell",       "Beryl",       "Birch",
    "Biscuit",     "Bishop",      "Bison",       "Blackbird", "Blacksmith", "Blanket",     "Blaze",
    "Blitz",       "Blizzard",    "Bloop",       "Blossom",   "Bluebell",   "Blueberry",   "Boar",
    "Bobcat",      "Boffin",      "Bolt99",      "Bongo",     "Bonkers",    "Bonnet",      "Bonobo",
    "Boogie",      "Boomerang",   "Boss",        "Bot",       "Bounce",     "Bramble",     "Bravo",
    "Breaker",     "Breeze",      "Bronze",      "Brownie",   "Brush",      "Bubble",      "Buckle",
    "Buffalo",     "Bugle",       "Builder",     "Bulldog",   "Bullfrog",   "Butter",      "Buttercup",
    "Butterfly",   "Buttons",     "Buzz",        "Buzzard",   "Cabbage",    "Cable",       "Cactus",
    "Calcite",     "Cam",         "Camellia",    "Canary",    "Candle",     "Candy",       "Cannon",
    "Canvas",      "Capacitor",   "Captain",     "Capybara",  "Carbon",     "Carburetor",  "Cardinal",
    "Caribou",     "Carousel",    "Carp",        "Carrot",    "Cashew",     "Cassowary",   "Catapult",
    "Catfish",     "Cedar",       "Celery",      "Cello",     "Cerulean",   "Chalk",       "Chameleon",
    "Charcoal",    "Chariot",     "Charm",       "Chatter",   "Cheddar",    "Cheetah",     "Chef",
    "Cherry",      "Chestnut",    "Chief",       "Chime",     "Chimney",    "Chinchilla",  "Chipmunk",
    "Chisel",      "Chocolate",   "Chorus",      "Chrome",    "Churro",     "Cicada",      "Cinder",
    "Cinnamon",    "Circuit",     "Citadel",     "Clamp",     "Clarinet",   "Clock",       "Clockwork",
    "Cloud",       "Clover",      "Clownfish",   "Cobalt",    "Cobbler",    "Cobra",       "Cockatoo",
    "Coconut",     "Cog",         "Comet",       "Commander", "Compass",    "Condor",      "Conductor",
    "Cookie",      "Copper",      "Corgi",       "Corsair",   "Cosmos",     "Cottage",     "Cougar",
    "Courier",     "Cowboy",      "Coyote",      "Cracker",   "Cranberry",  "Crane",       "Crank",
    "Crayon",      "Cream",       "Crest",       "Cricket",   "Crimson",    "Crocus",      "Crow",
    "Crowbar",     "Crown",       "Crumble",     "Crystal",   "Cuckoo",     "Cuddles",     "Cupcake",
    "Custard",     "Cyan",        "Cyborg",      "Cyclone",   "Cymbal",     "Cypress",     "Dachshund",
    "Daffodil",    "Daisy",       "Dalmatian",   "Dancer",    "Dandelion",  "Dash",        "Dawn",
    "Deer",        "Detective",   "Diamond",     "Dimple",    "Dingo",      "Diode",       "Diver",
    "Doctor",      "Dodo",        "Dolphin",     "Domino",    "Donut",      "Doodle",      "Dormouse",
    "Dove",        "Dozer",       "Dragon",      "Dragonfly", "Drifter",    "Drill",       "Droid",
    "Drone",       "Drum",        "Drummer",     "Duck",      "Duke",       "Dumpling",    "Dusk",
    "Dynamo",      "Easel",       "Echo",        "Eclair",    "Eclipse",    "Eel",         "Egret",
    "Elephant",    "Elk",         "Ember",       "Emblem",    "Emerald",    "Emu",         "Engine",
    "Engineer",    "Enigma",      "Envelope",    "Equinox",   "Explorer",   "Fable",       "Falchion",
    "Falcon",      "Fang",        "Farmer",      "Feather",   "Fencer",     "Fennel",      "Ferret",
    "Fiddle",      "Fidget",      "Fig",         "Finch",     "Firefly",    "Fizz",        "Flamingo",
    "Flare",       "Flash",       "Flax",        "Flicker",   "Flint",      "Flip",        "Flop",
    "Flounder",    "Fluff",       "Flywheel",    "Fortress",  "Fountain",   "Fox",         "Foxglove",
    "Frog",        "Frost",       "Fudge",       "Fusion",    "Galaxy",     "Gale",        "Gambit",
    "Gardener",    "Gardenia",    "Garlic",      "Garnet",    "Gasket",     "Gear",        "Gecko",
    "Gem",         "Gerbil",      "Giant",       "Gibbon",    "Ginger",     "Gingerbread", "Ginkgo",
    "Gizmo",       "Gladiator",   "Glimmer",     "Glitch",    "Globe",      "Glow",        "Gnu",
    "Goat",        "Gobbler",     "Goldfinch",   "Goldfish",  "Gong",       "Goober",      "Goose",
    "Gopher",      "Gorilla",     "Granite",     "Grape",     "Graphite",   "Grasshopper", "Greyhound",
    "Griffin",     "Grouse",      "Guardian",    "Guide",     "Guitar",     "Guppy",       "Gyro",
    "Hail",        "Halberd",     "Halo",        "Hammer",    "Hammock",    "Hamster",     "Hare",
    "Harmonica",   "Harmony",     "Harp",        "Hawk",      "Hazel",      "Heather",     "Hedgehog",
    "Helix",       "Hero",        "Heron",       "Hibiscus",  "Hiccup",     "Hinge",       "Hippo",
    "Holly",       "Honey",       "Honeysuckle", "Hopscotch", "Horizon",    "Hornet",      "Hourglass",
    "Hunter",      "Hurricane",   "Husky",       "Hyacinth",  "Hyena",      "Ibis",        "Icicle",
    "Iguana",      "Impala",      "Indigo",      "Inventor",  "Iris",       "Iron",        "Ivy",
    "Jackal",      "Jackpot",     "Jackrabbit",  "Jade",      "Jaguar",     "Jasmine",     "Jasper",
    "Javelin",     "Jellybean",   "Jellyfish",   "Jester",    "Jet",        "Jiggle",      "Jigsaw",
    "Jingle",      "Jockey",      "Juggler",     "Juniper",   "Kaboom",     "Kale",        "Kaleidoscope",
    "Kangaroo",    "Karma",       "Kazoo",       "Keeper",    "Kerfuffle",  "Kestrel",     "Kettle",
    "Key",         "Khaki",       "Kingfisher",  "Kite",      "Kitten",     "Kiwi",        "Koala",
    "Kookaburra",  "Labyrinth",   "Ladder",      "Ladybug",   "Lancer",     "Lantern",     "Larch",
    "Laurel",      "Lavender",    "Legend",      "Lemming",   "Lemon",      "Lemonade",    "Lemur",
    "Lentil",      "Leopard",     "Lever",       "Librarian", "Lighthouse", "Lightning",   "Lilac",
    "Lily",        "Lime",        "Linden",      "Lion",      "Llama",      "Lobster",     "Locket",
    "Lollipop",    "Lotus",       "Lullaby",     "Lupin",     "Lute",       "Macaron",     "Macaw",
    "Magenta",     "Magician",    "Magnet",      "Magnolia",  "Magpie",     "Mailbox",     "Mallard",
    "Mandolin",    "Mango",       "Mantis",      "Map",       "Maple",      "Maraca",      "Marble",
    "Marbles",     "Mariner",     "Marmalade",   "Marmot",    "Maroon",     "Marshal",     "Marshmallow",
    "Mason",       "Mauve",       "Maverick",    "Mech",      "Mecha",      "Mechanic",    "Meerkat",
    "Melody",      "Melon",       "Merchant",    "Mercury",   "Meringue",   "Miner",       "Mink",
    "Minstrel",    "Mint",        "Mirage",      "Mirror",    "Mischief",   "Mist",        "Mitten",
    "Mittens",     "Mockingbird", "Mole",        "Momentum",  "Monarch",    "Mongoose",    "Monsoon",
    "Moon",        "Moose",       "Mosaic",      "Moss",      "Moth",       "Motor",       "Mouse",
    "Muddle",      "Muffin",      "Mulberry",    "Mumble",    "Mushroom",   "Muskrat",     "Narwhal",
    "Navigator",   "Nebula",      "Necklace",    "Nectar",    "Newt",       "Nibbles",     "Nickel",
    "Nightingale", "Nimbus",      "Ninja",       "Nomad",     "Noodle",     "Noodles",     "Nougat",
    "Nova",        "Nozzle",      "Noël",        "Nugget",    "Nut",        "Nutmeg",      "Oak",
    "Oatmeal",     "Oboe",        "Ocarina",     "Ocelot",    "Ochre",      "Octopus",     "Olive",
    "Onyx",        "Opal",        "Opossum",     "Orbit",     "Orca",       "Orchid",      "Organ",
    "Oriole",      "Osprey",      "Ostrich",     "Otter",     "Owl",        "Oyster",      "Paddle",
    "Painter",     "Paladin",     "Pancake",     "Panda",     "Panther",    "Papaya",      "Paradox",
    "Parrot",      "Parsley",     "Patches",     "Peach",     "Peacock",    "Peanut",      "Peanuts",
    "Pear",        "Pebble",      "Pelican",     "Pendulum",  "Penguin",    "Pennant",     "Peony",
    "Pepper",      "Periwinkle",  "Petunia",     "Phantom",   "Pheasant",   "Phoenix",     "Piano",
    "Piccolo",     "Pickles",     "Pigeon",      "Pilgrim",   "Pilot",      "Pine",        "Pineapple",
    "Pinnacle",    "Pinwheel",    "Pioneer",     "Pip",       "Piranha",    "Pirate",      "Pixel",
    "Pixel64",     "Planet",      "Platinum",    "Platypus",  "Pliers",     "Plum",        "Poet",
    "Pogo",        "Pompom",      "Poodle",      "Popcorn",   "Poplar",     "Poppy",       "Porcupine",
    "Porpoise",    "Postcard",    "Potato",      "Pretzel",   "Primrose",   "Prince",      "Princess",
    "Prism",       "Probe",       "Professor",   "Propeller", "Pudding",    "Puffin",      "Pulley",
    "Pulsar",      "Puma",        "Pump",        "Pumpkin",   "Puzzle",     "Pyramid",     "Quail",
    "Quasar",      "Queen",       "Quest",       "Quibble",   "Quill",      "Quilt",       "Quince",
    "Quokka",      "Raccoon",     "Radar",       "Radish",    "Rain",       "Rainbow",     "Raisin",
    "Ram",         "Ranger",      "Rascal",      "Ratchet",   "Rattle",     "Raven",       "Razzle",
    "Rebel",       "Redwood",     "Reindeer",    "Relic",     "Rhino",      "Rhythm",      "Ribbon",
    "Riddle",      "Rider",       "Ripple",      "Rivet",     "Robin",      "Robot",       "Rogue",
    "Ronin",       "Rose",        "Rosemary",    "Rotor",     "Rover",      "Rowan",       "Ruby",
    "Rune",        "Saber",       "Saddle",      "Saffron",   "Sage",       "Sailboat",    "Sailor",
    "Salamander",  "Salmon",      "Sandpiper",   "Sapphire",  "Saxophone",  "Scamper",     "Scarab",
    "Scarf",       "Scarlet",     "Scholar",     "Scone",     "Scorpion",   "Scout",       "Scribble",
    "Scroll",      "Sculptor",    "Seahorse",    "Seal",      "Seashell",   "Sensor",      "Sepia",
    "Sequoia",     "Servo",       "Shadow",      "Shark",     "Sheepdog",   "Shepherd",    "Sherbet",
    "Shield",      "Shimmer",     "Shovel",      "Shrimp",    "Shuriken",   "Silver",      "Sitar",
    "Skateboard",  "Skipper",     "Sky",         "Slate",     "Sled",       "Slipper",     "Sloth",
    "Smidge",      "Snail",       "Snow",        "Snowflake", "Snuggles",   "Solstice",    "Sonata",
    "Sorbet",      "Sorcerer",    "Sorrel",      "Spanner",   "Spark",      "Sparrow",     "Sphinx",
    "Spindle",     "Spiral",      "Spoon",       "Spring",    "Sprinkles",  "Sprite",      "Sprocket",
    "Spyglass",    "Squid",       "Squiggle",    "Squire",    "Squirrel",   "Stallion",    "Star",
    "Stardust",    "Starfish",    "Starling",    "Stealth",   "Steel",      "Stingray",    "Stork",
    "Storm",       "Strawberry",  "Striker",     "Sun",       "Sunbeam",    "Sunflower",   "Sunrise",
    "Sunset",      "Supernova",   "Surfer",      "Swallow",   "Swan",       "Sycamore",    "Synth",
    "Tadpole",     "Taffy",       "Tailor",      "Talon",     "Tambourine", "Tangerine",   "Tapir",
    "Tawny",       "Teacup",      "Teal",        "Teapot",    "Telescope",  "Tempo",       "Terrier",
    "Thimble",     "Throttle",    "Thunder",     "Thyme",     "Ticket",     "Tiger",       "Tin",
    "Tinker",      "Titan",       "Titanium",    "Toffee",    "Toggle",     "Token",       "Tomato",
    "Topaz",       "Torch",       "Tornado",     "Tortoise",  "Transistor", "Traveler",    "Tricycle",
    "Trident",     "Trombone",    "Trooper",     "Trophy",    "Trout",      "Truffle",     "Tuba",
    "Tulip",       "Tumble",      "Tuna",        "Tune",      "Tungsten",   "Turbine",     "Turkey",
    "Turnip",      "Turret",      "Turtle",      "Twilight",  "Twinkle",    "Twister",     "Tycoon",
    "Typhoon",     "Ukulele",     "Umbrella",    "Unicorn",   "Unit",       "Valve",       "Vanilla",
    "Vase",        "Vector",      "Velocity",    "Vermilion", "Viola",      "Violet",      "Violin",
    "Viper",       "Voltage",     "Vortex",      "Voyager",   "Vulture",    "Waddle",      "Wagon",
    "Wallaby",     "Walnut",      "Walrus",      "Waltz",     "Wanderer",   "Warbler",     "Warden",
    "Warrior",     "Wasp",        "Wave",        "Weasel",    "Weather",    "Weaver",      "Whale",
    "Wheat",       "Whirlwind",   "Whistle",     "Widget",    "Wiggle",     "Wildcat",     "Wildfire",
    "Willow",      "Winch",       "Windmill",    "Wisteria",  "Wobble",     "Wolf",        "Wolverine",
    "Wombat",      "Woodpecker",  "Wren",        "Wrench",    "Xylophone",  "Yak",         "Yarrow",
    "Yeoman",      "Yeti",        "Yew",         "Yodel",     "Yogurt",     "Yoyo",        "Zebra",
    "Zephyr",      "Ziggy",       "Zinc",        "Zinnia",    "Zircon",     "Zither",      "Zodiac",
    "Zoom",        "Zoë",         "Zucchini",
};
// Each mood with each figure.
constexpr std::array<std::string_view, 18> Moods = {
    "Brave", "Bright", "Clever", "Cosmic", "Daring", "Fluffy", "Frosty", "Golden", "Happy",
    "Jolly", "Lucky",  "Mighty", "Nimble", "Noble",  "Quiet",  "Rapid",  "Sleepy", "Swift",
};
// The second word after a mood: 18 moods with 16 figures give 288 names, from "Brave Badger" to
// "Swift Wizard". One more figure adds 18 names at once, and NameCount has to grow with them.
constexpr std::array<std::string_view, 16> Figures = {
    "Badger", "Comet", "Cookie", "Dragon", "Falcon",   "Gadget", "Koala",  "Lantern",
    "Otter",  "Panda", "Pilot",  "Rocket", "Sprocket", "Tiger",  "Walrus", "Wizard",
};
// "<Title> of <Things>".
constexpr std::array<std::string_view, 12> Titles = {
    "Baron",  "Captain", "Champion", "Guardian", "Keeper", "Knight",
    "Master", "Pilot",   "Queen",    "Ranger",   "Warden", "Wizard",
};
// These follow "of" without an article, so an entry must read well that way, as in "Baron of
// Clouds". 12 titles with 12 things make 144 names.
constexpr std::array<std::string_view, 12> Things = {
    "Clouds", "Dawn",   "Dusk",  "Echoes",  "Embers", "Frost",
    "Gears",  "Sparks", "Stars", "Thunder", "Tides",  "Waves",
};
// "<Role> of the <Place>".
constexpr std::array<std::string_view, 8> Roles = {
    "Captain", "Friend", "Guardian", "Hero", "Keeper", "Knight", "Ranger", "Watcher",
};
// These follow "of the", giving 8 times 12 or 96 names such as "Captain of the Deep". Some roles,
// Captain and Keeper among them, are titles too; the article and the separate word lists keep the
// two patterns from making the same name.
constexpr std::array<std::string_view, 12> Places = {
    "Deep", "Desert",   "Forest", "Glacier", "Harbor", "Meadow",
    "Moon", "Mountain", "North",  "Reef",    "South",  "Valley",
};
// Handles with numbers.
constexpr std::array<std::string_view, 9> Handles = {
    "Cog 21",  "Gear 12",     "Mk 5 Crawler", "Model 3000", "Proto 88",
    "Rover 9", "Sparky 2000", "Unit 7",       "Zero 1",
};
// The long titles.
constexpr std::array<std::string_view, 17> LongTitles = {
    "Baker of the Biggest Pies",    "Captain of the Silver Rocket", "Friend of All the Robots",
    "Guardian of the Tiny Gate",    "Keeper of the Brass Gears",    "King of the Puzzle Tower",
    "Little Robot With Big Dreams", "Master of the Rolling Dice",   "Pilot of the Paper Plane",
    "Queen of the Sunny Hills",     "Rider of the Copper Train",    "Sailor of the Seven Seas",
    "The Clockwork Cat of Dawn",    "The Fox in the Blue Hat",      "The Knight Who Likes Tea",
    "The Last Robot on the Moon",   "The Owl Who Counts Stars",
};

// Adds up to 920 + 288 + 144 + 96 + 9 + 17 = 1474. The sizes are the declared ones, not a count of
// the entries written: an array with fewer entries than its bound still compiles and fills up with
// empty views, which would become empty names. When a word is taken out, lower its array's bound
// along with it; a word too many is refused by the compiler.
constexpr size_t ComposedCount = Words.size() + Moods.size() * Figures.size() +
                                 Titles.size() * Things.size() + Roles.size() * Places.size() +
                                 Handles.size() + LongTitles.size();
// Ties the lists to the constant in the class, so a changed list stops the build until NameCount
// follows.
static_assert(ComposedCount == ZKBotNameGenerator::NameCount);
} // namespace

// Sorted once made, so the fixed order (which the shuffle starts from) does
// not hang on how the lists above are grouped.
std::vector<std::string> ZKBotNameGenerator::BuildNameList()
{
    std::vector<std::string> names;
    // The assertion above makes NameCount the exact number of names added below, so the list is
    // allocated once and does not move while it grows.
    names.reserve(NameCount);
    for (std::string_view word : Words)
        names.emplace_back(word);
    // Pairs each mood with the figures in turn: "Brave Badger", "Brave Comet" and so on. The order
    // of these loops and of the blocks around them has no effect on the result, thanks to the sort
    // at the end.
    for (std::string_view mood : Moods)
        for (std::string_view figure : Figures)
            names.push_back(std::string(mood) + " " + std::string(figure));
    for (std::string_view title : Titles)
        for (std::string_view thing : Things)
            names.push_back(std::string(title) + " of " + std::string(thing));
    // The joining text is the one difference from the titles above: " of the " here, " of " there.
    // The spaces belong to it, as the lists hold bare words.
    for (std::string_view role : Roles)
        for (std::string_view place : Places)
            names.push_back(std::string(role) + " of the " + std::string(place));
    // Handles and long titles are complete names and go in as they are, like the single words.
    for (std::string_view handle : Handles)
        names.emplace_back(handle);
    for (std::string_view title : LongTitles)
        names.emplace_back(title);
    // Compares bytes, not letters by the rules of a language, so the order is the same under any
    // locale. A shorter name comes before its extensions and capitals before small letters:
    // "Captain", "Captain of Clouds", "Captain of the Deep". The ë in "Noël" is above the plain
    // letters and puts it after "Nozzle". Adding, removing or respelling a name can move others to
    // new positions, and a new total changes the range of the draws too, so a known seed may then
    // deal different names.
    std::sort(names.begin(), names.end());
    return names;
}

// Starts a run of names for the seed. The steps build on each other: the names must exist before
// they are shuffled, and the generator must be seeded before the shuffle draws from it. When it
// returns, the cursor is on the first name and NextName can be called.
void ZKBotNameGenerator::Reset(int32_t seed)
{
    // Builds the list on first use or after Release. If names are already held, the shuffle goes
    // on from their present order, so the result then depends on the earlier shuffles as well as
    // on the seed.
    if (m_names.empty())
        m_names = BuildNameList();
    // Replaces any earlier generator with a new one, so draws made before this call do not carry
    // over into the new run.
    m_random.emplace();
    m_random->SetSeedNameMask(seed);
    m_next = 0;
    Shuffle();
}

// Gives the names of the shuffled list one after the other, so a position is not dealt twice
// within a round of 1474. The caller gets a copy, and the list keeps its own for the next round.
// Across the border of two rounds a name may come twice in a row, since the new shuffle can put
// the last name dealt first.
std::string ZKBotNameGenerator::NextName()
{
    // Before Reset and after Release there is no generator or no list, and the answer is an empty
    // string. This check also keeps the indexing below from reaching into an empty list.
    if (!m_random || m_names.empty())
        return {};
    // The cursor may stand one past the end after the last name; the wrap waits for the next call.
    // With 1474 names the 1475th call finds m_next at 1474, shuffles and deals from position 0. A
    // round that is not followed by another call therefore costs no extra shuffle.
    if (m_next >= m_names.size())
    {
        m_next = 0;
        // Goes on with the generator as it stands instead of seeding it anew, so the second round
        // differs from the first in its draws and still follows from the seed.
        Shuffle();
    }
    // Reads the name at the cursor first and then moves on, which leaves m_next between 1 and the
    // list's size.
    return m_names[m_next++];
}

// Drops the generator and the names, after which NextName answers empty strings until the next
// Reset. As the list is empty then, that Reset builds the sorted list again, and its seed alone
// decides the names.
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
    // Signed 32 bits, as the draws take and give int32_t; 1474 names, and three times that many
    // rounds, fit with ease.
    const auto n = static_cast<int32_t>(m_names.size());
    // With 1474 names this makes 4422 rounds and 8844 draws. The number of rounds is part of the
    // result twice over: it shapes this order, and it sets where the generator stands when the
    // next round's shuffle begins.
    for (int32_t k = 0; k < 3 * n; ++k)
    {
        // Two statements rather than two calls inside one expression, where the language would not
        // settle which draw comes first. Both results index the list, so they have to lie between
        // 0 and n - 1.
        const int32_t i = m_random->Range(0, n);
        const int32_t j = m_random->Range(0, n);
        // An equal pair moves nothing but has used up its two draws like any other. With three
        // names A, B, C the draws 0 and 2 give C, B, A; 1 and 1 change nothing; 0 and 1 then give
        // B, C, A.
        if (i != j)
            std::swap(m_names[static_cast<size_t>(i)], m_names[static_cast<size_t>(j)]);
    }
}
