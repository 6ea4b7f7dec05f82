// The layout of savefile.ini. Players' gardens depend on every name and default here.

#include "core/save/key_codec.h"
#include "core/save/save_format.h"

namespace radidode {
namespace {

// Describes the layout of the save once for both directions: each function names keys, the fields
// they belong to and their defaults, while `io` is either a `KeyReader` that fills the fields or a
// `KeyWriter` that turns them into text. `savefile` walks the sections and hands each list to
// `io.rows` with a bound and a function for one row. In a key, `#` stands for the row's number. A
// key renamed here changes reading and writing together, so a value stored under the old name is
// no longer found.
constexpr auto kAsCreated = std::nullopt;
constexpr std::string_view kSlimeLore = "An average slime.";

// No play comes near these, and a garden of hostile size must still play: at a thousand of
// every kind a frame takes about 20 ms. What the backpack holds is only drawn a page at a time,
// so goods may be hoarded there; a creature in it may come out into the garden.
constexpr std::size_t kMostInGarden = 1000;
constexpr std::size_t kMostPackedGoods = 10'000;

// Garden creatures and eggs put the badge before the row, packed creatures the row before the
// badge: badge 3 of row 2 is `DojoData32` in the one form and `DojoData23` in the other.
enum class BadgeKeys { badge_first, row_first };

void wins(auto& io, auto& row, BadgeKeys form) {
  for (const RaceFlag& flag : kRaceFlags) io.key({flag.key, "#"}, row.*flag.won, false);

  // Joined bare, badge 1 of row 11 and badge 11 of row 1 would share a key.
  const std::string_view joint = io.row() > 10 ? "_" : "";
  // From row 11 on the joint parts the two numbers: badge 3 of row 12 is `DojoData3_12` or
  // `DojoData12_3`.
  for (std::size_t i = 0; i < row.dojoData.size(); ++i) {
    const std::string badge = std::to_string(i);
    if (form == BadgeKeys::badge_first) {
      io.key({"DojoData", badge, joint, "#"}, row.dojoData[i], false);
    } else {
      io.key({"DojoData#", joint, badge}, row.dojoData[i], false);
    }
  }
}

void outfit_and_job(auto& io, auto& row) {
  io.key({"hat_type#"}, row.hat_type, 0);
  io.key({"mask_type#"}, row.mask_type, 0);
  io.key({"job#"}, row.job, Job::none);
}

void creature_record(auto& io, auto& row, BadgeKeys badges, std::string_view default_name) {
  // The ability table pairs each key with pointers to members, so an ability added there gains its
  // keys in creatures and eggs alike.
  for (const Ability& each : kAbilities) io.key({each.key, "Level#"}, row.*each.level, 1);
  for (const Ability& each : kAbilities) io.key({each.key, "Data#"}, row.*each.progress, 15);
  for (const Ability& each : kAbilities) io.key({each.key, "Stat#"}, row.*each.points, 15);
  for (const Ability& each : kAbilities) {
    // Without its key, stamina's grade starts at 15 and that of any other ability at 1; eggs use
    // 15 throughout.
    io.key({each.key, "StatLevel#"}, row.*each.grade, each == kStamina ? 15 : 1);
  }
  io.key({"MoodData#"}, row.vmood, 95);
  io.key({"LoveData#"}, row.vlove, 0);
  io.key({"BellyData#"}, row.vbelly, 95);
  io.key({"DezeType#"}, row.deze_type, Form::neutral);
  io.key({"DezeEvl#"}, row.deze_evl, Evolution::child);
  io.key({"VazudData#"}, row.vdata, 0);
  io.key({"DezeTime#"}, row.vtime, 0);
  io.key({"AbuseHistory#"}, row.vabuse, 0);
  io.key({"Tired#"}, row.vtire, 0);
  io.key({"EvlTime#"}, row.evl_time, 0);
  io.key({"Name#"}, row.name, default_name);
  io.key({"DezeColor#"}, row.vcolor, kWhite);
  wins(io, row, badges);
  io.key({"Lore#"}, row.lore, kSlimeLore);
  io.key({"Rarity#"}, row.rarity, 0);
  io.key({"DezeNumber#"}, row.vnumber, 0);
}

auto garden_creature(std::string_view default_name) {
  // The name is captured as a view, so its characters must outlive the walk through the rows.
  return [default_name](auto& io, auto& row) {
    // A row without this key reads as selected, although `Placement` itself starts with false.
    io.key({"Selected#"}, row.selected, true);
    io.key({"in_inventory#"}, row.in_inventory, false);
    outfit_and_job(io, row);
    // Left empty when absent, so that the creature stands where its creation puts it. Sprite,
    // height and scale have no keys here and stay empty too.
    io.key({"x#"}, row.x, kAsCreated);
    io.key({"y#"}, row.y, kAsCreated);
    creature_record(io, row, BadgeKeys::badge_first, default_name);
  };
}

// A packed creature stores neither selection nor place, and its missing name becomes `Vazud`
// whatever name the reader's defaults hold.
constexpr auto kPackedCreature = [](auto& io, auto& row) {
  outfit_and_job(io, row);
  creature_record(io, row, BadgeKeys::row_first, "Vazud");
};

constexpr auto kEgg = [](auto& io, auto& row) {
  // An egg's `vtime` has a key and default of its own: 50 here, against 0 under `DezeTime#` for a
  // creature.
  io.key({"Egg#"}, row.vtime, 50);
  io.key({"in_inventory#"}, row.in_inventory, false);
  for (const Ability& each : kAbilities) io.key({"Egg", each.key, "Level#"}, row.*each.level, 0);
  io.key({"EggEvlTime#"}, row.evl_time, 0);
  // Unlike the other things in the garden, an egg without coordinates lands at 0, 0 rather than
  // where its creation puts it.
  io.key({"EggX#"}, row.x, 0.0);
  io.key({"EggY#"}, row.y, 0.0);
  io.key({"EggAbuseHistory#"}, row.vabuse, 0);
  io.key({"Tired#"}, row.vtire, 0);
  io.key({"Name#"}, row.name, "Vazud");
  io.key({"DezeColor#"}, row.vcolor, kWhite);
  wins(io, row, BadgeKeys::badge_first);
  for (const Ability& each : kAbilities) io.key({each.key, "StatLevel#"}, row.*each.grade, 15);
  io.key({"Lore#"}, row.lore, kSlimeLore);
  io.key({"Rarity#"}, row.rarity, 0);
};

// Keys of packed goods end in the row's number, while most keys of goods on the ground begin with
// it: in row 3, `hp3` against `3hp`.
void packed_good(auto& io, auto& row, std::string_view name, std::string_view lore) {
  io.key({"sprite#"}, row.sprite, spr_Fruit_Basic);
  io.key({"name#"}, row.name, name);
  io.key({"Lore#"}, row.lore, lore);
  io.key({"Rarity#"}, row.rarity, 0);
}

constexpr auto kPackedFruit = [](auto& io, auto& row) {
  packed_good(io, row, "Fruit", "An average fruit.");
  io.key({"hp#"}, row.hp, 100);
  io.key({"hpp#"}, row.hpp, 1);
  io.key({"drive#"}, row.drive, false);
};

constexpr auto kPackedItem = [](auto& io, auto& row) {
  packed_good(io, row, "missingno", "Help me.");
  io.key({"Type#"}, row.type, ItemType::none);
  io.key({"Number#"}, row.number, 0);
};

void ground_point(auto& io, auto& row) {
  io.key({"#x"}, row.x, kAsCreated);
  io.key({"#y"}, row.y, kAsCreated);
}

auto bush(std::string_view name, std::string_view lore) {
  return [name, lore](auto& io, auto& row) {
    io.key({"#Name"}, row.name, name);
    io.key({"#Lore"}, row.lore, lore);
    ground_point(io, row);
    io.key({"#z"}, row.z, kAsCreated);
    io.key({"#xscale"}, row.xscale, kAsCreated);
    io.key({"#yscale"}, row.yscale, kAsCreated);
    io.key({"#Rarity"}, row.rarity, 0);
  };
}

void lying_good(auto& io, auto& row) {
  io.key({"in_inventory#"}, row.in_inventory, false);
  // The sprite's key is the bare row number, such as `4` in row 4.
  io.key({"#"}, row.sprite, spr_Fruit_Orange);
  ground_point(io, row);
  io.key({"#z"}, row.z, kAsCreated);
}

constexpr auto kFruit = [](auto& io, auto& row) {
  lying_good(io, row);
  io.key({"#hp"}, row.hp, 100);
  io.key({"#hpp"}, row.hpp, 1);
  io.key({"#Lore"}, row.lore, "An average fruit.");
  io.key({"#Rarity"}, row.rarity, 0);
  io.key({"#createdbybush"}, row.createdbybush, false);
  io.key({"#name"}, row.name, "Fruit");
};

void numbered_good(auto& io, auto& row) {
  lying_good(io, row);
  io.key({"#Lore"}, row.lore, "Kill me.");
  io.key({"#Rarity"}, row.rarity, 4);
  // The default is of the row's own type, so that one line serves items and tiles. `decltype`
  // names the member's declared type, without the const that the row has while writing.
  io.key({"#Type"}, row.type, decltype(row.type){});
  io.key({"#Number"}, row.number, 0);
}

constexpr auto kItem = [](auto& io, auto& row) {
  numbered_good(io, row);
  io.key({"#name"}, row.name, "missingno");
};

constexpr auto kTile = [](auto& io, auto& row) {
  numbered_good(io, row);
  io.key({"#Placed"}, row.placed, false);
  io.key({"#name"}, row.name, "missingno");
};

void plant(auto& io, auto& row, std::string_view lore) {
  io.key({"in_inventory#"}, row.in_inventory, false);
  io.key({"#"}, row.sprite, kAsCreated);
  io.key({"#Lore"}, row.lore, lore);
  // `type` holds a sprite here, not an `ItemType` as in a packed item.
  io.key({"#Type"}, row.type, spr_Fruit_Basic);
  ground_point(io, row);
}

constexpr auto kSeed = [](auto& io, auto& row) {
  plant(io, row, "An average seed.");
  io.key({"#v_time"}, row.v_time, 0);
  io.key({"#Rarity"}, row.rarity, 0);
};

constexpr auto kFruitBush = [](auto& io, auto& row) {
  plant(io, row, "An average bush");
  io.key({"#Rarity"}, row.rarity, 0);
  io.key({"#v_time"}, row.v_time, 0);
  io.key({"#v_life"}, row.v_life, 0);
};

constexpr auto kTuft = [](auto& io, auto& row) {
  io.key({"in_inventory#"}, row.in_inventory, false);
  ground_point(io, row);
};

void player(auto& io, auto& progress, DateTime now) {
  io.section("Coins");
  io.key({"amount"}, progress.coins, Progress::kStartingCoins);
  io.section("Player");
  io.key({"name"}, progress.playerName, "");
  io.section("History");
  io.key({"right"}, progress.upgradeRight, false);
  io.key({"rightDate"}, progress.upgradeRightDate, DateTime{});
  io.key({"left"}, progress.upgradeLeft, 0);
  io.key({"leftDate"}, progress.upgradeLeftDate, DateTime{});
  // A save without these two dates counts as installed and last opened now, whereas the upgrade
  // dates fall back on a value-initialised `DateTime`.
  io.key({"install"}, progress.installDate, now);
  io.key({"login"}, progress.lastLoginDate, now);
  io.newer_key({"unshownCredit"}, progress.unshown_credit, 0.0);
}

void results(auto& io, auto& progress) {
  io.section("Highscores");
  for (std::size_t i = 0; i < HighscoreTable().size(); ++i) {
    const std::string entry = std::to_string(i);
    io.key({"MiniGame1", entry}, progress.minigamescore_1[i], 0);
    io.key({"MiniGame2", entry}, progress.minigamescore_2[i], 0);
    io.key({"MiniGame3", entry}, progress.minigamescore_3[i], 0);
    io.key({"MiniGame4", entry}, progress.minigamescore_4[i], 0);
  }
  io.section("Race");
  constexpr RaceTime kNoRecord;
  for (int course = 1; course <= kRaceCourses; ++course) {
    for (int level = 1; level <= kLevels; ++level) {
      auto& best = progress.best_race_times[course - 1][level - 1];
      // Keys count from 1 and the arrays from 0: course 2, level 3 is `best_race_times[1][2]`
      // under `BestTimeSecond23`. The bare join is clear only while both numbers have one digit,
      // as 1 and 11 would read like 11 and 1.
      const std::string race = std::to_string(course) + std::to_string(level);
      io.key({"BestTimeSecond", race}, best.bestRaceTimeSecond, kNoRecord.bestRaceTimeSecond);
      io.key({"BestTimeMinute", race}, best.bestRaceTimeMinute, kNoRecord.bestRaceTimeMinute);
    }
  }
}

void savefile(auto& io, auto& save, const SaveDefaults& defaults) {
  auto& garden = save.garden;
  player(io, save.progress, defaults.now);
  results(io, save.progress);
  io.rows("BushWide", garden.wide_bushes, kMostInGarden, bush("Wide Bush", "A common wide bush."));
  io.rows("BushTall", garden.tall_bushes, kMostInGarden, bush("Long Bush", "A common long bush."));
  io.rows("Bush", garden.square_bushes, kMostInGarden, bush("Bush", "A common bush."));
  io.section("Bushes");
  io.key({"original"}, save.progress.originalbushescreated, false);
  io.key({"originalright"}, save.progress.originalrightbushescreated, false);
  // The backpack's three lists ask for falling order; the garden's lists take the default of
  // `rows`.
  io.rows("vazud_inventory", save.backpack.vazud_inventory, kMostInGarden, kPackedCreature,
          RowOrder::falling);
  io.rows("fruit_inventory", save.backpack.fruit_inventory, kMostPackedGoods, kPackedFruit,
          RowOrder::falling);
  io.rows("item_inventory", save.backpack.item_inventory, kMostPackedGoods, kPackedItem,
          RowOrder::falling);
  io.rows("VazudData", garden.creatures, kMostInGarden, garden_creature(defaults.creature_name));
  io.rows("EggData", garden.eggs, kMostInGarden, kEgg);
  io.rows("Fruit", garden.fruit, kMostInGarden, kFruit);
  io.rows("Item", garden.items, kMostInGarden, kItem);
  io.rows("GroundObject", garden.tiles, kMostInGarden, kTile);
  io.rows("Seeds", garden.seeds, kMostInGarden, kSeed);
  io.rows("FruitBush", garden.fruit_bushes, kMostInGarden, kFruitBush);
  io.rows("Grass", garden.grass, kMostInGarden, kTuft);
}

}  // namespace

Parsed<SaveData> read_save(std::string_view text, const SaveDefaults& defaults) {
  KeyReader reader(text);
  Parsed<SaveData> parsed;
  savefile(reader, parsed.content, defaults);
  // Asked after the walk, so that values found unusable on the way are counted.
  parsed.damaged = reader.found_damage();
  return parsed;
}

std::string write_save(const SaveData& save) {
  KeyWriter writer;
  // `{}` gives a value-initialised `now` and the name `Vazud`, as no reader's values are at hand
  // when writing.
  savefile(writer, save, {});
  // A member of a local is not moved on return by itself; without the move the whole text would be
  // copied.
  return std::move(writer.text);
}

}  // namespace radidode
