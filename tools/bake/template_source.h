#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/step.h"
#include "engine/core/reflect.h"

namespace tt {

/// A template as it was written.
struct TemplateSource {
  std::string name;
  std::string path;  ///< Its folder and name: the load path without ".prefab".
  Value body;

  bool IsAbstract() const { return name.starts_with('_'); }
  std::string LoadPath() const { return path + ".prefab"; }
};

/// A node once `extend`, `repeat` and the parameters have been worked out.
struct Draft {
  std::string name;
  Value keys{Value::Map()};  ///< All but its children. Its line is the node's.
  std::vector<Draft> children;
  bool isTemplateRoot = false;
  int namedAt = 0;  ///< The line on which its parent first listed it.
};

/// The component class that a key names ("Lamp", or "Lamp 2" for a second one), or null.
const TypeInfo* ClassOfKey(std::string_view key);
/// Whether a class, or that of a baked component, is the named one or derives from it.
bool IsA(const TypeInfo* type, std::string_view ancestor);
bool IsA(const Value& component, std::string_view ancestor);

/// Every template file of one bake: `bake.Shared<TemplateSources>()`.
class TemplateSources {
 public:
  explicit TemplateSources(Bake& bake);

  /// Whether every file could be read.
  bool IsComplete() const { return isComplete; }
  const std::map<std::string, TemplateSource>& All() const { return byPath; }
  /// What the files have under `tables:` and under `initData:`, in the order of their paths.
  const std::vector<Value>& Tables() const { return tables; }
  const std::vector<Value>& InitData() const { return initData; }

  /// The template that a name or path means where it was written.
  const TemplateSource& Find(const Value& name) const;
  Draft Expand(const TemplateSource& source) const;

 private:
  void AddFile(const std::string& file, Value document);

  bool isComplete = true;
  std::map<std::string, TemplateSource> byPath;
  std::multimap<std::string, const TemplateSource*> byName;
  std::vector<Value> tables, initData;
};

}  // namespace tt
