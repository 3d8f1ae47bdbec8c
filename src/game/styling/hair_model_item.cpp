/*
 * Gives a hair picture its own gradient materials and recolours them on request. The constructor
 * hides the child images that the layout does not use, then makes a material for each layer it
 * dyes and keeps it in mat1 or mat2, which SetColor later writes to.
 */
#include "game/styling/hair_model_item.h"

#include "engine/ui/image.h"
#include "game/maker/hair_colors.h"

namespace tt {
namespace {

MaterialPtr MakeDyeable(Node& image, std::string_view skinName) {
  const HairSkinData& span = HairSkinConfig::Get(skinName);
  const MaterialPtr material = Material::Create(kPanelGradientShader);
  material->SetInt("_IsGradient", 1);
  material->SetFloat("_GradientBottom", span.uvStart);
  material->SetFloat("_GradientTop", span.uvEnd);
  return image.Require<Image>().material = material;
}

void Hide(Node& view, std::initializer_list<int> children) {
  for (const int index : children) view.Child(index).SetActive(false);
}

}  // namespace

HairModelItem::HairModelItem(Node& view, std::string_view frontSkin, std::string_view backSkin, Layout hairType) {
  const bool hasBothLayers = view.ChildCount() > 2;
  switch (hairType) {
    case Layout::Front:
      if (hasBothLayers) Hide(view, {0, 2});
      mat1 = MakeDyeable(*view.FindDeep("qianfa"), frontSkin);
      break;
    case Layout::Back:
      Hide(view, {3, 1});
      mat2 = MakeDyeable(*view.FindDeep("houfa"), backSkin);
      break;
    case Layout::Baby:
      mat1 = MakeDyeable(*view.Children().back(), frontSkin);
      if (hasBothLayers) mat2 = MakeDyeable(view.Child(0), backSkin);
      break;
  }
}

void HairModelItem::SetColor(Color top, Color bottom) {
  for (const MaterialPtr& material : {mat1, mat2}) {
    // A Front or Back picture fills just one of the two, so the other is null and is skipped.
    if (!material) continue;
    material->SetColor("_GradientColor", top);
    material->SetColor("_BlendColor", bottom);
  }
}

}  // namespace tt
