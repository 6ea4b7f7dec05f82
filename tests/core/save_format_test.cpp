/*
 * Checks the text format of saves and options by writing, reading and damaging files in memory.
 * full_save() supplies a save with a row in every kind of list, read() parses text with a fixed
 * day, and the tests compare fields, exact lines of text and the damaged mark. That mark is
 * separate from the content: a flawed file still yields what could be used. The last tests cover
 * the options per platform and the highscore table.
 */
#include "core/save/save_format.h"

#include <functional>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "art/clothes.h"
#include "art/props.h"
#include "engine/utf8.h"

namespace radidode {
namespace {

using testing::HasSubstr;
using testing::Not;

// Holds what an INI reader could trip over: a leading space, brackets, quotes, an equals sign, a
// semicolon, a backslash before an n, characters of several bytes and a real line break. Written
// without care, it would end the value early or start a new line.
constexpr std::string_view kAwkwardName = " [a]=\"b\"; \\n 'π€™'\r\n#";

// The day is fixed at 20000, so a default that depends on today can be compared with a known
// number.
Parsed<SaveData> read(std::string_view text) { return read_save(text, {.now = {20000}}); }

/// Twelve creatures in the garden and twelve in the backpack, and one of everything else.
SaveData full_save() {
  SaveData save;
  save.progress.playerName = kAwkwardName;
  save.progress.minigamescore_3[8] = 77;
  save.progress.best_time(4, 2) = {1, 5.25};
  for (int row = 1; row <= 12; ++row) {
    VazudRecord creature;
    // These quotients have no short decimal form, so they come back equal only if written with
    // enough digits.
    creature.vnumber = 9999.0 / 7 / row;
    // Gives each creature a different flag, from index 11 in row 1 down to index 0 in row 12, so
    // mixed-up rows or indexes show.
    creature.dojoData[12 - row] = true;
    creature.racedata_m_1 = row == 11;
    save.backpack.vazud_inventory.push_back(creature);
    // The tiny y tests numbers that may be written with an exponent.
    save.garden.creatures.push_back({creature, {.x = 0.1 * row, .y = -1e-7}});
  }
  const Placement place{.sprite = spr_Fruit_Blue, .x = 1, .y = 2, .z = 3, .xscale = 4, .yscale = 5};
  save.backpack.fruit_inventory = {{{.hp = 61}, spr_Trumpet}};
  save.backpack.item_inventory = {{{.type = ItemType::hat, .number = 9}, spr_hat_santa}};
  GardenData& garden = save.garden;
  garden.wide_bushes = garden.tall_bushes = garden.square_bushes = {{{.name = "Bush"}, place}};
  garden.eggs = {{{}, place}};
  garden.fruit = {{{.createdbybush = true}, place}};
  garden.items = {{{}, place}};
  garden.tiles = {{{.placed = true}, place}};
  garden.seeds = {{{.type = spr_bush_square}, place}};
  garden.fruit_bushes = {{{.v_time = -998}, place}};
  garden.grass = {{{}, place}};
  return save;
}

TEST(SaveFormat, AFileWithEverySectionReadsAndWritesBackUnchanged) {
  const SaveData original = full_save();
  const std::string text = write_save(original);
  const auto [save, damaged] = read(text);
  EXPECT_FALSE(damaged);
  // Equal texts prove only that reading loses nothing that was written. A value that the writer
  // itself dropped would go unnoticed, hence the comparison with the original below.
  EXPECT_EQ(write_save(save), text);

  EXPECT_EQ(save.progress.playerName, kAwkwardName);
  for (std::size_t i = 0; i < 12; ++i) {
    EXPECT_EQ(save.garden.creatures.at(i).vnumber, original.garden.creatures[i].vnumber);
    EXPECT_EQ(save.garden.creatures[i].dojoData, original.garden.creatures[i].dojoData);
    // full_save() puts the same creatures in both lists, so the garden's records serve as the
    // expected values for the backpack too.
    EXPECT_EQ(save.backpack.vazud_inventory.at(i).dojoData, original.garden.creatures[i].dojoData);
  }
}

TEST(SaveFormat, KeysHaveTheFormsThatOldFilesRelyOn) {
  const std::string text = write_save(full_save());
  // Keys join a name, a row and an index. Row 5 with index 12 - 5 = 7 gives DojoData57, but row 1
  // with index 11 and row 11 with index 1 would both give DojoData111, so an underscore parts
  // them. Creatures carry the row at the end of the key, as in DojoData57, while fruit carries it
  // in front, as in 1x.
  for (const char* line :
       {"[Coins]\namount=500\n[Player]", "\nMiniGame38=77\n", "\nBestTimeSecond42=5.25\n",
        "[vazud_inventory]\nSize=12\nhat_type12=0\n", "\nDojoData57=1\n", "\nDojoData1_11=1\n",
        "\nDojoData11_1=1\n", "\nRaceData_M_111=1\n", "\nsprite1=103\n", "\nEggX1=1\n",
        "[Fruit]\nin_inventory1=0\n1=13\n1x=1\n", "\n1Type=79\n", "\n1Name=\"Bush\"\n"}) {
    EXPECT_THAT(text, HasSubstr(line));
  }
  const std::string empty = write_save({});
  EXPECT_THAT(empty, HasSubstr("[VazudData]\nSize=0\n"));
  // An empty garden still writes its section with Size=0, whereas an empty backpack writes no
  // section at all.
  EXPECT_THAT(empty, testing::Not(HasSubstr("_inventory]")));
}

TEST(SaveFormat, MissingKeysTakeTheirDefaultsAndBareTextsAreRead) {
  // Starts with a byte order mark and mixes in a comment, CRLF endings, spaces around the equals
  // sign, a text without quotes and a number with them. None of these counts as damage.
  const auto [save, damaged] =
      read("\xef\xbb\xbf; a comment\r\n[VazudData]\r\nSize = 1\r\nName1 = Old Goo\r\nx1=\"7.5\"");
  EXPECT_FALSE(damaged);
  EXPECT_EQ(save.progress.coins, 500);
  // A missing login date becomes the day that read() passes in.
  EXPECT_EQ(save.progress.lastLoginDate.days, 20000);
  const auto& creature = save.garden.creatures.at(0);
  EXPECT_EQ(creature.name, "Old Goo");
  EXPECT_EQ(creature.x, 7.5);
  // A missing coordinate stays empty instead of turning into 0, which would be a real place.
  EXPECT_EQ(creature.y, std::nullopt);
  EXPECT_EQ(creature.vmood, 95);
  EXPECT_EQ(creature.vstaminastatlevel, 15);
}

// Each flaw follows a good row of one creature, which must survive it. When a key appears twice
// the first value stays, so the name is still Goo. A row beyond Size is dropped, and the line
// after an unclosed section header is not taken for the section before it, so the mood keeps its
// default of 95.
TEST(SaveFormat, WhatCannotBeUsedMarksTheFileAndTheRestIsLoaded) {
  for (const std::string flaw :
       {"MoodData1=nan", "MoodData1=1e999", "MoodData1=12x", "hat_type1=1e30", "Lore1=\"open",
        "no equals sign", "Name1=\"twice\"", "Name2=\"beyond the size\"", "[Broken\nMoodData1=5"}) {
    const auto [save, damaged] = read("[VazudData]\nSize=1\nName1=\"Goo\"\n" + flaw);
    EXPECT_TRUE(damaged) << flaw;
    ASSERT_EQ(save.garden.creatures.size(), 1U) << flaw;
    EXPECT_EQ(save.garden.creatures[0].name, "Goo") << flaw;
    EXPECT_EQ(save.garden.creatures[0].vmood, 95) << flaw;
  }
}

// Rows are found by their keys, not by counting up to Size, which could be huge or unreadable.
// Rows 3 and 123456789 become entries 0 and 1: the order is kept and the gaps close.
TEST(SaveFormat, OnlyRowsWithAKeyExistWhateverTheSize) {
  for (const std::string size : {"1e18", "garbled"}) {
    const SaveData save = read("[Fruit]\nSize=" + size + "\n3hp=30\n123456789hp=40").content;
    ASSERT_EQ(save.garden.fruit.size(), 2U);
    EXPECT_EQ(save.garden.fruit[1].hp, 40);
  }
}

TEST(SaveFormat, WhatNoPlayCouldMakeIsCutOrLeftOutAndMarksTheFile) {
  // Each é takes two bytes, so a limit that counted bytes would cut these names at 512 characters
  // instead of 1024.
  const auto letters = [](std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += "é";
    return text;
  };
  // Each case makes a save with a given count of something and measures that count after a round
  // trip. The makers of names refer to letters, which therefore has to outlive this table.
  const struct {
    const char* what;
    std::size_t most;
    std::function<void(SaveData&, std::size_t)> make;
    std::function<std::size_t(const SaveData&)> measure;
  } cases[] = {
      {"the player's name", 1024,
       [&](SaveData& save, std::size_t n) { save.progress.playerName = letters(n); },
       [](const SaveData& save) { return character_count(save.progress.playerName); }},
      {"a creature's name", 1024,
       [&](SaveData& save, std::size_t n) {
         save.garden.creatures.emplace_back().name = letters(n);
       },
       [](const SaveData& save) { return character_count(save.garden.creatures.at(0).name); }},
      {"a packed fruit's name", 1024,
       [&](SaveData& save, std::size_t n) {
         save.backpack.fruit_inventory.emplace_back().name = letters(n);
       },
       [](const SaveData& save) {
         return character_count(save.backpack.fruit_inventory.at(0).name);
       }},
      {"a tile's lore", 1024,
       [&](SaveData& save, std::size_t n) { save.garden.tiles.emplace_back().lore = letters(n); },
       [](const SaveData& save) { return character_count(save.garden.tiles.at(0).lore); }},
      {"creatures", 1000, [](SaveData& save, std::size_t n) { save.garden.creatures.resize(n); },
       [](const SaveData& save) { return save.garden.creatures.size(); }},
      {"fruit", 1000, [](SaveData& save, std::size_t n) { save.garden.fruit.resize(n); },
       [](const SaveData& save) { return save.garden.fruit.size(); }},
      {"packed creatures", 1000,
       [](SaveData& save, std::size_t n) { save.backpack.vazud_inventory.resize(n); },
       [](const SaveData& save) { return save.backpack.vazud_inventory.size(); }},
      {"packed fruit", 10'000,
       [](SaveData& save, std::size_t n) { save.backpack.fruit_inventory.resize(n); },
       [](const SaveData& save) { return save.backpack.fruit_inventory.size(); }},
  };
  for (const auto& each : cases) {
    // Exactly the limit must pass unmarked; one more must come back cut to the limit, with the
    // file marked as damaged.
    for (const std::size_t beyond : {0, 1}) {
      SCOPED_TRACE(fmt::format("{}, {} beyond", each.what, beyond));
      SaveData written;
      each.make(written, each.most + beyond);
      const auto [save, damaged] = read(write_save(written));
      EXPECT_EQ(each.measure(save), each.most);
      EXPECT_EQ(damaged, beyond > 0);
    }
  }
}

TEST(SaveFormat, ACreditStillToShowIsTheOnlyReasonToWriteIt) {
  SaveData save;
  // A credit of 0 leaves no key behind, and a file without the key reads as 0.
  EXPECT_THAT(write_save(save), Not(HasSubstr("unshownCredit")));
  save.progress.unshown_credit = 208;
  const std::string text = write_save(save);
  EXPECT_THAT(text, HasSubstr("\nunshownCredit=208\n"));
  const auto [read_back, damaged] = read(text);
  EXPECT_FALSE(damaged);
  EXPECT_EQ(read_back.progress.unshown_credit, 208);
}

TEST(SaveFormat, ANumberOutsideItsTableStaysAsStored) {
  // Both numbers are whole and fit their type, so they are kept and written back even though no
  // table entry matches. Contrast hat_type1=1e30 among the flaws above, which does mark the file.
  const auto [save, damaged] = read("[VazudData]\nSize=1\nDezeType1=-7\nhat_type1=99");
  EXPECT_FALSE(damaged);
  EXPECT_THAT(write_save(save), testing::AllOf(HasSubstr("DezeType1=-7"), HasSubstr("type1=99")));
}

TEST(OptionsFormat, ThePlatformDecidesWhatIsRead) {
  const struct {
    Platform platform;
    std::string_view text;
    bool use_3d;
    int force_resolution;
  } cases[] = {
      {{System::gnu_linux}, "", true, 0},
      {{System::windows}, "", true, 3},
      {{System::android}, "[Options]\n3D=1\nForceRes=2", false, 2},
      {{System::tizen}, "[Options]\n3D=1\nForceRes=99", true, 6},
      {{System::windows, true}, "[Options]\n3D=1\nForceRes=2", false, 0},
  };
  // The empty texts show the defaults, which differ by platform: a resolution of 0 on gnu_linux, 3
  // on windows. Android ignores 3D=1 but takes ForceRes=2, and on tizen a ForceRes of 99 is
  // brought down to 6.
  for (const auto& each : cases) {
    const Options options = read_options(each.text, each.platform).content;
    EXPECT_EQ(options.use_3d, each.use_3d) << each.text;
    EXPECT_EQ(options.force_resolution, each.force_resolution) << each.text;
  }
}

TEST(Highscores, AScoreTakesTheFirstPlaceThatItBeats) {
  HighscoreTable table{50, 40, 30, 9, 8, 7, 6, 5, 1};
  enter_score(table, 5);
  EXPECT_EQ(table, (HighscoreTable{50, 40, 30, 9, 8, 7, 6, 5, 1}));
  // A tie does not beat: the new 40 goes behind the old one, in the place of 30. The rest move
  // down by one and the 1 drops out, so the table keeps its nine places.
  enter_score(table, 40);
  EXPECT_EQ(table, (HighscoreTable{50, 40, 40, 30, 9, 8, 7, 6, 5}));
}

}  // namespace
}  // namespace radidode
