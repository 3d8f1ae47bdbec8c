#pragma once

// The developers' tool that turns rooms furnished by hand into the game's ready-made layouts. It keeps each room it
// takes as a raw layout in the data folder, under a name, and writes the ready-made list and its layouts into the
// project's content from them. Nothing of the game places it: a developer loads it (`load blueprintAuthoring`).

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/blueprint/blueprint_module.h"

namespace tt {

/// One raw layout of the authoring folder, as the tool lists it.
struct Test_BP_Item {
  std::string bpName;
  std::string bpId;
};

class Test_BluePrint : public Component {
 public:
  COMPONENT(Test_BluePrint, Component, projectFolder)
  METHODS(CreateBluePrint, ChangeBluePrintName, DelBluePrint, AnalysisAndSaveBluePrintDetail, ReAnalysislBlueprint,
          RefreshBluePrintView, CleanRoom)

  /// In the data folder.
  static constexpr std::string_view folderName = "blue print";
  static constexpr std::string_view kNamePrefix = "blueprint_";
  /// Her own layouts' summaries, in the data folder.
  static constexpr std::string_view bpDetail_FileName = "bluePrint_official.json";

  void Start() override;

  /// Lists the raw layouts, each with an id that skips the ready-made ones.
  void RefreshBluePrintView();
  /// Keeps the room she is in, as last saved, under `fileName`, or under the next free "blueprint_NN".
  void CreateBluePrint(std::string fileName);
  /// Renames a raw layout; a name taken gets "_1", "_2"... A name that would leave the folder is refused.
  bool ChangeBluePrintName(std::string oldName, std::string newName);
  void DelBluePrint(std::string name);
  /// Writes every raw layout as one of her own, with the list of their summaries, into the data folder.
  void AnalysisAndSaveBluePrintDetail();
  /// Writes every raw layout as a ready-made one, with the ready-made list, into `projectFolder`.
  void ReAnalysislBlueprint();
  /// Builds the furnished room she is in again from its first-visit records.
  void CleanRoom();

  /// "bp_" + n for each file in order, n skipping the ids taken.
  static std::vector<std::string> IdsFor(size_t files, const std::set<std::string>& taken);
  /// The first "blueprint_NN" from `nameNum` on that is not taken; `nameNum` is left at it.
  static std::string NextName(int& nameNum, const std::set<std::string>& taken);
  /// `wanted`, or `wanted` + "_k" for the first k that is free.
  static std::string FreeName(const std::string& wanted, const std::set<std::string>& taken);
  /// A plain file name: not empty, no separators, no "..", nothing the data folder would take for a path.
  static bool IsPlainName(std::string_view name);

  /// The content folder of the layouts, such as the project's content/general/blueprint.
  std::string projectFolder;
  std::vector<Test_BP_Item> items;

 private:
  static std::string FileOf(std::string_view name);
  std::set<std::string> Names() const;

  int nameNum = 0;
};

}  // namespace tt
