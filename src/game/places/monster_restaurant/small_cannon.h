#pragma once

// The small cannon on the deck, which pops out little octopuses: five at most over the life of the saved place. See
// docs/monster_restaurant_games.md.

#include <string>

#include "engine/tasks/task.h"
#include "game/props/inter_toy.h"
#include "game/touch/my_coll_button.h"

namespace tt {

class Skeleton;

struct Qob_XiaoPaoTaiToolSaveData : BasicSaveData {
  RECORD(Qob_XiaoPaoTaiToolSaveData, BasicSaveData, curNum)
  int curNum = 0;
};

/// A tap fires it. The first shot of a visit launches an octopus, later ones do so half the time, and once `maxNum`
/// have come it only puffs. Octopuses that are thrown away still count.
class Qob_XiaoPaoTaiTool : public MyCollButton {
 public:
  COMPONENT(Qob_XiaoPaoTaiTool, MyCollButton, firebaseName, initCreate, maxNum, curNum, createID)
  SAVED_AS(Qob_XiaoPaoTaiTool, Qob_XiaoPaoTaiToolSaveData)
  void SaveTo(Qob_XiaoPaoTaiToolSaveData& data) const { data.curNum = curNum; }
  void LoadFrom(const Qob_XiaoPaoTaiToolSaveData& data) { curNum = data.curNum; }

  void InitAll() override;
  void OnDisable() override;
  /// Decides one shot: an octopus, or a puff.
  void Shoot();

  /// Logged at every shot, unless empty.
  std::string firebaseName;
  /// The next shot is sure to launch an octopus, if any are left. Every visit starts with it set.
  bool initCreate = true;
  int maxNum = 5;
  int curNum = 0;
  int createID = 15626;

 private:
  Task Fire();
  void Launch();

  Ref<Skeleton> theSpine;
  Ref<Node> createPos;
};

/// The little octopus: a toy that wriggles when tapped.
class Qob_XiaoZhangYuNew : public InterToy {
 public:
  COMPONENT(Qob_XiaoZhangYuNew, InterToy)
  void InitAll() override;
  /// One wriggle, then back to bobbing.
  void Wriggle();

 private:
  Ref<Skeleton> theSpine;
};

}  // namespace tt
