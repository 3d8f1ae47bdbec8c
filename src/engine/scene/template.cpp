/*
 * Builds live nodes and components from a JSON description, in passes. Shape makes the whole tree
 * asleep, Fill reads the fields and resolves paths and handlers against that tree, OnLoaded
 * follows, and the top is activated last. Every node built keeps an origin that points into the
 * description and shares ownership of the template, which is what Duplicate builds from.
 */
#include "engine/scene/template.h"

#include "engine/core/ordered_map.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"

namespace tt {

/// What a node was made from, so that it can be made again.
struct NodeOrigin {
  std::shared_ptr<Template> source;
  // Points into the tree of values that `source` owns, so it is good as long as `source` is held.
  const Value* description;
  Ref<Node> root;
};

/// Makes one instance. All its nodes and components exist before any field is read, so fields may refer ahead.
class TemplateBuilder : public ReadContext {
 public:
  TemplateBuilder(std::shared_ptr<Template> source, Ref<Node> root) : source(std::move(source)), root(root) {
    refuseUnknownFields = true;
  }

  /// `adjust` is called while the instance is complete but still asleep, and says whether it is to be active.
  template <class F>
  Node& Build(const Value& description, Ref<Node> parent, F adjust) {
    // Starts inactive, which keeps all that Shape hangs below it asleep whatever the authored
    // flags say.
    Node& top = Node::Create({}, parent, false);
    if (!root) root = top;
    try {
      Shape(top, description);
      for (const auto& [component, fields] : pending) Fill(*component, *fields);
      // A second loop, so that OnLoaded can rely on the fields of every other component having
      // been read.
      for (const auto& [component, fields] : pending) Blame(*component, *fields, [&] { component->OnLoaded(); });
      top.SetActive(adjust(top));  // after OnLoaded, where a panel element adds its anchors to the authored position
    } catch (...) {
      // This only queues the half-built instance, which goes with the next flush; the caller gets
      // the error at once.
      top.Destroy();
      throw;
    }
    return top;
  }

  static Node& Duplicate(const Node& original, Ref<Node> parent) {
    if (!original.origin) throw Error("{} did not come from a template", original.Path());
    const NodeOrigin& origin = *original.origin;
    // A copy of a whole instance becomes its own root. A copy of a part keeps the original's root,
    // so "/lamp" still leads to the lamp of the original instance.
    const Ref<Node> root = origin.root.get() == &original ? nullptr : origin.root;
    // Runs after OnLoaded, so the original's present values replace what was authored or adjusted
    // for the top node. Nodes below it stay as built.
    return TemplateBuilder(origin.source, root).Build(*origin.description, parent, [&](Node& copy) {
      copy.SetName(original.Name());
      copy.SetLocalPosition(original.LocalPosition());
      copy.SetLocalAngles(original.LocalAngles());
      copy.SetLocalScale(original.LocalScale());
      return original.ActiveSelf();
    });
  }

  static bool AuthoredActive(const Value& description) {
    const Value* active = description.Find("active");
    return !active || active->AsBool();
  }

 private:
  // When both keys are there, kTypeKey names the class and "type" is left to be a field.
  static std::string_view TypeKeyOf(const Value& fields) { return fields.Find(kTypeKey) ? kTypeKey : "type"; }

  void Shape(Node& node, const Value& description) {
    node.origin = std::make_shared<NodeOrigin>(NodeOrigin{source, &description, root});
    for (const auto& [key, value] : description.AsMap()) ReadOwnKey(node, key, value);
    // ReadOwnKey writes the local values without the setters, so the mark is made here.
    node.MarkMoved();
    for (const Value& fields : description["components"].AsList()) {
      // Queued before the children are visited, so fields are read and OnLoaded is called for
      // parents first.
      Blame(node, fields, [&] { pending.emplace_back(&node.Add(fields[TypeKeyOf(fields)].AsString()), &fields); });
    }
    for (const Value& child : description["children"].AsList()) {
      Shape(Node::Create({}, node, AuthoredActive(child)), child);
    }
  }

  void ReadOwnKey(Node& node, std::string_view key, const Value& value) {
    if (key == "name") return tt::FromValue(value, node.name, *this);
    if (key == "layer") return tt::FromValue(value, node.layer);
    if (key == "pos") return tt::FromValue(value, node.localPosition);
    if (key == "angles") return tt::FromValue(value, node.localAngles);
    if (key == "scale") return tt::FromValue(value, node.localScale);
    // These three are dealt with by AuthoredActive and Shape; any other key is an error.
    if (key != "active" && key != "components" && key != "children")
      value.Fail(fmt::format("a node has no \"{}\"", key));
  }

  void Fill(Component& component, const Value& fields) {
    // Set for each component in turn, because relative paths and bare method names are looked up
    // from here.
    reader = &component.node();
    Blame(component, fields, [&] { ReadFields(fields, component.Fields(), *this, TypeKeyOf(fields)); });
  }

  /// Turns any error into a DataError that says where it arose.
  template <class F>
  static void Blame(const Object& culprit, const Value& description, F call) {
    try {
      call();
    } catch (const std::exception& error) {
      const auto* dataError = dynamic_cast<const DataError*>(&error);
      const int line = dataError && dataError->line ? dataError->line : description.line;
      throw DataError(fmt::format("{}: {}", culprit.Describe(), error.what()), line);
    }
  }

  static Ref<Node> FindAtAnyDepth(const Node& start, std::string_view path) {
    Ref<Node> found = start.Find(path);
    for (const Node* child : start.Children()) {
      // Depth first, so a match deep below the first child comes before one directly under the
      // second.
      if (!found) found = FindAtAnyDepth(*child, path);
    }
    return found;
  }

  Node& ResolveNode(std::string_view path, const Value& source) const {
    Ref<Node> found;
    if (path.starts_with('/')) {
      found = path == "/" ? root : root->Find(path.substr(1));
    } else if (path.starts_with('.') || path.empty()) {
      // An empty path means the reader itself, as in ":Skeleton".
      found = path.empty() ? reader : reader->Find(path);
    } else {
      // Outwards from the reader, so that each of two included copies of a prop finds its own parts.
      for (Ref<Node> scope = reader; scope && !found; scope = scope == root ? nullptr : scope->Parent()) {
        found = FindAtAnyDepth(*scope, path);
      }
    }
    if (!found) source.Fail(fmt::format("there is no node \"{}\"", path));
    return *found;
  }

  AnyRef ResolveRef(const Value& value, std::string_view typeName) override {
    std::string text;
    tt::FromValue(value, text, *this);
    std::string_view className = text;
    Node& node = ResolveNode(TakeUntil(className, ':'), value);
    if (typeName == "Node") return &node;
    const TypeInfo* wanted = TypeInfo::Find(typeName);
    // "door:Skeleton" leaves "Skeleton" in className, whereas plain "door" leaves it empty and the
    // field's own class is used. A named class must be that class or derive from it.
    const TypeInfo* named = className.empty() ? wanted : TypeInfo::Find(className);
    if (!wanted || !named || !named->IsA(*wanted)) value.Fail(fmt::format("\"{}\" cannot be a {}", text, typeName));
    const Ref<Component> component = node.Get(*named);
    if (!component) value.Fail(fmt::format("{} has no {}", node.Path(), named->name));
    return component;
  }

  void ResolveHandler(const Value& binding, const std::function<void(Object*, Action)>& subscribe) override {
    if (!binding.IsString()) {
      for (const Value& each : binding.AsList()) ResolveHandler(each, subscribe);
      return;
    }
    std::string_view rest = binding.AsString();
    std::string_view name = TakeUntil(rest, '(');
    // For Choose(2, "red") the text up to the last bracket is parsed as [2, "red"]. Plain "Open"
    // has nothing after the name and gives an empty list.
    const Value arguments = ParseJson(fmt::format("[{}]", rest.substr(0, rest.rfind(')'))));
    const bool hasPath = Contains(name, ':');
    Ref<Node> node = hasPath ? &ResolveNode(TakeUntil(name, ':'), binding) : reader;
    // "Door.Open" limits the search to Door and leaves "Open" as the name. An unknown class gives
    // null, which skips the loop and ends in the failure below.
    const TypeInfo* type = Contains(name, '.') ? TypeInfo::Find(TakeUntil(name, '.')) : &Component::StaticType();
    // With a path, that one node is asked. Without, the search climbs through the parents and,
    // unlike ResolveNode, does not stop at `root`.
    for (; node && type; node = hasPath ? nullptr : node->Parent()) {
      for (const auto& component : node->Components()) {
        const std::optional<Method> method = component->Type().IsA(*type) ? component->FindMethod(name) : std::nullopt;
        // The arguments are parsed once and copied into the closure, which may be called long
        // after the text is gone.
        if (method) return subscribe(component.get(), [call = method->call, arguments] { call(arguments.AsList()); });
      }
    }
    binding.Fail(fmt::format("there is no method \"{}\"", binding.AsString()));
  }

  void Keep(std::shared_ptr<void> asset) override {
    // A template that names itself would never be released.
    if (asset.get() != source.get()) source->assets.insert(std::move(asset));
  }

  std::shared_ptr<Template> source;
  Ref<Node> root;
  Node* reader = nullptr;  ///< the node whose component is being read
  // Filled by Shape and walked twice by Build; the values are borrowed from the description.
  std::vector<std::pair<Component*, const Value*>> pending;
};

std::shared_ptr<Template> Template::Load(const std::string& path) {
  constexpr std::string_view kExtension = ".prefab";
  const auto text = Assets::ReadFile(path.ends_with(kExtension) ? path : path + std::string(kExtension));
  // Null tells the caller that there was no such file, while malformed JSON is left to ParseJson.
  return text ? FromValue(ParseJson(*text)) : nullptr;
}

std::shared_ptr<Template> Template::FromValue(Value description) {
  auto made = std::make_shared<Template>();
  made->description = std::move(description);
  return made;
}

Node& Template::Instantiate(Ref<Node> parent, const Placement& placement) {
  // shared_from_this needs a template that a shared_ptr owns, as those from FromValue are.
  return TemplateBuilder(shared_from_this(), {}).Build(description, parent, [&](Node& instance) {
    if (placement.worldPosition) instance.SetPosition(*placement.worldPosition);
    if (placement.worldAngles) instance.SetAngles(*placement.worldAngles);
    return placement.active.value_or(TemplateBuilder::AuthoredActive(description));
  });
}

Node& Instantiate(std::string_view path, Ref<Node> parent, const Placement& placement) {
  const std::shared_ptr<Template> source = Assets::TryLoad<Template>(path);
  if (!source) throw Error("there is no template \"{}\"", path);
  return source->Instantiate(parent, placement);
}

Node& Duplicate(const Node& original, Ref<Node> parent) { return TemplateBuilder::Duplicate(original, parent); }

void LoadScene(std::string_view path) {
  // Has to come before the new nodes exist, or it would doom them too. The old roots live on until
  // the next flush.
  World::ClearScene();
  Node& holder = Instantiate(path, {}, {.active = false});
  // The holder is inactive, so a child wakes when it becomes a root. The loop needs a copy because
  // SetParent takes the child out of the holder's list, and with Keep::Local the holder's own
  // placement is dropped.
  for (const Ref<Node>& child : holder.CopyOfChildren()) child->SetParent({}, Keep::Local);
  holder.Destroy();
}

}  // namespace tt
