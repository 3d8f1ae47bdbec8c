#include "game/props/home/shader_mirror.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"

namespace tt {

DEFINE_TYPE(Jingzi);
DEFINE_TYPE(ClickPlayEffect_WithHideShow);

// The mirror

void Jingzi::Start() {
  MeshRenderer& glass = node().GetOrAdd<MeshRenderer>();
  if (glass.points.empty()) glass.SetQuad(Rect::FromCenter(Vec2(0), Vec2(1)));
  glass.texture = mask;
  if (mask && !ca->target) ca->target = Texture::CreateTarget(mask->Width(), mask->Height());
  mat = Material::Create(kMirrorShader);
  glass.material = mat;
  mat->SetTexture("_MaskTex", mask);
  mat->SetTexture("_RenderTex", ca->Shown());
  // The share of the camera's picture across the glass: all of it when the object is scaled to the mask.
  const float width = mask ? mask->Width() / kPixelsPerUnit / node().LocalScale().x : 1;
  mat->SetVector("_Offset", {(1 - width) * 0.5f, 0, width, 1});
}

void Jingzi::Update() { mat->SetTexture("_RenderTex", ca->Shown()); }

// The effect that a tap switches

void ClickPlayEffect_WithHideShow::Start() {
  Base::Start();
  onTouchClick.Add(this, &ClickPlayEffect_WithHideShow::OnClick);
  ChangeParStates();
}

void ClickPlayEffect_WithHideShow::OnClick() {
  isPlay = !isPlay;
  if (isPlay) PlaySound(soundType);
  ChangeParStates();
}

void ClickPlayEffect_WithHideShow::ChangeParStates() {
  if (!par) return;
  if (isPlay) {
    par->node().SetActive(true);
    par->Play();
    return;
  }
  for (const Ref<ParticleSystem>& particles : par->node().GetAllBelow<ParticleSystem>()) particles->Stop();
  par->node().SetActive(false);
}

}  // namespace tt
