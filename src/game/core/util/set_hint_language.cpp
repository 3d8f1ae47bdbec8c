#include "engine/device/locale.h"
#include "engine/scene/node.h"

namespace tt {

/// A hint that is drawn twice, of which the player sees the Chinese or the English one.
class SetHintLanguage : public Component {
 public:
  COMPONENT(SetHintLanguage, Component, englishs, chineses)

  void Start() override {
    const bool isChinese = IsChinese(Device::Language());
    Show(englishs, !isChinese);
    Show(chineses, isChinese);
  }

 private:
  static void Show(const std::vector<Ref<Node>>& nodes, bool shown) {
    for (const Ref<Node>& each : nodes) {
      if (each) each->SetActive(shown);
    }
  }

  std::vector<Ref<Node>> englishs;
  std::vector<Ref<Node>> chineses;
};

DEFINE_TYPE(SetHintLanguage);

}  // namespace tt
