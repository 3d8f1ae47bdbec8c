#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tt {

/// The labels that show one bound value.
class BoundTexts {
 public:
  virtual ~BoundTexts() = default;

  virtual std::string StrValue() const = 0;
  virtual void UpdateText();
  /// Throws for a component that has no text.
  virtual void BindText(Ref<Component> obj);
  virtual void Unbind(Ref<Component> obj) { std::erase(props, obj); }

 private:
  std::vector<Ref<Component>> props;
};

/// A value that remembers the one before it, announces changes and keeps labels in step.
template <class T>
class DataProvider : public BoundTexts {
 public:
  DataProvider() = default;
  explicit DataProvider(T initial) : raw(initial), Last(std::move(initial)) {}

  const T& Value() const { return raw; }
  /// Counts as a change even when the value is equal; the typed classes below ignore that.
  void SetValue(T value) {
    Last = std::exchange(raw, std::move(value));
    OnChanged(*this, raw);
    UpdateText();
  }

  std::string StrValue() const override {
    if constexpr (std::same_as<T, bool>) return raw ? "True" : "False";
    return fmt::format("{}", raw);
  }

  T raw{};
  T Last{};
  Event<DataProvider&, T> OnChanged;
};

/// A bound number, which also knows by how much it last changed.
template <class T>
class NumberData : public DataProvider<T> {
 public:
  using DataProvider<T>::DataProvider;

  void SetValue(T value) {
    if (value == this->raw) return;
    delta = value - this->raw;
    DataProvider<T>::SetValue(value);
  }

  T delta{};
};

using IntData = NumberData<int>;
using FloatData = NumberData<float>;

/// A bound text.
class StrData : public DataProvider<std::string> {
 public:
  using DataProvider::DataProvider;
  void SetValue(std::string value);
};

/// A bound flag, which also shows and hides nodes.
class BoolData : public DataProvider<bool> {
 public:
  using DataProvider::DataProvider;
  void SetValue(bool value);

  /// A normal node is active while the flag is set, the other kind while it is clear.
  void BindObj(Ref<Node> obj, bool isNormal);
  void UnBindObj(Ref<Node> obj);
  void UpdateObjs();

 private:
  std::vector<Ref<Node>> normalList;
  std::vector<Ref<Node>> opList;
};

}  // namespace tt
