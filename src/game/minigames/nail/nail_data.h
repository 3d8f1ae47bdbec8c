#pragma once

// What the pieces of the nail salon share: the catalogue of decorations, the decoration in use, the colours of the
// paw being served, and the hooks through which the panels, the hand, the nails and the paw spa talk to each other
// without knowing one another.

#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "game/core/config/config_manager.h"
#include "game/core/config/panel_configs.h"
#include "game/core/enums/character_enums.h"

namespace tt {

namespace NailData {

// The paw being served, as the spa prepares it: its light and dark fur, and its light and dark skin.
inline Color CurFurColor = Color::White(), CurFurDarkColor = Color::White();
inline Color CurSkinColor = Color::White(), CurSkinDarkColor = Color::White();

/// Colours the paw after a character's skin, until the spa dresses it in her paw's own.
void SetPawColours(Color skin);

/// The category whose list is shown.
inline NailPaintType CurrentType = NailPaintType::Color;
/// The decoration in use, or none. Points into the catalogue, or at the remover row.
inline const NailPanelConfigModel* CurrentOil = nullptr;

/// The whole nail table in file order, read once and kept for the rest of the run.
ConfigRows<NailPanelConfigModel> Configs();
/// The rows of one category, in table order.
std::vector<const NailPanelConfigModel*> RowsOf(NailPaintType cate);
/// The remover: a white polish that no table row stands for.
const NailPanelConfigModel& RemoverRow();

/// Whether the row is painted with the brush (colour, gradient, pattern) rather than placed as a piece.
bool IsBrushKind(NailPaintType cate);
/// A colour row whose polish is white, the colour of a bare nail.
bool IsWhite(const NailPanelConfigModel& row);

// The hooks. Any piece may add itself and must remove itself when it goes; every piece of a salon dies with it.

/// The category bar has hidden itself after a tap on that category.
Event<NailPaintType>& OnCateChanged();
/// A decoration leaves the list (or the remover its button) under a finger: row, world point, finger.
Event<const NailPanelConfigModel&, Vec3, int>& OnBeginDrag();
/// The remover is dragged on: world point.
Event<Vec3>& OnDrag();
Event<Vec3>& OnEndDrag();
/// The item list has closed.
Event<>& OnListHidden();
/// True when a nail is taken up, false when it is completed.
Event<bool>& ShowUI();
/// A decoration is chosen.
Event<const NailPanelConfigModel&>& OnOilSelected();
Event<>& CompleteBtnClicked();

/// Empties every hook and forgets the decoration in use: a salon leaves nothing behind for the next one.
void Reset();

}  // namespace NailData

}  // namespace tt
