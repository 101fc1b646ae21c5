// The item catalogue (131 kinds in a fixed order) and the hidden-item pool.
#include <cstddef>

#include "catalog/catalog.h"
#include "shell/game.h"

namespace game {

namespace {

// Each bit becomes one bool on the built item, so the bits combine freely with |. For example kArt
// | kNoQuick is 3, and it sets art and notquick while nocrate, uniq and unlok stay false. Only
// kNoCrate changes the crate count in makeitemsINITAL. The other bits are simply copied onto the
// entry.
enum : unsigned { kArt = 1, kNoQuick = 2, kNoCrate = 4, kUniq = 8, kUnlok = 16 };
// The picture: a sprite of etc, or the first cell of an anm strip.
enum Pic : bool { kSprite = false, kStrip = true };

// One row of the item table. A row has no index field: its position in kItems becomes listNum, and
// makeitemsINITAL copies every field onto an xitm.
struct ItemRow {
    // Copied into xitm::nm; the text shown for the item.
    const char* nm;
    // Chooses the table that pic indexes: kStrip reads anm[pic].rec, kSprite reads etc[pic].
    Pic kind;
    // An index into anm or etc, as kind says. It is not range-checked here, so the table it names
    // must already hold that index when the catalogue is built.
    int pic;
    // Copied to xitm::cost. The boss rows at the end carry 0.
    std::int64_t cost;
    // Copied to xitm::mana. In this table only the scroll rows (18..25) give a non-zero value,
    // from 1 for poison gas and detection up to 5 for power.
    std::int64_t mana;
    // Bits from the unnamed enum above, ORed together. 0 means an ordinary item that is
    // crate-eligible, quick-usable and not an artifact.
    unsigned flags;
    bool small;  // a 12-pixel body instead of 20
    // The one-line summary, copied to xitm::des.
    const char* des;
    // The six lines are spread over des2..des7 in this order. A row must add up to six strings,
    // and the text macros below are sized to help: FIRE_SONG gives two lines and its rows add
    // four, while BOSS_STORY gives five and its rows add one.
    const char* more[6];  // des2 .. des7, "" where a line is empty
};

// Six lines of flavour text, shared by the full, half and quarter hp and mana potion rows. They
// expand to a comma-separated list, so the macro only works inside a brace initializer and never
// as an argument to another macro.
#define POTION_STORY                                                                              \
    "while you are sleeping, every night mr pombert gets up,",                                    \
        "leaves his tent & searches high & low for ingredients to",                               \
        "make his potions. He doesn't just use mushrooms, often he",                              \
        "might require berries, herbs, squirrel sweat, bark, bat",                                \
        "testicles, lizzard toenails & other essentials to complete",                             \
        "his secret brew. good luck mr pombert!"
// Only two lines. Each fire-resistance row adds four more of its own, with the length of the
// effect and a trailing empty line, to reach six.
#define FIRE_SONG "burn baby burn,", "disco inferno!"
// A complete six-line block, shared unchanged by the three poison-resistance potion rows.
#define POISON_SONG                                                                               \
    "mr pombert loves a certain old rock song", "about a love that turned out to be poison",      \
        "he hums it loud on his way into the dungeon", "though the real poison down there comes",  \
        "from slimes, gas clouds & grumpy plants", "with this potion he can sing along safely"
// Five lines of text plus an empty sixth, so the three invisibility rows fill all six slots with
// the macro alone.
#define INVIS_STORY                                                                               \
    "as you already know smells are invisible", "though if the enemies in the dungeon",           \
        "tracked by smell then mr pombert would", "never get any peace as he happens",             \
        "to be quite a smelly farter", ""
// A complete six-line block for the full, half and quarter armor potion rows.
#define ARMOR_STORY                                                                               \
    "mr pombert is quite proud of his", "armor potion formula and it has, on",                    \
        "numerous occasions, saved him from", "certain death. unfortunately, once it",            \
        "wears off, he then often dies shortly", "afterwards, though a valiant effort"
// A single line, used as the sixth line of several artifact rows (broccoli, tenderiser, cleaver,
// mugging, toilet paper) after their own five lines.
#define ORE_RULE "max 6 > rolls 1 dice > 6 = 100% chance"
// A complete six-line block, shared by the six mushroom ingredient rows.
#define MUSHROOM_STORY                                                                            \
    "mushrooms grow all over the dungeon", "in damp, dark and smelly corners",                    \
        "mr pombert picks them every time", "and takes them to the apothecary",                    \
        "where they are brewed into potions", "never eat them raw, trust him"
// Four lines. The scroll paper and scroll ink rows each put two lines of their own before it,
// giving six.
#define SCROLL_PARTS                                                                              \
    "mr pombert collects it from the", "dungeon floor and takes it to",                           \
        "the apothecary in the camp", "to write scrolls of all kinds"
// Five lines. Each boss row appends one final line, either the crate note or its own stacking
// rule, to make six.
#define BOSS_STORY                                                                                \
    "boss items are a great addition to", "any rpg / roguelike adventure game",                   \
        "that motivates the player to kill", "all the bosses & discover what",                    \
        "items they drop so keep gaming"
// Six empty strings for rows that have no flavour text, such as tools, battery, ammo box, key and
// record.
#define NONE "", "", "", "", "", ""

// The order of the rows is the catalogue: row i becomes itmlist[i] with listNum i. Inserting or
// moving a row shifts every later index, including the numbers in kHidden and any other code that
// reaches itmlist by a fixed number. The section comments give the index ranges; if rows move,
// those ranges must be kept in step with the table.
const ItemRow kItems[] = {
    // ---- potions 0..17 ----
    {"hp potion full", kStrip, 5, 100, 0, 0, false, "restores full hp", {POTION_STORY}},
    {"hp potion half", kStrip, 6, 75, 0, 0, false, "restores half hp", {POTION_STORY}},
    {"hp potion quarter", kStrip, 7, 75, 0, kUnlok, false, "restores quarter hp", {POTION_STORY}},
    {"mana potion full", kStrip, 8, 100, 0, 0, false, "restores full mana", {POTION_STORY}},
    {"mana potion half", kStrip, 9, 75, 0, 0, false, "restores half mana", {POTION_STORY}},
    {"mana potion quarter", kStrip, 10, 75, 0, kUnlok, false, "restores quarter mana", {POTION_STORY}},
    {"resist fire full", kStrip, 11, 100, 0, 0, false, "extinguish & immune fire > 120s",
     {FIRE_SONG, "can be resisted for", "120 seconds (2 minutes)", "by using this potion", ""}},
    {"resist fire half", kStrip, 12, 75, 0, 0, false, "extinguish & immune fire > 60s",
     {FIRE_SONG, "can be resisted for", "60 seconds (1 minute)", "by using this potion", ""}},
    {"resist fire quarter", kStrip, 13, 75, 0, kUnlok, false, "extinguish & immune fire > 30s",
     {FIRE_SONG, "can be resisted for", "30 seconds by", "using this potion", ""}},
    {"resist poison full", kStrip, 14, 100, 0, 0, false, "cures & resist poison > 120s", {POISON_SONG}},
    {"resist poison half", kStrip, 15, 75, 0, 0, false, "cures & resist poison > 60s", {POISON_SONG}},
    {"resist poison quarter", kStrip, 16, 75, 0, kUnlok, false, "cures & resist poison > 30s",
     {POISON_SONG}},
    {"invisibility full", kStrip, 17, 100, 0, 0, false, "enemies don't follow > 90s", {INVIS_STORY}},
    {"invisibility half", kStrip, 18, 75, 0, 0, false, "enemies don't follow > 60s", {INVIS_STORY}},
    {"invisibility quarter", kStrip, 19, 50, 0, 0, false, "enemies don't follow > 30s",
     {INVIS_STORY}},
    {"armor potion full", kStrip, 20, 200, 0, 0, false, "no damage > 60s", {ARMOR_STORY}},
    {"armor potion half", kStrip, 21, 150, 0, 0, false, "no damage > 30s", {ARMOR_STORY}},
    {"armor potion quarter", kStrip, 22, 100, 0, 0, false, "no damage > 15s", {ARMOR_STORY}},
    // ---- scrolls 18..25 ----
    {"scroll of poison gas", kSprite, 9, 100, 1, 0, false, "creates poison gas > +int",
     {"long ago a wizard with a bad stomach", "wrote down the secret of his worst day",
      "read it aloud and a green cloud rises", "choking every baddie that wanders in",
      "more intelligence means more clouds", "max int 5 = 5 gas clouds > mana cost > 1"}},
    {"scroll of frogs", kSprite, 10, 150, 2, 0, false, "spawns frogs > +int",
     {"a pond wizard who missed his frogs", "trapped a whole choir of them on paper",
      "read it and out they hop, hungry", "for anything that isn't mr pombert", "mana cost > 2",
      "max int 5 = 20 (5x4) frogs"}},
    {"scroll of intangibility", kSprite, 11, 50, 2, 0, false, "walk through some walls > 30s",
     {"mr pombert once walked into a wall", "so often that he wrote this scroll",
      "for a little while some walls become", "no more solid than morning fog",
      "just don't be inside one when it ends",
      "mana cost > 2 > return to dungeon center at end"}},
    {"scroll of detection", kSprite, 12, 75, 1, 0, false, "reveals invisible items/rooms",
     {"hidden rooms and buried treasures", "can't hide from this nosy scroll",
      "read it and every secret of the", "level lights up for mr pombert",
      "perfect for the curious adventurer", "mana cost > 1"}},
    {"scroll of home", kSprite, 13, 125, 3, 0, false, "teleport back to camp",
     {"there's no place like camp, thinks", "mr pombert, especially with a",
      "dungeon baddie breathing on his neck", "read this and he's home in a blink",
      "the level waits for his return", "mana cost > 3"}},
    {"scroll of beginning", kSprite, 14, 100, 2, 0, false, "teleport to dungeon center",
     {"lost in a maze of rooms again?", "this scroll whisks mr pombert back",
      "to the very first room of the level", "where the adventure once started",
      "handy when the exit is far away", "mana cost > 2"}},
    {"scroll of inflict", kSprite, 15, 200, 4, 0, false, "damage all enemies > +int",
     {"written in angry red ink, this", "scroll hurts every baddie on the",
      "level at once, no aiming needed", "the cleverer mr pombert, the harder", "mana cost > 4",
      "damage = intelligence"}},
    {"scroll of power", kSprite, 16, 250, 5, 0, false, "max all stats for 30s",
     {"for thirty glorious seconds mr", "pombert feels like a true hero",
      "strength, luck, dexterity, brains", "and perception all jump to the max",
      "then back to plain old mr pombert", "mana cost > 5"}},
    // ---- other items and artifacts 26..65 ----
    {"long range scope", kSprite, 17, 50, 0, 0, false, "bird's eye view",
     {"pirates used these to spot treasure", "mr pombert uses it to spot baddies",
      "look through it and the view zooms", "out for a bird's eye look at the level",
      "put it down and the view returns", "cooldown > 10s"}},
    {"tools", kSprite, 18, 50, 0, kNoQuick | kNoCrate, false, "", {NONE}},
    {"gas can", kSprite, 19, 75, 0, kArt, false, "explosion chance > stacks",
     {"a can of fuel that mr pombert carries", "a little too close to his weapons",
      "every so often a hit makes it go boom", "the more cans he owns, the bigger the",
      "chance of an explosion on impact", "handle with care, or don't"}},
    {"battery", kSprite, 20, 50, 0, kNoQuick | kNoCrate, false, "", {NONE}},
    {"map", kSprite, 21, 100, 0, kNoQuick, false, "reveals location of interest",
     {"an old treasure map, stained with", "gravy and something worse. it shows",
      "the way to a secret treasure room", "full of goodies and a few guards",
      "use it before leaving the camp", "can only be used at camp"}},
    {"backpack", kSprite, 22, 75, 0, kArt | kNoQuick, false, "adds one inventory slot",
     {"a sturdy backpack with many pockets", "mr pombert can finally carry that",
      "extra sandwich, or anything else", "he finds lying around the dungeon",
      "each backpack adds one more slot", "to his inventory for the run"}},
    {"ammo box", kSprite, 23, 75, 0, kNoQuick | kNoCrate, false, "", {NONE}},
    {"steroids", kSprite, 24, 75, 0, 0, false, "strength = 5 max > 30s",
     {"not recommended by any doctor", "though mr pombert never asks one",
      "one pill and his arms bulge like", "a pair of angry melons, hitting",
      "harder than ever for a short while", "then back to noodle arms again"}},
    {"medikit", kSprite, 25, 200, 0, kArt, false, "revives mr pombert on death",
     {"every adventurer should carry one", "and mr pombert is no exception",
      "when death comes knocking the", "medikit patches him up and sends",
      "him back to where the level began", "full hp > return to dungeon center"}},
    {"brain", kSprite, 26, 150, 0, kArt, false, "+1 intelligence",
     {"a jar with a brain floating inside", "nobody knows whose it was, and",
      "mr pombert prefers not to ask", "keeping it close makes him smarter",
      "which helps with every scroll", "+1 int > max = 5"}},
    {"eyeball", kSprite, 27, 150, 0, kArt, false, "+1 perception",
     {"this eyeball keeps watching even", "when mr pombert is fast asleep",
      "with it he notices things nobody", "else would, like hidden treasures",
      "lying around the dungeon floor", "+1 per > max = 5"}},
    {"bear trap", kSprite, 28, 150, 0, kArt, false, "leave traps behind > stacks",
     {"a rusty old bear trap with teeth", "that snap at anything that moves",
      "mr pombert leaves them behind him", "so any baddie following his trail",
      "gets a nasty surprise on the way", "more traps = more drops > max 5"}},
    {"gold", kSprite, 50, 100, 0, kNoQuick, false, "used for upgrades",
     {"shiny, heavy and very valuable", "gold makes jewellery, coins and",
      "the occasional golden toilet seat", "mr pombert prefers to melt it down",
      "at the weapon shed in the camp", "to make his weapons even deadlier"}},
    {"silver", kSprite, 51, 75, 0, kNoQuick, false, "used for upgrades",
     {"silver makes spoons, candlesticks", "and, they say, werewolf repellent",
      "mr pombert has not met a werewolf", "yet, so he takes it to the shed",
      "where it turns into weapon upgrades", "that hurt every other kind of baddie"}},
    {"bronze", kSprite, 52, 50, 0, kNoQuick, false, "used for upgrades",
     {"third place never felt so useful", "bronze has made bells, statues",
      "and swords for thousands of years", "mr pombert keeps up the tradition",
      "by hammering it into his weapons", "at the weapon shed in the camp"}},
    {"lead", kSprite, 53, 25, 0, kNoQuick, false, "used for upgrades",
     {"heavy, grey and a bit boring", "lead once filled pipes and pencils",
      "though pencils never really had any", "mr pombert uses it for upgrades",
      "which is far safer than chewing it", ""}},
    {"platinum", kSprite, 54, 150, 0, kNoQuick, false, "used for upgrades",
     {"rarer than gold and twice as smug", "platinum lines fancy rings and the",
      "insides of some very clever gadgets", "mr pombert stuffs it in his pockets",
      "whenever he finds a shiny nugget", "the weapon shed loves it the most"}},
    {"scrap", kSprite, 55, 150, 0, kNoQuick | kUnlok, false, "used for unlocks",
     {"bent nails, old springs, a broken", "kettle and half a bicycle bell",
      "mr pombert collects every bit", "because the camp needs it to unlock",
      "and upgrade all of its buildings", ""}},
    {"watch", kSprite, 56, 50, 0, kUniq, false, "slower enemies > 30s",
     {"an old pocket watch that ticks", "a little slower than it should",
      "wind it up and every baddie in", "the dungeon slows to a crawl",
      "while mr pombert strolls along", "cooldown 30s"}},
    {"shrimp", kSprite, 57, 50, 0, 0, false, "+3 shrimp shell armor",
     {"a shrimp with an unusually tough", "shell that mr pombert wears as",
      "armor, which is a strange look", "but it works surprisingly well",
      "each shrimp adds three shells", "that soak up hits for him"}},
    {"flask of slug pee", kSprite, 58, 75, 0, 0, false, "move faster > 30s",
     {"nobody wants to know how this flask", "was filled, least of all mr pombert",
      "but it tastes of lemons and gives", "a remarkable boost to his",
      "walking speed. just a little sip and mr", "pombert moves around at double pace"}},
    {"pistol", kSprite, 59, 75, 0, 0, false, "faster attack > 30s",
     {"a toy pistol that still makes a", "very convincing bang when fired",
      "holding it makes mr pombert feel", "like a cowboy, and cowboys throw",
      "things much faster than cooks", "so his attacks speed up for a while"}},
    {"turtle", kSprite, 60, 100, 0, 0, false, "take no damage > 15s",
     {"a small turtle with a big shell", "that mr pombert hides behind when",
      "the dungeon gets a bit too busy", "nothing can hurt him for a while",
      "the turtle doesn't seem to mind", "as long as it gets a lettuce leaf"}},
    {"sneakers", kSprite, 61, 125, 0, kArt, false, "+1 move speed > stacks",
     {"plain running shoes with bright", "laces and very springy soles",
      "mr pombert runs faster in them", "and the more pairs he finds, the",
      "faster he goes, though wearing", "them all at once is a mystery"}},
    {"soda", kSprite, 62, 50, 0, 0, false, "+1 hp & faster movement > 30s",
     {"fizzy, sugary and far too sweet", "a can of soda gives mr pombert",
      "a small health boost and a burst", "of speed that lasts half a minute",
      "followed by a very loud burp", "that scares off nobody at all"}},
    {"key", kSprite, 63, 50, 0, kNoQuick | kNoCrate, false, "store room key > unlock", {NONE}},
    {"sunglasses", kSprite, 64, 75, 0, kArt, false, "+1 critical hit chance > stacks",
     {"cool shades that make mr pombert", "look like a movie star, or at",
      "least he believes that he does", "with them on he spots the weak",
      "points of baddies with ease", "and lands more critical hits"}},
    {"ice cream", kSprite, 65, 50, 0, 0, false, "freeze enemies > 10s",
     {"a scoop of ice cream so cold it", "gives everyone brain freeze",
      "mr pombert shares it with the", "baddies nearby, whether they",
      "like it or not, freezing them", "on the spot for ten seconds"}},
    {"basketball", kSprite, 66, 100, 0, kArt, false, "projectiles bounce > stacks",
     {"a bouncy basketball, slightly", "deflated from years of use",
      "carrying it teaches mr pombert's", "projectiles to bounce off walls",
      "more basketballs, more bounces", "and more chances of a hit"}},
    {"jar of gas", kSprite, 67, 50, 0, 0, false, "chance to inflict burn > 30s",
     {"a jar of gas that smells like", "rotten eggs and burnt toast",
      "mr pombert dips his weapons in", "it, giving every hit a chance",
      "to set a baddie on fire", "for the next thirty seconds"}},
    {"jar of blood", kSprite, 68, 50, 0, 0, false, "chance to inflict bleed > 30s",
     {"nobody asked where this came from", "and mr pombert isn't telling",
      "smearing it on his weapons gives", "every hit a chance to make a",
      "baddie bleed for a while", "the effect lasts thirty seconds"}},
    {"record", kSprite, 69, 25, 0, kNoCrate, false, "unlocks new music", {NONE}},
    {"broccoli", kSprite, 70, 75, 0, kArt, false, "poison gas on hit > stacks",
     {"the most feared vegetable of all", "at least for children and baddies",
      "each hit can release a cloud of", "poison gas from the broccoli",
      "increased stack > increased chance of gas", ORE_RULE}},
    {"drill", kSprite, 71, 10, 0, kArt, false, "single hit destroys crates",
     {"a cordless drill with a long bit", "and surprisingly strong batteries",
      "with it mr pombert breaks any crate", "in a single hit, no matter how",
      "sturdy it looks, which saves time", "for the more important things"}},
    {"cook book", kSprite, 72, 150, 0, kNoQuick, false, "1 free unlock < 100xp ",
     {"a dusty cook book full of recipes", "and, oddly, unlock secrets too",
      "with it in the inventory or the", "store room, the book of unlocks",
      "gives one item of 100xp or less", "for free, and the cook book is gone"}},
    {"ice lolly", kSprite, 73, 50, 0, 0, false, "extinguish & immune fire > 15s",
     {"a frozen lolly on a stick that", "keeps mr pombert cool as a",
      "cucumber when things heat up", "it puts out any flames at once",
      "and keeps fire away for a while", "just don't let it melt first"}},
    {"toilet paper", kSprite, 74, 50, 0, kArt, false, "more (s)crap drop > stacks",
     {"the most precious thing in any", "dungeon, as every adventurer knows",
      "with a few rolls in his pack", "mr pombert finds more scrap in",
      "every crate, and more crap too", ORE_RULE}},
    {"garlic", kSprite, 75, 100, 0, kArt, false, "chance to heal on kill > stacks",
     {"keeps vampires away, they say", "though mr pombert has only met",
      "ghosts, slimes and angry carrots", "still, the smell of garlic heals",
      "him a little whenever he kills", "max 12 > rolls 2 dice > 12 = 100% chance"}},
    {"tenderiser", kSprite, 76, 75, 0, kArt, false, "stun on hit > stacks",
     {"a meat tenderiser is meant for", "steaks, but mr pombert found a",
      "better use: every hit has a", "chance to stun a baddie, and more",
      "tenderisers mean more stuns", ORE_RULE}},
    {"cleaver", kSprite, 77, 75, 0, kArt, false, "split projectile on hit > stacks",
     {"a heavy cleaver that splits", "anything, even mr pombert's",
      "own projectiles, which turn into", "two when they hit something",
      "the more cleavers, the more splits", ORE_RULE}},
    // ---- artifacts, consumables, crystal, ingredients, pins, xp: 66..121 ----
    {"bottle of death", kSprite, 78, 100, 0, kArt, false, "extra xp per kill > stacks",
     {"a dark bottle with a skull label", "mr pombert never drinks from it",
      "he just carries it for luck", "and every kill gives extra xp",
      "the more bottles, the more xp", "max 5"}},
    {"basketball sneakers", kSprite, 92, 150, 0, kArt, false, "+1 dexterity > stacks",
     {"high-top sneakers made for jumping", "they make mr pombert light on his",
      "feet and quick to dodge the shots", "that baddies throw his way",
      "each pair adds one dexterity", "+1 dex > max = 5"}},
    {"dumbbell", kSprite, 91, 200, 0, kArt, false, "+1 strength > stacks",
     {"a heavy dumbbell that mr pombert", "lifts every morning before breakfast",
      "well, most mornings, sometimes", "it makes him stronger, so every",
      "hit he lands hurts a bit more", "+1 str > max = 5"}},
    {"dice", kSprite, 90, 150, 0, kArt, false, "+1 luck > stacks",
     {"a lucky dice that always rolls", "a six, or so mr pombert claims",
      "carrying it makes crates a bit", "more generous with their loot",
      "each dice adds one luck", "+1 luk > max = 5"}},
    {"ring of vine", kSprite, 93, 150, 0, kArt, true, "escapes on 1 hp > +2 hp",
     {"a ring of twisted green vine", "that wakes when mr pombert is",
      "down to his very last hit point", "it whisks him away to safety",
      "and gives him two hp back", "1 use per run"}},
    {"ring of thorns", kSprite, 94, 125, 0, kArt, true, "damages enemies on player hit",
     {"a prickly ring that hurts to wear", "but hurts baddies even more",
      "each time mr pombert is hit", "the thorns lash out at every",
      "baddie standing too close", "any player dmg > dmg nearby enemies"}},
    {"ring of twin", kSprite, 95, 125, 0, kArt, true, "fire backwards",
     {"a ring with two tiny faces, one", "looking forward, one looking back",
      "while he wears it mr pombert", "fires a second shot backwards",
      "with every attack he makes", "no more sneaking up on him"}},
    {"quail egg", kSprite, 96, 75, 0, 0, true, "creates tornado stuns > 30s",
     {"a tiny speckled egg that hatches", "into a spinning little tornado",
      "it whirls around the room and", "stuns every baddie it touches",
      "for thirty seconds of chaos", "mr pombert keeps well away"}},
    {"tesla coil", kSprite, 97, 125, 0, kArt, false, "electric field every 5 kills",
     {"a buzzing coil that crackles with", "stored lightning from a storm",
      "every fifth kill it releases", "an electric field around",
      "mr pombert, zapping baddies", "who get a bit too close"}},
    {"amulet of purple rain", kSprite, 98, 100, 0, kArt, false, "damaging rain every 4 kills",
     {"named after a song by a musician", "who lived a long time ago",
      "he changed his own name so often", "that nobody knows what to call him",
      "every fourth kill this amulet", "brings down a purple rain of pain"}},
    {"amulet of disc", kSprite, 99, 100, 0, kArt, false, "damaging disc every 7 kills",
     {"an amulet with a spinning disc", "that never seems to slow down",
      "every seventh kill the disc", "flies off and circles around",
      "cutting any baddie in its path", "10s duration"}},
    {"belt of whipping", kSprite, 100, 100, 0, kArt, false, "inflicts bleed > stacks",
     {"a leather belt that doubles as", "a whip when things get nasty",
      "mr pombert's hits now make", "baddies bleed for a while",
      "which they really don't enjoy", "more belts = more whips"}},
    {"mirror", kSprite, 101, 150, 0, kArt, false, "does what it says on the box",
     {"a small hand mirror that shows", "mr pombert his very best side",
      "it also shows baddies theirs", "and they don't like what they see",
      "read the box for the details", "it does what it says, honestly"}},
    {"toxic sludge", kSprite, 102, 100, 0, kArt, false, "trail of poison sludge ",
     {"a barrel of glowing green goo", "that leaks wherever he walks",
      "leaving a trail of poison sludge", "the most toxic item in mr pombert",
      "cellar romp, so watch your step", "baddies who follow him regret it"}},
    {"throwing knife", kSprite, 103, 75, 0, kArt, false, "auto knives > stacks",
     {"a set of balanced throwing knives", "that fly out all on their own",
      "every few moments a knife shoots", "from mr pombert in a new direction",
      "more knives, more directions", "max 8 > 8 directions"}},
    {"beetroot", kSprite, 104, 50, 0, 0, false, "inflicts 'rain of beetroot'",
     {"a purple beetroot that stains", "everything it touches, forever",
      "throw it and the sky opens up", "with a rain of beetroot that",
      "bonks every baddie below", "while mr pombert stays dry"}},
    {"magicians hat", kSprite, 105, 125, 0, kArt, false, "+1 mana > stacks",
     {"a tall black hat with a rabbit", "that refuses to come out",
      "wearing it gives mr pombert", "one more point of mana to cast",
      "his scrolls with, per hat", "max 5 = +5 mana"}},
    {"pearl", kSprite, 106, 200, 0, kArt, true, "+1 hp > stacks",
     {"a perfect pearl from a grumpy", "oyster that didn't want to share",
      "holding it makes mr pombert", "tougher, adding one hit point",
      "to his maximum health per pearl", "max 5 = +5 hp"}},
    {"candy cane", kSprite, 107, 100, 0, kArt, false, "faster attack > stacks",
     {"a red and white candy cane", "full of sugar and energy",
      "every one mr pombert carries", "makes him attack a bit faster",
      "his dentist would not approve", "max 8"}},
    {"lightbulb", kSprite, 108, 200, 0, kArt, false, "circle of light > stacks",
     {"a bright bulb that never burns out", "and needs no socket at all",
      "it lights a circle around", "mr pombert that dazzles baddies",
      "more bulbs, a bigger circle", "stuns > max 5 = larger circle"}},
    {"mugging", kSprite, 109, 75, 0, kArt, false, "enemies drop scrap > stacks",
     {"a mug with a mask painted on it", "baddies who see it empty their",
      "pockets before they are defeated", "leaving scrap on the floor for",
      "mr pombert to pick up later", ORE_RULE}},
    {"feather", kSprite, 110, 75, 0, kArt, false, "cushions > no spike damage",
     {"a soft feather from a very big", "bird that mr pombert never saw",
      "it cushions every fall and step", "so spikes and sharp blocks",
      "can't hurt him anymore", "zero damage > spike traps & blocks"}},
    {"cloak of sparks", kSprite, 111, 100, 0, kArt, false, "player hit > damaging sparks",
     {"a cloak woven from copper thread", "that crackles when touched",
      "when mr pombert gets hit, it", "sprays sparks in all directions",
      "burning the baddies around him", "10 sparks > 1 damage each"}},
    {"ladybug", kSprite, 112, 100, 0, 0, false, "creates a ladybug turret",
     {"a friendly ladybug with a tiny", "cannon strapped to its back",
      "place it down and it guards", "the area, shooting at baddies",
      "until the level is over", "single use > no timer expiration"}},
    {"mug of tea", kSprite, 113, 75, 0, kArt, false, "orbital croissants > stacks",
     {"a hot mug of tea and a plate", "of buttery croissants to go",
      "the croissants orbit around", "mr pombert, hitting baddies",
      "that come too close for comfort", "max 2"}},
    {"flamingo", kSprite, 114, 75, 0, kArt, false, "leave a flaming trail > stacks",
     {"a plastic pink flamingo that", "somehow catches fire when moved",
      "mr pombert leaves a trail of", "flames behind him as he walks",
      "which baddies should avoid", "+flamingos > +flames > max 5"}},
    {"ninja star", kSprite, 115, 75, 0, kArt, false, "orbital shurikens > stacks",
     {"a sharp metal star that", "mr pombert can't throw properly",
      "so instead it spins around him", "slicing up anything nearby",
      "which is almost as good", "max 2"}},
    {"orange slice", kSprite, 116, 100, 0, 0, false, "regenerate health > 30s",
     {"a juicy slice of orange, full", "of vitamins and sunshine",
      "eating it makes mr pombert", "regenerate health slowly",
      "over the next thirty seconds", "one healthy snack at a time"}},
    {"television", kSprite, 117, 150, 0, 0, false, "pause everything > 10s",
     {"an old television that shows", "the most boring show ever made",
      "everything in the dungeon stops", "to watch it for ten seconds",
      "except mr pombert, who has", "already seen every episode"}},
    {"toaster", kSprite, 118, 125, 0, kArt, false, "shockwave in puddles",
     {"a toaster that sparks when wet", "which is not a great design",
      "any puddle mr pombert walks", "through sends a shockwave out",
      "through the water to baddies", "damage + stun"}},
    {"lollipop", kSprite, 119, 75, 0, 0, false, "regenerate mana > 30s",
     {"a swirly lollipop bigger than", "mr pombert's head, almost",
      "licking it slowly brings back", "his mana over thirty seconds",
      "and makes his tongue very blue", "which he thinks looks magical"}},
    {"honeycomb", kSprite, 120, 150, 0, 0, false, "swarm of deadly bees > 60s",
     {"a piece of honeycomb still full", "of bees who are not happy",
      "mr pombert sets them loose and", "they chase baddies for a minute",
      "stinging everything but him", "probably because he smells odd"}},
    {"fried eggs", kSprite, 121, 125, 0, 0, false, "chicken of fiery eggs > 60s",
     {"two fried eggs, sunny side up", "with a very angry chicken",
      "that follows mr pombert for a", "minute, laying fiery eggs",
      "that burst on any baddie near", "breakfast has never been hotter"}},
    {"popcorn", kSprite, 122, 75, 0, 0, false, "creates a popcorn turret",
     {"a bag of popcorn that pops", "and pops and never stops",
      "put it down and it becomes a", "turret that fires popcorn at",
      "every baddie in range", "salted, of course"}},
    {"bomb", kSprite, 123, 100, 0, 0, false, "drops a bomb > 3s timer",
     {"a round black bomb with a short", "fuse, just like in the cartoons",
      "mr pombert drops it, runs away", "and three seconds later, boom",
      "everything nearby gets hurt", "including him, if he is slow"}},
    {"oven glove", kSprite, 124, 75, 0, kArt, false, "reduces risk of burn > stacks",
     {"a thick oven glove, slightly", "burnt on one of its fingers",
      "it protects mr pombert from", "catching fire most of the time",
      "more gloves, fewer burns", "max 5 > rolls 1 dice = 83% chance of save"}},
    {"noodles", kSprite, 125, 75, 0, kArt, false, "pulls in items",
     {"a bowl of long, stretchy noodles", "that reach out like tentacles",
      "they pull in any item lying", "near mr pombert, so he never",
      "has to bend down for loot", "slurp, slurp, collect"}},
    {"gas mask", kSprite, 126, 200, 0, kArt, false, "releases poison gas",
     {"an old gas mask that works in", "reverse for some odd reason",
      "it lets out clouds of poison", "gas around mr pombert that",
      "only the baddies seem to mind", "more gas masks = faster release"}},
    {"teleporter crystal", kSprite, 127, 25, 0, kNoQuick, false, "activates teleporter",
     {"teleporting back & forth in the dungeon", "is an essential activity if you want to",
      "complete the game and without a teleporter", "crystal you can't so be sure to find them",
      "using switches or in crates if unlocked", "1 crystal = 1 teleport"}},
    {"amethyst mushroom", kSprite, 139, 25, 0, kNoQuick | kNoCrate, false, "potion ingredient", {MUSHROOM_STORY}},
    {"zircon mushroom", kSprite, 140, 25, 0, kNoQuick | kNoCrate, false, "potion ingredient", {MUSHROOM_STORY}},
    {"topaz mushroom", kSprite, 141, 25, 0, kNoQuick | kNoCrate, false, "potion ingredient", {MUSHROOM_STORY}},
    {"rubelite mushroom", kSprite, 142, 25, 0, kNoQuick | kNoCrate, false, "potion ingredient", {MUSHROOM_STORY}},
    {"jade mushroom", kSprite, 143, 25, 0, kNoQuick | kNoCrate, false, "potion ingredient", {MUSHROOM_STORY}},
    {"larimar mushroom", kSprite, 144, 25, 0, kNoQuick | kNoCrate, false, "potion ingredient", {MUSHROOM_STORY}},
    {"scroll paper", kSprite, 145, 25, 0, kNoQuick | kNoCrate, false, "scroll component",
     {"thin, crinkly paper that is", "perfect for writing spells on", SCROLL_PARTS}},
    {"scroll ink", kSprite, 146, 25, 0, kNoQuick | kNoCrate, false, "scroll component",
     {"dark, glossy ink that smells of", "squid and old library books", SCROLL_PARTS}},
    {"map exit pin", kStrip, 175, 100, 0, kArt | kNoQuick, false, "marks exits room in minimap",
     {"a red pin for the minimap that", "finds the exit room all by itself",
      "no more wandering in circles", "looking for the stairs down",
      "mr pombert just follows the pin", "and goes deeper into the dungeon"}},
    {"map chest pin", kStrip, 176, 100, 0, kArt | kNoQuick, false, "marks chest room in minimap",
     {"a gold pin for the minimap that", "sniffs out the room with the chest",
      "treasure hunting made easy", "for a busy adventurer who has",
      "no time to search every room", "mr pombert approves"}},
    {"psychedelics", kSprite, 182, 75, 0, kUniq, false, "colorize the world > 60s",
     {"a strange little pill that makes", "the dungeon look like a rainbow",
      "the colors swirl and shift", "for a whole minute of wonder",
      "mr pombert is not sure it helps", "cooldown > 60s"}},
    {"boots", kSprite, 183, 150, 0, kUniq, false, "no floor trap damage > 30s",
     {"heavy boots with steel soles", "that laugh at floor traps",
      "pull them on and mr pombert", "walks over spikes and darts",
      "without a single scratch", "cooldown > 60s"}},
    {"fart gas", kSprite, 184, 125, 0, kUniq, false, "flaming fart > 30s",
     {"a jar of gas from a bean stew", "that was left out far too long",
      "open it and mr pombert lets", "off flaming farts behind him",
      "which baddies do not enjoy", "cooldown > 90s"}},
    {"salt", kSprite, 186, 50, 0, kUniq, false, "prevents freeze > 30s",
     {"a bag of salt that melts ice", "and keeps roads clear in winter",
      "a pinch of it and mr pombert", "can't be frozen for a while",
      "no matter what the baddies throw", "cooldown > 90s"}},
    {"umbrella", kSprite, 187, 75, 0, kArt, false, "no puddle slow down & no damp",
     {"a big black umbrella that keeps", "mr pombert dry wherever he goes",
      "puddles no longer slow him down", "and he never gets damp, so",
      "he can still catch fire, which", "is not always a good thing"}},
    {"weapon case", kSprite, 188, 125, 0, kArt, false, "unlocks backpack weapon slot",
     {"a sturdy case with room for", "one more weapon and a snack",
      "it unlocks another backpack", "weapon slot for mr pombert",
      "so he can carry more weapons", "and swap them when he likes"}},
    {"xp update", kSprite, 197, 1000, 0, 0, false, "large quantity of xp added",
     {"a glowing orb of pure experience", "that mr pombert absorbs at once",
      "it adds a large amount of xp", "that he can spend in the book",
      "of unlocks back in the camp", "a real shortcut to new items"}},
    // ---- boss items 122..130, in the order of the boss kinds ----
    {"ice crystal", kSprite, 200, 0, 0, kArt | kNoCrate, false, "freezing ring every 5s",
     {BOSS_STORY, "boss item > not found in crates"}},
    {"mr frisbee's frisbee", kSprite, 202, 0, 0, kArt | kNoCrate, false, "fires frisbees every 7s",
     {BOSS_STORY, "boss item > not found in crates"}},
    {"spinna", kSprite, 203, 0, 0, kArt | kNoCrate, false, "damaging spin every 7s",
     {BOSS_STORY, "boss item > not found in crates"}},
    {"space helmet", kSprite, 204, 0, 0, kArt | kNoCrate, false, "book items 25xp less > stacks",
     {BOSS_STORY, "max 4 = 100xp less cost > min 10xp"}},
    {"pyroball", kSprite, 205, 0, 0, kArt | kNoCrate, false, "fireballs every 7s",
     {BOSS_STORY, "boss item > not found in crates"}},
    {"zombie head", kSprite, 206, 0, 0, kArt | kNoCrate, false, "revive from death twice > -1 hp max",
     {BOSS_STORY, "boss item > not found in crates"}},
    {"batty", kSprite, 207, 0, 0, kArt | kNoCrate, false, "a bat companion > +1 hp",
     {BOSS_STORY, "boss item > not found in crates"}},
    {"landmine", kSprite, 150, 0, 0, kArt | kNoCrate, false, "drops a landmine every 7s",
     {BOSS_STORY, "boss item > not found in crates"}},
    {"rollo", kSprite, 208, 0, 0, kArt | kNoCrate, false, "rolling companion > +1 hp",
     {BOSS_STORY, "boss item > not found in crates"}},
};

// The element count of kItems, taken from the array's size, so the loop in makeitemsINITAL follows
// the table as written.
constexpr std::size_t kItemCount = sizeof(kItems) / sizeof(kItems[0]);
// Adding or removing a row stops the build until this count and the 131 in the header are updated
// together. It does not catch rows that are reordered or swapped.
static_assert(kItemCount == 131, "the item catalogue has 131 kinds");

// The items a level may hide, by catalogue index, in the order levels draw them from.
constexpr int kHidden[32] = {30, 115, 60, 67, 68, 69, 15, 12, 9,  6,  3,  0,  19, 20, 22, 35,
                             36, 121, 63, 84, 85, 74, 75, 76, 78, 83, 90, 116, 117, 118, 119, 120};

}  // namespace

// Turns kItems into itmlist, then derives the hidden-item pool and the crate count from it, and
// finally builds the crate pool. It reads anm and etc for the pictures, so those tables must be
// filled before the first call. Each later step reads itmlist, so the order of the steps inside
// matters.
void makeitemsINITAL() {
    // The guard covers the whole function. A second call leaves itmlist, invisItm, crateItmLen and
    // crateitm exactly as the first call set them. Any later rebuild of the crate pool therefore
    // has to come from a direct call to upunlocks.
    if (!itmlist.empty()) return;  // built once per process

    // A template for every entry. Any xitm field not set in the loop keeps the value-initialized
    // value it gets here.
    xitm blank{};
    // Each catalogue entry stands for a quantity of one.
    blank.numof = 1;
    // The default body is be5 square at the origin; rows marked small shrink it in the loop below.
    blank.rec = Rectangle{0, 0, be5, be5};

    // Runs in table order, so itmlist[i].listNum == i holds for every i from 0 to 130.
    for (std::size_t i = 0; i < kItemCount; i++) {
        const ItemRow& r = kItems[i];
        // Starts each entry from a fresh copy of the template, so the smaller body of a small row
        // never carries over into the next row.
        xitm it = blank;
        it.listNum = static_cast<std::int64_t>(i);
        // Example: "hp potion full" is kStrip with pic 5, so its img is anm[5].rec. "scroll of
        // poison gas" is kSprite with pic 9, so its img is etc[9] itself. The largest sprite index
        // in the table is 208 ("rollo"), and the largest strip index is 176 ("map chest pin").
        it.img = r.kind == kStrip ? anm[static_cast<std::size_t>(r.pic)].rec
                             : etc[static_cast<std::size_t>(r.pic)];
        it.nm = r.nm;
        it.des = r.des;
        it.cost = r.cost;
        it.mana = r.mana;
        // Each flag is tested on its own. For example "backpack" has kArt | kNoQuick, so art and
        // notquick become true and nocrate, uniq and unlok stay false.
        it.art = (r.flags & kArt) != 0;
        it.notquick = (r.flags & kNoQuick) != 0;
        // This is the only flag that feeds crateItmLen below. Items without it are counted even
        // when they are also marked unlok.
        it.nocrate = (r.flags & kNoCrate) != 0;
        it.uniq = (r.flags & kUniq) != 0;
        it.unlok = (r.flags & kUnlok) != 0;
        // Five rows are marked small: the three rings, the quail egg and the pearl. Only width and
        // height change; x and y stay 0 from the template.
        if (r.small) {
            it.rec.width = be3;
            it.rec.height = be3;
        }
        // The six extra lines go into des2..des7 in the same order as they appear in the row.
        it.des2 = r.more[0];
        it.des3 = r.more[1];
        it.des4 = r.more[2];
        it.des5 = r.more[3];
        it.des6 = r.more[4];
        it.des7 = r.more[5];
        // Appending in loop order keeps each entry's position equal to its listNum.
        itmlist.push_back(it);
    }

    // Clearing first makes the pool exactly the 32 entries of kHidden, in kHidden's order.
    invisItm.clear();
    // The pool holds copies of catalogue entries, because the vector stores xitm values. Later
    // changes to an itmlist entry therefore do not reach the hidden copy. For example, kHidden[11]
    // is 0, so invisItm[11] is a copy of "hp potion full".
    for (int k : kHidden) invisItm.push_back(itmlist[static_cast<std::size_t>(k)]);

    // Counts catalogue entries that do not have kNoCrate, whether or not they are locked.
    // Twenty-two rows carry kNoCrate: tools, battery, ammo box, key, record, the six mushrooms,
    // scroll paper, scroll ink and the nine boss items. That gives 131 − 22 = 109.
    crateItmLen = 0;
    for (std::size_t i = 0; i < itmlist.size(); i++) {
        if (!itmlist[i].nocrate) crateItmLen++;
    }

    // The crate pool is built last because it is filtered from the finished itmlist. Running it
    // before the loop would leave the pool empty.
    upunlocks();
}

}  // namespace game
