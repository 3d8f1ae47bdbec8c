/*
 * Judges an `expect` line against the running game and throws when its claim does not hold. Expect
 * settles the timing (now, eventually or throughout), Judge handles `not` and chooses between a
 * check of the whole game and one of an object, and an object's word that is no registered check
 * is read as a field. Judge takes its words by value, so the same line can be read afresh after
 * each step.
 */
#include <algorithm>

#include "drive/checks.h"
#include "drive/fields.h"
#include "drive/targets.h"
#include "engine/core/text.h"
#include "engine/core/time.h"

namespace tt {
namespace {

constexpr float kEventuallySeconds = 10;
// An absolute margin: 1.005 passes for 1, and 1.02 does not.
constexpr double kTolerance = 0.01;

// One table for each signature: `Checks<>()` for the whole game, `Checks<Node>()` for checks that
// are given a node. A word may stand in both.
template <class... Subject>
auto& Checks() {
  static std::map<std::string, Verdict (*)(Driver&, Subject&..., Words&)> checks;
  return checks;
}

// A reference reads as its object's path, and a sprite as its load path; the end of either will do.
bool SameText(const std::string& actual, const std::string& wanted) {
  // Drops the last colon and what follows it; without a colon, rfind gives npos and the whole text
  // stays. So `a/b:C` is matched by `a/b:C`, `a/b` and `b`, but not by `C`.
  const std::string_view path = std::string_view(actual).substr(0, actual.rfind(':'));
  return actual == wanted || path == wanted || path.ends_with("/" + wanted) || path.ends_with("#" + wanted);
}

bool Same(const Value& actual, const Value& wanted) {
  if (actual.IsNumber() && wanted.IsNumber()) return std::abs(actual.AsDouble() - wanted.AsDouble()) <= kTolerance;
  if (actual.IsString() && !wanted.IsNull()) {
    // A wanted value that was read as a number or the like is turned back into text, since the
    // field holds text.
    return SameText(actual.AsString(), wanted.IsString() ? wanted.AsString() : ToJson(wanted));
  }
  // A vector written as a list is compared only as far as the list goes: `[1, 2]` matches x 1, y 2
  // whatever z is.
  if (actual.IsMap() && wanted.IsList()) {
    Value::List parts;
    for (const char* axis : {"x", "y", "z", "w"}) parts.push_back(actual[axis]);
    parts.resize(wanted.AsList().size());
    return Same(parts, wanted);
  }
  if (actual.IsList() && wanted.IsList()) return std::ranges::equal(actual.AsList(), wanted.AsList(), Same);
  return actual == wanted;
}

bool Contains(const Value& actual, const Value& wanted) {
  if (actual.IsString())
    return actual.AsString().find(wanted.IsString() ? wanted.AsString() : ToJson(wanted)) != std::string::npos;
  // Items are compared by Same, so the tolerance and the path endings count here too, while text
  // is searched for any part of it.
  return std::ranges::any_of(actual.AsList(), [&](const Value& item) { return Same(item, wanted); });
}

bool Holds(const Value& actual, Words& words) {
  if (words.IsDone()) return actual.AsBool();
  if (words.Accept("!=")) return !Same(actual, words.Data("a value"));
  if (words.Accept("contains")) return Contains(actual, words.Data("a value"));
  if (words.Accept("<")) return actual.AsFloat() < words.Number("a number");
  if (words.Accept("<=")) return actual.AsFloat() <= words.Number("a number");
  if (words.Accept(">")) return actual.AsFloat() > words.Number("a number");
  if (words.Accept(">=")) return actual.AsFloat() >= words.Number("a number");
  // Only a number is tried against a range; for other values a word with two dots is compared as
  // it stands. In `0.5..2` the dots are at 3, which gives 0.5 and 2, and both ends belong to the
  // range.
  if (const size_t dots = words.Peek().find(".."); dots != std::string::npos && actual.IsNumber()) {
    const std::string range = words.Next("a range");
    const auto low = ParseNumber<float>(range.substr(0, dots)), high = ParseNumber<float>(range.substr(dots + 2));
    if (!low || !high) throw Error("a range is written LOW..HIGH");
    return actual.AsFloat() >= *low && actual.AsFloat() <= *high;
  }
  if (!words.Accept("=")) words.Accept("is");
  return Same(actual, words.Data("a value"));
}

Verdict JudgeObject(Driver& driver, const std::string& name, Words& words) {
  const std::string word = words.Next("what to check");
  // An object that is gone is none of these; for any other check its absence is a fault of the script.
  if ((word == "exists" || word == "visible" || word == "active") && MatchTargets(driver, name).empty()) {
    // Answered rather than thrown, so that `expect not cat visible` holds once the cat is gone.
    return {false, "there is no such object"};
  }
  if (word == "exists") return {true, "there is " + MatchTargets(driver, name)[0]->Path()};
  Node& node = FindTarget(driver, name);
  if (const auto check = Checks<Node>().find(word); check != Checks<Node>().end())
    return check->second(driver, node, words);
  // A registered check goes before a field of the same name; writing `field` first reaches the
  // field.
  return Compare(ReadField(node, word == "field" ? words.Next("a field") : word), words);
}

Verdict Judge(Driver& driver, Words words) {
  bool isNegated = words.Accept("not");
  const std::string subject = words.Next("what to check");
  // `not` may stand before the subject or after it, and two of them cancel out. Only the answer is
  // turned round: an error thrown by a check still fails the line.
  isNegated ^= words.Accept("not");
  const auto check = Checks<>().find(subject);
  Verdict verdict = check != Checks<>().end() ? check->second(driver, words) : JudgeObject(driver, subject, words);
  words.RequireDone();
  verdict.holds ^= isNegated;
  return verdict;
}

void Expect(Driver& driver, Words& words) {
  Verdict verdict;
  if (words.Accept("eventually")) {
    const float seconds = words.OptionalNumber().value_or(kEventuallySeconds);
    const auto holds = [&] {
      try {
        verdict = Judge(driver, words);
      } catch (const NoSuchTarget& error) {
        // An object that is not there yet counts as "not so" and the wait goes on. Any other error
        // ends it at once.
        verdict = {false, error.what()};
      }
      return verdict.holds;
    };
    if (!driver.WaitUntil(holds, seconds)) throw Error("still not so after {} s: {}", seconds, verdict.found);
  } else if (words.Accept("throughout")) {
    const float seconds = words.Number("seconds");
    const double start = Time::RealNow();
    // Waits for the first breach, so true means failure. The claim is tested before the first step
    // too, and a missing object is not excused here.
    if (driver.WaitUntil([&] { return !(verdict = Judge(driver, words)).holds; }, seconds)) {
      throw Error("not so after {:.2f} s: {}", Time::RealNow() - start, verdict.found);
    }
  } else if (verdict = Judge(driver, words); !verdict.holds) {
    throw Error("not so: {}", verdict.found);
  }
  // Judge read only copies, so the words are still here. They must be taken, or Run would complain
  // of words left over.
  words.Rest("what to check");
}
DRIVE_COMMAND("expect", Watches, Expect);

}  // namespace

Verdict Compare(const Value& actual, Words& words) { return {Holds(actual, words), "it is " + ToJson(actual)}; }

bool RegisterCheck(std::string word, Verdict (*check)(Driver&, Words&)) {
  return Checks<>().emplace(std::move(word), check).second;
}

bool RegisterCheck(std::string word, Verdict (*check)(Driver&, Node&, Words&)) {
  return Checks<Node>().emplace(std::move(word), check).second;
}

}  // namespace tt
