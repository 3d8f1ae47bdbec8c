#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// Declares an `enum class` whose members know their names: `ENUM(Weather, sun, rain = 5, snow);`
/// A member's number, where given, is an integer literal.
#define ENUM(Name, ...) TT_ENUM(inline, Name, __VA_ARGS__)
/// The same inside a class.
#define NESTED_ENUM(Name, ...) TT_ENUM(friend, Name, __VA_ARGS__)
/// The same for a long enumeration that most files only pass around: they include a light header that declares
/// `enum class Name : int;` and `const EnumInfo& DescribeEnum(Name);`, and one source file defines that function with
/// DESCRIBE_OUTLINED_ENUM, so that a new member rebuilds only the files that name members.
#define OUTLINED_ENUM(Name, ...)         \
  enum class Name : int { __VA_ARGS__ }; \
  [[maybe_unused]] inline constexpr std::string_view k##Name##Members = #__VA_ARGS__
#define DESCRIBE_OUTLINED_ENUM(Name)                                                  \
  const ::tt::EnumInfo& DescribeEnum(Name) {                                          \
    static const ::tt::EnumInfo& info = *new ::tt::EnumInfo(#Name, k##Name##Members); \
    return info;                                                                      \
  }

#define TT_ENUM(specifier, Name, ...)                                             \
  enum class Name : int;                                                          \
  [[maybe_unused]] specifier const ::tt::EnumInfo& DescribeEnum(Name) {           \
    static const ::tt::EnumInfo& info = *new ::tt::EnumInfo(#Name, #__VA_ARGS__); \
    return info;                                                                  \
  }                                                                               \
  enum class Name : int { __VA_ARGS__ }

namespace tt {

/// The names and numbers of one enumeration.
class EnumInfo {
 public:
  struct Member {
    std::string_view name;
    int number;
  };

  EnumInfo(std::string_view name, std::string_view declaration);

  std::string_view Name() const { return name; }
  std::span<const Member> Members() const { return members; }
  /// Empty for a number that no member has.
  std::string_view NameOf(int number) const;
  std::optional<int> NumberOf(std::string_view memberName) const;

 private:
  std::string_view name;
  std::vector<Member> members;
  std::unordered_map<std::string_view, int> numbers;
};

template <class E>
concept NamedEnum = requires(E member) { DescribeEnum(member); };

/// The member's name, or its number in digits when it has none.
template <NamedEnum E>
std::string EnumName(E member) {
  const std::string_view name = DescribeEnum(member).NameOf(static_cast<int>(member));
  return name.empty() ? std::to_string(static_cast<int>(member)) : std::string(name);
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const std::optional<int> number = DescribeEnum(E{}).NumberOf(name);
  return number ? std::optional(static_cast<E>(*number)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const auto& member : DescribeEnum(E{}).Members()) values.push_back(static_cast<E>(member.number));
  return values;
}

}  // namespace tt
