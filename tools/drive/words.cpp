/*
 * Splits a script line into words once, in the constructor, and then hands them out from the
 * front. The reading methods share `next`, which only moves forward, so commands must ask in the
 * order the words were written.
 */
#include "drive/words.h"

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace tt {

Words::Words(std::string_view line) {
  for (line = Trimmed(line); !line.empty(); line = Trimmed(line)) {
    // A "#" that leads the line starts a comment whatever follows; later it must stand alone, so
    // `#FE7B6E` can be an argument.
    if (line.starts_with('#') && (words.empty() || line.size() == 1 || line[1] == ' ')) break;
    Word& word = words.emplace_back(Word{{}, line.starts_with('"')});
    if (word.isQuoted) {
      line.remove_prefix(1);
      if (line.find('"') == std::string_view::npos) throw Error("a quote is not closed");
    }
    word.text = TakeUntil(line, word.isQuoted ? '"' : ' ');
  }
}

const std::string& Words::Peek() const {
  static const std::string kNothing;
  return IsDone() ? kNothing : words[next].text;
}

bool Words::Accept(std::string_view word) {
  // A quoted word is data and never matches a keyword.
  if (IsDone() || words[next].isQuoted || Peek() != word) return false;
  ++next;
  return true;
}

std::string Words::Next(std::string_view what) {
  if (IsDone()) throw Error("expected {}", what);
  return words[next++].text;
}

float Words::Number(std::string_view what) {
  if (const std::optional<float> number = OptionalNumber()) return *number;
  // The word has not been taken yet, so Peek still shows it. Whole has already taken it and quotes
  // its own copy.
  throw Error("expected {}, not '{}'", what, Peek());
}

int Words::Whole(std::string_view what) {
  const std::string word = Next(what);
  if (const std::optional<int> number = ParseNumber<int>(word)) return *number;
  throw Error("expected {}, not '{}'", what, word);
}

std::optional<float> Words::OptionalNumber() {
  const std::optional<float> number = ParseNumber<float>(Peek());
  if (number) ++next;
  return number;
}

Value Words::Data(std::string_view what) {
  const std::string word = Next(what);
  if (words[next - 1].isQuoted) return word;
  // `1,2` is read as `[1,2]`; `a,b` fails as JSON and comes back unchanged as text.
  const bool isBareList = word.find(',') != std::string::npos && !word.starts_with('[') && !word.starts_with('{');
  try {
    return ParseJson(isBareList ? "[" + word + "]" : word);
  } catch (const DataError&) {
    return word;
  }
}

std::string Words::Rest(std::string_view what) {
  std::string text = Next(what);
  while (!IsDone()) text += " " + Next(what);
  return text;
}

void Words::RequireDone() const {
  if (!IsDone()) throw Error("unexpected '{}'", Peek());
}

}  // namespace tt
