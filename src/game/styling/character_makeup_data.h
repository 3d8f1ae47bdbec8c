#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace tt {

/// A picture over one feature of the face, which the player paints. Its textures go with it.
class IMakeupPaint {
 public:
  virtual ~IMakeupPaint() = default;
  virtual void HandleMove(Vec2 worldPos) = 0;
  /// The finger has lifted: the next sample starts a stroke of its own.
  virtual void EndStroke() = 0;
  /// Writes the layer's picture into that folder of the data folder. False when the disk refused.
  virtual bool SaveTo(std::string_view folder) const = 0;
};

/// The layers and the choices of the one face that is being made up.
struct CharacterMakeupData {
  using Paint = std::unique_ptr<IMakeupPaint>;

  static CharacterMakeupData& Instance();

  /// Hands the finger to every open layer, as the make-up remover does.
  void HandleMove(Vec2 worldPos);
  void EndStroke();
  /// Closes the layers and forgets the choices, but for the set and the skin's colour.
  void Destroy();

  std::vector<Paint> eyebrowPaints, eyeShadowPaints;
  Paint eyelashPaint, blushPaint, lipstickPaint;
  std::string eyebrowSkin, eyelashSkin, lipstickSkin, facePaitnSkin, suitSkin;
  std::string eyeshadowSkin = "yanying/yanying10", blushSkin = "saihong";
  Color skinColor;
};

}  // namespace tt
