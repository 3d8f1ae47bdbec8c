/*
 * Checks that objects survive the way to JSON text and back, and that bad data is refused with a
 * message that names the trouble. The small records below form a family of two and an outsider, so
 * that a list of base pointers can be given a derived class, a wrong one or an unknown one. The
 * same types then serve to check copying between unrelated classes and the questions asked of type
 * information.
 */
#include "engine/core/reflect.h"

#include "engine/core/ordered_map.h"
#include "support/support.h"

namespace tt {
namespace {

// `spring` follows on from `high`, so it is 6; the test that reads a tide from a number relies on
// this.
ENUM(Tide, low, high = 5, spring);

class ShellRecord : public Record {
 public:
  RECORD(ShellRecord, Record, colour, tide)
  std::string colour = "white";
  Tide tide = Tide::low;
};

DEFINE_TYPE(ShellRecord);

class PearlShellRecord : public ShellRecord {
 public:
  RECORD(PearlShellRecord, ShellRecord, pearls)
  int pearls = 0;
};

DEFINE_TYPE(PearlShellRecord);

/// Shares `colour` with the shells, and has a `tide` of another type.
class FishRecord : public Record {
 public:
  RECORD(FishRecord, Record, colour, tide, fins)
  std::string colour = "grey";
  float tide = 0.5f;
  int fins = 2;
};

DEFINE_TYPE(FishRecord);

// A plain struct, not a Record: it is read and written by its fields alone, while the records it
// owns carry their class name.
struct Beach {
  FIELDS(shells, counts)
  std::vector<std::unique_ptr<ShellRecord>> shells;
  OrderedMap<std::string, int> counts;
};

TEST(Reflect, RecordsComeBackAsTheirOwnClassAndMapsInTheirOwnOrder) {
  Beach beach;
  beach.shells.push_back(std::make_unique<ShellRecord>());
  auto pearly = std::make_unique<PearlShellRecord>();
  pearly->pearls = 3;
  pearly->tide = Tide::spring;
  beach.shells.push_back(std::move(pearly));
  // Neither in alphabetical order nor its reverse, so a sorted map in between would be noticed.
  beach.counts = {{"zebra", 1}, {"anchor", 2}, {"moon", 3}};

  const Value stored = ParseJson(ToJson(ToValue(beach)));
  EXPECT_EQ(stored["shells"].AsList()[1][kTypeKey].AsString(), "PearlShellRecord");
  // An enum is written by its name, not its number.
  EXPECT_EQ(stored["shells"].AsList()[1]["tide"].AsString(), "spring");
  const auto back = FromValue<Beach>(stored);
  ASSERT_EQ(back.shells.size(), 2u);
  EXPECT_EQ(back.shells[0]->Type().name, "ShellRecord");
  // The cast is unchecked; it relies on the class name stored with the record having brought back
  // the derived class.
  const auto& pearl = static_cast<const PearlShellRecord&>(*back.shells[1]);
  EXPECT_EQ(pearl.pearls, 3);
  EXPECT_EQ(pearl.tide, Tide::spring);
  EXPECT_EQ(back.counts.Keys(), (std::vector<std::string>{"zebra", "anchor", "moon"}));
}

TEST(Reflect, RefusesAClassOfAnotherKindAndAnUnknownMember) {
  struct Case {
    const char* json;
    const char* error;
  };
  // In turn: a class that exists but is no shell, a class that does not exist, and a good shell
  // with an unknown tide. The last gives no `$type`, so the list's own class is taken.
  const Case cases[] = {
      {R"({"shells": [{"$type": "FishRecord"}]})", "is not a known kind of ShellRecord"},
      {R"({"shells": [{"$type": "NoSuchRecord"}]})", "is not a known kind of ShellRecord"},
      {R"({"shells": [{"tide": "neap"}]})", "Tide has no member \"neap\""},
  };
  for (const Case& each : cases) {
    try {
      FromValue<Beach>(ParseJson(each.json));
      // Records the failure without throwing, so the remaining cases still run.
      ADD_FAILURE() << each.json << " was read";
    } catch (const DataError& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(each.error));
    }
  }
  // A number is accepted for an enum as well as a name.
  EXPECT_EQ(FromValue<Beach>(ParseJson(R"({"shells": [{"tide": 6}]})")).shells[0]->tide, Tide::spring);
}

TEST(Reflect, CopiesOnlyFieldsOfTheSameNameAndTypeAndKnowsWhatDerivesFromWhat) {
  FishRecord fish;
  fish.colour = "orange";
  PearlShellRecord shell;
  // Set to something other than the default, so that a reset by the copy would show too.
  shell.tide = Tide::high;
  CopyFields(fish, shell);
  // `colour` is copied though the shell inherits it from its base. `tide` is a float in the fish
  // and an enum here, so it stays, and `fins` has no counterpart.
  EXPECT_EQ(shell.colour, "orange");
  EXPECT_EQ(shell.tide, Tide::high);

  EXPECT_TRUE(PearlShellRecord::StaticType().IsA(ShellRecord::StaticType()));
  EXPECT_TRUE(PearlShellRecord::StaticType().IsA(Record::StaticType()));
  EXPECT_FALSE(ShellRecord::StaticType().IsA(PearlShellRecord::StaticType()));
  EXPECT_FALSE(FishRecord::StaticType().IsA(ShellRecord::StaticType()));
  // Compares addresses: looking a class up by name gives the very object that StaticType returns,
  // not a copy.
  EXPECT_EQ(TypeInfo::Find("PearlShellRecord"), &PearlShellRecord::StaticType());
}

}  // namespace
}  // namespace tt
